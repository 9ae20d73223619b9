#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/scene/field_visitor.h"
#include "engine/scene/object_ref.h"

namespace tessaro::engine {
class Animator;
}

namespace tessaro {

// The arm-layer codes a character's animator plays from its int parameter "arms". The numbers
// are the animation assets' own and are not consecutive (0, 4, 19, 20, 21 and 35 name nothing);
// 0 is written as "no code" before some codes.
enum class ArmAnims : std::int32_t {
  walk = 1,
  run = 2,
  sit = 3,
  Idle = 5,
  walkDuck = 6,
  smoking = 7,
  Phone = 8,
  loockAround1 = 9,
  loockAround2 = 10,
  loockAround3 = 11,
  loockAround4 = 12,
  hitIdle = 13,
  hitRight = 14,
  hitLeft = 15,
  hello = 16,
  handsUp = 17,
  wallHang = 18,
  ducking = 36,
  gotoCrowWork = 22,
  glockReload = 23,
  glockIdle = 24,
  glockIdleShoot = 25,
  glockAim = 26,
  glockAimShoot = 27,
  fireaxIdle = 28,
  fireaxHit = 29,
  eating = 30,
  drinking = 31,
  pickUp = 32,
  crowIdle = 33,
  crowHit = 34,
};

// The leg-layer codes, played from "legs"; each has the number of the arm code of its name.
enum class LegAnims : std::int32_t {
  walk = 1,
  run = 2,
  sit = 3,
  Idle = 5,
  walkDuck = 6,
  wallHang = 18,
  pickUp = 32,
  ducking = 36,
};

std::span<const engine::EnumEntry> EnumEntries(ArmAnims);
std::span<const engine::EnumEntry> EnumEntries(LegAnims);

constexpr std::int32_t CodeOf(ArmAnims code) {
  return static_cast<std::int32_t>(code);
}
constexpr std::int32_t CodeOf(LegAnims code) {
  return static_cast<std::int32_t>(code);
}

// Write a code into the character's "arms" or "legs"; a character whose animator the scene left
// unset is passed over.
void WriteArms(const engine::ComponentRef<engine::Animator>& ani, std::int32_t code);
void WriteLegs(const engine::ComponentRef<engine::Animator>& ani, std::int32_t code);

}  // namespace tessaro
