#pragma once

#include <algorithm>
#include <cstdint>

namespace tessaro::engine {

// How long the window waits between frames: never less than needed to stay within `fps` frames a
// second (0: no cap), and while the window rests (see Rests) long enough that drawing takes at
// most `restingCores` of the processor on average. On a graphics card a frame costs the processor
// little and the cap alone decides; under a software renderer a frame at rest costs tens of
// milliseconds and the rate falls, down to kSlowestRate. Where the display's swaps
// wait for its refresh, a frame already lasts a refresh and the cap adds nothing.
class FramePacer {
 public:
  static constexpr double kSlowestRate = 1.0;  // frames a second at rest, at the least
  static constexpr double kRestAfterSeconds = 2.0;

  FramePacer(int fps, double restingCores) : fps_(fps), restingCores_(restingCores) {}

  // Notes a frame drawn at `now` seconds, `stirred` when the player touched the window in it or
  // something the player watches moved (Application::KeepFramesSmooth). The window rests once
  // nothing has stirred for kRestAfterSeconds, so that only the scenery moves while it rests.
  bool Rests(double now, bool stirred) {
    if (stirred || lastStir_ < 0.0) lastStir_ = now;
    return restingCores_ > 0.0 && now - lastStir_ > kRestAfterSeconds;
  }

  // The seconds to wait after a frame that took `wallSeconds` from the end of the last wait and
  // `cpuSeconds` of the whole program's processor time (the renderer's threads included).
  double WaitAfter(double wallSeconds, double cpuSeconds, bool resting) {
    // A running mean, so that one slow frame does not stall the next.
    meanCpu_ = meanCpu_ < 0.0 ? cpuSeconds : meanCpu_ + (cpuSeconds - meanCpu_) * 0.1;
    double period = fps_ > 0 ? 1.0 / fps_ : 0.0;
    if (resting && restingCores_ > 0.0) {
      period = std::max(period, std::min(meanCpu_ / restingCores_, 1.0 / kSlowestRate));
    }
    return std::max(0.0, period - wallSeconds);
  }

 private:
  int fps_;
  double restingCores_;
  double meanCpu_ = -1.0;
  double lastStir_ = -1.0;  // seconds; below 0 before the first frame
};

// The lengths of a run's frames, waits included, for its mean and worst.
struct FrameTimes {
  std::int64_t frames = 0;
  double total = 0.0;  // seconds
  double worst = 0.0;

  void Add(double seconds) {
    ++frames;
    total += seconds;
    worst = std::max(worst, seconds);
  }
  double mean() const { return frames > 0 ? total / static_cast<double>(frames) : 0.0; }
};

// The processor time drawing has taken so far, in seconds: the calling thread's, and that of Mesa's
// software renderer's threads (named "llvmpipe-N") where it draws. Other threads, such as the
// computer's search, are left out, so that a search never slows the frames down.
double DrawingCpuSeconds();

}  // namespace tessaro::engine
