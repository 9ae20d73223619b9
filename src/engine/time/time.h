#pragma once

namespace tessaro::engine {

// The frame clock. The frame loop advances it; everything that needs the frame time reads it.
// Headless runs step it with a fixed delta so that every run is reproducible.
struct Time {
  float deltaTime = 0.0f;         // scaled length of the current frame, in seconds
  float fixedDeltaTime = 0.02f;   // length of one physics step, in seconds
  double time = 0.0;              // scaled time since the scene clock started
  double realtimeSinceStartup = 0.0;
  float timeScale = 1.0f;

  // Advances the clock by one frame of `unscaledDelta` seconds.
  void Advance(float unscaledDelta);

  // The clock shared by the frame loop and every component.
  static Time& Shared();
};

}  // namespace tessaro::engine
