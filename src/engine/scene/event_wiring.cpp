/*
 * Connects an event field of one component to a named action of another. WireEvent walks the
 * owner's fields with an EventFinder, checks the argument type and adds a listener. It returns an
 * empty string on success and the text of the problem otherwise.
 */
#include "engine/scene/event_wiring.h"

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/skipping_field_visitor.h"

namespace tessaro::engine {

namespace {

// Finds one top-level GameEvent field by name and hands it to a callback.
class EventFinder final : public SkippingFieldVisitor {
 public:
  EventFinder(std::string_view name, std::function<void(EventField&)> found)
      : name_(name), found_(std::move(found)) {}
  bool matched = false;

  void Visit(std::string_view name, EventField& field) override {
    if (matched || name != name_) return;
    // Set before the callback, so a refused argument type is not also reported as a missing field.
    matched = true;
    found_(field);
  }

 private:
  std::string_view name_;
  std::function<void(EventField&)> found_;
};

}  // namespace

std::string WireEvent(Component& owner, EventWiring wiring) {
  const ComponentAction* action = wiring.action;
  std::string problem;
  EventFinder finder(wiring.field, [&](EventField& event) {
    if (action->parameter != nullptr && action->parameter != event.argumentType()) {
      problem = "\"" + action->name + "\" takes an argument this event does not carry";
      return;
    }
    const bool passArgument = action->parameter != nullptr;
    ComponentRefBase target = wiring.target;
    // Captures copies, since the listener outlives this call. The target is looked up at each
    // event, and nothing happens if it is gone.
    event.AddSceneListener([target, action, passArgument](const void* argument) {
      if (Component* receiver = target.getComponent()) {
        action->call(*receiver, passArgument ? argument : nullptr);
      }
    });
  });
  owner.type().visitFields(owner, finder);
  if (!finder.matched) return "no event field \"" + wiring.field + "\"";
  // Records only wiring that succeeded; the move comes last because the finder's name views
  // wiring.field.
  if (problem.empty()) owner.eventWiring_.push_back(std::move(wiring));
  return problem;
}

}  // namespace tessaro::engine
