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
  const bool rejoin = table_.state.hasRejoin && (!eliminated || can_pay);
  const bool split = !table_.state.hasRejoin && table_.state.hasSplitAmount && !eliminated;
  if (!rejoin && !split) co_return;

  answered_ = false;
  while (table_.phase() == TablePhase::Result && table_.TimeLeft(timings::kOffer) >= 0) {
    seconds_ = static_cast<int>(table_.TimeLeft(timings::kOffer));
    answered_ = answered_ || table_.me().hasAccept;
    rejoin ? ShowRejoin() : ShowSplit();
    Q_EMIT Changed();
    co_await engine::Seconds(1);
  }
  Hide();
}

void PoolOffer::Hide() {
  Set(rejoin_shown_, false);
  Set(split_shown_, false);
}

void PoolOffer::ShowRejoin() {
  rejoin_shown_ = !answered_ && table_.state.IsEliminated(table_.me());
  if (!rejoin_shown_) {
    return score_card_.SetTimer(WithNumber(StaticStrings::RejoinOpponent, seconds_));
  }
  const QString money = table_.choice().IsCash() ? " Cash" : " Chips";
  message_ = WithNumber(StaticStrings::Rejoin, table_.state.rejoinPoint);
  balance_ = PlainNumber(table_.me().playerData.money) + money;
  entry_fee_ = PlainNumber(table_.choice().Boot()) + money;
}

void PoolOffer::ShowSplit() {
  split_shown_ = true;
  message_ = answered_ ? StaticStrings::RejoinSplitScreenContent2
                       : StaticStrings::RejoinSplitScreenContent1;
  std::vector<SplitPlayerAmount> shares;
  for (const PlayerState& seat : table_.state.players) {
    if (seat.splitAmount == 0) continue;
    const int drops = (table_.state.poolPoint - seat.totalPoints) / kFirstDropPoints;
    shares.push_back(
        {{table_.PortraitOf(seat).name, QString::number(seat.totalPoints), QString::number(drops),
          GetAmountAbreviation(seat.splitAmount), seat.hasAccept ? "Accept." : "Waiting.."}});
  }
  shares_ = AsModel(shares);
}

void PoolOffer::Answer(void (PoolOffer::*answer)()) {
  if (std::exchange(answered_, true)) return;
  rejoin_shown_ = false;
  Q_EMIT Changed();
  Q_EMIT(this->*answer)();
}

}  // namespace rummy
