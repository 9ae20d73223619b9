// GameManager: creation, scene start and the live board.
#include "match/game_manager.h"

#include <cstdint>

#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/component_listener.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace tessaro {

void GameManager::Awake() {
  engine::Random::Shared().Seed(static_cast<std::uint32_t>(scene().clock().realtimeSinceStartup));
  FindCameraTour();
  engine::Screen::Shared().sleepTimeout = engine::SleepTimeout::NeverSleep;
}

void GameManager::FindCameraTour() {
  const engine::Camera* camera = engine::Camera::main(scene());
  moveCam = camera != nullptr ? camera->GetComponent<MoveCamera>() : nullptr;
  if (!moveCam) {
    engine::Log::Shared().Error("GameManager: the main camera has no MoveCamera; no match starts");
    return;
  }
  moveCam->reachedAnchor.AddListener(engine::CallWhileAlive(this, &GameManager::CameraMoved));
}

void GameManager::Start() {
  const std::vector<std::string> missing = MissingReferences();
  if (!missing.empty()) {
    std::string names;
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    engine::Log::Shared().Error("GameManager: " + names + " not set; no match starts");
    return;
  }
  wired_ = true;
  StartGame();
  ReadAnchors();
  InitializeField();
  ListenToPlayersAndBanks();
}

std::vector<std::string> GameManager::MissingReferences() const {
  std::vector<std::string> missing;
  if (!whiteHome) missing.push_back("whiteHome");
  if (!blackHome) missing.push_back("blackHome");
  if (!whitePlayer) missing.push_back("whitePlayer");
  if (!blackPlayer) missing.push_back("blackPlayer");
  return missing;
}

void GameManager::StartGame() {
  blackHome->black = true;
  whiteHome->black = false;
  blackHome->SpawnCoins();
  whiteHome->SpawnCoins();
}

void GameManager::ReadAnchors() {
  anchors.clear();
  for (engine::GameObject* group :
       {fieldAnchorsContainer.get(), &whiteHome->gameObject(), &blackHome->gameObject()}) {
    if (group == nullptr) continue;
    for (Anchor* anchor : group->GetComponentsInChildren<Anchor>()) anchors.push_back(anchor);
  }
}

void GameManager::InitializeField() {
  currState = GameState::WaitForStart;
  // A mill of the old board is never spun on the new one.
  lastMill.reset();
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
    player->moveDone.AddListener(engine::CallWhileAlive(this, &GameManager::OnPlayerMove));
  }
  for (CoinHome* home : {whiteHome.get(), blackHome.get()}) {
    home->onCoinMoved.AddListener(engine::CallWhileAlive(this, &GameManager::OnAnimationDone));
    home->onInitialized.AddListener(engine::CallWhileAlive(this, &GameManager::HomesInitialized));
  }
}

}  // namespace tessaro
