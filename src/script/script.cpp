/*
 * Turns script text into a list of typed actions without running any of them. ParseScript cuts the
 * text into lines, drops comments and blanks, and gives the words of each remaining line to
 * ParseWords, which picks a parser by the first word. Each parser answers with either an action or
 * a problem, and the first problem ends the whole parse. ReadScript adds the reading of a file in
 * front and the file's name to the errors.
 */
#include "script/script.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "core/input_file.h"
#include "rules/notation.h"
#include "session/cell_names.h"

namespace tessaro::app {

namespace {

// A wait or a bound longer than a day of scene time is a typing error.
constexpr float kLongestWait = 86400.0f;
// Follows the rules' own field, but the message in ParseExpectBoard spells out 24 by hand.
constexpr std::size_t kBoardPoints = MillsField::fieldSpots.size();

using Words = std::vector<std::string_view>;

// An action, or the reason the words make none.
struct Parsed {
  // Empty exactly when `problem` gives a reason; ParseScript tests this, not the text.
  std::optional<ScriptAction> action;
  std::string problem;
};

Parsed Fail(std::string problem) {
  return {std::nullopt, std::move(problem)};
}

// The words are views into the line's text and must not outlive it, so parsers that keep a word
// copy it into a std::string.
Words SplitWords(std::string_view line) {
  Words words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    // The last word has no blank after it, so the search returns npos and is cut back to the
    // line's length: in "tap d6" the second word starts at 4 and ends at 6.
    const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
    words.push_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

// Removes "\r" as well, because SplitWords parts words only at spaces and tabs and would leave the
// "\r" of a Windows line end on the last word.
std::string_view Trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t\r");
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
}

std::optional<float> ParseSeconds(std::string_view text) {
  float seconds = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The end test refuses trailing text such as the "s" in "1.5s". from_chars also reads "nan" and
  // "inf"; NaN would slip through both range tests, since comparisons with it are false, so
  // isfinite is needed.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) ||
      seconds <= 0.0f || seconds > kLongestWait) {
    return std::nullopt;
  }
  return seconds;
}

Parsed ParseTap(const Words& words) {
  if (words.size() != 2) return Fail("tap takes one point or bank slot, e.g. \"tap d6\"");
  const std::optional<Coord> cell = ParseCell(words[1]);
  if (!cell) return Fail("no point or bank slot " + Quoted(words[1]));
  return {TapAction{*cell}, {}};
}

// Matched with exact case. A new key must also be added to the message in ParseKey, which lists
// the names by hand.
constexpr std::pair<std::string_view, engine::KeyCode> kKeyNames[] = {
    {"Left", engine::KeyCode::LeftArrow}, {"Right", engine::KeyCode::RightArrow},
    {"Up", engine::KeyCode::UpArrow},     {"Down", engine::KeyCode::DownArrow},
    {"Tab", engine::KeyCode::Tab},        {"Enter", engine::KeyCode::Return},
    {"Space", engine::KeyCode::Space},    {"Escape", engine::KeyCode::Escape},
    {"F11", engine::KeyCode::F11},        {"H", engine::KeyCode::H},
    {"R", engine::KeyCode::R},            {"U", engine::KeyCode::U},
    {"Y", engine::KeyCode::Y},
};

Parsed ParseKey(const Words& words) {
  if (words.size() == 2) {
    for (const auto& [name, key] : kKeyNames) {
      if (words[1] == name) return {KeyAction{key}, {}};
    }
  }
  return Fail("key takes one of Left, Right, Up, Down, Tab, Enter, Space, Escape, F11, H, R, U, "
              "Y, e.g. \"key Enter\"");
}

Parsed ParsePress(const Words& words) {
  if (words.size() != 2) return Fail("press takes a button's name, e.g. \"press Undo\"");
  return {PressAction{std::string(words[1])}, {}};
}

Parsed ParseToggle(const Words& words) {
  if (words.size() != 3 || (words[2] != "on" && words[2] != "off")) {
    return Fail("toggle takes a toggle's name and on or off, e.g. \"toggle White on\"");
  }
  // The check above leaves only "on" and "off", so anything but "on" means off here.
  return {ToggleAction{std::string(words[1]), words[2] == "on"}, {}};
}

Parsed ParseWait(const Words& words) {
  const std::optional<float> seconds =
      words.size() == 2 ? ParseSeconds(words[1]) : std::optional<float>();
  if (!seconds) return Fail("wait takes seconds above 0, at most a day, e.g. \"wait 1.5\"");
  return {WaitAction{*seconds}, {}};
}

// run-until-turn and run-until-over, with an optional bound in seconds.
template <class Action>
Parsed ParseRunUntil(const Words& words, float defaultBound) {
  // A bare verb gets the caller's default; a written bound obeys the same limits as a wait.
  if (words.size() == 1) return {Action{defaultBound}, {}};
  const std::optional<float> bound =
      words.size() == 2 ? ParseSeconds(words[1]) : std::optional<float>();
  if (!bound) return Fail(std::string(words[0]) + " takes at most a bound in seconds above 0");
  return {Action{*bound}, {}};
}

Parsed ParseExpectPhase(std::string_view name) {
  // Names are compared through PhaseName, so scripts use the same words as the notation code.
  for (MillsState phase : {MillsState::placing, MillsState::moving, MillsState::stealing,
                           MillsState::jumping, MillsState::gameover}) {
    if (PhaseName(phase) == name) return {ExpectPhaseAction{phase}, {}};
  }
  return Fail("no phase " + Quoted(name) + " (placing, moving, stealing, jumping, gameover)");
}

Parsed ParseExpectBoard(std::string_view board) {
  const bool fits =
      board.size() == kBoardPoints && board.find_first_not_of("WB.") == std::string_view::npos;
  if (!fits) return Fail("a board is 24 characters W, B or ., one per point from a7 to g1");
  return {ExpectBoardAction{std::string(board)}, {}};
}

Parsed ParseExpect(const Words& words) {
  if (words.size() != 3) return Fail("expect takes turn, phase or board and a value");
  if (words[1] == "turn") {
    if (words[2] != "white" && words[2] != "black") return Fail("expect turn white or black");
    return {ExpectTurnAction{words[2] == "black"}, {}};
  }
  if (words[1] == "phase") return ParseExpectPhase(words[2]);
  if (words[1] == "board") return ParseExpectBoard(words[2]);
  return Fail("nothing to expect named " + Quoted(words[1]) + " (turn, phase, board)");
}

Parsed ParseWords(const Words& words) {
  // Needs at least one word, which ParseScript ensures by skipping blank lines first.
  const std::string_view verb = words.front();
  if (verb == "tap") return ParseTap(words);
  if (verb == "press") return ParsePress(words);
  if (verb == "key") return ParseKey(words);
  if (verb == "toggle") return ParseToggle(words);
  if (verb == "wait") return ParseWait(words);
  if (verb == "run-until-turn") return ParseRunUntil<RunUntilTurnAction>(words, kTurnBound);
  if (verb == "run-until-over") return ParseRunUntil<RunUntilOverAction>(words, kOverBound);
  if (verb == "expect") return ParseExpect(words);
  return Fail("no action " + Quoted(verb) +
              " (tap, press, key, toggle, wait, run-until-turn, run-until-over, expect)");
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
  ParsedScript script;
  int number = 0;
  std::size_t at = 0;
  // The equal case gives the text after a final newline its own, empty line. For "tap d6\n", of
  // length 7, the passes start at 0 and 7; then `at` becomes 8 and the loop ends.
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view raw = text.substr(at, end - at);
    at = end + 1;
    ++number;
    // The comment is cut off before trimming, so the blanks in front of the "#" go too. Without a
    // "#", find gives npos and the whole line stays.
    const std::string_view line = Trimmed(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    Parsed parsed = ParseWords(SplitWords(line));
    if (!parsed.action) {
      script.error = "line " + std::to_string(number) + " " + Quoted(line) + ": " + parsed.problem;
      // A failed parse returns no lines, so the good ones before the error cannot be run by
      // mistake.
      script.lines.clear();
      return script;
    }
    // The line is copied because `text` is only a view; in ReadScript the string behind it is gone
    // once the function returns.
    script.lines.push_back({number, std::string(line), std::move(*parsed.action)});
  }
  // A text of only comments and blank lines ends here with no lines and no error, which counts as
  // ok.
  return script;
}

ParsedScript ReadScript(const std::filesystem::path& file) {
  const std::string name = Quoted(file.string(), kShownPathLength);
  std::string problem;
  const std::optional<std::string> text = ReadInputFile(file.string(), problem);
  if (!text) return {{}, name + ": the script cannot be read (" + problem + ")"};
  ParsedScript script = ParseScript(*text);
  if (!script.ok()) script.error = name + ": " + script.error;
  return script;
}

}  // namespace tessaro::app
