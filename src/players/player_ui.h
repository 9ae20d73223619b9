#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/game_event.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "players/highlight_element.h"
#include "presentation/anchor.h"
#include "rules/coord.h"

namespace tessaro {

// The highlights of one side: it copies a template over an anchor for every point the person may
// tap, marks the chosen one, and forwards taps on them to the side's controller (onClicked).
class PlayerUI : public engine::Component {
 public:
  engine::ObjectRef highlightTemplate;      // target style: a free point or free bank slot
  engine::ObjectRef highlightCoinTemplate;  // source style: a point or slot holding a coin
  AnchorList anchors;
  std::vector<engine::ComponentRef<HighlightElement>> highlightElements;  // in creation order
  GameEvent<Coord> onClicked;

  template <class Visit>
  void Fields(Visit& v) {
    v("highlightTemplate", highlightTemplate);
    v("highlightCoinTemplate", highlightCoinTemplate);
  }

  // Shows a highlight over the anchor of `coor`, in coin style when highlightCoin is true.
  void HighlightField(Coord coor, bool highlightCoin);
  // The first anchor whose coordinates equal the point, or null.
  Anchor* GetAnchor(glm::vec2 point) const;
  // The first highlight shown over the point, or null.
  HighlightElement* GetHighlightItem(glm::vec2 point) const;
  void SelectField(glm::vec2 point, bool selected);
  // Destroys every highlight shown.
  void ClearHighlights();
  void HighlightClicked(Coord coor) { onClicked.Invoke(coor); }
  // Refuses a scene file whose templates are missing or carry no HighlightElement.
  std::optional<std::string> Problem() const;

  void Start() override { highlightElements.clear(); }
};

}  // namespace tessaro
