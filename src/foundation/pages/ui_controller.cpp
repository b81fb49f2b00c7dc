#include "foundation/pages/ui_controller.h"

#include "foundation/log/logger_utils.h"
#include "foundation/pages/alert_popup.h"
#include "platform/device/device.h"

namespace rummy {
namespace {

constexpr double kNotificationSeconds = 2;

}  // namespace

void UIController::Start() {
  device::System& system = scene().Get<device::Device>().system;
  system.KeepScreenOn();
  if (login) AddToOpenPages(*login);
  if (!reconnectionPanel) return;

  const auto follow = [this] { tasks().Start(FollowReachability()); };
  connect(&system, &device::System::NetworkChanged, this, follow);
  connect(reconnectionPanel, &UIHandler::EnabledChanged, this, follow);
  follow();
}

// Only a missing network keeps the panel up: when others show it, it is gone a frame later.
engine::Routine UIController::FollowReachability() {
  co_await engine::NextFrame();
  if (scene().Get<device::Device>().system.Network() != device::Reachability::NotReachable) {
    Hide(reconnectionPanel);
  } else if (!IsShown(reconnectionPanel)) {
    Show(reconnectionPanel);
  }
}

void UIController::Show(UIHandler* page) {
  if (page) page->ShowMe();
}

void UIController::Hide(UIHandler* page) {
  if (page) page->HideMe();
}

void UIController::AddToOpenPages(UIHandler& page) {
  RemoveFromOpenPages(page);
  const bool below_alert = opened_pages_.size() > 1 && opened_pages_.back() == alertWindow;
  opened_pages_.insert(opened_pages_.end() - (below_alert ? 1 : 0), &page);
}

void UIController::RemoveFromOpenPages(UIHandler& page) {
  LoggerUtils::Log(scene(), QString(page.metaObject()->className()).section("::", -1));
  std::erase_if(opened_pages_, [&](const Page& open) { return !open || open == &page; });
}

void UIController::OnBackKey() {
  if (opened_pages_.empty() || IsShown(loading)) return;
  if (UIHandler* top = opened_pages_.back()) top->OnBack();
}

void UIController::showNotification(const QString& message) {
  noti_text_ = message;
  Q_EMIT NotificationChanged();
  tasks().Invoke(kNotificationSeconds, [this] { HideNotification(); });
}

void UIController::HideNotification() {
  noti_text_.clear();
  Q_EMIT NotificationChanged();
}

void UIController::commingsoonPopup() {
  scene().Get<AlertPopuphandler>().ShowMessage("This feature will be available soon.",
                                               "COMING SOON");
}

void UIController::GuestLogin() {
  Hide(login);
  ShowLoading();
  Show(mainmenu);
}

void UIController::ShowGameHUD() {
  Show(rummygame);
  Hide(mainmenu);
}

void UIController::ShowMainMenu() {
  Hide(rummygame);
  Show(mainmenu);
  Hide(login);
}

void UIController::CreateNewGame() {
  LoggerUtils::Log(scene(), "Create New Room call");
  if (!rummyInGame) return;
  if (UIHandler* old = rummygame) {
    if (old->IsShown()) old->HideMe();
    old->Destroy();
  }
  UIHandler* copy = rummyInGame();
  copy->setObjectName("RummyInGame (1)");
  rummygame = copy;
  QObject* controller = copy->findChild<QObject*>("GameManager", Qt::FindDirectChildrenOnly);
  if (!controller) return LoggerUtils::Log(scene(), "Create New Room reference failed");
  Q_EMIT TableControllerRenewed(controller);
  LoggerUtils::Log(scene(), "Create New Room reference success");
}

void UIController::SetPortrait(bool portrait) {
  const bool was = IsPortrait();
  portrait_ = portrait;
  if (IsPortrait() != was) Q_EMIT OrientationChanged();
}

UIHandler* UIController::FrontPage() const {
  UIHandler* front = nullptr;
  for (UIHandler* page : pages_) {
    if (!IsShown(page) || page->view().isEmpty()) continue;
    if (!front || page->stacking() > front->stacking()) front = page;
  }
  return front;
}

void UIController::Register(UIHandler& page) {
  pages_.emplace_back(&page);
  // The table page is named after it registers, and the scene may name another one later.
  connect(&page, &UIHandler::ShownChanged, this, [this, &page] {
    if (portrait_ && &page == rummygame) Q_EMIT OrientationChanged();
  });
  Q_EMIT PageAdded(&page);
}

void UIController::Unregister(UIHandler& page) {
  std::erase(pages_, &page);
  std::erase(opened_pages_, &page);
  Q_EMIT PageRemoved(&page);
  Q_EMIT FrontChanged();
}

}  // namespace rummy
