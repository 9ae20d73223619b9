/*
 * Registers the concrete UI components by name; Selectable is absent because it is just their
 * base, with a protected constructor.
 */
#include "engine/ui/ui_components.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/toggle.h"

namespace tessaro::engine {

void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Register<Button>("Button");
  registry.Register<Toggle>("Toggle");
  registry.Register<Panel>("Panel");
}

}  // namespace tessaro::engine
