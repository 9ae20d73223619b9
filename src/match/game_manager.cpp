// GameManager: creation, scene start and the live board.
#include "match/game_manager.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/check.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/runtime/log.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_listener.h"
#include "engine/scene/scene.h"

namespace tessaro {

void GameManager::Awake() {
  // Whole seconds are mixed in by exclusive or: a launchSeed of 12 and 3.7 s since startup give 12
  // ^ 3 = 15. With launchSeed 0, any start within the same second gives the same seed.
  const auto seconds = static_cast<std::uint32_t>(scene().clock().realtimeSinceStartup);
  engine::Random::Shared().Seed(launchSeed ^ seconds);
  FindCameraTour();
  // Only stores the wish; the window session reads it from Screen and turns the screen saver off.
  engine::Screen::Shared().sleepTimeout = engine::SleepTimeout::NeverSleep;
}

void GameManager::FindCameraTour() {
  const engine::Camera* camera = engine::Camera::main(scene());
  moveCam = camera != nullptr ? camera->GetComponent<MoveCamera>() : nullptr;
  // Without the camera's mover nothing would call CameraMoved, so the end of the tour would go
  // unnoticed.
  if (!moveCam) {
    engine::Log::Shared().Error("GameManager: the main camera has no MoveCamera; no match starts");
    return;
  }
  moveCam->reachedAnchor.AddListener(engine::CallWhileAlive(this, &GameManager::CameraMoved));
}

void GameManager::Start() {
  if (const std::optional<std::string> problem = Problem()) {
    engine::Log::Shared().Error("GameManager: " + *problem + "; no match starts");
    return;
  }
  // Reached only with both banks and both players set, which the steps below dereference
  // unchecked. ReadAnchors has to come before InitializeField, which hands the list to the
  // players.
  wired_ = true;
  TellDrawRules();
  StartGame();
  ReadAnchors();
  InitializeField();
  ListenToPlayersAndBanks();
}

// Gathers all the missing names before answering, as in "whiteHome, blackPlayer not set". The
// anchors' container and the result displays are not required.
std::optional<std::string> GameManager::Problem() const {
  std::string missing;
  const auto note = [&missing](bool set, const char* field) {
    if (!set) missing += (missing.empty() ? "" : ", ") + std::string(field);
  };
  note(static_cast<bool>(whiteHome), "whiteHome");
  note(static_cast<bool>(blackHome), "blackHome");
  note(static_cast<bool>(whitePlayer), "whitePlayer");
  note(static_cast<bool>(blackPlayer), "blackPlayer");
  if (missing.empty()) return std::nullopt;
  return missing + " not set";
}

// Checked on each call, because a player that was set at the start can be destroyed later.
nmmPlayer& GameManager::PlayerOf(bool black) const {
  nmmPlayer* player = black ? blackPlayer.get() : whitePlayer.get();
  TESSARO_CHECK(player != nullptr, black ? "GameManager: blackPlayer is unset or destroyed"
                                         : "GameManager: whitePlayer is unset or destroyed");
  return *player;
}

CoinHome& GameManager::HomeOf(bool black) const {
  CoinHome* home = black ? blackHome.get() : whiteHome.get();
  TESSARO_CHECK(home != nullptr, black ? "GameManager: blackHome is unset or destroyed"
                                       : "GameManager: whiteHome is unset or destroyed");
  return *home;
}

// The banks get their colours before they spawn, so that the colour is already right while coins
// are made.
void GameManager::StartGame() {
  blackHome->black = true;
  whiteHome->black = false;
  blackHome->SpawnCoins();
  whiteHome->SpawnCoins();
}

void GameManager::ReadAnchors() {
  // Emptied first, so that reading again does not list an anchor twice.
  anchors.clear();
  for (engine::GameObject* group :
       {fieldAnchorsContainer.get(), &whiteHome->gameObject(), &blackHome->gameObject()}) {
    // Only the board's container can be null here; the banks are dereferenced in the list itself.
    if (group == nullptr) continue;
    for (Anchor* anchor : group->GetComponentsInChildren<Anchor>()) anchors.push_back(anchor);
  }
}

void GameManager::InitializeField() {
  currState = GameState::WaitForStart;
  // A mill of the old board is never spun on the new one, nor its coins' landings heard.
  lastMill.reset();
  landings_.clear();
  // Listeners belong to the board object, so each new board needs its own. Both players are given
  // the same shared pointer below; one left with the old board would play on a different position
  // from the manager's.
  millsField = std::make_shared<MillsField>();
  millsField->onMoveDone.AddListener(engine::CallWhileAlive(this, &GameManager::OnMoveDone));
  millsField->onGameOver.AddListener(engine::CallWhileAlive(this, &GameManager::OnGameOver));
  millsField->onNewMill.AddListener(engine::CallWhileAlive(this, &GameManager::NewMill));
  millsField->onUndo.AddListener(engine::CallWhileAlive(this, &GameManager::UndidMove));
  whitePlayer->SetAnchors(anchors);
  blackPlayer->SetAnchors(anchors);
  whitePlayer->coinHome = whiteHome;
  blackPlayer->coinHome = blackHome;
  whitePlayer->millsField = millsField;
  blackPlayer->millsField = millsField;
  blacksTurn = millsField->blacksTurn;
}

// Once per scene: the players and banks outlive every board.
void GameManager::ListenToPlayersAndBanks() {
  for (nmmPlayer* player : {whitePlayer.get(), blackPlayer.get()}) {
    // Adding these for every new board would run the handlers several times for one event.
    player->moveDone.AddListener(engine::CallWhileAlive(this, &GameManager::OnPlayerMove));
  }
  for (CoinHome* home : {whiteHome.get(), blackHome.get()}) {
    home->onCoinMoved.AddListener(engine::CallWhileAlive(this, &GameManager::OnAnimationDone));
    home->onInitialized.AddListener(engine::CallWhileAlive(this, &GameManager::HomesInitialized));
  }
}

}  // namespace tessaro
