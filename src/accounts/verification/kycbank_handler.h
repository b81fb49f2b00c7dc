// A page of two tabs, the bank details and the identity verification, one of them in front. The
// tabs' own pages lie above it; when the one in front closes, so does this page.
#pragma once

#include <QPointer>

#include "foundation/pages/ui_handler.h"

namespace rummy {

class KycbankHandler : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  // The bank tab is in front, else the identity tab.
  Q_PROPERTY(bool BankToggle READ bankToggle NOTIFY Changed)

 public:
  KycbankHandler(engine::Scene& scene, const QString& view, UIHandler* bank, UIHandler* kyc);

  // Opens on the bank tab.
  void ShowMe() override { Open(true); }
  void Open(bool bank);
  void HideMe() override;
  // The tabs' pages stay off the page stack, and the back key leaves both where they are: the
  // page's own back button and the tab bar close it.
  void OnBack() override {}

  Q_INVOKABLE void Showbanktab() { Front(bank_, kyc_, true); }
  Q_INVOKABLE void ShowKyctab() { Front(kyc_, bank_, false); }

  bool bankToggle() const { return bank_toggle_; }

 private:
  void Front(UIHandler* shown, UIHandler* hidden, bool bank);
  void Follow(UIHandler* page);
  UIHandler* Current() const { return bank_toggle_ ? bank_.data() : kyc_.data(); }

  QPointer<UIHandler> bank_;
  QPointer<UIHandler> kyc_;
  bool bank_toggle_ = true;
  bool closing_ = false;
};

// Shows the bank or the identity page, within the two tabs where the scene has them.
void ShowVerification(engine::Scene& scene, UIHandler* page);

}  // namespace rummy
