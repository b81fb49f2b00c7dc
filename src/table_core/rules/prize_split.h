// How the last two or three players of a Pool match may divide its pot.
#pragma once

#include <vector>

namespace rummy {

// The share of each player, given their totals lowest first. Three-way shares are rounded down;
// the remainder is not paid out.
std::vector<double> SplitShares(const std::vector<int>& totals, double pot);

}  // namespace rummy
