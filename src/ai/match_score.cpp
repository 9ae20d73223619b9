/*
 * Turns win, draw and loss counts into an Elo difference and margin by sending the share of points
 * and both ends of its interval through one curve.
 */
#include "ai/match_score.h"

#include <cmath>

namespace tessaro {
namespace {

// The normal quantile of a two-sided 95% interval.
constexpr double kInterval = 1.959964;

std::optional<double> EloOf(double points) {
  if (points <= 0.0 || points >= 1.0) return std::nullopt;
  // A share of 0.75 gives -400 log10(1/3), about 191; a share of 0.5 gives 0.
  return -400.0 * std::log10(1.0 / points - 1.0);
}

}  // namespace

double MatchScore::Points() const {
  return Games() == 0 ? 0.5 : (wins + 0.5 * draws) / Games();
}

EloEstimate EstimateElo(const MatchScore& score) {
  const int games = score.Games();
  const double p = score.Points();
  EloEstimate estimate{EloOf(p), std::nullopt};
  if (!estimate.difference) return estimate;
  const double spread = (score.wins * (1.0 - p) * (1.0 - p) + score.draws * (0.5 - p) * (0.5 - p) +
                         score.losses * p * p) /
                        games;
  const double reach = kInterval * std::sqrt(spread / games);
  const std::optional<double> high = EloOf(p + reach);
  const std::optional<double> low = EloOf(p - reach);
  // The curve is generally not symmetric around p, so the margin is half the distance between the
  // converted ends.
  if (high && low) estimate.margin = (*high - *low) / 2.0;
  return estimate;
}

}  // namespace tessaro
