// The expand button of a panel that opens from 200 to 500 units high. A panel within 50 units of
// its closed height counts as closed. Each press writes the height it starts from and the height it
// heads for to the log of its page's scene.
#pragma once

#include <QPointer>

#include "foundation/utils/expanding_panel.h"
#include "platform/engine/component.h"

namespace rummy {

class TweenNesbar : public rummy::ExpandingPanel {
  Q_OBJECT
  QML_ELEMENT
  // The page that the panel is drawn on, whose scene keeps the log.
  Q_PROPERTY(QObject* page READ page WRITE SetPage NOTIFY PageChanged)

 public:
  static constexpr int kCollapsed = 200;
  static constexpr int kExpanded = 500;
  static constexpr int kSnapMargin = 50;

  TweenNesbar();

  QObject* page() const { return page_; }
  void SetPage(QObject* page);

 Q_SIGNALS:
  void PageChanged();

 private:
  QPointer<engine::Component> page_;
};

}  // namespace rummy
