/*
 * Scores a position without looking ahead, as a weighted sum of counts seen from the side to move.
 * FeaturesOf counts each side on its own through CountSide and mostly subtracts the two; StretchOf
 * then picks the row of weights that EvaluateStrong applies.
 */
#include "ai/strong_evaluation.h"

#include "rules/board_masks.h"

namespace tessaro {
namespace {

namespace masks = board_masks;

// The points with four neighbours: the middle square's midpoints.
constexpr std::uint32_t kCrossingPoints = [] {
  std::uint32_t points = 0;
  for (int p = 0; p < masks::kPointCount; ++p) {
    if (masks::kSlidesFrom[p].count == 4) points |= 1u << p;
  }
  return points;
}();

// How a side brings a stone to a point on its next turn.
enum class Reach { place, jump, slide };

// The hand is checked first: a side with three stones on the board and six in hand places, it does
// not jump.
Reach ReachOf(const PackedBoard& board, bool black) {
  if (board.inHand[black] > 0) return Reach::place;
  return board.OnBoard(black) == 3 ? Reach::jump : Reach::slide;
}

// What one side has on the board, for the features.
struct SideCount {
  int mills = 0;
  int twos = 0;
  int slides = 0;
  int blocked = 0;
  int runningMills = 0;
  std::uint32_t closings = 0;  // the empty points where it can close a mill on its next turn
};

void CountLines(const PackedBoard& board, bool black, Reach reach, SideCount& count) {
  const std::uint32_t own = board.stones[black];
  const std::uint32_t empty = board.Empty();
  for (std::uint32_t line : masks::kLines) {
    const int stones = masks::CountBits(own & line);
    if (stones == 3) ++count.mills;
    // A pair whose third point holds an opposing stone has no gap and counts for nothing.
    if (stones != 2 || (line & empty) == 0) continue;
    ++count.twos;
    const std::uint32_t gap = line & empty;
    const int point = std::countr_zero(gap);
    // A sliding side needs a stone next to the gap from outside the line, since moving one of the
    // pair into the gap would only open another.
    const bool reached = reach != Reach::slide ||
                         (masks::kSlidesFrom[point].reach & own & ~line) != 0;
    // Two pairs that share a gap count as two twos but one closing, because the bit is set once.
    if (reached) count.closings |= gap;
  }
}

// Slides, blocked stones and mills that close another by sliding out of them.
void CountSlides(const PackedBoard& board, bool black, SideCount& count) {
  const std::uint32_t own = board.stones[black];
  const std::uint32_t empty = board.Empty();
  const std::uint32_t inMills = masks::PointsOfLines(masks::FullLines(own));
  masks::ForEachBit(own, [&](int stone) {
    const std::uint32_t free = masks::kSlidesFrom[stone].reach & empty;
    count.slides += masks::CountBits(free);
    if (free == 0) ++count.blocked;
    // Leaves the lambda for this stone only; the walk goes on with the next.
    if ((inMills >> stone & 1) == 0) return;
    bool runs = false;
    masks::ForEachBit(free, [&](int to) {
      // The vacated point is cleared, or a line through it, the target and a third own stone would
      // wrongly look full.
      const std::uint32_t after = (own & ~(1u << stone)) | 1u << to;
      const masks::CellLines& lines = masks::kCellLines[to];
      runs = runs || (after & lines.points[0]) == lines.points[0] ||
             (after & lines.points[1]) == lines.points[1];
    });
    if (runs) ++count.runningMills;
  });
}

SideCount CountSide(const PackedBoard& board, bool black) {
  SideCount count;
  const Reach reach = ReachOf(board, black);
  CountLines(board, black, reach, count);
  CountSlides(board, black, count);
  // Only a sliding side keeps its running mills; slides and blocked stones stay counted for
  // placing and jumping sides too.
  if (reach != Reach::slide) count.runningMills = 0;
  return count;
}

}  // namespace

GameStretch StretchOf(const PackedBoard& board) {
  // Placing comes first because three stones on the board are no sign of jumping while stones are
  // still to be placed. After that, one side at three puts both under the jumping weights.
  if (board.Placing()) return GameStretch::placing;
  return board.OnBoard(false) == 3 || board.OnBoard(true) == 3 ? GameStretch::jumping
                                                               : GameStretch::moving;
}

FeatureValues FeaturesOf(const PackedBoard& board) {
  const bool side = board.blackToMove;
  const SideCount own = CountSide(board, side);
  const SideCount other = CountSide(board, !side);
  FeatureValues values{};
  values[kStones] = board.OnBoard(side) + board.inHand[side] - board.OnBoard(!side) -
                    board.inHand[!side];
  values[kMills] = own.mills - other.mills;
  values[kTwos] = own.twos - other.twos;
  values[kSlides] = own.slides - other.slides;
  values[kBlocked] = own.blocked - other.blocked;
  // Closings are not subtracted, so each side's has a weight of its own: 57 and -36 for moving in
  // kTunedWeights.
  values[kOwnClosings] = masks::CountBits(own.closings);
  values[kTheirClosings] = masks::CountBits(other.closings);
  values[kRunningMills] = own.runningMills - other.runningMills;
  values[kCrossings] = masks::CountBits(board.stones[side] & kCrossingPoints) -
                       masks::CountBits(board.stones[!side] & kCrossingPoints);
  values[kToMove] = 1;
  return values;
}

int EvaluateStrong(const PackedBoard& board, const StrongWeights& weights) {
  const FeatureValues values = FeaturesOf(board);
  // The enum value is the row index, so GameStretch and the weight rows must keep the same order.
  // With kTunedWeights in the moving stretch, one stone ahead and all other counts zero gives 100
  // + 10 = 110.
  const FeatureValues& weight = weights.stretch[static_cast<int>(StretchOf(board))];
  int score = 0;
  for (int i = 0; i < kFeatureCount; ++i) score += values[i] * weight[i];
  return score;
}

}  // namespace tessaro
