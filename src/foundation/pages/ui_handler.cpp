/*
 * Tracks whether a page is shown, in front, and where it stacks. ShowMe and HideMe change the
 * controller's open pages first, then SetActive switches the component and raises the signals. The
 * controller's FrontChanged makes each page ask IsFront afresh.
 */
#include "foundation/pages/ui_handler.h"

#include "foundation/pages/ui_controller.h"

namespace rummy {
namespace {

constexpr int kLayerDepth = 1 << 24;

}  // namespace

UIHandler::UIHandler(engine::Scene& scene, const QString& view, Layer layer)
    : Component(scene), ui_(scene.Get<UIController>()), view_(view), layer_(layer) {
  SetEnabled(false);
  ui_.Register(*this);
  connect(&ui_, &UIController::FrontChanged, this, [this] {
    if (std::exchange(front_, IsFront()) != front_) Q_EMIT FrontChanged();
  });
}

bool UIHandler::IsFront() const {
  const UIHandler* front = ui_.FrontPage();
  return front && (front == this || front->drawn_with_ == this);
}

void UIHandler::ShowMe() {
  ui_.AddToOpenPages(*this);
  SetActive(true);
}

void UIHandler::HideMe() {
  ui_.RemoveFromOpenPages(*this);
  SetActive(false);
}

void UIHandler::OnBack() {
  HideMe();
}

void UIHandler::OnDestroy() {
  ui_.Unregister(*this);
}

QUrl UIHandler::view() const {
  return view_.isEmpty() ? QUrl() : QUrl("qrc:/qt/qml/" + view_);
}

void UIHandler::DrawWith(UIHandler& page) {
  drawn_with_ = &page;
  Q_EMIT ui_.FrontChanged();
}

void UIHandler::SetActive(bool active) {
  if (!active && !IsShown()) return;
  // The layer outweighs the counter: a third showing, in the Dialog layer, gets 2 * 16777216 + 3 =
  // 33554435. Set before enabling, so listeners see the new place.
  if (active) stacking_ = int(layer_) * kLayerDepth + ++ui_.showings_;
  SetEnabled(active);
  Q_EMIT ShownChanged();
  Q_EMIT ui_.FrontChanged();
}

}  // namespace rummy
