#pragma once

namespace tessaro::engine {

// Values of Screen::sleepTimeout other than a number of seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;     // keep the display on while the app runs
  static constexpr int SystemSetting = -2;  // let the system's own setting decide
};

// The display: its size, which the window backend keeps up to date, and whether it may go to
// sleep, which the window backend applies. Headless runs keep the default size.
struct Screen {
  int width = 1280;  // pixels
  int height = 720;  // pixels
  int sleepTimeout = SleepTimeout::SystemSetting;
  // Whether the window fills the display; the window backend applies a change.
  bool fullScreen = false;

  static Screen& Shared();
};

}  // namespace tessaro::engine
