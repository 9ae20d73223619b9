#include "ai/endgame_tables.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "rules/board_masks.h"

namespace tessaro {
namespace {

namespace masks = board_masks;

constexpr int kPoints = masks::kPointCount;
constexpr int kCounts = EndgameTables::kMostStones - EndgameTables::kFewestStones + 1;
constexpr std::string_view kFormat = "tessaro endgame tables 1\n";

// A stored value: 0 a draw (or not decided yet), n a win in n turns, 128 + n a loss in n.
constexpr std::uint8_t kLossMark = 128;
constexpr std::uint8_t kUndecided = 0;
// A place in a table whose stones are stored under another of their images; never read.
constexpr std::uint8_t kElsewhere = 255;

// The symmetries of the board. A point is a place k (0-7, clockwise from the top left corner) on a
// square r (0 outer, 1 middle, 2 inner); the board maps onto itself by turning the places by two,
// mirroring them and swapping the outer and the inner square.
struct Symmetries {
  static constexpr int kCount = 16;
  // The image of each byte of a set of points, byte by byte.
  std::array<std::array<std::array<std::uint32_t, 256>, 3>, kCount> byteImages{};

  constexpr std::uint32_t Image(int symmetry, std::uint32_t points) const {
    const auto& images = byteImages[symmetry];
    return images[0][points & 255] | images[1][points >> 8 & 255] | images[2][points >> 16];
  }
};

constexpr int SquareOf(Coord c) {
  return std::min(std::min(c.x, c.y), std::min(6 - c.x, 6 - c.y));
}

constexpr int PlaceOf(Coord c) {
  const int r = SquareOf(c);
  if (c.x == r) return c.y == r ? 0 : c.y == 3 ? 1 : 2;
  if (c.y == 6 - r) return c.x == 3 ? 3 : 4;
  if (c.x == 6 - r) return c.y == 3 ? 5 : 6;
  return 7;
}

constexpr int PointAt(int square, int place) {
  for (int p = 0; p < kPoints; ++p) {
    if (SquareOf(MillsField::fieldSpots[p]) == square && PlaceOf(MillsField::fieldSpots[p]) == place) {
      return p;
    }
  }
  return -1;
}

constexpr std::array<std::array<int, kPoints>, Symmetries::kCount> kPointImages = [] {
  std::array<std::array<int, kPoints>, Symmetries::kCount> images{};
  for (int s = 0; s < Symmetries::kCount; ++s) {
    const int turn = s % 4, mirror = s / 4 % 2, swap = s / 8;
    for (int p = 0; p < kPoints; ++p) {
      int place = PlaceOf(MillsField::fieldSpots[p]);
      int square = SquareOf(MillsField::fieldSpots[p]);
      if (mirror != 0) place = (8 - place) % 8;
      place = (place + 2 * turn) % 8;
      if (swap != 0) square = 2 - square;
      images[s][p] = PointAt(square, place);
    }
  }
  return images;
}();

// Every symmetry keeps the lines and the neighbours.
constexpr bool KeepsTheBoard() {
  for (const auto& image : kPointImages) {
    for (std::uint32_t line : masks::kLines) {
      std::uint32_t mapped = 0;
      for (int p = 0; p < kPoints; ++p) mapped |= (line >> p & 1) != 0 ? 1u << image[p] : 0;
      if (std::find(masks::kLines.begin(), masks::kLines.end(), mapped) == masks::kLines.end()) {
        return false;
      }
    }
    for (int p = 0; p < kPoints; ++p) {
      std::uint32_t mapped = 0;
      for (int q = 0; q < kPoints; ++q) {
        mapped |= (masks::kSlidesFrom[p].reach >> q & 1) != 0 ? 1u << image[q] : 0;
      }
      if (mapped != masks::kSlidesFrom[image[p]].reach) return false;
    }
  }
  return true;
}
static_assert(KeepsTheBoard(), "the board's symmetries keep its lines and neighbours");

constexpr Symmetries kSymmetries = [] {
  Symmetries symmetries;
  for (int s = 0; s < Symmetries::kCount; ++s) {
    for (int byte = 0; byte < 3; ++byte) {
      for (int bits = 0; bits < 256; ++bits) {
        std::uint32_t image = 0;
        for (int i = 0; i < 8; ++i) {
          const int p = 8 * byte + i;
          if ((bits >> i & 1) != 0) image |= 1u << kPointImages[s][p];
        }
        symmetries.byteImages[s][byte][bits] = image;
      }
    }
  }
  return symmetries;
}();

constexpr std::array<std::array<std::uint32_t, kPoints + 1>, kPoints + 1> kChoose = [] {
  std::array<std::array<std::uint32_t, kPoints + 1>, kPoints + 1> choose{};
  for (int n = 0; n <= kPoints; ++n) {
    choose[n][0] = 1;
    for (int k = 1; k <= n; ++k) choose[n][k] = choose[n - 1][k - 1] + choose[n - 1][k];
  }
  return choose;
}();

// A set of stones as it is stored: the side to move's stones, the other side's.
struct Stones {
  std::uint32_t own = 0;
  std::uint32_t other = 0;
  friend bool operator==(const Stones&, const Stones&) = default;
};

// The image of the stones under the symmetry that makes the side to move's stones the least
// number, the other side's the least after that.
Stones Canonical(Stones stones) {
  Stones best{~0u, ~0u};
  for (int s = 0; s < Symmetries::kCount; ++s) {
    const std::uint32_t own = kSymmetries.Image(s, stones.own);
    if (own > best.own) continue;
    const std::uint32_t other = kSymmetries.Image(s, stones.other);
    if (own < best.own || other < best.other) best = {own, other};
  }
  return best;
}

// The other side's stones numbered among the points the side to move leaves free.
std::uint32_t Squeezed(std::uint32_t other, std::uint32_t own) {
  std::uint32_t squeezed = 0;
  masks::ForEachBit(other, [&](int p) {
    squeezed |= 1u << (p - masks::CountBits(own & ((1u << p) - 1)));
  });
  return squeezed;
}

std::uint32_t Spread(std::uint32_t squeezed, std::uint32_t own) {
  std::uint32_t spread = 0;
  int next = 0;
  for (int p = 0; p < kPoints && squeezed != 0; ++p) {
    if ((own >> p & 1) != 0) continue;
    if ((squeezed >> next & 1) != 0) spread |= 1u << p;
    squeezed &= ~(1u << next);
    ++next;
  }
  return spread;
}

// The rank of a set among the sets of its size (the combinatorial number system), and back.
std::uint32_t Rank(std::uint32_t set) {
  std::uint32_t rank = 0;
  int i = 0;
  masks::ForEachBit(set, [&](int p) { rank += kChoose[p][++i]; });
  return rank;
}

std::uint32_t Unrank(std::uint32_t rank, int size) {
  std::uint32_t set = 0;
  for (int k = size; k > 0; --k) {
    int p = k - 1;
    while (kChoose[p + 1][k] <= rank) ++p;
    rank -= kChoose[p][k];
    set |= 1u << p;
  }
  return set;
}

// The sets of `size` points that are the least of their images: the side to move's stones of
// every stored position.
std::vector<std::uint32_t> LeastSets(int size) {
  std::vector<std::uint32_t> sets;
  for (std::uint32_t rank = 0; rank < kChoose[kPoints][size]; ++rank) {
    const std::uint32_t set = Unrank(rank, size);
    if (Canonical({set, 0}).own == set) sets.push_back(set);
  }
  return sets;
}

const std::array<std::vector<std::uint32_t>, kCounts>& OwnSets() {
  static const std::array<std::vector<std::uint32_t>, kCounts> sets = [] {
    std::array<std::vector<std::uint32_t>, kCounts> all;
    for (int i = 0; i < kCounts; ++i) all[i] = LeastSets(EndgameTables::kFewestStones + i);
    return all;
  }();
  return sets;
}

std::size_t OtherSets(int ownCount, int otherCount) {
  return kChoose[kPoints - ownCount][otherCount];
}

std::size_t TableSize(int ownCount, int otherCount) {
  return OwnSets()[ownCount - EndgameTables::kFewestStones].size() *
         OtherSets(ownCount, otherCount);
}

// Where canonical stones are stored in the table of their counts.
std::size_t IndexOf(Stones stones) {
  const int ownCount = masks::CountBits(stones.own);
  const auto& own = OwnSets()[ownCount - EndgameTables::kFewestStones];
  const std::size_t ownIndex = std::lower_bound(own.begin(), own.end(), stones.own) - own.begin();
  return ownIndex * OtherSets(ownCount, masks::CountBits(stones.other)) +
         Rank(Squeezed(stones.other, stones.own));
}

Stones StonesAt(int ownCount, int otherCount, std::size_t index) {
  const std::size_t others = OtherSets(ownCount, otherCount);
  const std::uint32_t own = OwnSets()[ownCount - EndgameTables::kFewestStones][index / others];
  return {own, Spread(Unrank(static_cast<std::uint32_t>(index % others), otherCount), own)};
}

PackedBoard BoardOf(Stones stones) {
  PackedBoard board;
  board.stones = {stones.own, stones.other};
  return board;
}

EndgameTables::Value Decode(std::uint8_t code) {
  using Kind = EndgameTables::Value::Kind;
  if (code == kUndecided || code == kElsewhere) return {};
  if (code >= kLossMark) return {Kind::loss, code - kLossMark};
  return {Kind::win, code};
}

// The tables while they are worked out: every value an atomic byte, so that the threads of a pass
// read each other's positions safely.
class Builder {
 public:
  Builder(int threads, int mostStones, const std::function<void(const std::string&)>& progress)
      : threads_(threads), mostStones_(mostStones), progress_(progress) {}

  void Run() {
    Allocate();
    // Takes lead only to fewer stones, so the counts are worked out from three against three up;
    // four against three and three against four lead into each other and go together.
    Solve({{3, 3}});
    if (mostStones_ < 4) return;
    Solve({{3, 4}, {4, 3}});
    Solve({{4, 4}});
  }

  std::uint8_t At(int own, int other, std::size_t index) const {
    return Values(own, other)[index].load(std::memory_order_relaxed);
  }
  bool Holds(int own, int other) const { return !Values(own, other).empty(); }

 private:
  using AtomicTable = std::vector<std::atomic<std::uint8_t>>;
  struct Counts {
    int own, other;
  };

  AtomicTable& Values(int own, int other) { return values_[own - 3][other - 3]; }
  const AtomicTable& Values(int own, int other) const { return values_[own - 3][other - 3]; }

  void Allocate() {
    for (int own = 3; own <= mostStones_; ++own) {
      for (int other = 3; other <= mostStones_; ++other) {
        Values(own, other) = AtomicTable(TableSize(own, other));
      }
    }
  }

  // The stored value of a position reached by a turn, from its side to move's view.
  std::uint8_t ValueAfter(const PackedBoard& child) const {
    if (child.Lost()) return kLossMark;
    const Stones stones = Canonical({child.stones[child.blackToMove],
                                     child.stones[!child.blackToMove]});
    return At(masks::CountBits(stones.own), masks::CountBits(stones.other), IndexOf(stones));
  }

  // What pass `pass` decides for an undecided position: an odd pass a win in `pass` turns, when
  // some turn leads to a loss of fewer turns; an even one a loss, when every turn leads to a win
  // of fewer turns.
  std::uint8_t Decide(Stones stones, int pass) const {
    const PackedBoard board = BoardOf(stones);
    if (pass == 0) return board.Lost() ? kLossMark : kUndecided;
    const bool wins = pass % 2 == 1;
    const EndgameTables::Value::Kind sought =
        wins ? EndgameTables::Value::Kind::loss : EndgameTables::Value::Kind::win;
    PackedMoves moves;
    board.GenerateMoves(moves);
    for (PackedMove move : moves) {
      PackedBoard child = board;
      child.Play(move);
      const EndgameTables::Value value = Decode(ValueAfter(child));
      const bool found = value.kind == sought && value.turns < pass;
      if (wins && found) return static_cast<std::uint8_t>(pass);
      if (!wins && !found) return kUndecided;
    }
    return wins ? kUndecided : static_cast<std::uint8_t>(kLossMark + pass);
  }

  // One pass over the tables of `group`; the number of positions it decided.
  std::size_t Pass(const std::vector<Counts>& group, int pass) {
    std::atomic<std::size_t> decided = 0;
    for (const Counts& counts : group) {
      AtomicTable& values = Values(counts.own, counts.other);
      std::atomic<std::size_t> next = 0;
      constexpr std::size_t kChunk = 4096;
      std::vector<std::thread> threads;
      for (int t = 0; t < threads_; ++t) {
        threads.emplace_back([&] {
          for (std::size_t start = next.fetch_add(kChunk); start < values.size();
               start = next.fetch_add(kChunk)) {
            const std::size_t end = std::min(values.size(), start + kChunk);
            for (std::size_t i = start; i < end; ++i) {
              if (values[i].load(std::memory_order_relaxed) != kUndecided) continue;
              const Stones stones = StonesAt(counts.own, counts.other, i);
              if (pass == 0 && Canonical(stones) != stones) {
                values[i].store(kElsewhere, std::memory_order_relaxed);
                continue;
              }
              const std::uint8_t value = Decide(stones, pass);
              if (value == kUndecided) continue;
              values[i].store(value, std::memory_order_relaxed);
              decided.fetch_add(1, std::memory_order_relaxed);
            }
          }
        });
      }
      for (std::thread& thread : threads) thread.join();
    }
    return decided;
  }

  // Passes until one decides nothing, once the longest distance of the tables it leads into is
  // behind it.
  void Solve(const std::vector<Counts>& group) {
    const int reach = longest_;
    for (int pass = 0; pass < kLossMark - 1; ++pass) {
      const std::size_t decided = Pass(group, pass);
      if (progress_) {
        progress_(std::to_string(group.front().own) + " against " +
                  std::to_string(group.front().other) + ", pass " + std::to_string(pass) + ": " +
                  std::to_string(decided) + " decided");
      }
      if (decided > 0) longest_ = std::max(longest_, pass);
      if (decided == 0 && pass > reach + 1) break;
    }
  }

  const int threads_;
  const int mostStones_;
  const std::function<void(const std::string&)>& progress_;
  std::array<std::array<AtomicTable, 2>, 2> values_;
  int longest_ = 0;
};

}  // namespace

bool EndgameTables::Covers(const PackedBoard& board) {
  if (board.Placing() || board.takePending) return false;
  for (bool black : {false, true}) {
    const int stones = board.OnBoard(black);
    if (stones < kFewestStones || stones > kMostStones) return false;
  }
  return true;
}

EndgameTables EndgameTables::Build(int threads, int mostStones,
                                   const std::function<void(const std::string&)>& progress) {
  Builder builder(std::max(threads, 1), std::clamp(mostStones, kFewestStones, kMostStones),
                  progress);
  builder.Run();
  EndgameTables tables;
  for (int own = kFewestStones; own <= kMostStones; ++own) {
    for (int other = kFewestStones; other <= kMostStones; ++other) {
      if (!builder.Holds(own, other)) continue;
      Table& table = tables.tables_[own - kFewestStones][other - kFewestStones];
      table.resize(TableSize(own, other));
      for (std::size_t i = 0; i < table.size(); ++i) table[i] = builder.At(own, other, i);
    }
  }
  return tables;
}

bool EndgameTables::Holds(int ownStones, int otherStones) const {
  return ownStones >= kFewestStones && ownStones <= kMostStones && otherStones >= kFewestStones &&
         otherStones <= kMostStones &&
         !tables_[ownStones - kFewestStones][otherStones - kFewestStones].empty();
}

std::optional<EndgameTables::Value> EndgameTables::Probe(const PackedBoard& board) const {
  if (!Covers(board)) return std::nullopt;
  const Stones stones =
      Canonical({board.stones[board.blackToMove], board.stones[!board.blackToMove]});
  const int own = masks::CountBits(stones.own), other = masks::CountBits(stones.other);
  if (!Holds(own, other)) return std::nullopt;
  return Decode(tables_[own - kFewestStones][other - kFewestStones][IndexOf(stones)]);
}

bool EndgameTables::Write(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << kFormat;
  for (const auto& row : tables_) {
    for (const Table& table : row) {
      const std::uint32_t size = static_cast<std::uint32_t>(table.size());
      out.write(reinterpret_cast<const char*>(&size), sizeof size);
      out.write(reinterpret_cast<const char*>(table.data()),
                static_cast<std::streamsize>(table.size()));
    }
  }
  return static_cast<bool>(out.flush());
}

EndgameTables::ReadResult EndgameTables::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {nullptr, "cannot be read"};
  std::string format(kFormat.size(), '\0');
  in.read(format.data(), static_cast<std::streamsize>(format.size()));
  if (format != kFormat) return {nullptr, "does not hold endgame tables"};
  std::unique_ptr<EndgameTables> tables(new EndgameTables);
  for (int own = kFewestStones; own <= kMostStones; ++own) {
    for (int other = kFewestStones; other <= kMostStones; ++other) {
      std::uint32_t size = 0;
      in.read(reinterpret_cast<char*>(&size), sizeof size);
      if (!in || (size != 0 && size != TableSize(own, other))) {
        return {nullptr, "is cut short or damaged"};
      }
      Table& table = tables->tables_[own - kFewestStones][other - kFewestStones];
      table.resize(size);
      in.read(reinterpret_cast<char*>(table.data()), static_cast<std::streamsize>(size));
      if (!in) return {nullptr, "is cut short or damaged"};
    }
  }
  if (in.peek() != std::char_traits<char>::eof()) return {nullptr, "is cut short or damaged"};
  return {std::move(tables), ""};
}

std::optional<std::filesystem::path> TablesFile() {
  const char* data = std::getenv("XDG_DATA_HOME");
  std::filesystem::path folder;
  if (data != nullptr && *data == '/') {
    folder = data;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
    folder = std::filesystem::path(home) / ".local" / "share";
  } else {
    return std::nullopt;
  }
  return folder / "tessaro" / "endgame.tables";
}

const EndgameTables* InstalledTables() {
  static const std::unique_ptr<EndgameTables> installed = [] {
    const std::optional<std::filesystem::path> file = TablesFile();
    return file ? EndgameTables::Read(*file).tables : nullptr;
  }();
  return installed.get();
}

}  // namespace tessaro
