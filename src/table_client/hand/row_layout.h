// Where the cards of an arrangement lie, and where a dragged card would fall among them.
#pragma once

#include <QRectF>

#include "table_client/hand/arrangement.h"

namespace rummy {

// A centred row. Cards overlap more than usual when it would not fit otherwise.
class RowLayout {
 public:
  explicit RowLayout(const Arrangement& arrangement);

  QRectF CardRect(RowPlace place) const;
  QRectF GroupRect(int group) const { return groups_[group]; }
  // The margin to the right of the row, where a dragged card opens a new group.
  QRectF SpareRect() const;

 private:
  std::vector<QRectF> groups_;
  double step_ = 0;
};

// A card that has a group to itself gains nothing from a new one.
bool OffersNewGroup(const Arrangement& arrangement, CardId dragged);

// The place nearest to a dragged card whose middle is at `x`. It depends on nothing else, so the
// row cannot flutter between two orders while the pointer rests.
RowPlace NearestPlace(const Arrangement& arrangement, CardId dragged, double x);

}  // namespace rummy
