#pragma once

#include <cstdint>

namespace tessaro::engine {

// The frame clock. The frame loop advances it; everything that needs the frame time reads it.
// Headless runs step it with a fixed delta so that every run is reproducible.
struct Time {
  float deltaTime = 0.0f;          // scaled length of the current frame, in seconds
  float unscaledDeltaTime = 0.0f;  // length of the current frame before timeScale
  float fixedDeltaTime = 0.02f;    // length of one physics step, in seconds
  double time = 0.0;               // scaled time since the clock started
  double realtimeSinceStartup = 0.0;
  float timeScale = 1.0f;
  std::uint64_t frameCount = 0;  // frames begun since the clock started

  // Begins the next frame, `unscaledDelta` seconds after the previous one.
  void Advance(float unscaledDelta);

  // The clock shared by the frame loop and every component.
  static Time& Shared();
};

}  // namespace tessaro::engine
