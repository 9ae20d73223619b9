#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/packed_board.h"

namespace tessaro {

// The value of every position with three or four stones a side on the points and nothing left to
// place, for the side to move: a win or a loss in a number of turns with the best play of both
// sides, or a draw. Worked out by retrograde analysis: positions where the side to move has lost
// first, then pass n finds the wins in n turns (some turn leads to a loss found before) or the
// losses in n (every turn leads to a win found before); what no pass decides is a draw. Positions
// the board's symmetries (four turns, a mirror, the inner and outer squares swapped) map onto
// each other are stored once, and both colours share the tables: a position is stored from its
// side to move. About 5 MB in all.
class EndgameTables {
 public:
  static constexpr int kFewestStones = 3;
  static constexpr int kMostStones = 4;

  struct Value {
    enum class Kind : std::uint8_t { draw, win, loss };
    Kind kind = Kind::draw;
    int turns = 0;  // until the losing side has lost; 0 for a draw
    friend bool operator==(const Value&, const Value&) = default;
  };

  // Whether the tables hold the position: both sides have placed everything, have three or four
  // stones on the points, and no take is pending.
  static bool Covers(const PackedBoard& board);

  // Works the tables out on `threads` threads, with only the positions of at most `mostStones`
  // stones a side (3 for the quick three against three); `progress` hears of each pass.
  static EndgameTables Build(int threads, int mostStones = kMostStones,
                             const std::function<void(const std::string&)>& progress = {});

  // The value of a position, when these tables hold it.
  std::optional<Value> Probe(const PackedBoard& board) const;
  // Whether this holds the tables for a position of these stone counts (Build may leave out four).
  bool Holds(int ownStones, int otherStones) const;

  // The tables as a file: a line naming the format, then the values. Read gives the reason a file
  // is refused (not there, not tables, cut short) instead of tables.
  bool Write(const std::filesystem::path& file) const;
  struct ReadResult {
    std::unique_ptr<EndgameTables> tables;
    std::string problem;
  };
  static ReadResult Read(const std::filesystem::path& file);

 private:
  EndgameTables() = default;

  // One table per pair of stone counts (side to move's, other side's), each 3 or 4.
  using Table = std::vector<std::uint8_t>;
  std::array<std::array<Table, 2>, 2> tables_;
};

// Where the tables live: $XDG_DATA_HOME/tessaro, else ~/.local/share/tessaro; nothing when neither
// variable is set.
std::optional<std::filesystem::path> TablesFile();

// The tables of TablesFile(), read once when first asked for; null when there are none (or the
// file is refused, which is logged by the caller that reads it on purpose).
const EndgameTables* InstalledTables();

}  // namespace tessaro
