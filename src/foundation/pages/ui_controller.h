// The screen shell: it knows the main pages and keeps the stack on which the back key acts.
#pragma once

#include <functional>
#include <vector>

#include "foundation/pages/portrait_menu.h"
#include "platform/engine/scene_singleton.h"

namespace rummy {

class UIController : public engine::SceneSingleton<UIController> {
  Q_OBJECT

 public:
  using Page = QPointer<UIHandler>;

  using SceneSingleton::SceneSingleton;

  // Set by whoever assembles the scene. An edition, or a phone without screens, leaves some empty.
  Page login, loading, BlurLoad, mainmenu, rummygame, reconnectionPanel, alertWindow;
  Page avathar, profile, MultipleLoginAlert, InfoPanel, AutoLoginLoading, NotifiactionPanel;
  Page ServerMaintenance, KycPanel, bankPanel, WithdrawPanel, DepositPanel, WalletScreen;
  Page TransactionHistory, HistoryPanel;
  QPointer<PortraitMenu> rummyportraitmenu;
  // Makes a fresh table page, hidden and with its views yet to come: the table screen's template.
  std::function<UIHandler*()> rummyInGame;
  // Where the window places the view of a table page. The window sets it when it is left empty.
  QPointer<QObject> gameSceanParent;
  // Chip pictures that an edition may set; no operation reads them.
  QList<QUrl> cashChipPic;
  // The portrait tab bar back on its home tab, in an edition that has one.
  void ResetPortraitMenu() {
    if (rummyportraitmenu) rummyportraitmenu->ResetToggele();
  }

  // These three take an empty reference as a page that is never shown.
  static void Show(UIHandler* page);
  static void Hide(UIHandler* page);
  static bool IsShown(const UIHandler* page) { return page && page->IsShown(); }

  void AddToOpenPages(UIHandler& page);
  void RemoveFromOpenPages(UIHandler& page);
  // The top page is the last.
  const std::vector<Page>& openedPages() const { return opened_pages_; }
  bool Swipe() const { return opened_pages_.size() > 1; }
  void OnBackKey();

  // Not counted: one `HideLoading` undoes any number of `ShowLoading`.
  void ShowLoading() { Show(loading); }
  void HideLoading() { Hide(loading); }
  void showNotification(const QString& message);
  void HideNotification();
  const QString& notiText() const { return noti_text_; }
  void commingsoonPopup();
  // Do nothing; kept for the scene's buttons that name them.
  void DisplayConnectionPopUp() {}
  void actionfun() {}
  // For a button whose page the scene may lack: the player is told so instead.
  void ShowIfPresent(UIHandler* page) { page ? page->ShowMe() : commingsoonPopup(); }

  void GuestLogin();
  void ShowGameHUD();
  // Has the window build the page's view soon, hidden, so that its first showing is quick.
  void Prepare(UIHandler* page) {
    if (page) Q_EMIT PrepareRequested(page);
  }
  void ShowMainMenu();
  // Replaces the table page by a fresh one from `rummyInGame`, named "RummyInGame (1)". The old
  // page leaves the stack, its view goes before it does, and it is freed once control is back in
  // the main loop. Without a template it changes nothing.
  void CreateNewGame();

  // The table is landscape in every edition; the edition's pages may stand upright.
  bool IsPortrait() const { return portrait_ && !IsShown(rummygame); }
  void SetPortrait(bool portrait);

  // For the window: every page of the scene, and the drawn one that is in front of all others.
  const std::vector<Page>& pages() const { return pages_; }
  UIHandler* FrontPage() const;

 Q_SIGNALS:
  void NotificationChanged();
  void OrientationChanged();
  void PageAdded(rummy::UIHandler* page);
  void PrepareRequested(rummy::UIHandler* page);
  void FrontChanged();
  // The page's view is to go now, while the page is still whole.
  void PageRemoved(rummy::UIHandler* page);
  // A fresh table page has come with its end of the table, its child named "GameManager".
  void TableControllerRenewed(QObject* controller);

 private:
  friend class UIHandler;

  void Start() override;
  void Register(UIHandler& page);
  void Unregister(UIHandler& page);
  engine::Routine FollowReachability();

  std::vector<Page> pages_;
  std::vector<Page> opened_pages_;
  int showings_ = 0;
  QString noti_text_;
  bool portrait_ = false;
};

}  // namespace rummy
