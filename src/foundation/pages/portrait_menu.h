// The portrait tab bar as the account pages see it: they send it back to its home tab when they
// close or succeed, and the wallet asks it for the deposit tab.
#pragma once

#include "foundation/pages/ui_handler.h"

namespace rummy {

class PortraitMenu : public rummy::UIHandler {
  Q_OBJECT

 public:
  using UIHandler::UIHandler;

  // Back to the home tab.
  virtual void ResetToggele() = 0;
  // The deposit tab on, with its page.
  virtual void ShowDeposit() = 0;
  // The edition's wallet reloads its history, when it is shown.
  virtual void RefreshWalletHistory() = 0;
};

}  // namespace rummy
