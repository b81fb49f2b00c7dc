// One seat: who sits there, their time, their toss card, their banner and what they say.
#pragma once

#include <QUrl>

#include "table_client/cards/card_sprite.h"
#include "table_client/seats/turn_ring.h"

namespace rummy {

// A player, as a seat or a row of a panel shows them.
struct Portrait {
  Q_GADGET
  QML_ANONYMOUS
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QUrl avatar MEMBER avatar)
  Q_PROPERTY(bool botMark MEMBER botMark)

 public:
  QString id{};
  QString name{};
  QUrl avatar{};
  bool botMark = false;

  bool operator==(const Portrait&) const = default;
};

// An empty text is not shown.
struct SeatDetails {
  Portrait player{};
  QString status{};
  QString score{};
  QString balance{};
  bool result = false;  // The table shows its result.

  bool operator==(const SeatDetails&) const = default;
};

class PlayerUI : public rummy::ViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(bool isMine READ isMine CONSTANT)
  Q_PROPERTY(QPointF place READ place CONSTANT)
  Q_PROPERTY(rummy::TurnRing* ring READ ring CONSTANT)
  Q_PROPERTY(rummy::CardSprite* tossCard READ tossCard CONSTANT)
  Q_PROPERTY(bool present MEMBER present_ NOTIFY Changed)
  Q_PROPERTY(bool full READ IsFull NOTIFY Changed)
  Q_PROPERTY(rummy::Portrait player READ player NOTIFY Changed)
  Q_PROPERTY(QString status READ status NOTIFY Changed)
  Q_PROPERTY(QString score READ score NOTIFY Changed)
  Q_PROPERTY(QString balance READ balance NOTIFY Changed)
  Q_PROPERTY(bool winner MEMBER winner_ NOTIFY Changed)
  Q_PROPERTY(QString loserText MEMBER loser_text_ NOTIFY Changed)
  Q_PROPERTY(QString message MEMBER message_ NOTIFY Changed)
  // The marker for inviting someone goes from each other seat once a player sits there; the gift
  // marker goes when the seat is first cleared. Neither comes back.
  Q_PROPERTY(bool invite MEMBER invite_ NOTIFY Changed)
  Q_PROPERTY(bool giftIcon MEMBER gift_icon_ NOTIFY Changed)
  // How long chips take between the seat and the pot.
  Q_PROPERTY(int chipMilliseconds READ chipMilliseconds NOTIFY Changed)

 public:
  // `view` counts clockwise from the local player's seat.
  PlayerUI(engine::Scene& scene, int view) : ViewModel(scene), view_(view), ring_(scene) {
    toss_card_.DrawIn(scene, kTossWildRank);
  }

  // Whether the table has this seat at all.
  void SetPresent(bool present) { Set(present_, present); }
  // A new player finds nothing of the last one's.
  void UpdateStatus(const SeatDetails& details);
  void ClearUI() { UpdateStatus({}); }
  // Once a player sits here: the markers that only the player's own seat keeps go.
  void InitUI();
  bool IsInitialized() const { return initialized_; }
  // Runs the ring of a turn that began `elapsed` seconds ago; a running one has its time
  // corrected, and one that ran out by itself is not started again before `EndTurn`. A start
  // that the clock cannot count from starts nothing. True when the ring starts.
  bool StartTurn(double elapsed, double length, TurnRing::Warning warning);
  // Stops the ring, which in the result stands as it is unless `isForce`.
  void EndTurn(bool isForce);

  void PutTossCard(const CardData& card, bool is_winner);
  void HideTossCard();
  void ShowWinnerBanner();
  void ShowLoserBanner(int lost_point);
  void HideBanners();
  // Hides both banners, or shows the winner's or the loser's.
  void ToggleWinLoseBanner(bool setActive, bool isWinner, int lostPoint);
  void ShowMessage(const QString& message);
  void clearChatPopup() { Set(message_, {}); }
  void PlayerBetAmountMovement(double amount) { MoveChips(amount, true); }
  void PlayerPotAmountMovement(double amount) { MoveChips(amount, false); }
  void SetChipSeconds(double seconds) { Set(chip_seconds_, seconds); }
  int chipMilliseconds() const { return qRound(chip_seconds_ * 1000); }

  bool isMine() const { return view_ == 0; }
  bool IsFull() const { return !playerID().isEmpty(); }
  const QString& playerID() const { return player().id; }
  const Portrait& player() const { return details_.player; }
  const QString& status() const { return details_.status; }
  const QString& score() const { return details_.score; }
  const QString& balance() const { return details_.balance; }
  QPointF place() const;
  // Where this seat's cards fly from and to.
  QRectF CardPlace() const;
  TurnRing* ring() { return &ring_; }
  CardSprite* tossCard() { return &toss_card_; }

 Q_SIGNALS:
  void chipsMoved(const QString& amount, bool toPot);

 private:
  void MoveChips(double amount, bool to_pot);

  // The toss comes before the joker is cut.
  static constexpr int kTossWildRank = kNoWildRank;

  int view_;
  TurnRing ring_;
  CardSprite toss_card_;
  engine::TaskHandle toss_flight_;
  SeatDetails details_;
  QString loser_text_;
  QString message_;
  bool winner_ = false;
  bool present_ = true;
  bool initialized_ = false;
  bool turn_held_ = false;
  bool invite_ = true;
  bool gift_icon_ = true;
  double chip_seconds_ = 0.5;
};

}  // namespace rummy
