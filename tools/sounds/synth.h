#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessaro::sounds {

// Samples per second of every sound.
inline constexpr int kSampleRate = 44100;

// sin(2π turns) and e^x from + - * / and floor only, so that a sound has the same bytes on every
// run and every build (the library's sin and exp may differ in their last bit between versions).
double Sine(double turns);
double Exp(double x);

// One decaying sine of a struck or rung body.
struct Partial {
  double frequency = 440.0;  // Hz
  double amplitude = 1.0;
  double decay = 0.1;    // seconds for the level to fall to 1/e
  double attack = 0.0;   // seconds of a linear rise from silence
  double start = 0.0;    // seconds into the sound
  double length = 0.0;   // seconds it sounds, the last kRelease of them fading; 0: to the end
};

// How long a partial with a length takes to fall silent at its end.
inline constexpr double kRelease = 0.03;

// Noise the same on every run: a xorshift generator, values in -1..1.
class Noise {
 public:
  double Next();

 private:
  std::uint32_t state_ = 0x9e3779b9u;
};

// A sound being made: a mono track of samples, silent until something is added.
class Track {
 public:
  explicit Track(double seconds);

  std::size_t size() const { return samples_.size(); }
  double& operator[](std::size_t index) { return samples_[index]; }
  double Peak() const;

  // Adds the partial from its start to the end of the track.
  void Ring(const Partial& partial);
  // Adds a burst of noise that decays like a partial, softened by a low-pass filter whose
  // `brightness` (0..1) is the share of each new noise value let through.
  void Burst(Noise& noise, double amplitude, double decay, double brightness, double start = 0.0);

  // Scales the track so that its loudest sample is `peak` (below 1: never clipped) and fades its
  // last `fade` seconds to silence, so that it ends without a click.
  void Finish(double peak, double fade);
  // The track as 16-bit samples.
  std::vector<std::int16_t> Samples() const;

 private:
  std::vector<double> samples_;
};

// The sample index of a time in seconds.
std::size_t SampleAt(double seconds);

}  // namespace tessaro::sounds
