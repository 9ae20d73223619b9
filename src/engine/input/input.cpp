/*
 * Turns the events of an input source into one frame's readable state. BeginFrame clears what
 * lasts a single frame, then polls the source and hands the events, in order, to the Apply
 * overloads, which update the switch states, the pointer and the tap list. The getters read that
 * state without changing it, so answers stay the same until the next BeginFrame. Named axes and
 * buttons are looked up by string, and unknown names go through ReportUnknown.
 */
#include "engine/input/input.h"

#include <utility>

namespace tessaro::engine {
namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;
constexpr int kPrimaryButton = 0;

}  // namespace

// A named button: held while its pointer button or its key is held.
struct Input::VirtualButton {
  std::string_view name;
  int pointerButton;
  KeyCode key;
};

Input::Input(Log& log) : log_(log) {}

void Input::SetSource(std::shared_ptr<InputSource> source) {
  source_ = std::move(source);
}

void Input::BeginFrame() {
  keys_.ClearEdges();
  pointerButtons_.ClearEdges();
  pointerDelta_ = glm::vec2(0.0f);
  wheelNotches_ = 0.0f;
  taps_.clear();
  // Checked after the clearing, so without a source the last frame's presses and movement still
  // end.
  if (!source_) return;
  for (const InputEvent& event : source_->PollEvents()) {
    // The overload is chosen by the event's type, so a type added to InputEvent needs its own
    // Apply or this stops compiling.
    std::visit([this](const auto& e) { Apply(e); }, event);
  }
}

void Input::Apply(const PointerMoved& event) {
  mousePosition_ = event.position;
  // Summed, as one frame may bring several moves: 3 and then 2 pixels to the right make 5, which
  // "Mouse X" reads as 0.5.
  pointerDelta_ += event.delta;
}

void Input::Apply(const PointerPressed& event) {
  mousePosition_ = event.position;
  pointerButtons_.Press(event.button);
  if (event.button == kPrimaryButton) taps_.push_back(event.position);
}

void Input::Apply(const PointerReleased& event) {
  mousePosition_ = event.position;
  pointerButtons_.Release(event.button);
}

void Input::Apply(const WheelScrolled& event) {
  wheelNotches_ += event.notches;
}
void Input::Apply(const KeyPressed& event) {
  keys_.Press(event.key);
}
void Input::Apply(const KeyReleased& event) {
  keys_.Release(event.key);
}
void Input::Apply(const AccelerationMeasured& event) {
  acceleration_ = event.acceleration;
}

float Input::GetAxis(std::string_view axisName) const {
  if (axisName == "Mouse X") return pointerDelta_.x * kAxisPerPixel;
  // Screen y grows downwards, hence the sign: 10 pixels up is a delta of -10 and reads as +1.
  if (axisName == "Mouse Y") return -pointerDelta_.y * kAxisPerPixel;
  if (axisName == "Mouse ScrollWheel") return wheelNotches_ * kAxisPerNotch;
  ReportUnknown("axis", axisName);
  return 0.0f;
}

bool Input::GetButton(std::string_view buttonName) const {
  return ReadButton(buttonName, &Input::GetMouseButton, &Input::GetKey);
}

bool Input::GetButtonDown(std::string_view buttonName) const {
  return ReadButton(buttonName, &Input::GetMouseButtonDown, &Input::GetKeyDown);
}

bool Input::GetButtonUp(std::string_view buttonName) const {
  return ReadButton(buttonName, &Input::GetMouseButtonUp, &Input::GetKeyUp);
}

bool Input::ReadButton(std::string_view buttonName, PointerButtonRead pointerRead,
                       KeyRead keyRead) const {
  const VirtualButton* button = FindButton(buttonName);
  // An unknown name gives a null button, and the && then yields false before it is dereferenced.
  return button && ((this->*pointerRead)(button->pointerButton) || (this->*keyRead)(button->key));
}

const Input::VirtualButton* Input::FindButton(std::string_view buttonName) const {
  // Static, so that the pointer returned below stays valid after the call.
  static constexpr VirtualButton kButtons[] = {
      {"Fire1", kPrimaryButton, KeyCode::LeftControl},
  };
  for (const VirtualButton& button : kButtons) {
    if (button.name == buttonName) return &button;
  }
  ReportUnknown("button", buttonName);
  return nullptr;
}

void Input::ReportUnknown(std::string_view kind, std::string_view name) const {
  std::string line = "input " + std::string(kind) + " \"" + std::string(name) + "\" is not set up";
  // insert reports true the first time a line is seen. The line includes the kind, so an axis and
  // a button of the same name are reported separately.
  if (reportedNames_.insert(line).second) log_.Error(line);
}

Input& Input::Shared() {
  static Input input;
  return input;
}

}  // namespace tessaro::engine
