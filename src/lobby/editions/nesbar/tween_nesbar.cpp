/*
 * Gives ExpandingPanel its heights, with 250 (200 + 50) as the third, and logs both ends of each
 * tween while a page is set.
 */
#include "lobby/editions/nesbar/tween_nesbar.h"

#include "foundation/log/logger_utils.h"

namespace rummy {

TweenNesbar::TweenNesbar() : ExpandingPanel(kCollapsed, kExpanded, kCollapsed + kSnapMargin) {
  connect(this, &ExpandingPanel::tweened, this, [this](int from, int to) {
    if (!page_) return;
    LoggerUtils::LogError(page_->scene(), QString::number(from));
    LoggerUtils::LogError(page_->scene(), QString::number(to));
  });
}

void TweenNesbar::SetPage(QObject* page) {
  // An object that is not a Component casts to null, which clears the page and stops the logging.
  auto* component = qobject_cast<engine::Component*>(page);
  if (page_ == component) return;
  page_ = component;
  Q_EMIT PageChanged();
}

}  // namespace rummy
