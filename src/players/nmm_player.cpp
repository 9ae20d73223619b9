/*
 * Plays one side of the match, as a person tapping highlights or as a computer search polled each
 * frame. RequestMove starts a turn only from Waiting; a person then goes through Selecting and
 * Moving, a computer straight to Moving, and both report through moveDone. Hints use a second
 * search of their own, whose answer is turned into a selection the person can accept. The state is
 * shared by all these paths, so it must be back at Waiting before another request can take effect.
 */
#include "players/nmm_player.h"

#include <algorithm>

#include "engine/scene/component_listener.h"
#include "engine/scene/scene.h"
#include "presentation/coin_home.h"

namespace tessaro {

namespace {

// The computer's answer when it had no legal move: from and to are both no cell.
bool IsNoMove(const Move& move) {
  return move.from == Coord() && move.to == Coord();
}

bool Contains(const std::vector<const Spot*>& spots, Coord c) {
  return std::any_of(spots.begin(), spots.end(),
                     [c](const Spot* spot) { return spot->coordinate == c; });
}

// The distinct spots that `end` picks from the moves, in order of first appearance.
template <class End>
std::vector<const Spot*> DistinctSpots(const MillsField& board, const std::vector<Move>& moves,
                                       End end) {
  // Many moves share an end: two moves from d6 yield d6 once. Cells without a spot are dropped.
  std::vector<const Spot*> spots;
  for (const Move& move : moves) {
    const Spot* spot = board.GetSpot(end(move));
    if (spot != nullptr && std::find(spots.begin(), spots.end(), spot) == spots.end()) {
      spots.push_back(spot);
    }
  }
  return spots;
}

}  // namespace

void nmmPlayer::Awake() {
  ui = GetComponent<PlayerUI>();
}

void nmmPlayer::Start() {
  ResetAI(millsField);
  currState = GameState::Waiting;
  selectedCoordinate = Coord();
  if (!ui) return;
  ui->onClicked.AddListener(engine::CallWhileAlive(this, &nmmPlayer::UiSelection));
  ui->anchors = anchors;
}

void nmmPlayer::Update() {
  // The answer may lead to a new opponent; the polled one lives until its poll returns.
  if (const std::shared_ptr<NmmAi> polled = ai) polled->PollResponse();
  // The local copy keeps the search alive while HintDone resets the member from inside this poll.
  if (const std::shared_ptr<NmmAi> hint = hintAi) hint->PollResponse();
}

// The board is always taken over, but a side already choosing or thinking is not asked again.
void nmmPlayer::RequestMove(std::shared_ptr<const MillsField> board) {
  millsField = std::move(board);
  if (currState == GameState::Waiting) GetNewMove();
}

void nmmPlayer::SetAnchors(const AnchorList& newAnchors) {
  anchors = newAnchors;
  if (ui) ui->anchors = anchors;
}

void nmmPlayer::ResetUI() {
  if (ui) ui->ClearHighlights();
  currState = GameState::Waiting;
  hintAi.reset();  // a hint for what was on the board before never shows
}

void nmmPlayer::SetAI(bool newIsAI) {
  isAI = newIsAI;
  if (!isAI) {
    const bool wasThinking = thinking;
    // Waiting first, or RequestMove would ask for nothing. With isAI already false, the turn the
    // computer was thinking about passes to the person, and AiDone drops a late answer.
    currState = GameState::Waiting;
    if (wasThinking) RequestMove(millsField);
    thinking = false;
    SetBankThinking(false);
  }
  if (isAI && millsField && millsField->blacksTurn == black &&
      millsField->currState != MillsState::gameover) {
    // A fresh opponent replaces any earlier search, so its answer cannot be mistaken for this
    // turn's.
    ResetAI(millsField);
    AiMove();
  }
}

// Replaces the opponent and connects its answer; the board is not used.
void nmmPlayer::ResetAI(const std::shared_ptr<const MillsField>& /*board*/) {
  ai = NewAi(level);
  ai->aiMoveDone.AddListener(engine::CallWhileAlive(this, &nmmPlayer::AiDone));
}

std::shared_ptr<NmmAi> nmmPlayer::NewAi(Level atLevel) {
  AiServices services = aiServices;
  services.time = &scene().clock();
  auto made = std::make_shared<NmmAi>(services);
  made->level = atLevel;
  made->levelOptions = levelOptions;
  return made;
}

void nmmPlayer::SetLevel(Level newLevel) {
  level = newLevel;
  // The live opponent takes the level too, so it need not be rebuilt.
  if (ai) ai->level = newLevel;
}

void nmmPlayer::Hint() {
  if (isAI || currState == GameState::Waiting || !millsField) return;
  // Hints are searched at the strong level whatever the side's own level is. A repeated request
  // replaces the earlier search.
  hintAi = NewAi(Level::strong);
  hintAi->aiMoveDone.AddListener(engine::CallWhileAlive(this, &nmmPlayer::HintDone));
  hintAi->GetNextMove(*millsField);
  // Dates the hint: asked after 12 moves, it is dropped by HintDone if the history then holds 13.
  hintAt_ = millsField->history.size();
}

// Puts the turn in the state a tap on the hinted source would leave, but with only the hinted move
// highlighted. A tap on the target then plays it, and a tap on the source deselects and brings all
// sources back.
void nmmPlayer::HintDone(Move move) {
  hintAi.reset();
  if (isAI || currState == GameState::Waiting || !millsField || !ui || IsNoMove(move) ||
      millsField->history.size() != hintAt_) {
    return;
  }
  if (selectedCoordinate != Coord()) ui->SelectField(ToAnchorPoint(selectedCoordinate), false);
  ui->ClearHighlights();
  ui->HighlightField(move.to, false);
  ui->HighlightField(move.from, true);
  selectedCoordinate = move.from;
  fromField = move.from;
  ui->SelectField(ToAnchorPoint(move.from), true);
  currState = GameState::Moving;
}

std::vector<Move> nmmPlayer::LegalMoves() const {
  return millsField ? millsField->GetAvailableMoves(false) : std::vector<Move>();
}

std::vector<const Spot*> nmmPlayer::GetFromSpots() const {
  if (!millsField) return {};
  return DistinctSpots(*millsField, LegalMoves(), [](const Move& move) { return move.from; });
}

std::vector<const Spot*> nmmPlayer::GetToSpots() const {
  if (!millsField) return {};
  return DistinctSpots(*millsField, LegalMoves(), [](const Move& move) { return move.to; });
}

void nmmPlayer::GetNewMove() {
  if (isAI) {
    AiMove();
  } else {
    PlayerMove();
  }
}

void nmmPlayer::AiMove() {
  if (!millsField) return;
  if (!ai) ResetAI(millsField);
  // Copied again on each turn, since the draw rules may have been switched after the opponent was
  // made.
  ai->levelOptions = levelOptions;
  ai->GetNextMove(*millsField);
  SetBankThinking(true);
  currState = GameState::Moving;
  thinking = true;
}

// Reports before returning to Waiting, so a RequestMove made inside the report would only store
// the board; the next request has to come later.
void nmmPlayer::AiDone(Move move) {
  if (!isAI) return;
  // A computer without a legal move has nothing to report; the board has ended the game.
  if (!IsNoMove(move)) MoveDone(move.from, move.to);
  currState = GameState::Waiting;
  thinking = false;
  SetBankThinking(false);
}

void nmmPlayer::PlayerMove() {
  // Deselect also comes through here, with the state already at Selecting.
  if (currState == GameState::Waiting) currState = GameState::Selecting;
  if (ui) {
    ui->ClearHighlights();
    HighlightSources();
  }
  selectedCoordinate = Coord();
}

// Shows the point's targets and then all sources again, so the person can still switch to another
// coin.
void nmmPlayer::ShowMoves(Coord point) {
  if (!ui) return;
  ui->ClearHighlights();
  for (const Move& move : LegalMoves()) {
    if (move.from == point) ui->HighlightField(move.to, false);
  }
  HighlightSources();
}

void nmmPlayer::HighlightSources() {
  for (const Spot* source : GetFromSpots()) ui->HighlightField(source->coordinate, true);
}

void nmmPlayer::SelectField(Coord c) {
  selectedCoordinate = c;
  // Comes before the mark, because ShowMoves clears and rebuilds the highlights.
  ShowMoves(c);
  if (ui) ui->SelectField(ToAnchorPoint(c), true);
}

void nmmPlayer::Deselect() {
  currState = GameState::Selecting;
  // Must run before PlayerMove, which forgets the selected coordinate.
  if (ui) ui->SelectField(ToAnchorPoint(selectedCoordinate), false);
  PlayerMove();
}

void nmmPlayer::MoveDone(Coord from, Coord to) {
  moveDone.Invoke(Move(from, to), this);
  if (ui) ui->ClearHighlights();
}

// The first tap picks a source. With d6 chosen, a tap on target d5 plays d6-d5, a tap on another
// source switches to it, and a second tap on d6 deselects.
void nmmPlayer::UiSelection(Coord c) {
  switch (currState) {
    case GameState::Waiting:
      return;
    case GameState::Selecting:
      fromField = c;
      SelectField(c);
      currState = GameState::Moving;
      return;
    case GameState::Moving:
      if (Contains(GetToSpots(), c)) {
        // Set before the report, so a listener may request this side's next move at once.
        currState = GameState::Waiting;
        MoveDone(fromField, c);
      } else if (Contains(GetFromSpots(), c) && c != selectedCoordinate) {
        SelectField(c);
        fromField = c;
      } else {
        Deselect();
      }
      return;
  }
}

void nmmPlayer::SetBankThinking(bool active) const {
  if (coinHome) coinHome->SetThinking(active);
}

}  // namespace tessaro
