/*
 * Shows the position a record leads to and the moves that are legal there. RunMoves replays the
 * record on a new field, asks it for the moves unless the game is over, and prints either one JSON
 * object or the board with a wrapped list. Both forms are built as whole strings by helpers that
 * only read the field.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/move_json.h"
#include "app/record_source.h"
#include "core/command_status.h"
#include "rules/board_text.h"
#include "rules/mills_field.h"
#include "rules/notation.h"

namespace tessaro::app {

namespace {

constexpr std::size_t kLineWidth = 100;

const char* JsonBool(bool value) {
  return value ? "true" : "false";
}

// One character for each point, in the order of fieldSpots, so a reader of the JSON needs that
// same order to place the stones.
std::string BoardPointsText(const MillsField& field) {
  std::string text;
  for (Coord point : MillsField::fieldSpots) text += StoneChar(*field.GetSpot(point));
  return text;
}

std::string PositionJson(const MillsField& field, const std::vector<Move>& moves) {
  std::string json = "{\"turn\":\"" + std::string(SideName(field.blacksTurn)) + "\",\"phase\":\"" +
                     std::string(PhaseName(field.currState)) +
                     "\",\"blackWins\":" + JsonBool(field.blackWins) +
                     ",\"whiteJumping\":" + JsonBool(field.whiteJumping) +
                     ",\"blackJumping\":" + JsonBool(field.blackJumping) + ",\"board\":\"" +
                     BoardPointsText(field) + "\",\"white_bank\":\"" + BankText(field, false) +
                     "\",\"black_bank\":\"" + BankText(field, true) + "\",\"moves\":[";
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (i > 0) json += ",";
    json += MoveJson(moves[i]);
  }
  return json + "]}";
}

// In the full list several moves share a text; the bank slot after a colon tells them apart.
std::string ListedMoveText(const Move& move, bool full) {
  std::string text = MoveText(move);
  if (!full) return text;
  // A move out of the bank is marked with the slot it leaves, a move into the bank with the slot
  // it reaches: slot 3 adds ":3".
  if (MillsField::IsBankField(move.from)) return text + ":" + std::to_string(move.from.y);
  if (MillsField::IsBankField(move.to)) return text + ":" + std::to_string(move.to.y);
  return text;
}

// The end of the game is told apart from a list that is merely empty, which prints "0 legal moves"
// with no colon.
std::string MovesListText(const std::vector<Move>& moves, bool full, bool over) {
  if (over) return "no legal moves: the game is over\n";
  std::string text =
      std::to_string(moves.size()) + (moves.size() == 1 ? " legal move" : " legal moves");
  if (full) text += " (bank slot after ':')";
  text += moves.empty() ? "\n" : ":\n";
  std::string line;
  for (const Move& move : moves) {
    const std::string item = ListedMoveText(move, full);
    // The 1 is the joining space: a line of 97 characters still takes a two-character item, one of
    // 98 does not. An item too long for any line still gets one to itself.
    if (!line.empty() && line.size() + 1 + item.size() > kLineWidth) {
      text += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + item;
  }
  if (!line.empty()) text += line + "\n";
  return text;
}

}  // namespace

int RunMoves(const MovesOptions& options) {
  MillsField field;
  if (!LoadRecord(options.record, field)) return kBadInput;
  // After the end the rules still list the winner's takes, but nobody may play them.
  const bool over = field.currState == MillsState::gameover;
  // The field's flag asks for the shortened list, hence the negation of --full.
  const std::vector<Move> moves =
      over ? std::vector<Move>{} : field.GetAvailableMoves(!options.full);
  if (options.json) {
    std::cout << PositionJson(field, moves) << "\n";
  } else {
    std::cout << BoardText(field) << "\n" << MovesListText(moves, options.full, over);
  }
  return 0;
}

}  // namespace tessaro::app
