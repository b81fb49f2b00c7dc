// What the screen says of one group of the hand.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QRectF>

#include "table_core/rules/card_group.h"

namespace rummy {

// What the labels of the hand may show: the group's combination, the buttons that move the group
// one place left or right, and the button that adds the selected cards to it.
enum class GrpInfoShowEnum : std::uint8_t {
  SHOW_INFO_ONLY = 0,
  SHOW_INFO_N_MOVE_OPTION = 1,
  SHOW_ADD_HERE_ONLY = 2,
  SHOW_ADD_HERE_N_INFO = 3,
  SHOW_ALL = 4,
  HIDE_ALL = 5,
};
bool IsInfoEnabled(GrpInfoShowEnum show);
bool IsMoveEnabled(GrpInfoShowEnum show);
bool IsAddHereEnabled(GrpInfoShowEnum show);

// What one label is asked to show.
enum class GrpInfoOptionEnum : std::uint8_t {
  SHOW_INFO_OPTION = 0,
  SHOW_ADD_HERE = 1,
  HIDE_ALL = 2
};
// Which of its move buttons a label shows.
enum class GrpMoveOptionEnum : std::uint8_t {
  SHOW_BOTH = 0,
  SHOW_RIGHT = 1,
  SHOW_LEFT = 2,
  HIDE_ALL = 3
};

// The label at `index` of the `shown` ones: the first moves only right, the last only left, and
// one alone not at all.
GrpMoveOptionEnum UpdateMoveOptions(int index, int shown);
// `option`, where the hand lets the labels move their groups.
GrpMoveOptionEnum ToggleMoveOption(GrpMoveOptionEnum option, GrpInfoShowEnum show);

struct GroupLabel {
  Q_GADGET
  QML_ANONYMOUS
  Q_PROPERTY(QRectF place MEMBER place)
  Q_PROPERTY(QString text MEMBER text)
  Q_PROPERTY(bool valid MEMBER valid)
  Q_PROPERTY(bool needsLife MEMBER needsLife)
  Q_PROPERTY(bool moveLeft MEMBER moveLeft)
  Q_PROPERTY(bool moveRight MEMBER moveRight)
  Q_PROPERTY(bool addHere MEMBER addHere)
  Q_PROPERTY(bool background MEMBER background)
  Q_PROPERTY(bool textShown MEMBER textShown)

 public:
  QRectF place{};
  QString text{};  // Empty for a group that earns no label.
  bool valid = false;
  bool needsLife = false;
  bool moveLeft = false;
  bool moveRight = false;
  bool addHere = false;
  bool background = false;
  bool textShown = false;

  bool operator==(const GroupLabel&) const = default;
  // The combination's name, with blanks for underscores, on the colour of its kind.
  void SetInfoText(CardsCombination combination);
  // Shows what `option` asks for, as far as the hand's `show` lets it. What `show` does not let a
  // label show keeps the state it had.
  void ToggleInfoOption(GrpInfoOptionEnum option, GrpInfoShowEnum show, QRectF group);
  // The label takes its group's place and size.
  void UpdateInfoLayoutPosition(QRectF group) { place = group; }
};

// `group` carries the combination that it was given when the whole hand was judged.
GroupLabel LabelOf(const GroupCardData& group, QRectF place);

}  // namespace rummy
