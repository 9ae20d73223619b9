/*
 * Highlights are copies of two scene templates, laid over anchors and kept in highlightElements
 * until ClearHighlights destroys them. A tap on a copy raises its onClicked, which
 * HighlightClicked passes on as this component's own event. Lookups compare cells as floats
 * exactly, which works because small whole numbers convert without rounding.
 */
#include "players/player_ui.h"

#include "engine/scene/component_listener.h"
#include "engine/scene/scene.h"

namespace tessaro {

void PlayerUI::HighlightField(Coord coor, bool highlightCoin) {
  const engine::ObjectRef& original = highlightCoin ? highlightCoinTemplate : highlightTemplate;
  if (!original) return;
  engine::GameObject& copy = scene().Instantiate(*original);
  auto* highlight = copy.GetComponent<HighlightElement>();
  if (highlight == nullptr) {
    scene().Destroy(copy);
    return;
  }
  // Without a matching anchor the copy keeps the position it was instantiated with, and is still
  // shown and listed.
  if (const Anchor* anchor = GetAnchor(ToAnchorPoint(coor))) {
    copy.transform().SetPosition(anchor->transform().position());
  }
  highlight->coordinates = coor;
  highlight->onClicked.AddListener(engine::CallWhileAlive(this, &PlayerUI::HighlightClicked));
  // Templates are kept switched off in the scene; the copy is shown.
  copy.SetActive(true);
  highlightElements.push_back(highlight);
}

Anchor* PlayerUI::GetAnchor(glm::vec2 point) const {
  for (const engine::ComponentRef<Anchor>& anchor : anchors) {
    if (anchor && anchor->coordinates == point) return anchor.get();
  }
  return nullptr;
}

HighlightElement* PlayerUI::GetHighlightItem(glm::vec2 point) const {
  for (const engine::ComponentRef<HighlightElement>& highlight : highlightElements) {
    if (highlight && ToAnchorPoint(highlight->coordinates) == point) return highlight.get();
  }
  return nullptr;
}

std::optional<std::string> PlayerUI::Problem() const {
  // Checked in this order, so when both templates are missing the message names highlightTemplate.
  for (const auto& [original, field] :
       {std::pair{&highlightTemplate, "highlightTemplate"},
        std::pair{&highlightCoinTemplate, "highlightCoinTemplate"}}) {
    if (!*original) return std::string(field) + " not set";
    if ((*original)->GetComponent<HighlightElement>() == nullptr) {
      return std::string(field) + " has no HighlightElement";
    }
  }
  return std::nullopt;
}

void PlayerUI::SelectField(glm::vec2 point, bool selected) {
  if (HighlightElement* highlight = GetHighlightItem(point)) highlight->Selected(selected);
}

// The objects are destroyed before the list is emptied, because the list is what this component
// finds them by.
void PlayerUI::ClearHighlights() {
  for (const engine::ComponentRef<HighlightElement>& highlight : highlightElements) {
    if (highlight) scene().Destroy(highlight->gameObject());
  }
  highlightElements.clear();
}

}  // namespace tessaro
