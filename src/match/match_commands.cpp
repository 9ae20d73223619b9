// GameManager: undo, restart, side switches and scene changes, asked for by the scene's controls.
#include <algorithm>
#include <vector>

#include "engine/scene/scene.h"
#include "match/game_manager.h"

namespace tessaro {

void GameManager::UndoMove() {
  if (!wired_ || AnySideThinkingOnItsTurn() || (blackPlayer->isAI && whitePlayer->isAI)) return;
  const std::size_t moves = MovesToTakeBack();
  if (moves == 0) return;
  for (std::size_t move = 0; move < moves; ++move) millsField->Undo(false);
  currState = GameState::Moving;
}

// Two people: the last move. Against the computer: back to the start of the person's last turn,
// so the computer's whole reply and the person's whole move go back together, each with its
// take; nothing while the person has had no turn.
std::size_t GameManager::MovesToTakeBack() const {
  const std::vector<MillsField::LastState>& history = millsField->history;
  if (!blackPlayer->isAI && !whitePlayer->isAI) return history.empty() ? 0 : 1;
  const bool person = !blackPlayer->isAI;  // true when the person plays black
  const auto turnStart =
      std::find_if(history.rbegin(), history.rend(), [person](const MillsField::LastState& before) {
        return before.blacksTurn == person && before.state != MillsState::stealing;
      });
  if (turnStart == history.rend()) return 0;
  return static_cast<std::size_t>(turnStart - history.rbegin()) + 1;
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
  // The dropped searches never answer: a side left thinking would take a later switch to a
  // person for its own turn and ask itself for a move on the other side's turn.
  blackPlayer->thinking = false;
  whitePlayer->thinking = false;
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

void GameManager::UiDrawRulesChange(bool on) {
  drawRules = on;
  if (wired_) TellDrawRules();
}

void GameManager::TellDrawRules() const {
  for (nmmPlayer* player : {whitePlayer.get(), blackPlayer.get()}) {
    player->levelOptions.drawRules = drawRules;
  }
}

void GameManager::ShowHint() {
  if (!wired_ || currState != GameState::RequestedMove) return;
  PlayerOf(millsField->blacksTurn).Hint();
}

}  // namespace tessaro
