#include "table_core/rules/prize_split.h"

#include <cmath>

namespace rummy {
namespace {

// A lead of this many points earns a larger share.
constexpr int kClearLead = 30;

std::vector<double> SplitInTwo(int first, int second, double pot) {
  const int trailing = second >= first + kClearLead ? 30 : 50;
  return {pot * (100 - trailing) / 100, pot * trailing / 100};
}

std::vector<double> SplitInThree(int first, int second, int third, double pot) {
  if (second < first + kClearLead && third <= first + kClearLead) {
    return std::vector(3, std::floor(pot / 3));
  }
  // Only whole hundreds are divided, unless that would leave nothing to divide.
  const double divided = pot < 100 ? pot : std::floor(pot / 100) * 100;
  const auto percent = [=](int share) { return divided * share / 100; };
  if (third > second + kClearLead) return {percent(40), percent(35), percent(25)};
  return {percent(40), percent(30), percent(30)};
}

}  // namespace

std::vector<double> SplitShares(const std::vector<int>& totals, double pot) {
  if (totals.size() == 2) return SplitInTwo(totals[0], totals[1], pot);
  return SplitInThree(totals.at(0), totals.at(1), totals.at(2), pot);
}

}  // namespace rummy
