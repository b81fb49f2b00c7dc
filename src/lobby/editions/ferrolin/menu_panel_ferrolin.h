// The lobby's menu: a list of the other pages that glides onto one of them. The entry in the
// middle opens its page; any other is first brought to the middle.
#pragma once

#include "foundation/pages/ui_handler.h"
#include "lobby/editions/ferrolin/scroll_ferrolin.h"

namespace rummy {

class MenuPanelFerrolin : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(rummy::ScrollFerrolin* scroll READ scroll CONSTANT)
  // Each has "title", "note" and "icon".
  Q_PROPERTY(QVariantList entries READ entries CONSTANT)

 public:
  enum Entry { SpinWheel, Practice, Wallet, History, Profile, Settings, kEntries };

  explicit MenuPanelFerrolin(engine::Scene& scene);

  void ShowMe() override;

  Q_INVOKABLE void Choose(int entry);

  ScrollFerrolin* scroll() { return &scroll_; }
  QVariantList entries() const;

 private:
  void Update(double) override { scroll_.Step(); }
  UIHandler* PageOf(int entry) const;

  ScrollFerrolin scroll_;
};

}  // namespace rummy
