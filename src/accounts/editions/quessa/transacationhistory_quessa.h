// A card of recent transactions that opens to show more and closes again.
#pragma once

#include "foundation/utils/expanding_panel.h"

namespace rummy {

class TransacationhistoryQuessa : public rummy::ExpandingPanel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString label READ label NOTIFY Changed)

 public:
  static constexpr int kCollapsed = 200;
  static constexpr int kExpanded = 500;
  static constexpr int kSnapAbove = 300;

  TransacationhistoryQuessa() : ExpandingPanel(kCollapsed, kExpanded, kSnapAbove) {}

  QString label() const { return expanded() ? tr("Less") : tr("More"); }
};

}  // namespace rummy
