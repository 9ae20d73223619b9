#pragma once

// TESSARO_CHECK(condition, what): an invariant of the program. Builds with checks (the sanitizer
// presets and Debug builds, which define TESSARO_CHECKS) stop at a broken one with a line that says
// what broke and where; release builds compile the condition but never evaluate it.

#include <cstdio>
#include <cstdlib>

namespace tessaro::detail {

[[noreturn]] inline void CheckFailed(const char* what, const char* condition, const char* file,
                                     int line) {
  std::fprintf(stderr, "check failed: %s (%s) at %s:%d\n", what, condition, file, line);
  std::abort();
}

}  // namespace tessaro::detail

#ifdef TESSARO_CHECKS
#define TESSARO_CHECK(condition, what)                                                      \
  do {                                                                                      \
    if (!(condition)) ::tessaro::detail::CheckFailed(what, #condition, __FILE__, __LINE__); \
  } while (false)
#else
#define TESSARO_CHECK(condition, what) \
  do {                                 \
    if (false) {                       \
      static_cast<void>(condition);    \
      static_cast<void>(what);         \
    }                                  \
  } while (false)
#endif
