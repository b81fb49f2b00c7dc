/*
 * Works out where each group and card of the hand lies, and which place a dragged card is nearest
 * to. The constructor copies the group sizes, and `SetCardSize` derives from them the step between
 * cards and the group rectangles that the other methods read. `NearestPlace` builds a trial layout
 * for each possible place and compares the results.
 */
#include "table_client/hand/row_layout.h"

#include <algorithm>
#include <cmath>

#include "table_client/table_layout.h"

namespace rummy {
namespace {

constexpr double kGroupGap = 24;
constexpr double kMargin = 40;
constexpr double kMarginWithSpare = 130;
constexpr double kSpareMargin = 12;

}  // namespace

RowLayout::RowLayout(const Arrangement& arrangement) : spare_(arrangement.CanCreateGroup()) {
  for (int group = 0; group < arrangement.GroupCount(); ++group) {
    sizes_.push_back(arrangement.SizeOf(group));
  }
  SetCardSize(StaticStrings::CARD_WIDTH, StaticStrings::CARD_HEIGHT, StaticStrings::CARD_SPACING);
}

void RowLayout::SetCardSize(int width, int height, float spacing) {
  card_ = QSizeF(width, height);
  // A group of n cards has n - 1 overlaps, and an empty one has 0 rather than -1.
  const auto overlapped = [&](int size) { return std::max(size - 1, 0); };
  int steps = 0;
  for (const int size : sizes_) steps += overlapped(size);

  const double room = layout::kWidth - 2 * (spare_ ? kMarginWithSpare : kMargin);
  const double fixed = std::ssize(sizes_) * (width + kGroupGap) - kGroupGap;
  // With 1000 of room, 348 fixed and 10 steps, the limit is 65. The divisor is at least 1 because
  // single-card groups have no steps.
  step_ = std::min(width + double(spacing), std::floor((room - fixed) / std::max(steps, 1)));

  double x = std::round((layout::kWidth - fixed - steps * step_) / 2);
  groups_.clear();
  for (const int size : sizes_) {
    const double group_width = width + overlapped(size) * step_;
    groups_.emplace_back(x, layout::kHandTop, group_width, height);
    x += group_width + kGroupGap;
  }
}

QRectF RowLayout::CardRect(RowPlace place) const {
  return {groups_[place.group].topLeft() + QPointF(place.index * step_, 0), card_};
}

QRectF RowLayout::SpareRect() const {
  const double x = groups_.back().right() + kGroupGap;
  return {x, layout::kHandTop, std::min(card_.width(), layout::kWidth - kSpareMargin - x),
          card_.height()};
}

bool OffersNewGroup(const Arrangement& arrangement, CardId dragged) {
  return arrangement.CanCreateGroup() && arrangement.SizeOf(arrangement.Find(dragged)->group) > 1;
}

RowPlace NearestPlace(const Arrangement& arrangement, CardId dragged, double x) {
  const RowLayout row(arrangement);
  const int count = arrangement.GroupCount();
  if (OffersNewGroup(arrangement, dragged) && x > row.GroupRect(count - 1).right()) {
    return {count, 0};
  }

  const auto distance = [&](RowPlace place) {
    const RowLayout moved(arrangement.WithCardAt(dragged, place));
    return std::abs(moved.CardRect(place).center().x() - x);
  };
  const RowPlace home = *arrangement.Find(dragged);
  std::vector<RowPlace> places;
  for (int group = 0; group < count; ++group) {
    // The dragged card does not count in its own group: a group of four offers indices 0 to 3 if
    // it holds the card, otherwise 0 to 4.
    const int others = arrangement.SizeOf(group) - (group == home.group ? 1 : 0);
    for (int index = 0; index <= others; ++index) places.push_back({group, index});
  }
  // On a tie the first place listed wins, which is the one further left in the order.
  return std::ranges::min(places, {}, distance);
}

}  // namespace rummy
