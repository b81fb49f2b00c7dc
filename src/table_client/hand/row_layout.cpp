#include "table_client/hand/row_layout.h"

#include <algorithm>
#include <cmath>

#include "table_client/table_layout.h"

namespace rummy {
namespace {

constexpr double kCardWidth = layout::kHandCard.width();
constexpr double kUsualStep = kCardWidth + StaticStrings::CARD_SPACING;
constexpr double kGroupGap = 24;
constexpr double kMargin = 40;
constexpr double kMarginWithSpare = 130;
constexpr double kSpareMargin = 12;

}  // namespace

RowLayout::RowLayout(const Arrangement& arrangement) {
  const int count = arrangement.GroupCount();
  const auto overlapped = [&](int group) { return std::max(arrangement.SizeOf(group) - 1, 0); };
  int steps = 0;
  for (int group = 0; group < count; ++group) steps += overlapped(group);

  const double room =
      layout::kWidth - 2 * (arrangement.CanCreateGroup() ? kMarginWithSpare : kMargin);
  const double fixed = count * (kCardWidth + kGroupGap) - kGroupGap;
  step_ = std::min(kUsualStep, std::floor((room - fixed) / std::max(steps, 1)));

  double x = std::round((layout::kWidth - fixed - steps * step_) / 2);
  for (int group = 0; group < count; ++group) {
    const double width = kCardWidth + overlapped(group) * step_;
    groups_.emplace_back(x, layout::kHandTop, width, layout::kHandCard.height());
    x += width + kGroupGap;
  }
}

QRectF RowLayout::CardRect(RowPlace place) const {
  return {groups_[place.group].topLeft() + QPointF(place.index * step_, 0), layout::kHandCard};
}

QRectF RowLayout::SpareRect() const {
  const double x = groups_.back().right() + kGroupGap;
  return {x, layout::kHandTop, std::min(kCardWidth, layout::kWidth - kSpareMargin - x),
          layout::kHandCard.height()};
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
    const int others = arrangement.SizeOf(group) - (group == home.group ? 1 : 0);
    for (int index = 0; index <= others; ++index) places.push_back({group, index});
  }
  return std::ranges::min(places, {}, distance);
}

}  // namespace rummy
