// GameManager: one turn, from the request to the coin's arrival.
#include <algorithm>
#include <vector>

#include "match/game_manager.h"
#include "rules/draw_rules.h"

namespace tessaro {

// Starts the first match. After Restart the homes start play instead, which is why a camera
// arriving while restarting is ignored.
void GameManager::CameraMoved(engine::GameObject* /*camAnchor*/) {
  if (!wired_ || restarting || gameRunning) return;
  BeginPlay();
}

// Runs for either home, but play begins only once both report initialized, so the first of the two
// calls does nothing.
void GameManager::HomesInitialized(CoinHome* /*home*/) {
  if (!whiteHome->initialized || !blackHome->initialized || !restarting) return;
  BeginPlay();
  restarting = false;
}

void GameManager::BeginPlay() {
  RequestMove();
  onGameStarted.Invoke();
  gameRunning = true;
}

// The state is set last, and OnPlayerMove refuses moves until then, so a player must answer after
// this call has returned, as the computer does from its poll.
void GameManager::RequestMove() {
  const bool side = millsField->blacksTurn;
  nmmPlayer& player = PlayerOf(side);
  player.RequestMove(millsField);
  ShowBankOfSideToMove();
  if (player.isAI) HomeOf(side).SetThinking(true);
  currState = GameState::RequestedMove;
}

void GameManager::OnPlayerMove(Move move, nmmPlayer* player) {
  // Late, repeated or wrong-side answers end here: the first accepted move leaves RequestedMove,
  // so a second one finds the state changed.
  if (currState != GameState::RequestedMove || restarting || player == nullptr ||
      player->black != millsField->blacksTurn) {
    return;
  }
  // Also drops the computer's answer when it had no move at all (from and to no cell).
  if (!IsLegal(move)) return;
  HideThinking();
  // Must precede DoMove: NewMill and OnGameOver ignore reports made in RequestedMove, and
  // OnMoveDone glides a coin only in Moving.
  currState = GameState::Moving;
  millsField->DoMove(move, false);
}

bool GameManager::IsLegal(const Move& move) const {
  const std::vector<Move> legal = millsField->GetAvailableMoves(false);
  return std::find(legal.begin(), legal.end(), move) != legal.end();
}

// Only remembers the mill; OnAnimationDone spins it once the coin has arrived.
void GameManager::NewMill(ClosedMill mill) {
  if (currState != GameState::RequestedMove) lastMill = mill;
}

void GameManager::OnMoveDone(Move move) {
  blacksTurn = millsField->blacksTurn;
  if (currState == GameState::Moving) MoveCoin(move);
}

// The source anchor keeps naming the coin until another coin arrives there.
void GameManager::MoveCoin(Move move) {
  Anchor* source = GetAnchor(ToAnchorPoint(move.from));
  Anchor* target = GetAnchor(ToAnchorPoint(move.to));
  if (source == nullptr || target == nullptr) return;
  Coin* coin = source->GetCoin();
  if (coin == nullptr) return;
  target->SetCoin(coin);
  coin->MoveToAnchor(target);
  TellGlide(*coin, move);
}

// A coin entering the bank is announced as its glide starts, while one bound for the board is
// queued and announced by TellLanding when it stops.
void GameManager::TellGlide(const Coin& coin, Move move) {
  if (MillsField::IsBankField(move.to)) {
    onCoinTaken.Invoke();
    return;
  }
  landings_.push_back({&coin, MillsField::IsBankField(move.from)});
}

// A coin redirected in mid-glide has several entries but arrives once, so the newest decides and
// all of them go. With entries (coin, true) and (coin, false), onCoinLanded fires once and nothing
// stays queued.
void GameManager::TellLanding(const Coin* coin) {
  const auto newest = std::find_if(landings_.rbegin(), landings_.rend(),
                                   [coin](const Landing& landing) { return landing.coin == coin; });
  if (newest == landings_.rend()) return;
  // Copied out first, since erasing invalidates the iterator.
  const bool fromBank = newest->fromBank;
  std::erase_if(landings_, [coin](const Landing& landing) { return landing.coin == coin; });
  (fromBank ? onCoinPlaced : onCoinLanded).Invoke();
}

void GameManager::OnGameOver(bool /*blackWins*/) {
  if (currState != GameState::RequestedMove) currState = GameState::GameOver;
}

// The turn's second half: sounds the landing, spins a pending mill, then asks for the next move or
// ends the match. OnGameOver has already replaced Moving by the time a winning coin lands, so a
// win is never tested for a draw.
void GameManager::OnAnimationDone(Coin* coin) {
  if (!gameRunning) return;
  TellLanding(coin);
  if (lastMill) {
    const ClosedMill mill = *lastMill;
    // Cleared before the spin and the event, so a call back into this method finds no mill
    // pending.
    lastMill.reset();
    SpinMill(mill);
    onMill.Invoke();
  }
  if (currState == GameState::Moving) {
    if (restarting) return;
    if (Drawn()) {
      currState = GameState::Drawn;
      if (drawDisplay) drawDisplay->SetActive(true);
      return;
    }
    RequestMove();
  }
  if (currState == GameState::GameOver) {
    const engine::ObjectRef& display = millsField->blackWins ? blackWinsDisplay : whiteWinsDisplay;
    if (display) display->SetActive(true);
    onWin.Invoke();
  }
}

// Coins are looked up through the anchors at this moment; empty spots and anchors without a coin
// are skipped.
void GameManager::SpinMill(const ClosedMill& mill) {
  for (const Spot* spot : mill.spots) {
    if (spot == nullptr) continue;
    const Anchor* anchor = GetAnchor(ToAnchorPoint(spot->coordinate));
    if (anchor != nullptr && anchor->GetCoin() != nullptr) anchor->GetCoin()->Spin();
  }
}

void GameManager::UndidMove(Move move) {
  // Moving lets OnMoveDone glide the coin below, and makes its landing request a move from the
  // side now to play.
  currState = GameState::Moving;
  blacksTurn = millsField->blacksTurn;
  // A mill whose coin is still gliding goes back with its move and is never spun.
  lastMill.reset();
  whitePlayer->ResetUI();
  blackPlayer->ResetUI();
  HideThinking();
  ShowBankOfSideToMove();
  // An undo can leave a finished game, whose result must not stay on screen.
  HideWinDisplays();
  // Glides the coin from the move's target back to its source; the board's history keeps the
  // move as it was played.
  OnMoveDone(move.Invert());
}

void GameManager::ShowBankOfSideToMove() const {
  const bool side = millsField->blacksTurn;
  HomeOf(side).ShowBankHighlight(true);
  HomeOf(!side).ShowBankHighlight(false);
}

void GameManager::HideThinking() const {
  whiteHome->SetThinking(false);
  blackHome->SetThinking(false);
}

void GameManager::HideWinDisplays() const {
  for (const engine::ObjectRef& display : {blackWinsDisplay, whiteWinsDisplay, drawDisplay}) {
    if (display) display->SetActive(false);
  }
}

bool GameManager::Drawn() const {
  return drawRules && FindDraw(*millsField, DrawRules{}) != DrawReason::none;
}

}  // namespace tessaro
