#include "sounds/sounds.h"

#include <string>
#include <utility>

namespace tessaro::sounds {
namespace {

// A knock on wood: a few quickly damped modes of the board over a soft click of noise.
Track Knock(double pitch, double seconds, double brightness) {
  Track track(seconds);
  const double modes[][3] = {{1.0, 1.0, 0.030}, {2.32, 0.55, 0.016}, {3.87, 0.3, 0.009}};
  for (const auto& [ratio, amplitude, decay] : modes) {
    track.Ring({.frequency = pitch * ratio, .amplitude = amplitude, .decay = decay,
                .attack = 0.0008});
  }
  track.Ring({.frequency = pitch * 0.25, .amplitude = 0.6, .decay = 0.025, .attack = 0.002});
  Noise noise;
  track.Burst(noise, 0.9, 0.0025, brightness);
  return track;
}

// A note of the fanfare: a brassy tone of six harmonics, louder low than high.
void Note(Track& track, double frequency, double start, double length, double amplitude) {
  const double harmonics[] = {1.0, 0.55, 0.35, 0.2, 0.12, 0.07};
  double number = 1.0;
  for (const double share : harmonics) {
    track.Ring({.frequency = frequency * number, .amplitude = amplitude * share,
                .decay = 0.9 / number, .attack = 0.012, .start = start, .length = length});
    number += 1.0;
  }
}

}  // namespace

Track Place() {
  Track track = Knock(760.0, 0.16, 0.6);
  track.Finish(0.8, 0.02);
  return track;
}

Track Land() {
  Track track = Knock(540.0, 0.18, 0.35);
  track.Finish(0.6, 0.02);
  return track;
}

Track Mill() {
  Track track(1.3);
  // G5 then D6, each a bell's fundamental with its octave and a faint inharmonic partial.
  for (const auto& [frequency, start] : {std::pair{783.99, 0.0}, std::pair{1174.66, 0.11}}) {
    track.Ring({.frequency = frequency, .amplitude = 1.0, .decay = 0.38, .attack = 0.006,
                .start = start});
    track.Ring({.frequency = frequency * 2.0, .amplitude = 0.3, .decay = 0.2, .attack = 0.004,
                .start = start});
    track.Ring({.frequency = frequency * 2.76, .amplitude = 0.12, .decay = 0.09, .attack = 0.003,
                .start = start});
  }
  track.Finish(0.55, 0.1);
  return track;
}

Track Take() {
  const double seconds = 0.42;
  Track track(seconds);
  Noise noise;
  // Noise through a band-pass filter (a state-variable filter) whose centre sweeps from 300 Hz
  // up to 1.9 kHz and back as the level rises and falls along half a sine.
  double low = 0.0;
  double band = 0.0;
  for (std::size_t i = 0; i < track.size(); ++i) {
    const double along = static_cast<double>(i) / static_cast<double>(track.size());
    const double swell = Sine(0.5 * along);
    const double centre = 300.0 + 1600.0 * swell * swell;
    const double tuning = 2.0 * Sine(centre / (2.0 * kSampleRate));
    low += tuning * band;
    const double high = noise.Next() - low - 0.9 * band;
    band += tuning * high;
    track[i] = swell * swell * band;
  }
  track.Finish(0.5, 0.03);
  return track;
}

Track Win() {
  Track track(1.35);
  // C5 E5 G5, then C6 held over E5 and G5.
  const double c5 = 523.25, e5 = 659.26, g5 = 783.99, c6 = 1046.5;
  Note(track, c5, 0.0, 0.14, 1.0);
  Note(track, e5, 0.15, 0.14, 1.0);
  Note(track, g5, 0.30, 0.14, 1.0);
  for (const double frequency : {c6, g5, e5}) Note(track, frequency, 0.45, 0.85, 0.7);
  track.Finish(0.6, 0.05);
  return track;
}

Track Click() {
  Track track(0.035);
  track.Ring({.frequency = 2300.0, .amplitude = 1.0, .decay = 0.004, .attack = 0.0004});
  Noise noise;
  track.Burst(noise, 0.5, 0.0012, 0.8);
  track.Finish(0.4, 0.005);
  return track;
}

std::vector<tools::OutputFile> SoundFiles() {
  const std::pair<const char*, Track (*)()> sounds[] = {
      {"place", Place}, {"land", Land}, {"mill", Mill},
      {"take", Take},   {"win", Win},   {"click", Click}};
  std::vector<tools::OutputFile> files;
  for (const auto& [name, make] : sounds) {
    files.push_back({"sounds/" + std::string(name) + ".wav",
                     tools::WavFile(kSampleRate, make().Samples())});
  }
  return files;
}

}  // namespace tessaro::sounds
