#include "ai/strong_search.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "ai/transposition_table.h"
#include "rules/board_masks.h"

namespace tessaro {
namespace {

namespace masks = board_masks;
using Clock = std::chrono::steady_clock;

constexpr int kInfinity = kMateScore + 1;
// The clock is read once per this many positions.
constexpr std::int64_t kCheckInterval = 1024;

// Mate scores count turns from the root; the table keeps them counted from the position itself,
// so that an entry serves at any ply.
int ToTable(int score, int ply) {
  if (score > kMateBound) return score + ply;
  if (score < -kMateBound) return score - ply;
  return score;
}

int FromTable(int score, int ply) {
  if (score > kMateBound) return score - ply;
  if (score < -kMateBound) return score + ply;
  return score;
}

std::uint64_t NextRandom(std::uint64_t& state) {
  std::uint64_t z = state += 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// The empty points that complete a line of two of the side's stones, and those stones.
struct Threats {
  std::uint32_t gaps = 0;
  std::uint32_t stones = 0;
};

Threats ThreatsOf(const PackedBoard& board, bool black) {
  Threats threats;
  const std::uint32_t empty = board.Empty();
  for (std::uint32_t line : masks::kLines) {
    const std::uint32_t own = board.stones[black] & line;
    if (masks::CountBits(own) != 2 || (line & empty) == 0) continue;
    threats.gaps |= line & empty;
    threats.stones |= own;
  }
  return threats;
}

// A move list with the order scores of its turns.
struct OrderedMoves {
  PackedMoves list;
  std::array<int, kMaxTurns> order{};

  // The best of the turns from `next` on, swapped to `next`.
  PackedMove Pick(int next) {
    int best = next;
    for (int i = next + 1; i < list.count; ++i) {
      if (order[i] > order[best]) best = i;
    }
    std::swap(list.moves[next], list.moves[best]);
    std::swap(order[next], order[best]);
    return list.moves[next];
  }
};

class Searcher {
 public:
  Searcher(const SearchRoot& root, const StrongSettings& settings, std::uint64_t seed)
      : root_(root.board),
        settings_(settings),
        table_(settings.tableSizeLog2),
        keys_(root.earlier),
        random_(seed),
        started_(Clock::now()) {
    keys_.reserve(keys_.size() + kMaxPly + 1);
  }

  StrongResult Run() {
    RootMoves();
    StrongResult result;
    if (rootMoves_.empty()) return result;
    result.move = rootMoves_.front();
    for (int depth = 1; depth <= settings_.limits.depth; ++depth) {
      const Iteration iteration = IterateRoot(depth);
      if (!iteration.best) break;  // cut short before its first move was done
      result.move = Choose(iteration.ties);
      result.score = iteration.score;
      result.depth = depth;
      if (stopped_ || Decided(iteration, depth) || !TimeForAnother()) break;
    }
    result.nodes = nodes_;
    return result;
  }

 private:
  struct Iteration {
    PackedMove best;
    int score = -kInfinity;
    std::vector<PackedMove> ties;  // the root moves of the best score, the best first
  };

  void RootMoves() {
    PackedMoves moves;
    root_.GenerateMoves(moves);
    rootMoves_.assign(moves.begin(), moves.end());
    if (!settings_.overlookMills) return;
    std::vector<PackedMove> quiet;
    for (PackedMove move : rootMoves_) {
      if (!move.Takes()) quiet.push_back(move);
    }
    if (!quiet.empty()) rootMoves_ = std::move(quiet);
  }

  // One iteration over the root moves, the previous iteration's best first. With variety asked
  // for, every later move is tested against the best value itself, so that equal ones are known.
  Iteration IterateRoot(int depth) {
    Iteration iteration;
    int alpha = -kInfinity;
    for (PackedMove move : rootMoves_) {
      PackedBoard child = root_;
      child.Play(move);
      keys_.push_back(root_.key);
      int score = 0;
      bool tie = false;
      if (!iteration.best) {
        score = -Search(child, depth - 1, -kInfinity, kInfinity, 1);
      } else if (settings_.vary) {
        score = -Search(child, depth - 1, -alpha, -alpha + 1, 1);
        if (score >= alpha) {
          score = -Search(child, depth - 1, -alpha - 1, -alpha, 1);
          tie = score <= alpha;
          if (!tie) score = -Search(child, depth - 1, -kInfinity, -alpha, 1);
        }
      } else {
        score = -Search(child, depth - 1, -alpha - 1, -alpha, 1);
        if (score > alpha) score = -Search(child, depth - 1, -kInfinity, -alpha, 1);
      }
      keys_.pop_back();
      if (stopped_) break;
      if (tie) {
        iteration.ties.push_back(move);
      } else if (score > alpha) {
        alpha = score;
        iteration.best = move;
        iteration.score = score;
        iteration.ties = {move};
      }
    }
    if (iteration.best) PutFirst(iteration.ties);
    return iteration;
  }

  // The next iteration starts with the best move and its equals, the others in their old order.
  void PutFirst(const std::vector<PackedMove>& ties) {
    std::stable_partition(rootMoves_.begin(), rootMoves_.end(), [&](PackedMove move) {
      return std::find(ties.begin(), ties.end(), move) != ties.end();
    });
    const auto best = std::find(rootMoves_.begin(), rootMoves_.end(), ties.front());
    std::rotate(rootMoves_.begin(), best, best + 1);
  }

  PackedMove Choose(const std::vector<PackedMove>& ties) {
    if (!settings_.vary) return ties.front();
    return ties[NextRandom(random_) % ties.size()];
  }

  // A single move, a root of known value, or a win or loss whose distance deeper searches cannot
  // shorten.
  bool Decided(const Iteration& iteration, int depth) const {
    if (rootMoves_.size() == 1 || Known(root_)) return true;
    const int score = iteration.score;
    return (score > kMateBound || score < -kMateBound) && kMateScore - std::abs(score) <= depth;
  }

  // Another iteration takes longer than all before it together, so none starts past half the
  // budget.
  bool TimeForAnother() const {
    const auto budget = settings_.limits.budget;
    return budget.count() == 0 || Clock::now() - started_ < budget / 2;
  }

  std::optional<EndgameTables::Value> Known(const PackedBoard& board) const {
    if (settings_.endgames == nullptr) return std::nullopt;
    return settings_.endgames->Probe(board);
  }

  static int ScoreOf(const EndgameTables::Value& value, int ply) {
    using Kind = EndgameTables::Value::Kind;
    if (value.kind == Kind::draw) return 0;
    const int score = kMateScore - (ply + value.turns);
    return value.kind == Kind::win ? score : -score;
  }

  bool Stopping() {
    const SearchLimits& limits = settings_.limits;
    if (limits.nodes > 0 && nodes_ >= limits.nodes) return true;
    return limits.budget.count() > 0 && Clock::now() - started_ >= limits.budget;
  }

  // The position came up before since the last take, with the same side to move.
  bool Repeats(const PackedBoard& board) const {
    const int reach = std::min<int>(board.sinceTake, static_cast<int>(keys_.size()));
    for (int back = 2; back <= reach; back += 2) {
      if (keys_[keys_.size() - back] == board.key) return true;
    }
    return false;
  }

  int Search(const PackedBoard& board, int depth, int alpha, int beta, int ply) {
    if (++nodes_ % kCheckInterval == 0 && Stopping()) stopped_ = true;
    if (stopped_) return 0;
    if (board.Lost()) return -(kMateScore - ply);
    if (settings_.repetitionsDraw && Repeats(board)) return 0;
    if (settings_.drawRules && board.sinceTake >= settings_.turnsWithoutTake) return 0;
    if (const std::optional<EndgameTables::Value> known = Known(board)) {
      return ScoreOf(*known, ply);
    }
    alpha = std::max(alpha, -(kMateScore - ply));
    beta = std::min(beta, kMateScore - ply - 1);
    if (alpha >= beta) return alpha;
    if (depth <= 0 || ply >= kMaxPly - 1) return EvaluateStrong(board, settings_.weights);

    const bool pv = beta - alpha > 1;
    const TableEntry* entry = table_.Probe(board.key);
    const PackedMove tableMove = entry != nullptr ? entry->move : PackedMove();
    if (entry != nullptr && !pv && entry->depth >= depth) {
      const int stored = FromTable(entry->score, ply);
      if (entry->bound == Bound::exact || (entry->bound == Bound::lower && stored >= beta) ||
          (entry->bound == Bound::upper && stored <= alpha)) {
        return stored;
      }
    }

    OrderedMoves moves;
    board.GenerateMoves(moves.list);
    Order(board, moves, tableMove, ply);
    const int startAlpha = alpha;
    int best = -kInfinity;
    PackedMove bestMove;
    keys_.push_back(board.key);
    for (int i = 0; i < moves.list.count; ++i) {
      const PackedMove move = moves.Pick(i);
      PackedBoard child = board;
      child.Play(move);
      int score = 0;
      if (i == 0) {
        score = -Search(child, depth - 1, -beta, -alpha, ply + 1);
      } else {
        score = -Search(child, depth - 1, -alpha - 1, -alpha, ply + 1);
        if (score > alpha && score < beta) score = -Search(child, depth - 1, -beta, -alpha, ply + 1);
      }
      if (stopped_) break;
      if (score <= best) continue;
      best = score;
      bestMove = move;
      if (score <= alpha) continue;
      alpha = score;
      if (alpha >= beta) {
        Reward(board, move, depth, ply);
        break;
      }
    }
    keys_.pop_back();
    if (stopped_) return 0;

    const Bound bound = best >= beta ? Bound::lower : best > startAlpha ? Bound::exact : Bound::upper;
    table_.Store(board.key, depth, ToTable(best, ply), bound, bestMove);
    return best;
  }

  void Order(const PackedBoard& board, OrderedMoves& moves, PackedMove tableMove, int ply) const {
    const bool side = board.blackToMove;
    const Threats theirs = ThreatsOf(board, !side);
    const auto& killers = killers_[ply];
    for (int i = 0; i < moves.list.count; ++i) {
      const PackedMove move = moves.list.moves[i];
      int order = history_[side][move.from()][move.to()];
      if (move == tableMove) {
        order = 1 << 30;
      } else if (move.Takes()) {
        order = (1 << 28) + ((theirs.stones >> move.take() & 1) << 20);
      } else if (move.to() < masks::kPointCount && (theirs.gaps >> move.to() & 1) != 0) {
        order = 1 << 27;
      } else if (move == killers[0]) {
        order = 1 << 26;
      } else if (move == killers[1]) {
        order = 1 << 25;
      }
      moves.order[i] = order;
    }
  }

  // A quiet turn that cut the search off: a killer of its ply, and history for its side.
  void Reward(const PackedBoard& board, PackedMove move, int depth, int ply) {
    if (move.Takes()) return;
    auto& killers = killers_[ply];
    if (killers[0] != move) {
      killers[1] = killers[0];
      killers[0] = move;
    }
    int& history = history_[board.blackToMove][move.from()][move.to()];
    history = std::min(history + depth * depth, 1 << 24);
  }

  PackedBoard root_;
  const StrongSettings& settings_;
  TranspositionTable table_;
  // The keys of the game's positions since the last take, then of the root and the positions on
  // the way to the one searched.
  std::vector<std::uint64_t> keys_;
  std::vector<PackedMove> rootMoves_;
  std::array<std::array<PackedMove, 2>, kMaxPly> killers_{};
  std::array<std::array<std::array<int, PackedMove::kNone + 1>, PackedMove::kNone + 1>, 2>
      history_{};
  std::uint64_t random_;
  Clock::time_point started_;
  std::int64_t nodes_ = 0;
  bool stopped_ = false;
};

}  // namespace

StrongResult SearchStrong(const SearchRoot& root, const StrongSettings& settings,
                          std::uint64_t seed) {
  return Searcher(root, settings, seed).Run();
}

}  // namespace tessaro
