#pragma once

// The subcommands of `tessaro`. main.cpp parses the command line into these option records and
// calls the matching Run function, which returns the process exit status:
// 0 success, 1 a check that failed, 2 bad input (one line on stderr).

namespace tessaro::app {

}  // namespace tessaro::app
