/*
 * Converts moves to text and record text back to moves. A record is split into tokens, and each
 * token is parsed into a kind with its points, then compared with the moves the field lists, so
 * legality is decided by MillsField and not here. ApplyRecord plays each match before reading the
 * next token, because phase and turn come from the field. Going out, MoveText picks the form from
 * which end of the move is a bank slot. ParsePoint and PointText must stay inverses for field
 * points.
 */
#include "rules/notation.h"

#include <string>

#include "core/quoted.h"

namespace tessaro {

namespace {

constexpr int kLattice = 7;
constexpr std::size_t kShownTokenLength = 40;

// Spelled out instead of calling std::isspace, which depends on the locale and is undefined for
// negative char values.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsFieldPoint(Coord cell) {
  for (Coord point : MillsField::fieldSpots) {
    if (point == cell) return true;
  }
  return false;
}

std::string QuotedToken(std::string_view token) {
  return Quoted(token, kShownTokenLength);
}

// What a well-formed token asks for; `from` is unused for a placement and `to` for a take.
enum class TokenKind { place, slide, take };
struct ParsedToken {
  TokenKind kind;
  Coord from;
  Coord to;
};

std::optional<ParsedToken> ParseToken(std::string_view token) {
  // The length selects the form, so "d6", "xd5" and "d6-d5" cannot be mistaken for each other; a
  // bad point in any of them falls through to nullopt.
  if (token.size() == 2) {
    if (auto point = ParsePoint(token)) return ParsedToken{TokenKind::place, {}, *point};
  } else if (token.size() == 3 && token[0] == 'x') {
    if (auto point = ParsePoint(token.substr(1))) return ParsedToken{TokenKind::take, *point, {}};
  } else if (token.size() == 5 && token[2] == '-') {
    auto from = ParsePoint(token.substr(0, 2));
    auto to = ParsePoint(token.substr(3));
    if (from && to) return ParsedToken{TokenKind::slide, *from, *to};
  }
  return std::nullopt;
}

bool Names(const ParsedToken& token, MillsState phase, const Move& move) {
  switch (token.kind) {
    case TokenKind::place:
      // The notation cannot say which bank slot the stone leaves, so only the target point is
      // compared and MatchToken takes the first listed move that fits.
      return phase == MillsState::placing && move.to == token.to;
    case TokenKind::slide:
      return (phase == MillsState::moving || phase == MillsState::jumping) &&
             move.from == token.from && move.to == token.to;
    case TokenKind::take:
      return phase == MillsState::stealing && move.from == token.from;
  }
  return false;
}

}  // namespace

std::optional<Coord> ParsePoint(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  const int file = text[0] - 'a';
  const int rank = text[1] - '1';
  if (file < 0 || file >= kLattice || rank < 0 || rank >= kLattice) return std::nullopt;
  // For "d6", file is 3 and rank is 5, giving cell (1, 3): x counts rows down from the top, while
  // ranks count up.
  const Coord cell{kLattice - 1 - rank, file};
  if (!IsFieldPoint(cell)) return std::nullopt;
  return cell;
}

std::string PointText(Coord cell) {
  if (cell.x < 0 || cell.x >= kLattice || cell.y < 0 || cell.y >= kLattice) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
  }
  // Cell (1, 3) gives 'a' + 3 = 'd' and '0' + 7 - 1 = '6'. The range check above keeps both
  // characters within a-g and 1-7.
  return {static_cast<char>('a' + cell.y), static_cast<char>('0' + kLattice - cell.x)};
}

std::string MoveText(const Move& move) {
  if (MillsField::IsBankField(move.from)) return PointText(move.to);
  if (MillsField::IsBankField(move.to)) return "x" + PointText(move.from);
  return PointText(move.from) + "-" + PointText(move.to);
}

std::string_view SideName(bool black) {
  return black ? "black" : "white";
}

std::string_view PhaseName(MillsState phase) {
  switch (phase) {
    case MillsState::placing:
      return "placing";
    case MillsState::moving:
      return "moving";
    case MillsState::stealing:
      return "stealing";
    case MillsState::jumping:
      return "jumping";
    case MillsState::gameover:
      return "gameover";
  }
  return "unknown";
}

std::string TurnText(const MillsField& field) {
  return std::string(SideName(field.blacksTurn)) + " to move, " +
         std::string(PhaseName(field.currState));
}

std::string RecordText(const MillsField& board) {
  std::string record;
  for (const MillsField::LastState& state : board.history) {
    // Adding the space before every token but the first leaves none at the end, and an empty
    // history gives an empty string.
    if (!record.empty()) record += ' ';
    record += MoveText(state.lastMove);
  }
  return record;
}

std::vector<std::string> SplitRecord(std::string_view text) {
  std::vector<std::string> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsSpace(text[i])) ++i;
    // Trailing white space leaves i equal to start, so no empty token is added.
    if (i > start) tokens.emplace_back(text.substr(start, i - start));
  }
  return tokens;
}

TokenMatch MatchToken(const MillsField& field, std::string_view token) {
  const std::optional<ParsedToken> parsed = ParseToken(token);
  if (!parsed)
    return {std::nullopt, "not a move (write a placement as d6, a slide as d6-d5, a take as xd5)"};
  // Checked after parsing, so a malformed token is reported as malformed even when the game is
  // over.
  if (field.currState == MillsState::gameover) {
    return {std::nullopt,
            "the game is over (" + std::string(SideName(field.blackWins)) + " has won)"};
  }
  for (const Move& move : field.GetAvailableMoves(true)) {
    if (Names(*parsed, field.currState, move)) return {move, {}};
  }
  return {std::nullopt, "not legal here (" + TurnText(field) + ")"};
}

RecordResult ApplyRecord(MillsField& field, const std::vector<std::string>& tokens) {
  RecordResult result;
  for (const std::string& token : tokens) {
    const TokenMatch match = MatchToken(field, token);
    if (!match.move) {
      // There is no rollback: the moves made before this token stay on the field. Adding 1 to
      // applied gives the token's position counted from one.
      result.error = "move " + std::to_string(result.applied + 1) + " " + QuotedToken(token) +
                     ": " + match.problem;
      return result;
    }
    field.DoMove(*match.move, false);
    ++result.applied;
  }
  return result;
}

RecordResult ApplyRecord(MillsField& field, std::string_view record) {
  return ApplyRecord(field, SplitRecord(record));
}

}  // namespace tessaro
