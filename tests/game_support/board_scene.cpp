/*
 * Assembles a complete board scene and drives matches on it for the tests. The constructor builds,
 * wires and begins the scene, and StartMatch must then run before moves are accepted. Moves reach
 * the match by taps, by running the waiting searches, or by handing them straight to the match
 * controller. The helpers then step frames until the state or the coins show that the move is
 * over. Their ASSERT checks end only the helper itself, so a caller that must stop too has to
 * check for fatal failures.
 */
#include "tests/game_support/board_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "presentation/coin.h"
#include "rules/notation.h"
#include "tests/game_support/board_parts.h"

namespace tessaro::testing {

// Creates the parts in the order in which they refer to each other, and calls Begin last, when
// every field the waking components may read has been set.
BoardScene::BoardScene(BoardSceneOptions options) {
  engine::GameObject& board = AddBoardAnchors(*this);
  engine::GameObject& coinTemplate = AddCoinTemplate(*this, options.coinTime);
  whiteHome = &AddBank(*this, "WhiteHome", false, &coinTemplate, -5.0f);
  blackHome = &AddBank(*this, "BlackHome", true, &coinTemplate, 5.0f);
  engine::GameObject& target = AddHighlightTemplate(*this, "Highlight");
  engine::GameObject& source = AddHighlightTemplate(*this, "CoinHighlight");
  // Services() hands out pointers to this scene's own random table, pool and log. They live in the
  // first base class, so they are built before the scene runner and destroyed after it.
  whitePlayer =
      &AddPlayer(*this, "WhitePlayer", false, options.whiteIsAI, target, source, Services());
  blackPlayer =
      &AddPlayer(*this, "BlackPlayer", true, options.blackIsAI, target, source, Services());
  whiteUi = whitePlayer->GetComponent<PlayerUI>();
  blackUi = blackPlayer->GetComponent<PlayerUI>();
  camera = &AddCamera(options.cameraTime, board);
  whiteWins = &Create("WhiteWins");
  blackWins = &Create("BlackWins");
  draw = &Create("Draw");
  whiteWins->SetActive(false);
  blackWins->SetActive(false);
  draw->SetActive(false);

  game = Create("GameManager").AddComponent<GameManager>();
  game->fieldAnchorsContainer = board.FindChild("Points");
  game->whiteHome = whiteHome;
  game->blackHome = blackHome;
  game->whitePlayer = whitePlayer;
  game->blackPlayer = blackPlayer;
  game->whiteWinsDisplay = whiteWins;
  game->blackWinsDisplay = blackWins;
  game->drawDisplay = draw;
  game->launchSeed = options.launchSeed;
  // Has to be set before Begin, because the match controller takes its random seed from this value
  // when it wakes.
  clock.realtimeSinceStartup = options.startupSeconds;
  Begin();
}

MoveCamera& BoardScene::AddCamera(float cameraTime, engine::GameObject& center) {
  engine::GameObject& views = Create("Views");
  engine::GameObject& first = Create("View0", &views);
  first.transform().SetLocalPosition({0.0f, 8.0f, -8.0f});
  engine::GameObject& second = Create("View1", &views);
  second.transform().SetLocalPosition({8.0f, 8.0f, 0.0f});
  engine::GameObject& cameraObject = Create("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform().SetLocalPosition({0.0f, 12.0f, -12.0f});
  cameraObject.AddComponent<engine::Camera>();
  AddMover(cameraObject, cameraTime);
  cameraObject.AddComponent<engine::Animator>();
  auto* tour = cameraObject.AddComponent<MoveCamera>();
  tour->cameraAnchors = {first, second};
  tour->center = center;
  return *tour;
}

void BoardScene::StartMatch() {
  // The size checks are needed besides the moving check: before the banks have made their coins
  // nothing moves, and the wait would end at once.
  const bool landed = RunUntil(
      [this] {
        return whiteHome->coins.size() == 9 && blackHome->coins.size() == 9 && !AnyCoinMoving();
      },
      5.0f);
  ASSERT_TRUE(landed) << "the coins did not land";
  // Until this call the match waits for the camera, so ending the animation is what lets it start.
  camera->StartAnimationEnded();
  ASSERT_TRUE(RunUntil([this] { return game->gameRunning; }, 5.0f)) << "no match started";
}

bool BoardScene::Tap(nmmPlayer& player, Coord point) {
  // Highlights are looked up by anchor coordinates, so the rule coordinate is converted first.
  HighlightElement* highlight = player.ui->GetHighlightItem(ToAnchorPoint(point));
  if (highlight == nullptr) return false;
  highlight->OnTap();
  return true;
}

// The source has to be tapped before the target. For a placing move the source is a bank slot,
// such as (7, 3), rather than a board point.
void BoardScene::PlayPerson(nmmPlayer& player, Move move) {
  ASSERT_TRUE(Tap(player, move.from)) << "no highlight on the source of " << MoveText(move);
  ASSERT_TRUE(Tap(player, move.to)) << "no highlight on the target of " << MoveText(move);
  ASSERT_TRUE(RunUntil([this] { return game->currState != GameManager::GameState::Moving; }, 5.0f));
}

void BoardScene::LetComputerMove() {
  const bool accepted = RunUntil(
      [this] {
        // The condition is tested before each frame, so a search that is queued only some frames
        // later is still run. The state stays RequestedMove until an answer has been accepted.
        pool.RunAll();
        return game->currState != GameManager::GameState::RequestedMove;
      },
      5.0f);
  ASSERT_TRUE(accepted) << "the computer did not move";
  // A winning move goes to GameOver on acceptance, so this wait can end while its coin is still in
  // flight.
  ASSERT_TRUE(RunUntil([this] { return game->currState != GameManager::GameState::Moving; }, 5.0f));
}

bool BoardScene::RunUntilCoinsRest(float seconds) {
  return RunUntil([this] { return !AnyCoinMoving(); }, seconds);
}

void BoardScene::Deliver(std::string_view token) {
  // The side is read from the live rules, so a take after a mill is reported by the side that
  // closed the mill.
  game->OnPlayerMove(MoveOf(token), &PlayerToMove());
  ASSERT_TRUE(RunUntilCoinsRest()) << token;
}

void BoardScene::DeliverRecord(std::string_view record) {
  for (const std::string& token : SplitRecord(record)) {
    // A failed ASSERT returns only from Deliver; this wrapper stops the record at the first token
    // that fails.
    ASSERT_NO_FATAL_FAILURE(Deliver(token));
  }
}

Move BoardScene::MoveOf(std::string_view token) const {
  const TokenMatch match = MatchToken(*game->millsField, token);
  // ASSERT cannot be used in a function that returns a value, so a bad token is recorded as a
  // failure and yields an empty Move, which the match ignores.
  EXPECT_TRUE(match.move.has_value()) << token << ": " << match.problem;
  return match.move.value_or(Move());
}

nmmPlayer& BoardScene::PlayerToMove() const {
  return game->millsField->blacksTurn ? *blackPlayer : *whitePlayer;
}

bool BoardScene::AnyCoinMoving() const {
  for (const CoinHome* home : {whiteHome, blackHome}) {
    for (const engine::ComponentRef<Coin>& coin : home->coins) {
      // The reference is tested first, so a coin that is gone counts as resting.
      if (coin && coin->moving) return true;
    }
  }
  return false;
}

// Gives null when no anchor matches the cell. An anchor goes on naming a coin that has left until
// another lands there, so a result alone doesn't prove that the coin is at this place.
Coin* BoardScene::CoinAt(Coord cell) const {
  const Anchor* anchor = game->GetAnchor(ToAnchorPoint(cell));
  return anchor != nullptr ? anchor->GetCoin() : nullptr;
}

engine::Animator& BoardScene::AnimatorOf(const engine::GameObject& object) const {
  // The object must have an Animator, since the pointer is dereferenced without a test.
  return *object.GetComponent<engine::Animator>();
}

}  // namespace tessaro::testing
