#pragma once

#include <cstddef>
#include <utility>

#include "rules/mills_field.h"

namespace tessaro {

// Walks over the 24 field points of a board (const or not), in field point order. The walks are
// unrolled over the constant point table, so every spot's place in the grid is known when
// compiling: the engine's most frequent scans run without a loop or address arithmetic.

// Calls visit(spot) for every point.
template <class Field, class Visit>
void ForEachFieldPoint(Field& field, Visit&& visit) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (visit(field.spots[MillsField::fieldSpots[I].x][MillsField::fieldSpots[I].y]), ...);
  }
  (std::make_index_sequence<MillsField::fieldSpots.size()>{});
}

// Whether test(spot) holds for some point; stops at the first that passes.
template <class Field, class Test>
bool AnyFieldPoint(Field& field, Test&& test) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return (test(field.spots[MillsField::fieldSpots[I].x][MillsField::fieldSpots[I].y]) || ...);
  }
  (std::make_index_sequence<MillsField::fieldSpots.size()>{});
}

// The number of points for which test(spot) holds.
template <class Field, class Test>
int CountFieldPoints(Field& field, Test&& test) {
  int count = 0;
  ForEachFieldPoint(field, [&](const Spot& spot) { count += test(spot) ? 1 : 0; });
  return count;
}

}  // namespace tessaro
