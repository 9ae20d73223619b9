#include <iostream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "core/command_status.h"
#include "rules/board_text.h"
#include "rules/mills_field.h"
#include "rules/notation.h"

namespace tessaro::app {

namespace {

// A short game: white closes two mills but runs out of moves when the last stone is placed.
constexpr const char* kSampleRecord =
    "d5 d7 e5 f4 c5 xf4 f4 d3 a1 f2 c3 b2 d6 e3 b4 b6 d2 e4 xd7 c4";

// The board is shown after this many moves, the last time at the end of the game.
constexpr int kShownAfter[] = {6, 12, 20};

}  // namespace

int RunSampleGame() {
  const std::vector<std::string> tokens = SplitRecord(kSampleRecord);
  std::cout << "\nA short sample game: " << kSampleRecord << "\n";
  for (int shown : kShownAfter) {
    MillsField field;
    const std::vector<std::string> played(tokens.begin(), tokens.begin() + shown);
    const RecordResult result = ApplyRecord(field, played);
    if (!result.ok()) return TellError("sample game: " + result.error, kFailed);
    std::cout << "\nAfter move " << shown << " (" << played.back() << "):\n" << BoardText(field);
  }
  return 0;
}

}  // namespace tessaro::app
