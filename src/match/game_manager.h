#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_event.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "players/nmm_player.h"
#include "presentation/anchor.h"
#include "presentation/coin.h"
#include "presentation/coin_home.h"
#include "presentation/move_camera.h"
#include "rules/closed_mill.h"
#include "rules/coord.h"
#include "rules/mills_field.h"
#include "rules/move.h"

namespace tessaro {

// Runs the match of the board scene: it owns the live board, asks the side to move for a move,
// applies it, glides the moved coin, spins new mills, shows the winner, and carries out undo,
// restart, side switches and scene changes. The next move is asked for only when the coin of the
// last one has arrived.
class GameManager : public engine::Component {
 public:
  enum class GameState : std::int32_t {
    WaitForStart = 0,   // no match running yet, or a restart is under way
    RequestedMove = 1,  // the side to move has been asked for a move
    Moving = 2,         // a move (or a taken-back move) is applied and its coin animated
    GameOver = 3,       // the last move ended the game
    Drawn = 4,          // the draw rules ended the game after the last move
  };

  engine::ObjectRef fieldAnchorsContainer;
  engine::ComponentRef<CoinHome> whiteHome;
  engine::ComponentRef<CoinHome> blackHome;
  engine::ComponentRef<nmmPlayer> whitePlayer;
  engine::ComponentRef<nmmPlayer> blackPlayer;
  engine::ObjectRef whiteWinsDisplay;
  engine::ObjectRef blackWinsDisplay;
  engine::ObjectRef drawDisplay;
  // Draws by threefold repetition and by turns without a take (rules/draw_rules.h); off, the
  // rules alone end a game, as they always did.
  bool drawRules = false;
  engine::ComponentRef<MoveCamera> moveCam;
  GameEvent<> onGameStarted;
  // What the player hears, wired to the scene's sounds: a coin set on a point from its bank, a
  // coin come to rest on a point after sliding or jumping, a mill closed, a coin leaving the board
  // (taken), the game won.
  GameEvent<> onCoinPlaced;
  GameEvent<> onCoinLanded;
  GameEvent<> onMill;
  GameEvent<> onCoinTaken;
  GameEvent<> onWin;
  std::shared_ptr<MillsField> millsField;
  GameState currState = GameState::WaitForStart;
  AnchorList anchors;  // the board's, then white's bank's, then black's bank's
  bool restarting = false;
  std::optional<ClosedMill> lastMill;
  bool blacksTurn = false;
  bool gameRunning = false;
  // Set by the program before the scene begins: mixed into the seeding of the shared random
  // generator, so that each launch plays its own match; 0 leaves the seeding repeatable.
  std::uint32_t launchSeed = 0;

  template <class Visit>
  void Fields(Visit& v) {
    v("fieldAnchorsContainer", fieldAnchorsContainer);
    v("whiteHome", whiteHome);
    v("blackHome", blackHome);
    v("whitePlayer", whitePlayer);
    v("blackPlayer", blackPlayer);
    v("whiteWinsDisplay", whiteWinsDisplay);
    v("blackWinsDisplay", blackWinsDisplay);
    v("drawDisplay", drawDisplay);
    v("drawRules", drawRules);
    v("onGameStarted", onGameStarted);
    v("onCoinPlaced", onCoinPlaced);
    v("onCoinLanded", onCoinLanded);
    v("onMill", onMill);
    v("onCoinTaken", onCoinTaken);
    v("onWin", onWin);
  }

  // Scene start.
  void StartGame();
  void ReadAnchors();
  void InitializeField();

  // Turn flow.
  void CameraMoved(engine::GameObject* camAnchor);
  void HomesInitialized(CoinHome* home);
  void RequestMove();
  void OnPlayerMove(Move move, nmmPlayer* player);
  void OnMoveDone(Move move);
  void MoveCoin(Move move);
  void NewMill(ClosedMill mill);
  void OnGameOver(bool blackWins);
  void OnAnimationDone(Coin* coin);
  void SpinMill(const ClosedMill& mill);
  // A coin leaving the board is heard as it goes, one gliding onto a point when it lands.
  void TellGlide(const Coin& coin, Move move);
  void TellLanding(const Coin* coin);
  void UndidMove(Move move);
  Anchor* GetAnchor(glm::vec2 coordinate) const { return FindAnchor(anchors, coordinate); }

  // The scene's buttons and toggles.
  void UndoMove();
  void Restart();
  void ReloadScene();
  void LoadMenu();
  void UiAiValueChange(bool newVal);       // black's side
  void UiAiValueChangeWhite(bool newVal);  // white's side
  void UiDrawRulesChange(bool on);         // from the next move on
  // The strong level's move for the person to move, shown as a selection (nmmPlayer::Hint).
  void ShowHint();

  // Refuses a scene file that leaves a bank or a player unset.
  std::optional<std::string> Problem() const;

  void Awake() override;
  void Start() override;

 private:
  void ListenToPlayersAndBanks();
  void FindCameraTour();
  // The first request of a game, after the camera tour or a restart.
  void BeginPlay();
  // The side's player and bank; the match never runs without them (a broken check names the
  // missing one).
  nmmPlayer& PlayerOf(bool black) const;
  CoinHome& HomeOf(bool black) const;
  void HideThinking() const;
  void HideWinDisplays() const;
  // The game stands drawn under the draw rules, when they are on.
  bool Drawn() const;
  // Both players' computers (and hints) know whether the draw rules hold.
  void TellDrawRules() const;
  void ShowBankOfSideToMove() const;
  bool AnySideThinkingOnItsTurn() const;
  // How many moves one press of Undo takes back.
  std::size_t MovesToTakeBack() const;
  // Whether the move is one of the board's legal moves.
  bool IsLegal(const Move& move) const;

  bool wired_ = false;  // every scene reference is set
  // The coins gliding onto points (identities only, never followed), and whether each comes from
  // its bank; the newest entry of a coin is the glide it is on.
  struct Landing {
    const Coin* coin = nullptr;
    bool fromBank = false;
  };
  std::vector<Landing> landings_;
};

}  // namespace tessaro
