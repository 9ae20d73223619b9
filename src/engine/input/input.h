#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/input_source.h"
#include "engine/input/switch_states.h"
#include "engine/runtime/log.h"

namespace tessaro::engine {

// The input of the current frame, read by components. The frame loop calls BeginFrame first in
// every frame; it takes the frame's events from the input source.
//
// Named axes: "Mouse X" and "Mouse Y" are the pointer's movement in the frame, 0.1 per pixel, with
// y positive upwards; "Mouse ScrollWheel" is the wheel's turn in the frame, 0.1 per notch.
// Named buttons: "Fire1" is pointer button 0 or the left Control key. An unknown name reads as 0
// or false and is reported once in the log.
class Input {
 public:
  explicit Input(Log& log = Log::Shared());

  // Replaces the source of events; without one, nothing is ever pressed or moved.
  void SetSource(std::shared_ptr<InputSource> source);

  // Starts a frame: forgets the previous frame's presses, releases and movement, then applies the
  // events that the source reports for this frame.
  void BeginFrame();

  float GetAxis(std::string_view axisName) const;
  bool GetButton(std::string_view buttonName) const;
  bool GetButtonDown(std::string_view buttonName) const;
  bool GetButtonUp(std::string_view buttonName) const;

  bool GetKey(KeyCode key) const { return keys_.Held(key); }
  bool GetKeyDown(KeyCode key) const { return keys_.Down(key); }
  bool GetKeyUp(KeyCode key) const { return keys_.Up(key); }

  bool GetMouseButton(int button) const { return pointerButtons_.Held(button); }
  bool GetMouseButtonDown(int button) const { return pointerButtons_.Down(button); }
  bool GetMouseButtonUp(int button) const { return pointerButtons_.Up(button); }

  // Where the pointer was last seen, in screen pixels (origin top left).
  glm::vec2 mousePosition() const { return mousePosition_; }
  // The latest accelerometer reading, in g; zero until the device reports one.
  glm::vec3 acceleration() const { return acceleration_; }
  // The screen points where the primary button went down (a tap or a click) in this frame.
  const std::vector<glm::vec2>& taps() const { return taps_; }

  // The input that the frame loop and every component share.
  static Input& Shared();

 private:
  struct VirtualButton;

  void Apply(const PointerMoved& event);
  void Apply(const PointerPressed& event);
  void Apply(const PointerReleased& event);
  void Apply(const WheelScrolled& event);
  void Apply(const KeyPressed& event);
  void Apply(const KeyReleased& event);
  void Apply(const AccelerationMeasured& event);

  using PointerButtonRead = bool (Input::*)(int) const;
  using KeyRead = bool (Input::*)(KeyCode) const;

  // A named button read as its pointer button or its key, by the same kind of read.
  bool ReadButton(std::string_view buttonName, PointerButtonRead pointerRead,
                  KeyRead keyRead) const;
  const VirtualButton* FindButton(std::string_view buttonName) const;
  void ReportUnknown(std::string_view kind, std::string_view name) const;

  Log& log_;
  std::shared_ptr<InputSource> source_;
  SwitchStates<KeyCode> keys_;
  SwitchStates<int> pointerButtons_;
  glm::vec2 mousePosition_{0.0f};
  glm::vec2 pointerDelta_{0.0f};
  float wheelNotches_ = 0.0f;
  glm::vec3 acceleration_{0.0f};
  std::vector<glm::vec2> taps_;
  mutable std::set<std::string, std::less<>> reportedNames_;
};

}  // namespace tessaro::engine
