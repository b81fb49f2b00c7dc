// Wallets and pots in whole paise, for tables that play without the services.
#pragma once

#include <map>

#include "platform/engine/tasks.h"
#include "table_core/server/table_ledger.h"

namespace rummy::test {

// Operations take effect in their order, a moment later, or when an outage is over.
class MemoryLedger final : public TableLedger {
 public:
  using Paise = qint64;

  explicit MemoryLedger(engine::Scheduler& scheduler) : tasks_(scheduler) {}

  static Paise ToPaise(double amount) { return std::llround(amount * 100); }
  // What a player gets of a gross win.
  static Paise Net(double gross) { return std::llround(ToPaise(gross) * 0.98); }

  void GoAway(double seconds) { back_at_ = std::max(back_at_, tasks_.scheduler().Now() + seconds); }
  bool IsAway() const { return tasks_.scheduler().Now() < back_at_; }

  // Whoever has no wallet is the house, which never runs short.
  std::map<QString, Paise> wallets;
  std::map<QString, Paise> pots;  // By match token.

  void SubtractFromCoinsOpponent(double amount, const LedgerAccount& from,
                                 DebitAnswer answer) override {
    Later([=, this] {
      const bool covered =
          !wallets.contains(from.playerID) || wallets[from.playerID] >= ToPaise(amount);
      if (covered) Move(from, ToPaise(amount), -ToPaise(amount));
      answer(covered);
    });
  }
  void AddToCoinsOpponent(double amount, const LedgerAccount& to) override {
    Later([=, this] { Move(to, -ToPaise(amount), ToPaise(amount)); });
  }
  void AddWinningAmountOpponent(double amount, double, const LedgerAccount& to) override {
    Later([=, this] { Move(to, -ToPaise(amount), Net(amount)); });
  }
  void CreateMatch(const RummyGameData&, bool, MatchAnswer answer) override {
    Later([=, this] { answer(CreatedMatch{QString("match-%1").arg(++matches_), true}); });
  }
  void UpdateMatchDetailsStatics(double, double, const LedgerAccount&) override {}
  void AddMatchPlayers(const QString&, const QStringList&) override {}
  void SetMatchLogs(const QString&, const QString&, const MatchLog&, int) override {}

 private:
  void Later(engine::Action operation) {
    constexpr double kRoundTripSeconds = 0.02;
    waiting_.push_back(std::move(operation));
    tasks_.Invoke(std::max(0.0, back_at_ - tasks_.scheduler().Now()) + kRoundTripSeconds, [this] {
      const engine::Action oldest = std::move(waiting_.front());
      waiting_.pop_front();
      oldest();
    });
  }

  void Move(const LedgerAccount& account, Paise to_pot, Paise to_wallet) {
    pots[account.matchToken] += to_pot;
    if (wallets.contains(account.playerID)) wallets[account.playerID] += to_wallet;
  }

  engine::Tasks tasks_;
  std::deque<engine::Action> waiting_;
  double back_at_ = 0;
  int matches_ = 0;
};

}  // namespace rummy::test
