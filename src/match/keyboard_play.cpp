/*
 * Plays the match from the keyboard: some keys press the scene's buttons, while arrows and Tab
 * move a cursor among the highlights of the person to move. Update reads the keys and remembers
 * the chosen highlight by its cell and place. LateUpdate looks that highlight up again, since a
 * tap may have changed which ones exist, and sets the cursor object on it. The cursor stays hidden
 * until one of the cursor keys is first used.
 */
#include "match/keyboard_play.h"

#include <glm/geometric.hpp>
#include <limits>
#include <utility>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"

namespace tessaro {

namespace {

// The board lies in the XZ plane, so the up arrow means +Z, not +Y.
constexpr std::pair<engine::KeyCode, glm::vec3> kDirections[] = {
    {engine::KeyCode::LeftArrow, {-1, 0, 0}},
    {engine::KeyCode::RightArrow, {1, 0, 0}},
    {engine::KeyCode::UpArrow, {0, 0, 1}},
    {engine::KeyCode::DownArrow, {0, 0, -1}},
};

glm::vec3 PlaceOf(const HighlightElement& highlight) {
  return highlight.transform().position();
}

}  // namespace

// Runs before Update looks for highlights, so these keys also work while a coin moves or the
// computer thinks. A button that is not set is skipped.
void KeyboardPlay::PressControls() const {
  const engine::Input& input = engine::Input::Shared();
  const std::pair<engine::KeyCode, const engine::ComponentRef<engine::Button>*> presses[] = {
      {engine::KeyCode::U, &undo},       {engine::KeyCode::Y, &redo},
      {engine::KeyCode::R, &restart},    {engine::KeyCode::H, &hint},
      {engine::KeyCode::Escape, &menu},
  };
  for (const auto& [key, button] : presses) {
    if (input.GetKeyDown(key) && *button) (*button)->Press();
  }
  if (input.GetKeyDown(engine::KeyCode::F11)) {
    engine::Screen& screen = engine::Screen::Shared();
    // Only flips the setting; the window session applies it when it next compares Screen with the
    // window.
    screen.fullScreen = !screen.fullScreen;
  }
}

void KeyboardPlay::Update() {
  PressControls();
  PlayerUI* highlights = PersonsHighlights();
  if (highlights == nullptr) return;
  HighlightElement* current = Current(*highlights);
  if (current == nullptr) return;
  const engine::Input& input = engine::Input::Shared();
  HighlightElement* next = current;
  bool moved = false;
  for (const auto& [key, direction] : kDirections) {
    if (!input.GetKeyDown(key)) continue;
    // Starts from `next`, not `current`, so two arrows pressed in the same frame make two steps,
    // one after the other.
    next = Toward(*highlights, *next, direction);
    moved = true;
  }
  if (input.GetKeyDown(engine::KeyCode::Tab)) {
    next = After(*highlights, *next);
    moved = true;
  }
  used_ = used_ || moved;
  cell_ = next->coordinates;
  place_ = PlaceOf(*next);
  if (input.GetKeyDown(engine::KeyCode::Return) || input.GetKeyDown(engine::KeyCode::Space)) {
    used_ = true;
    tapped_ = true;
    next->OnTap();
  }
}

void KeyboardPlay::LateUpdate() {
  if (!cursor) return;
  PlayerUI* highlights = used_ ? PersonsHighlights() : nullptr;
  HighlightElement* current = highlights != nullptr ? Current(*highlights) : nullptr;
  // Cleared after Current has used it, so a tap moves the cursor off its cell just once.
  tapped_ = false;
  if (current != nullptr) {
    cell_ = current->coordinates;
    place_ = PlaceOf(*current);
    cursor->transform().SetPosition(place_);
  }
  if (cursor->activeSelf() != (current != nullptr)) cursor->SetActive(current != nullptr);
}

// Null unless a move has been requested from a person whose highlights are set; that also rules
// out moving coins and finished games.
PlayerUI* KeyboardPlay::PersonsHighlights() const {
  if (!game || !game->millsField || game->currState != GameManager::GameState::RequestedMove) {
    return nullptr;
  }
  nmmPlayer* mover =
      game->millsField->blacksTurn ? game->blackPlayer.get() : game->whitePlayer.get();
  if (mover == nullptr || mover->isAI || !mover->ui) return nullptr;
  return mover->ui.get();
}

// Stays on the remembered cell while it is highlighted. If it is gone, or was just tapped, the
// highlight nearest to the remembered place is taken; a tapped cell is kept when there is no
// other. Null means that there are no highlights.
HighlightElement* KeyboardPlay::Current(const PlayerUI& highlights) {
  HighlightElement* same = highlights.GetHighlightItem(ToAnchorPoint(cell_));
  if (same != nullptr && !tapped_) return same;
  HighlightElement* nearest = same;
  float best = std::numeric_limits<float>::max();
  for (const engine::ComponentRef<HighlightElement>& highlight : highlights.highlightElements) {
    if (!highlight || highlight.get() == same) continue;
    const float distance = glm::distance(PlaceOf(*highlight), place_);
    if (distance < best) {
      best = distance;
      nearest = highlight.get();
    }
  }
  return nearest;
}

HighlightElement* KeyboardPlay::Toward(const PlayerUI& highlights, HighlightElement& from,
                                       glm::vec3 direction) const {
  HighlightElement* nearest = &from;
  float best = std::numeric_limits<float>::max();
  for (const engine::ComponentRef<HighlightElement>& highlight : highlights.highlightElements) {
    if (!highlight || highlight.get() == &from) continue;
    glm::vec3 step = PlaceOf(*highlight) - PlaceOf(from);
    step.y = 0.0f;
    const float along = glm::dot(step, direction);
    const float length = glm::length(step);
    // A highlight at the very same place has length 0 and along 0; it would pass the angle test
    // and win with score 0, hence the length check.
    if (length < 1e-4f || along < 0.5f * length) continue;  // more than 60 degrees off
    // Straight ahead is nearer than the same distance to the side.
    const float score = along + 2.0f * (length - along);
    if (score < best) {
      best = score;
      nearest = highlight.get();
    }
  }
  return nearest;
}

HighlightElement* KeyboardPlay::After(const PlayerUI& highlights, HighlightElement& from) {
  const auto& list = highlights.highlightElements;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() != &from) continue;
    // Wraps round the list and skips unset entries. The last step comes back to `from`, so a lone
    // highlight is its own successor.
    for (std::size_t step = 1; step <= list.size(); ++step) {
      if (const engine::ComponentRef<HighlightElement>& next = list[(i + step) % list.size()]) {
        return next.get();
      }
    }
  }
  return &from;
}

}  // namespace tessaro
