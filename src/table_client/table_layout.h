// Where things lie on the table, in stage units. Flights and drags are worked out from these.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QRectF>
#include <array>

#include "foundation/constants/table_constants.h"

namespace rummy {
namespace layout {

// Turns a centre into the top left corner that `QRectF` wants: a size of 100 by 200 around (1170,
// 388) starts at (1120, 288).
constexpr QRectF Around(QPointF centre, QSizeF size) {
  return {centre - QPointF(size.width(), size.height()) / 2, size};
}

// The middle is at 1170, where the centre deck and the seat opposite the local player's lie.
inline constexpr double kWidth = 2340;

inline constexpr QSizeF kHandCard(StaticStrings::CARD_WIDTH, StaticStrings::CARD_HEIGHT);
inline constexpr QSizeF kPileCard(StaticStrings::SLOT_CARD_WIDTH, StaticStrings::SLOT_CARD_HEIGHT);
inline constexpr QSizeF kSeatCard(StaticStrings::OPPONENT_CARD_WIDTH,
                                  StaticStrings::OPPONENT_CARD_HEIGHT);
// What answers a touch on a pile.
inline constexpr QSizeF kPileTarget(260, 320);

// The height of the centres, not of the top edges, so piles of another size stay in line.
inline constexpr double kPileLine = 388;
inline constexpr QPointF kPot(540, kPileLine);
// This deck, the open pile and the finish slot have centres 300 apart. Touch targets 260 wide,
// centred on them, leave 40 between neighbours; moving one pile closer uses that up.
inline constexpr QRectF kClosedDeck = Around({1030, kPileLine}, kPileCard);
inline constexpr QRectF kCentreDeck = Around({kWidth / 2, kPileLine}, kPileCard);
inline constexpr QRectF kOpenPile = Around({1330, kPileLine}, kPileCard);
inline constexpr QRectF kFinishSlot = Around({1630, kPileLine}, kPileCard);

inline constexpr double kHandTop = 614;
// The bar of the hand's buttons, which nothing else may cover.
inline constexpr double kButtonsTop = 950;

// An entry's index in `kSeats` is the seat's view number, 0 being the local player's. Views 1 and
// 5, and 2 and 4, mirror each other about the middle: their x values add up to `kWidth`, as 200
// and 2140 do. Moving one of a pair means moving the other to keep that.
struct SeatPlace {
  QPointF avatar;
  QPointF toss_card;
};

// Clockwise from the local player's.
inline constexpr std::array<SeatPlace, 6> kSeats{{
    {{1060, 1002}, {1170, 760}},
    {{200, 380}, {450, 430}},
    {{740, 128}, {880, 388}},
    {{1170, 104}, {1170, 366}},
    {{1600, 128}, {1460, 388}},
    {{2140, 380}, {1890, 430}},
}};

}  // namespace layout

// The same places, for QML.
class TableLayout : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QSizeF handCard READ handCard CONSTANT)
  Q_PROPERTY(QSizeF seatCard READ seatCard CONSTANT)
  Q_PROPERTY(QSizeF pileTarget READ pileTarget CONSTANT)
  Q_PROPERTY(QPointF pot READ pot CONSTANT)
  Q_PROPERTY(QRectF closedDeck READ closedDeck CONSTANT)
  Q_PROPERTY(QRectF openPile READ openPile CONSTANT)
  Q_PROPERTY(QRectF finishSlot READ finishSlot CONSTANT)
  Q_PROPERTY(double handTop READ handTop CONSTANT)
  Q_PROPERTY(double buttonsTop READ buttonsTop CONSTANT)

 public:
  // The getters hand on the constants above, so that a place changed there changes for flights and
  // for QML alike.
  QSizeF handCard() const { return layout::kHandCard; }
  QSizeF seatCard() const { return layout::kSeatCard; }
  QSizeF pileTarget() const { return layout::kPileTarget; }
  QPointF pot() const { return layout::kPot; }
  QRectF closedDeck() const { return layout::kClosedDeck; }
  QRectF openPile() const { return layout::kOpenPile; }
  QRectF finishSlot() const { return layout::kFinishSlot; }
  double handTop() const { return layout::kHandTop; }
  double buttonsTop() const { return layout::kButtonsTop; }
};

}  // namespace rummy
