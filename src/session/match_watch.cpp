/*
 * Finds the match controller in the active scene and passes its current board to the move teller.
 * The controller is remembered, so the hierarchy is searched only while no live reference is held.
 */
#include "session/match_watch.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "match/game_manager.h"

namespace tessaro::app {

MatchWatch::MatchWatch(engine::SceneManager& scenes, MoveTeller::Tell tell)
    : scenes_(scenes), teller_(std::move(tell)) {}

GameManager* MatchWatch::match() {
  const engine::Scene* scene = scenes_.activeScene();
  // Once the remembered controller is gone the reference reads empty, and the next call searches
  // again. The first controller found is taken.
  if (match_ || scene == nullptr) return match_.get();
  for (engine::GameObject* object : scene->AllObjectsInHierarchy()) {
    if (auto* found = object->GetComponent<GameManager>()) {
      match_ = found;
      break;
    }
  }
  return match_.get();
}

void MatchWatch::Follow() {
  // The board may still be null here; the teller ignores that.
  if (GameManager* game = match()) teller_.Follow(game->millsField);
}

}  // namespace tessaro::app
