/*
 * Holds the name and number tables for the arm and leg enums and sends codes to the animator. Both
 * public writers go through one helper and differ only in the parameter they name.
 */
#include "scenery/animation_codes.h"

#include "engine/anim/animator.h"

namespace tessaro {
namespace {

// Repeats the ArmAnims enumerators by name and number, odd spellings included; a code added to or
// changed in the enum must be changed here too.
constexpr engine::EnumEntry kArmEntries[] = {
    {"walk", 1},          {"run", 2},
    {"sit", 3},           {"Idle", 5},
    {"walkDuck", 6},      {"smoking", 7},
    {"Phone", 8},         {"loockAround1", 9},
    {"loockAround2", 10}, {"loockAround3", 11},
    {"loockAround4", 12}, {"hitIdle", 13},
    {"hitRight", 14},     {"hitLeft", 15},
    {"hello", 16},        {"handsUp", 17},
    {"wallHang", 18},     {"ducking", 36},
    {"gotoCrowWork", 22}, {"glockReload", 23},
    {"glockIdle", 24},    {"glockIdleShoot", 25},
    {"glockAim", 26},     {"glockAimShoot", 27},
    {"fireaxIdle", 28},   {"fireaxHit", 29},
    {"eating", 30},       {"drinking", 31},
    {"pickUp", 32},       {"crowIdle", 33},
    {"crowHit", 34},
};

constexpr engine::EnumEntry kLegEntries[] = {
    {"walk", 1},     {"run", 2},       {"sit", 3},     {"Idle", 5},
    {"walkDuck", 6}, {"wallHang", 18}, {"pickUp", 32}, {"ducking", 36},
};

void Write(const engine::ComponentRef<engine::Animator>& ani, std::string_view parameter,
           std::int32_t code) {
  // The code is passed on without checking it against the tables, which lets callers write 0
  // although neither table lists it.
  if (engine::Animator* animator = ani.get()) animator->SetInteger(parameter, code);
}

}  // namespace

// The argument's type only selects the overload; its value is ignored.
std::span<const engine::EnumEntry> EnumEntries(ArmAnims) {
  return kArmEntries;
}

std::span<const engine::EnumEntry> EnumEntries(LegAnims) {
  return kLegEntries;
}

void WriteArms(const engine::ComponentRef<engine::Animator>& ani, std::int32_t code) {
  Write(ani, "arms", code);
}

void WriteLegs(const engine::ComponentRef<engine::Animator>& ani, std::int32_t code) {
  Write(ani, "legs", code);
}

}  // namespace tessaro
