// Where the cards of an arrangement lie, and where a dragged card would fall among them.
#pragma once

#include <QRectF>

#include "table_client/hand/arrangement.h"

namespace rummy {

// A centred row. Cards overlap more than usual when it would not fit otherwise.
class RowLayout {
 public:
  // With the hand's cards, each overlapping the one before by the usual amount.
  explicit RowLayout(const Arrangement& arrangement);

  // Lays the groups out again with cards of that size, `spacing` apart (negative: they overlap).
  void SetCardSize(int width, int height, float spacing);
  QRectF CardRect(RowPlace place) const;
  QRectF GroupRect(int group) const { return groups_[group]; }
  // The margin to the right of the row, where a dragged card opens a new group.
  QRectF SpareRect() const;

 private:
  std::vector<int> sizes_;
  bool spare_ = false;
  QSizeF card_;
  std::vector<QRectF> groups_;
  double step_ = 0;
};

// A card that has a group to itself gains nothing from a new one.
bool OffersNewGroup(const Arrangement& arrangement, CardId dragged);

// The place nearest to a dragged card whose middle is at `x`. It depends on nothing else, so the
// row cannot flutter between two orders while the pointer rests.
RowPlace NearestPlace(const Arrangement& arrangement, CardId dragged, double x);

}  // namespace rummy
