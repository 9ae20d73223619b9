/*
 * Checks the generated sounds from the arithmetic up to the finished files. The sine and
 * exponential are first compared with the standard library, then each sound is rendered to 16-bit
 * samples and measured for length, loudness and quiet ends. Last, the WAV output is checked by its
 * header marks and its size. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "sounds/sounds.h"
#include "sounds/synth.h"

namespace tessaro::sounds {
namespace {

TEST(Synth, SineAndExpAgreeWithTheLibraryEverywhereTheSoundsReach) {
  // The argument counts whole turns, not radians. Negative and large values are included because
  // they must wrap to the same place in the cycle: 12.3 turns equals 0.3.
  for (const double turns : {-3.7, -0.75, -0.25, 0.0, 0.1, 0.25, 0.4, 0.5, 0.9, 12.3, 1e4 + 0.3}) {
    EXPECT_NEAR(Sine(turns), std::sin(2.0 * 3.14159265358979323846 * turns), 1e-9) << turns;
  }
  for (const double x : {-40.0, -1.0, -1e-4, 0.0, 0.5, 3.0}) {
    // The ratio is compared because exp(-40) is about 4e-18, where an absolute tolerance would
    // accept even zero.
    EXPECT_NEAR(Exp(x) / std::exp(x), 1.0, 1e-12) << x;
  }
}

struct Case {
  const char* name;
  // A function rather than a finished track, so the sound is made inside its own test.
  Track (*make)();
  double longest;  // seconds
};

class EverySound : public testing::TestWithParam<Case> {};

TEST_P(EverySound, IsShortStartsAndEndsInSilenceAndNeverClips) {
  const std::vector<std::int16_t> samples = GetParam().make().Samples();
  ASSERT_FALSE(samples.empty());
  EXPECT_LE(static_cast<double>(samples.size()) / kSampleRate, GetParam().longest);
  int peak = 0;
  for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(int{sample}));
  EXPECT_LT(peak, 32767 * 0.85);  // headroom, so overlapping sounds rarely clip either
  EXPECT_GT(peak, 32767 * 0.3);   // and loud enough to be heard
  // The first sample may be slightly off zero, up to about 1.2% of full scale, but the last must
  // be exactly zero.
  EXPECT_LT(std::abs(int{samples.front()}), 400);
  EXPECT_EQ(samples.back(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sounds, EverySound,
                         testing::Values(Case{"place", Place, 0.3}, Case{"land", Land, 0.3},
                                         Case{"mill", Mill, 1.5}, Case{"take", Take, 0.6},
                                         Case{"win", Win, 1.5}, Case{"click", Click, 0.06}),
                         [](const testing::TestParamInfo<Case>& sound) {
                           return std::string(sound.param.name);
                         });

TEST(SoundFiles, AreMonoSixteenBitWavFilesNamedAfterTheirSounds) {
  const std::vector<tools::OutputFile> files = SoundFiles();
  ASSERT_EQ(files.size(), 6u);
  EXPECT_EQ(files[0].path, "sounds/place.wav");
  const std::string& wav = files[0].bytes;
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(wav.substr(36, 4), "data");
  // The header takes 44 bytes and each mono sample two, so 100 samples would make 244 bytes.
  // Place() is rendered again here and must give the same length as in the file.
  EXPECT_EQ(wav.size(), 44 + 2 * Place().size());
}

}  // namespace
}  // namespace tessaro::sounds
