/*
 * Checks how text is made fit for a one-line message: control bytes become \x escapes, and long
 * text is cut.
 */
#include "core/quoted.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro {
namespace {

TEST(Quoted, EscapesEverythingThatCouldSteerTheTerminalOrSplitTheLine) {
  // UTF-8 letters pass unchanged. The last case gives its length, since the literal would
  // otherwise end at the zero byte.
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"Board/Centre", R"("Board/Centre")"},
      {"", R"("")"},
      {"two\nlines\r", R"("two\x0alines\x0d")"},
      {"\x1b[2J\x7f", R"("\x1b[2J\x7f")"},
      {"say \"hi\" \\", R"("say \"hi\" \\")"},
      {"M\xc3\xbchle", R"("M\xc3\xbchle")"},
      {std::string("a\0b", 3), R"("a\x00b")"},
  };
  for (const auto& each : cases) EXPECT_EQ(Quoted(each.text), each.quoted) << each.text;
}

TEST(Quoted, CutsLongTextAndMarksTheCut) {
  // Text of exactly the limit stays whole; the dots appear only once something is cut.
  EXPECT_EQ(Quoted(std::string(kShownLength, 'a')), "\"" + std::string(kShownLength, 'a') + "\"");
  EXPECT_EQ(Quoted(std::string(50'000'000, 'a')),
            "\"" + std::string(kShownLength, 'a') + "...\"");
  EXPECT_EQ(Quoted("abcdef", 3), R"("abc...")");
  EXPECT_EQ(Escaped("path/with \"quote\"\n", 100), "path/with \"quote\"\\x0a")
      << "unquoted text keeps its quotes";
}

}  // namespace
}  // namespace tessaro
