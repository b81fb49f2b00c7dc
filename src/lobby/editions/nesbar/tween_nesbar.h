// The expand button of a panel that opens from 200 to 500 units high. A panel within 50 units of
// its closed height counts as closed.
#pragma once

#include "foundation/utils/expanding_panel.h"

namespace rummy {

class TweenNesbar : public rummy::ExpandingPanel {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr int kCollapsed = 200;
  static constexpr int kExpanded = 500;
  static constexpr int kSnapMargin = 50;

  TweenNesbar() : ExpandingPanel(kCollapsed, kExpanded, kCollapsed + kSnapMargin) {}
};

}  // namespace rummy
