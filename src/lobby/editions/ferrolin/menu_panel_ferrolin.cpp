/*
 * Lists the menu's entries and opens the page behind the centred one. Update steps scroll_, which
 * decides the entry that counts as centred, and Choose either sends the scroll to another entry or
 * opens the page. The Entry enum, the order of entries() and the cases of PageOf describe the same
 * list, so they must change together.
 */
#include "lobby/editions/ferrolin/menu_panel_ferrolin.h"

#include <QVariantMap>

#include "foundation/pages/ui_controller.h"
#include "lobby/settings/settings_handler.h"
#include "lobby/spin/spinner.h"
#include "lobby/tables/practice_handler.h"

namespace rummy {

MenuPanelFerrolin::MenuPanelFerrolin(engine::Scene& scene)
    : UIHandler(scene, "Rummy/Lobby/editions/ferrolin/MenuPage.qml") {
  scroll_.SetCount(kEntries);
  WantFrames(true);
}

void MenuPanelFerrolin::ShowMe() {
  scroll_.Reset();
  UIHandler::ShowMe();
}

QVariantList MenuPanelFerrolin::entries() const {
  const auto entry = [](const QString& title, const QString& note, const QString& icon) {
    return QVariantMap{{"title", title}, {"note", note}, {"icon", icon}};
  };
  return {entry(tr("Spin the wheel"), tr("Try your luck for coins"), "wheel"),
          entry(tr("Practice tables"), tr("Play for chips, free"), "cards"),
          entry(tr("Wallet"), tr("Balances, cash and payouts"), "wallet"),
          entry(tr("Transactions"), tr("Every deposit and withdrawal"), "history"),
          entry(tr("Profile"), tr("Your name, picture and details"), "person"),
          entry(tr("Settings"), tr("Sound, vibration and help"), "settings")};
}

void MenuPanelFerrolin::Choose(int entry) {
  // The current entry goes by the target of the glide, not by the bar's drawn position, so a
  // second tap on a side entry opens its page even while the list is still moving.
  if (entry != scroll_.current()) return scroll_.ScrollTo(entry);
  ui().ShowIfPresent(PageOf(entry));
}

UIHandler* MenuPanelFerrolin::PageOf(int entry) const {
  switch (entry) {
    case SpinWheel:
      return scene().Find<Spinner>();
    case Practice:
      return scene().Find<PracticeHandler>();
    case Wallet:
      return ui().WalletScreen;
    case History:
      return ui().HistoryPanel;
    case Profile:
      return ui().profile;
    case Settings:
      return scene().Find<SettingsHandler>();
    default:
      return nullptr;
  }
}

}  // namespace rummy
