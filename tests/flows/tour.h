// A newcomer's walk through an edition: signed in as a guest, they open each page from the lobby,
// look at it and leave it with the back key, and at last sit down at a table.
//
//   Tour tour(Edition::Standard);
//   tour.Visit({"walletTab"}, "walletPage", "standard_wallet");
//   tour.EnterTable({"pointsTile"}, "entryAmount", "playButton");
#pragma once

#include <initializer_list>

#include "support/screen_phone.h"

namespace rummy::test {

class Tour {
 public:
  // Stands in the lobby, whose page is `home`.
  explicit Tour(Edition edition, const QString& home = "mainMenu");

  // Taps each control in turn, the last of which opens `page`; saves its picture as `shot`, then
  // presses the back key until the lobby is the top page again. A page on which the back key does
  // nothing is first left through its `close` control.
  void Visit(std::initializer_list<QString> taps, const QString& page, const QString& shot,
             const QString& close = {});
  // Taps the way to a table's choices, reads the entry that `stake` shows and presses `play`:
  // the player must be dealt in at that table, and pay what was shown.
  void EnterTable(std::initializer_list<QString> taps, const QString& stake, const QString& play);

  Screen& screen() { return phone_.screen(); }
  ScreenPhone& phone() { return phone_; }
  World& world() { return world_; }

 private:
  void TapAll(std::initializer_list<QString> taps);

  World world_;
  ScreenPhone phone_;
  QString home_;
};

}  // namespace rummy::test
