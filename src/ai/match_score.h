#pragma once

#include <optional>

namespace tessaro {

// The games of a match from one side's view.
struct MatchScore {
  int wins = 0;
  int draws = 0;
  int losses = 0;

  int Games() const { return wins + draws + losses; }
  // The share of the points, a draw counting half.
  double Points() const;
};

// The Elo difference that the share of points p means, -400 log10(1/p - 1), and the half width of
// its 95% interval, from the spread of the games' results (wins 1, draws 0.5, losses 0) about p.
// Nothing where it is unbounded: every point to one side (no difference), or an interval that
// reaches all or none of the points (no margin).
struct EloEstimate {
  std::optional<double> difference;
  std::optional<double> margin;
};
EloEstimate EstimateElo(const MatchScore& score);

}  // namespace tessaro
