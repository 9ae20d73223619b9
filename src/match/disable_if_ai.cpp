/*
 * Compares both players' isAI flags on each update and sets the button to match, doing nothing
 * while a player or the button is missing.
 */
#include "match/disable_if_ai.h"

namespace tessaro {

void DisableIfAi::Update() {
  if (!button || !blackPlayer || !whitePlayer) return;
  const bool blackIsAi = blackPlayer->isAI;
  const bool whiteIsAi = whitePlayer->isAI;
  if (blackIsAi && whiteIsAi && button->interactable) SetInteractable(false);
  if (!blackIsAi) {
    // Repeated on every update while a person plays black, whatever white is.
    SetInteractable(true);
  } else if (!whiteIsAi && !button->interactable && !justStarted) {
    SetInteractable(true);
  }
}

void DisableIfAi::SetInteractable(bool interactable) {
  button->interactable = interactable;
  justStarted = false;
}

}  // namespace tessaro
