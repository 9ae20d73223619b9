/*
 * Rebuilds a ring of text copies when a check finds the settings changed. OnValidate compares
 * menuText and distance with the values remembered from the last check, and SpawnText clears the
 * old layout before making the new one.
 */
#include "shell/menu_item.h"

#include <string>

#include "core/quoted.h"
#include "engine/runtime/log.h"
#include "engine/scene/scene.h"

namespace tessaro {

void MenuItem::OnValidate() {
  if (!menuText) {
    // Forgetting the text makes a later check lay it out again, even if the same one returns.
    lastText = nullptr;
  } else if (!lastText || lastText != menuText || distance != lastDistance) {
    SpawnText();
  }
  lastDistance = distance;
}

void MenuItem::SpawnText() {
  engine::Scene& design = scene();
  for (const engine::ObjectRef& text : texts) {
    if (text) design.DestroyImmediate(*text);
  }
  texts.clear();
  // The list is copied because destroying children changes the item's own.
  const std::vector<engine::GameObject*> children = gameObject().children();
  for (engine::GameObject* child : children) design.DestroyImmediate(*child);
  // Remembered before the early returns, so a refused text is not tried and warned about at every
  // check.
  lastText = menuText;
  if (!menuText) return;  // it was one of the item's own children
  if (gameObject().IsSelfOrDescendantOf(*menuText)) {
    engine::Log::Shared().Warning("MenuItem " + Quoted(gameObject().name) +
                                  ": its menuText holds the item itself; no copies are made");
    return;
  }
  const glm::vec3 centre = transform().position();
  const glm::vec3 forward = transform().forward() * distance;
  const glm::vec3 up = transform().up() * distance;
  const glm::vec3 places[] = {centre + forward, centre - forward, centre + up, centre - up};
  for (const glm::vec3& place : places) {
    engine::GameObject& copy = design.Instantiate(*menuText);
    copy.name = menuText->name + " " + std::to_string(texts.size());
    copy.transform().SetPosition(place);
    copy.SetParent(&gameObject(), true);
    copy.SetActive(true);
    texts.push_back(copy);
  }
}

}  // namespace tessaro
