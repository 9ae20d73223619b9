#pragma once

#include <string>

#include "ai/nmm_ai.h"
#include "engine/maths/animation_curve.h"
#include "engine/scene/game_object.h"
#include "players/nmm_player.h"
#include "presentation/coin_home.h"
#include "presentation/move_to_target.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro::testing {

// Pieces of the board scene, built in code before the scene begins.

// A mover with a straight blend from start to target (unless a curve is given).
MoveToTarget& AddMover(engine::GameObject& object, float time,
                       engine::AnimationCurve smooth = engine::AnimationCurve::Linear(0, 0, 1, 1));
// "Board" with a child "Points" holding the 24 board anchors "Point-x-y", one unit apart.
engine::GameObject& AddBoardAnchors(SceneRunner& runner);
// An inactive coin template: Coin, mover, animator, and children "Body" and "Logo" whose
// renderers share the material "coin".
engine::GameObject& AddCoinTemplate(SceneRunner& runner, float coinTime);
// A bank at z = `side` with nine slot anchors "0"-"8", its bank highlight (inactive, with an
// animator) and its thinking indicator.
CoinHome& AddBank(SceneRunner& runner, const std::string& name, bool black,
                  engine::GameObject* coinTemplate, float side);
// An inactive highlight template with a HighlightElement and an animator.
engine::GameObject& AddHighlightTemplate(SceneRunner& runner, const std::string& name);
// An object with a PlayerUI (using the two templates) and an nmmPlayer.
nmmPlayer& AddPlayer(SceneRunner& runner, const std::string& name, bool black, bool isAI,
                     engine::GameObject& target, engine::GameObject& source,
                     const AiServices& services);

}  // namespace tessaro::testing
