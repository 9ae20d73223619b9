#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/quoted.h"
#include "engine/input/input_event.h"
#include "rules/coord.h"
#include "rules/mills_field.h"
#include "rules/notation.h"

namespace tessaro::app {

// A headless script drives the board scene one action per line, as a player would, and checks
// what it sees. `#` starts a comment; blank lines are skipped.
//
//   tap d6                tap the highlight over a point (bank slots: w0-w8, b0-b8, and b:2
//                         for a slot whose name is a point's, see cell_names.h)
//   press Undo            press the button on the object of that name
//   toggle White on|off   switch the toggle on the object of that name
//   key U                 press and release a key: Left, Right, Up, Down, Tab, Enter, Space,
//                         Escape, F11, H, R, U or Y
//   wait 1.5              let that many seconds of scene time pass
//   run-until-turn [S]    run until a person is asked for a move (at most S seconds)
//   run-until-over [S]    run until the game is over (at most S seconds)
//   expect turn white|black
//   expect phase placing|moving|stealing|jumping|gameover
//   expect board <24 of W, B and .>   the points in the rules' order: a7 d7 g7 b6 d6 f6 ... g1

struct TapAction {
  Coord cell;
};
struct PressAction {
  std::string button;
};
struct KeyAction {
  engine::KeyCode key = engine::KeyCode::Space;
};
struct ToggleAction {
  std::string toggle;
  bool on = false;
};
struct WaitAction {
  float seconds = 0.0f;
};
struct RunUntilTurnAction {
  float bound = 0.0f;  // seconds of scene time
};
struct RunUntilOverAction {
  float bound = 0.0f;
};
struct ExpectTurnAction {
  bool black = false;
};
struct ExpectPhaseAction {
  MillsState phase = MillsState::placing;
};
struct ExpectBoardAction {
  std::string board;
};

using ScriptAction =
    std::variant<TapAction, PressAction, KeyAction, ToggleAction, WaitAction, RunUntilTurnAction,
                 RunUntilOverAction, ExpectTurnAction, ExpectPhaseAction, ExpectBoardAction>;

struct ScriptLine {
  int number = 0;    // counted from 1
  std::string text;  // as written, without its comment
  ScriptAction action;
};

// The bounds of run-until-turn and run-until-over when a line gives none.
inline constexpr float kTurnBound = 120.0f;
inline constexpr float kOverBound = 3600.0f;

// The script's lines, or the first bad one: `line 3 "tap z9": no point or bank slot "z9"`.
struct ParsedScript {
  std::vector<ScriptLine> lines;
  std::string error;
  bool ok() const { return error.empty(); }
};
ParsedScript ParseScript(std::string_view text);
// The script in a file; its problems start with the file's name.
ParsedScript ReadScript(const std::filesystem::path& file);

}  // namespace tessaro::app
