/*
 * Counts move sequences from the position of a record with Perft, either as one number or divided
 * by first move. The divided form plays each first move on the same field and takes it back before
 * the next.
 */
#include <cstdint>
#include <iostream>

#include "app/commands.h"
#include "app/record_source.h"
#include "core/command_status.h"
#include "rules/mills_field.h"
#include "rules/notation.h"
#include "rules/perft.h"

namespace tessaro::app {

namespace {

// "a7: 23" for each first move in engine order, then the total.
std::uint64_t PrintDivide(MillsField& field, int depth) {
  std::uint64_t total = 0;
  if (field.currState == MillsState::gameover) return total;
  for (const Move& move : field.GetAvailableMoves(true)) {
    field.DoMove(move, true);
    // The first move has used up one level of the depth, so the depth must be at least 1; RunPerft
    // sends depth 0 to the plain count.
    const std::uint64_t count = Perft(field, depth - 1);
    // Takes the move back with the same flag it was made with, so the next one starts from the
    // same position.
    field.Undo(true);
    std::cout << MoveText(move) << ": " << count << "\n";
    total += count;
  }
  return total;
}

}  // namespace

int RunPerft(const PerftOptions& options) {
  if (std::string problem = DepthProblem("the depth", options.depth, 0); !problem.empty()) {
    return TellError(problem, kBadInput);
  }
  MillsField field;
  if (!LoadRecord(options.record, field)) return kBadInput;
  if (options.divide && options.depth > 0) {
    const std::uint64_t total = PrintDivide(field, options.depth);
    std::cout << "total: " << total << "\n";
  } else {
    std::cout << Perft(field, options.depth) << "\n";
  }
  return 0;
}

}  // namespace tessaro::app
