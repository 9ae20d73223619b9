#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ai/nmm_ai.h"
#include "core/game_event.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "players/player_ui.h"
#include "presentation/anchor.h"
#include "rules/coord.h"
#include "rules/mills_field.h"
#include "rules/move.h"
#include "rules/spot.h"

namespace tessaro {

class CoinHome;

// The controller of one side. Asked for a move, it lets a person build it by tapping highlighted
// points, or asks its computer opponent and polls it every frame; either way it reports the
// finished move through moveDone. A side can be switched between person and computer at any time.
class nmmPlayer : public engine::Component {
 public:
  enum class GameState : std::int32_t {
    Waiting = 0,    // no move in progress; requests are accepted
    Selecting = 1,  // a person chooses a source
    Moving = 2,     // a person chooses a target for the selected source, or the computer thinks
  };

  bool isAI = false;
  bool black = false;
  GameState currState = GameState::Waiting;
  GameEvent<Move, nmmPlayer*> moveDone;
  std::shared_ptr<const MillsField> millsField;
  AnchorList anchors;
  Coord selectedCoordinate;
  engine::ComponentRef<PlayerUI> ui;
  Coord fromField;
  std::shared_ptr<NmmAi> ai;
  bool thinking = false;
  engine::ComponentRef<CoinHome> coinHome;
  // What each new computer opponent thinks with; its frame clock is always the scene's.
  AiServices aiServices;
  // How well the computer plays this side, and what its easy and strong levels are told; each
  // request of the computer (and each hint) reads them anew.
  Level level = Level::classic;
  LevelOptions levelOptions;
  // The strong level's search for a hint, while one is asked for.
  std::shared_ptr<NmmAi> hintAi;

  template <class Visit>
  void Fields(Visit& v) {
    v("isAI", isAI);
    v("black", black);
  }

  // Called by the match controller.
  void RequestMove(std::shared_ptr<const MillsField> board);
  void SetAnchors(const AnchorList& newAnchors);
  void ResetUI();
  void SetAI(bool newIsAI);
  // A fresh computer opponent; the board is not needed, the next request copies it.
  void ResetAI(const std::shared_ptr<const MillsField>& board);
  // The level of this side's next request; a search under way finishes at its old level.
  void SetLevel(Level newLevel);
  // While a person is to move here: asks the strong level for its move and shows it as the
  // person's own selection (its source selected, its target the one highlight to tap), without
  // playing it. An answer that comes after the person has moved, or a switch to the computer,
  // is dropped.
  void Hint();

  // The distinct sources and targets of the legal moves (every bank slot offered), in the order
  // of their first appearance in the move list.
  std::vector<const Spot*> GetFromSpots() const;
  std::vector<const Spot*> GetToSpots() const;

  // A tap on one of this side's highlights.
  void UiSelection(Coord c);
  // The computer's answer.
  void AiDone(Move move);
  // The strong level's answer to a hint.
  void HintDone(Move move);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void GetNewMove();
  void AiMove();
  void PlayerMove();
  void SelectField(Coord c);
  void ShowMoves(Coord point);
  // Marks every source of a legal move; needs the interface.
  void HighlightSources();
  void MoveDone(Coord from, Coord to);
  void Deselect();
  void SetBankThinking(bool active) const;
  std::vector<Move> LegalMoves() const;
  std::shared_ptr<NmmAi> NewAi(Level atLevel);

  // The number of moves on the board when the hint was asked for.
  std::size_t hintAt_ = 0;
};

}  // namespace tessaro
