// GameManager: undo, restart, side switches and scene changes, asked for by the scene's controls.
#include "engine/scene/scene.h"
#include "match/game_manager.h"

namespace tessaro {

void GameManager::UndoMove() {
  if (!wired_ || AnySideThinkingOnItsTurn() || (blackPlayer->isAI && whitePlayer->isAI)) return;
  if (!millsField->Undo(false)) return;
  currState = GameState::Moving;
  // Against the computer, its reply goes back together with the person's move before it.
  const bool computerToMove = millsField->blacksTurn ? blackPlayer->isAI : whitePlayer->isAI;
  if (computerToMove) millsField->Undo(false);
}

bool GameManager::AnySideThinkingOnItsTurn() const {
  return (blackPlayer->thinking && blacksTurn) || (whitePlayer->thinking && !blacksTurn);
}

void GameManager::Restart() {
  if (!wired_ || restarting || currState == GameState::WaitForStart) return;
  currState = GameState::WaitForStart;
  restarting = true;
  gameRunning = false;
  HideThinking();
  blackPlayer->ResetUI();
  whitePlayer->ResetUI();
  HideWinDisplays();
  InitializeField();
  blackPlayer->millsField = millsField;
  whitePlayer->millsField = millsField;
  whiteHome->ResetCoins();
  blackHome->ResetCoins();
  blackPlayer->ResetAI(millsField);
  whitePlayer->ResetAI(millsField);
}

void GameManager::ReloadScene() {
  scene().LoadScene(scene().name());
}

void GameManager::LoadMenu() {
  scene().LoadScene("MainMenu");
}

void GameManager::UiAiValueChange(bool newVal) {
  if (!wired_) return;
  blackPlayer->ResetUI();
  blackPlayer->SetAI(newVal);
}

void GameManager::UiAiValueChangeWhite(bool newVal) {
  if (!wired_) return;
  whitePlayer->ResetUI();
  whitePlayer->SetAI(newVal);
}

}  // namespace tessaro
