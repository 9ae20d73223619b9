/*
 * Builds sounds by adding decaying sines and filtered noise into a buffer of doubles, then turns
 * it into 16-bit samples. Ring and Burst add to what is there, and the sum may pass 1 on the way.
 * Finish therefore comes after them and before Samples, which does not clamp.
 */
#include "sounds/synth.h"

#include <cmath>

namespace tessaro::sounds {
namespace {

constexpr double kPi = 3.14159265358979323846;

// sin(x) for |x| <= π/2 by its Taylor series, which is exact to double precision there by the
// term in x^21.
double SineNearZero(double x) {
  const double square = x * x;
  double term = x;
  double sum = x;
  for (int n = 1; n <= 10; ++n) {
    term = -term * square / ((2.0 * n) * (2.0 * n + 1.0));
    sum += term;
  }
  return sum;
}

}  // namespace

double Sine(double turns) {
  // Into half a turn either side of zero, then into a quarter by sin(π - x) = sin(x).
  double x = turns - std::floor(turns + 0.5);
  // For example, 0.3 turns becomes 0.2, which has the same sine.
  if (x > 0.25) x = 0.5 - x;
  if (x < -0.25) x = -0.5 - x;
  return SineNearZero(2.0 * kPi * x);
}

double Exp(double x) {
  // e^x = (e^(x / 2^k))^(2^k), with x / 2^k small enough for a short series.
  int halvings = 0;
  // x = 1 is halved three times to 0.125, and the sum is later squared three times. x must be
  // finite, or the halving never ends.
  while (x > 0.125 || x < -0.125) {
    x = x / 2.0;
    ++halvings;
  }
  double term = 1.0;
  double sum = 1.0;
  for (int n = 1; n <= 12; ++n) {
    term = term * x / n;
    sum += term;
  }
  for (int k = 0; k < halvings; ++k) sum = sum * sum;
  return sum;
}

// The state starts nonzero and these shifts keep it so; zero would stay zero for good.
double Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

// Cuts off the fraction: 0.035 s is 1543.5 samples and gives 1543.
std::size_t SampleAt(double seconds) {
  return static_cast<std::size_t>(seconds * kSampleRate);
}

Track::Track(double seconds) : samples_(SampleAt(seconds), 0.0) {}

double Track::Peak() const {
  double peak = 0.0;
  for (const double sample : samples_) peak = std::fmax(peak, std::fabs(sample));
  return peak;
}

void Track::Ring(const Partial& partial) {
  // The factor for one sample, so that the level falls by multiplication alone. decay must be
  // above zero, as Exp cannot take an infinite argument.
  const double fall = Exp(-1.0 / (partial.decay * kSampleRate));
  double level = partial.amplitude;
  const double rise = partial.attack * kSampleRate;
  const std::size_t first = SampleAt(partial.start);
  const std::size_t end = partial.length > 0.0 ? first + SampleAt(partial.length) : samples_.size();
  const double release = kRelease * kSampleRate;
  for (std::size_t i = first, n = 0; i < samples_.size() && i < end; ++i, ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    // With no attack, rise is 0 and the division is never reached.
    const double onset = static_cast<double>(n) < rise ? static_cast<double>(n) / rise : 1.0;
    // Counts down to 1 at the last sample. A length shorter than kRelease starts already reduced:
    // 0.01 s begins at a third of its level.
    const double left = static_cast<double>(end - i);
    const double ending = partial.length > 0.0 && left < release ? left / release : 1.0;
    samples_[i] += level * onset * ending * Sine(partial.frequency * t);
    level = level * fall;
  }
}

void Track::Burst(Noise& noise, double amplitude, double decay, double brightness,
                  double start) {
  const double fall = Exp(-1.0 / (decay * kSampleRate));
  // Half a millisecond of rise, so that even a knock starts from silence.
  const double rise = 0.0005 * kSampleRate;
  double level = amplitude;
  double smoothed = 0.0;
  for (std::size_t i = SampleAt(start), n = 0; i < samples_.size(); ++i, ++n) {
    // Moves part of the way to the new noise value: brightness 1 passes the noise unchanged, 0
    // gives silence.
    smoothed += brightness * (noise.Next() - smoothed);
    const double onset = static_cast<double>(n) < rise ? static_cast<double>(n) / rise : 1.0;
    samples_[i] += level * onset * smoothed;
    level = level * fall;
  }
}

void Track::Finish(double peak, double fade) {
  const double loudest = Peak();
  // A silent track has no peak to divide by and stays silent.
  const double scale = loudest > 0.0 ? peak / loudest : 0.0;
  const std::size_t fadeSamples = SampleAt(fade);
  // fade must not exceed the track's length, since this unsigned difference would wrap. Four
  // fading samples are scaled by 3/4, 1/2, 1/4 and 0.
  const std::size_t fadeFrom = samples_.size() - fadeSamples;
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    const double left = i < fadeFrom ? 1.0 : static_cast<double>(samples_.size() - 1 - i) /
                                                static_cast<double>(fadeSamples);
    samples_[i] = samples_[i] * scale * left;
  }
}

std::vector<std::int16_t> Track::Samples() const {
  std::vector<std::int16_t> out;
  out.reserve(samples_.size());
  for (const double sample : samples_) {
    out.push_back(static_cast<std::int16_t>(std::lround(sample * 32767.0)));
  }
  return out;
}

}  // namespace tessaro::sounds
