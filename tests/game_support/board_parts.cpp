/*
 * Builds the object trees that make up a board scene through a SceneRunner, whose scene owns them,
 * and returns references for the caller to wire together. Order matters between the pieces: the
 * coin template must exist before the banks that point to it, and the two highlight templates
 * before the players that use them. These functions only create objects and fill in fields;
 * starting the scene is left to the caller.
 */
#include "tests/game_support/board_parts.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "players/highlight_element.h"
#include "players/player_ui.h"
#include "presentation/anchor.h"
#include "presentation/coin.h"
#include "presentation/thinking_text.h"
#include "rules/mills_field.h"

namespace tessaro::testing {

MoveToTarget& AddMover(engine::GameObject& object, float time, engine::AnimationCurve smooth) {
  auto* mover = object.AddComponent<MoveToTarget>();
  mover->time = time;
  mover->smooth = std::move(smooth);
  return *mover;
}

engine::GameObject& AddBoardAnchors(SceneRunner& runner) {
  engine::GameObject& board = runner.Create("Board");
  engine::GameObject& points = runner.Create("Points", &board);
  for (const Coord point : MillsField::fieldSpots) {
    engine::GameObject& anchor =
        runner.Create("Point-" + std::to_string(point.x) + "-" + std::to_string(point.y), &points);
    // Shifts the grid so that its middle, (3, 3), lies at the origin, and turns the point's y into
    // world x and its x into falling z. For example, point (1, 3) goes to (0, 0, 2) and point (3,
    // 6) to (3, 0, 0).
    anchor.transform().SetLocalPosition(
        {static_cast<float>(point.y) - 3.0f, 0.0f, 3.0f - static_cast<float>(point.x)});
    anchor.AddComponent<Anchor>();
  }
  return board;
}

engine::GameObject& AddCoinTemplate(SceneRunner& runner, float coinTime) {
  engine::GameObject& coinObject = runner.Create("Coin");
  auto* coin = coinObject.AddComponent<Coin>();
  AddMover(coinObject, coinTime);
  coinObject.AddComponent<engine::Animator>();
  // Both renderers hold the same material object, so a change made through this pointer shows on
  // body and logo alike.
  auto shared = std::make_shared<engine::Material>();
  shared->name = "coin";
  shared->color = {0.5f, 0.5f, 0.5f, 1.0f};
  for (const char* part : {"Body", "Logo"}) {
    engine::GameObject& child = runner.Create(part, &coinObject);
    child.AddComponent<engine::MeshRenderer>()->sharedMaterials.push_back(shared);
  }
  // The lookups go by name, so they have to follow the loop that creates the children.
  coin->coinBody = coinObject.FindChild("Body");
  coin->logo = coinObject.FindChild("Logo");
  coinObject.SetActive(false);
  return coinObject;
}

CoinHome& AddBank(SceneRunner& runner, const std::string& name, bool black,
                  engine::GameObject* coinTemplate, float side) {
  engine::GameObject& bankObject = runner.Create(name);
  bankObject.transform().SetLocalPosition({0.0f, 0.0f, side});
  auto* bank = bankObject.AddComponent<CoinHome>();
  bank->black = black;
  bank->coinTemplate = coinTemplate;
  for (int slot = 0; slot < MillsField::kBankSlots; ++slot) {
    engine::GameObject& anchor = runner.Create(std::to_string(slot), &bankObject);
    // Centres the slots on the bank: slot 0 lies at x = -4, slot 4 at 0 and slot 8 at 4.
    anchor.transform().SetLocalPosition({static_cast<float>(slot) - 4.0f, 0.0f, 0.0f});
    anchor.AddComponent<Anchor>();
  }
  // The marker and the indicator are created without a parent, so the bank's children are its slot
  // anchors alone. Unlike the marker, the indicator is left active.
  engine::GameObject& marker = runner.Create(name + "Highlight");
  marker.AddComponent<engine::Animator>();
  marker.SetActive(false);
  bank->bankHighlight = marker;
  engine::GameObject& indicator = runner.Create(name + "Thinking");
  indicator.AddComponent<engine::Animator>();
  bank->tt = indicator.AddComponent<ThinkingText>();
  return *bank;
}

engine::GameObject& AddHighlightTemplate(SceneRunner& runner, const std::string& name) {
  engine::GameObject& highlight = runner.Create(name);
  highlight.AddComponent<HighlightElement>();
  highlight.AddComponent<engine::Animator>();
  highlight.SetActive(false);
  return highlight;
}

nmmPlayer& AddPlayer(SceneRunner& runner, const std::string& name, bool black, bool isAI,
                     engine::GameObject& target, engine::GameObject& source,
                     const AiServices& services) {
  engine::GameObject& object = runner.Create(name);
  auto* ui = object.AddComponent<PlayerUI>();
  ui->highlightTemplate = target;
  ui->highlightCoinTemplate = source;
  auto* player = object.AddComponent<nmmPlayer>();
  player->black = black;
  player->isAI = isAI;
  player->aiServices = services;
  return *player;
}

}  // namespace tessaro::testing
