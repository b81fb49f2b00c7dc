// What the screen says of one group of the hand.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QRectF>

#include "table_core/rules/card_group.h"

namespace rummy {

struct GroupLabel {
  Q_GADGET
  QML_ANONYMOUS
  Q_PROPERTY(QRectF place MEMBER place)
  Q_PROPERTY(QString text MEMBER text)
  Q_PROPERTY(bool valid MEMBER valid)
  Q_PROPERTY(bool needsLife MEMBER needsLife)

 public:
  QRectF place{};
  QString text{};  // Empty for a group that earns no label.
  bool valid = false;
  bool needsLife = false;

  bool operator==(const GroupLabel&) const = default;
};

// `group` carries the combination that it was given when the whole hand was judged.
GroupLabel LabelOf(const GroupCardData& group, QRectF place);

}  // namespace rummy
