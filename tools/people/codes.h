#pragma once

#include <span>
#include <string_view>

namespace tessaro::people {

// The animation codes the characters' components write into the "arms" and "legs"
// parameters: a clip and a state for each.
struct AnimationCode {
  std::string_view name;
  int value = 0;
};

inline constexpr AnimationCode kArmCodes[] = {
    {"walk", 1},          {"run", 2},           {"sit", 3},           {"Idle", 5},
    {"walkDuck", 6},      {"smoking", 7},       {"Phone", 8},         {"loockAround1", 9},
    {"loockAround2", 10}, {"loockAround3", 11}, {"loockAround4", 12}, {"hitIdle", 13},
    {"hitRight", 14},     {"hitLeft", 15},      {"hello", 16},        {"handsUp", 17},
    {"wallHang", 18},     {"ducking", 36},      {"gotoCrowWork", 22}, {"glockReload", 23},
    {"glockIdle", 24},    {"glockIdleShoot", 25}, {"glockAim", 26},   {"glockAimShoot", 27},
    {"fireaxIdle", 28},   {"fireaxHit", 29},    {"eating", 30},       {"drinking", 31},
    {"pickUp", 32},       {"crowIdle", 33},     {"crowHit", 34},
};

inline constexpr AnimationCode kLegCodes[] = {
    {"walk", 1}, {"run", 2}, {"sit", 3}, {"Idle", 5}, {"walkDuck", 6}, {"wallHang", 18},
    {"pickUp", 32}, {"ducking", 36},
};

}  // namespace tessaro::people
