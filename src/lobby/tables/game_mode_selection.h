// The page on which the player chooses mode, money, seats and stake.
#pragma once

#include "accounts/profile/player_page.h"
#include "lobby/tables/table_offer.h"

namespace rummy {

class GameModeSelection : public rummy::PlayerPage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(int mode READ mode WRITE SetMode NOTIFY Changed)
  Q_PROPERTY(bool isCash READ isCash WRITE SetCash NOTIFY Changed)
  Q_PROPERTY(int seats READ seats WRITE SetSeats NOTIFY Changed)
  Q_PROPERTY(int poolPoint READ poolPoint WRITE SetPoolPoint NOTIFY Changed)
  Q_PROPERTY(int stakeIndex READ stakeIndex WRITE SetStakeIndex NOTIFY Changed)
  Q_PROPERTY(QStringList stakes READ stakes NOTIFY Changed)
  Q_PROPERTY(int pointAmount READ pointAmount NOTIFY Changed)

 public:
  enum Mode { Points = 1, Deals = 2, Pool = 3 };  // The numbers of `GameMode`.
  Q_ENUM(Mode)

  explicit GameModeSelection(engine::Scene& scene)
      : PlayerPage(scene, "Rummy/Lobby/tables/TablePicker.qml") {}

  void EnterCashGame() { Open(CashType::CASH); }
  void EnterPraticeGame() { Open(CashType::SILVER); }
  // For the kind of money that the page shows.
  Q_INVOKABLE void OnClickPlayButton() {
    if (EnterTable(scene(), offer_)) HideMe();
  }

  int mode() const { return int(offer_.mode); }
  bool isCash() const { return offer_.money == CashType::CASH; }
  int seats() const { return offer_.seats; }
  int poolPoint() const { return offer_.pool_points; }
  int stakeIndex() const { return offer_.stake_index; }
  int pointAmount() const { return offer_.RequiredBalance(); }
  QStringList stakes() const {
    QStringList texts;
    for (const int stake : offer_.Stakes()) texts << QString::number(stake);
    return texts;
  }

  // Starts over with two seats and the lowest stake.
  void SetMode(int mode) { Set(offer_, {.mode = GameMode(mode), .money = offer_.money}); }
  void SetCash(bool cash) { Set(offer_.money, cash ? CashType::CASH : CashType::SILVER); }
  void SetSeats(int seats) { Set(offer_.seats, seats); }
  void SetPoolPoint(int points) { Set(offer_.pool_points, points); }
  void SetStakeIndex(int index) {
    Set(offer_.stake_index, std::clamp(index, 0, int(offer_.Stakes().size()) - 1));
  }

 private:
  template <class T>
  void Set(T& field, T value) {
    field = value;
    Q_EMIT Changed();
  }
  void Open(CashType money) {
    offer_ = {.money = money};
    ShowMe();
  }

  TableOffer offer_;
};

}  // namespace rummy
