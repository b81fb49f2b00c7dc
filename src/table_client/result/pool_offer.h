// The two offers that can follow a Pool round: to buy back in, and to split the prize.
#pragma once

#include "table_client/result/score_card.h"

namespace rummy {

struct SplitPlayerAmount {
  Q_GADGET
  QML_ANONYMOUS
  Q_PROPERTY(QStringList cells MEMBER cells)

 public:
  // Stores the player and writes the row: name, score, drops remaining, share, status.
  void SetPlayerDetails(const QString& playerid, const QString& Playername, int Playerscore,
                        int Dropremaining, double Splitamount, const QString& Status);
  void SetStatus(const QString& Status);

  QStringList cells{};  // Name, score, drops remaining, share, status.
  QString playerID{};
};

class PoolOffer : public rummy::ViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(bool rejoinShown MEMBER rejoin_shown_ NOTIFY Changed)
  Q_PROPERTY(bool splitShown MEMBER split_shown_ NOTIFY Changed)
  Q_PROPERTY(bool answered MEMBER answered_ NOTIFY Changed)
  Q_PROPERTY(int seconds MEMBER seconds_ NOTIFY Changed)
  Q_PROPERTY(QString message MEMBER message_ NOTIFY Changed)
  Q_PROPERTY(QString balance MEMBER balance_ NOTIFY Changed)
  Q_PROPERTY(QString entryFee MEMBER entry_fee_ NOTIFY Changed)
  Q_PROPERTY(QVariantList shares MEMBER shares_ NOTIFY Changed)

 public:
  PoolOffer(engine::Scene& scene, const TableSnapshot& table, ScoreCard& score_card)
      : ViewModel(scene), table_(table), score_card_(score_card) {}

  // Shows whichever offer concerns the local player until its time is up.
  engine::Routine Run();
  void Hide();
  void ShowRejoinPannel(const QString& balance, const QString& point, const QString& fee);
  void HideRejoinPannel() { Set(rejoin_shown_, false); }
  void ShowSplitScreen() { Set(split_shown_, true); }
  // Hides the split panel's accept button only.
  void HideButton() { Set(answered_, true); }
  void HideSplitScreen() { Set(split_shown_, false); }

  Q_INVOKABLE void OnClickRejoinYes() { Answer(&PoolOffer::RejoinAccepted); }
  Q_INVOKABLE void OnClickRejoinNo() { Answer(&PoolOffer::RejoinRefused); }
  Q_INVOKABLE void OnClickSplitPrize() { Answer(&PoolOffer::SplitAccepted); }

 Q_SIGNALS:
  void RejoinAccepted();
  void RejoinRefused();
  void SplitAccepted();

 private:
  void ShowRejoin();
  void ShowSplit();
  void Answer(void (PoolOffer::*answer)());

  const TableSnapshot& table_;
  ScoreCard& score_card_;
  QString message_;
  QString balance_;
  QString entry_fee_;
  QVariantList shares_;
  int seconds_ = 0;
  bool rejoin_shown_ = false;
  bool split_shown_ = false;
  bool answered_ = false;
};

}  // namespace rummy
