/*
 * Runs the offer that may follow a round, to rejoin or to split the prize, as a countdown
 * refreshed once a second. Run picks the kind of offer once, then refills the panel from the table
 * snapshot on each pass until the time or the result phase is over. The player's taps go through
 * Answer, which marks the offer answered and emits the matching signal. answered_ is shared by
 * both sides, so the next pass keeps the reply in view.
 */
#include "table_client/result/pool_offer.h"

#include "foundation/constants/table_constants.h"
#include "foundation/utils/formatting.h"
#include "table_core/state/timings.h"

namespace rummy {
namespace {

constexpr int kFirstDropPoints = 20;

}  // namespace

engine::Routine PoolOffer::Run() {
  const bool eliminated = table_.state.IsEliminated(table_.me());
  const bool can_pay = table_.me().playerData.money >= table_.choice().Boot();
  // A player who is still in gets the rejoin countdown too, on the score card instead of the
  // panel. An eliminated one must be able to pay the boot.
  const bool rejoin = table_.state.hasRejoin && (!eliminated || can_pay);
  const bool split = !table_.state.hasRejoin && table_.state.hasSplitAmount && !eliminated;
  if (!rejoin && !split) co_return;

  answered_ = false;
  while (table_.phase() == TablePhase::Result && table_.TimeLeft(timings::kOffer) >= 0) {
    seconds_ = static_cast<int>(table_.TimeLeft(timings::kOffer));
    // Once true it stays true for this offer, so a tap counts at once, even before the snapshot
    // shows the player's acceptance.
    answered_ = answered_ || table_.me().hasAccept;
    rejoin ? ShowRejoin() : ShowSplit();
    // The fields above are assigned directly, not through Set, so their bindings learn of the new
    // values here.
    Q_EMIT Changed();
    co_await engine::Seconds(1);
  }
  Hide();
}

void SplitPlayerAmount::SetPlayerDetails(const QString& playerid, const QString& Playername,
                                         int Playerscore, int Dropremaining, double Splitamount,
                                         const QString& Status) {
  playerID = playerid;
  cells = {Playername, QString::number(Playerscore), QString::number(Dropremaining),
           GetAmountAbreviation(Splitamount), Status};
}

void SplitPlayerAmount::SetStatus(const QString& Status) {
  // Makes sure there is a fifth cell to write, even on a row that has not been filled yet.
  cells.resize(5);
  cells.back() = Status;
}

void PoolOffer::Hide() {
  HideRejoinPannel();
  HideSplitScreen();
}

void PoolOffer::ShowRejoinPannel(const QString& balance, const QString& point, const QString& fee) {
  balance_ = balance;
  message_ = point;
  entry_fee_ = fee;
  Set(rejoin_shown_, true);
}

void PoolOffer::ShowRejoin() {
  // Whoever has answered, or was never out, just watches the time left for the others.
  if (answered_ || !table_.state.IsEliminated(table_.me())) {
    HideRejoinPannel();
    return score_card_.SetTimer(WithNumber(StaticStrings::RejoinOpponent, seconds_));
  }
  const QString money = table_.choice().IsCash() ? " Cash" : " Chips";
  ShowRejoinPannel(PlainNumber(table_.me().playerData.money) + money,
                   WithNumber(StaticStrings::Rejoin, table_.state.rejoinPoint),
                   PlainNumber(table_.choice().Boot()) + money);
}

void PoolOffer::ShowSplit() {
  ShowSplitScreen();
  message_ = answered_ ? StaticStrings::RejoinSplitScreenContent2
                       : StaticStrings::RejoinSplitScreenContent1;
  std::vector<SplitPlayerAmount> shares;
  for (const PlayerState& seat : table_.state.players) {
    // A seat without a share takes no part in the split and gets no row.
    if (seat.splitAmount == 0) continue;
    // The division drops the remainder: with a pool of 201 and a total of 150, 51 / 20 gives 2.
    const int drops = (table_.state.poolPoint - seat.totalPoints) / kFirstDropPoints;
    SplitPlayerAmount& row = shares.emplace_back();
    row.SetPlayerDetails(seat.Id(), table_.PortraitOf(seat).name, seat.totalPoints, drops,
                         seat.splitAmount, "Waiting..");
    if (seat.hasAccept) row.SetStatus("Accept.");
  }
  shares_ = AsModel(shares);
}

void PoolOffer::Answer(void (PoolOffer::*answer)()) {
  if (answered_) return;
  // Marks the offer answered before the signal goes out, so a second tap returns above and one
  // offer sends one answer.
  HideButton();
  HideRejoinPannel();
  Q_EMIT(this->*answer)();
}

}  // namespace rummy
