#pragma once

#include <iosfwd>
#include <vector>

#include "script/script.h"

namespace tessaro::app {

class MatchSession;

// Carries out the lines in order. A line that fails ends the run: "failed: line 7 "expect turn
// black": white to move" on `failures`, and status 1; otherwise 0.
int RunScript(MatchSession& session, const std::vector<ScriptLine>& lines, std::ostream& failures);

// "record: d6 d2 ..." and "result: white wins" (or how the game stands) on `out`.
void TellOutcome(MatchSession& session, std::ostream& out);

}  // namespace tessaro::app
