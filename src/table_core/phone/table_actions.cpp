/*
 * Turns the player's moves into requests on the channel, with the hand's groups attached as JSON.
 * Picks and discards ask the gate at once, while finishing, dropping and declaring also wait for
 * the connectivity probe. The groups are read from the screen at the moment of use, so the place
 * of `OnComplete` before or after that reading decides which cards are sent.
 */
#include "table_core/phone/table_actions.h"

#include "foundation/constants/table_constants.h"
#include "foundation/log/logger_utils.h"
#include "foundation/pages/alert_popup.h"
#include "table_core/connectivity_probe.h"

namespace rummy {
namespace {

void Run(const engine::Action& action) {
  if (action) action();
}

}  // namespace

void TableActions::GetCardFromOpenDeck(const engine::Action& OnComplete) {
  if (!gate_.AdmitOpenPick()) return;
  const CardData card = mirror_.state().GetOpenCard();
  const std::optional<CardData> next = mirror_.state().GetNextOpenCard();
  // Both records are made before `OnComplete` runs, so nothing that the callback changes in the
  // hand can get into them.
  const auto [after, before] = PickRecords(card);
  Run(OnComplete);
  channel_.TakeOpenCard(card.rankCard, card.Suit(), next ? next->rankCard : -1,
                        next ? next->Suit() : -1, after, before, mirror_.myPlayerID,
                        mirror_.GetCurrentTime());
}

void TableActions::GetCardFromClosedDeck(const engine::Action& OnComplete) {
  if (!gate_.AdmitClosedPick()) return;
  const CardData card = mirror_.state().GetCloseCard();
  const auto [after, before] = PickRecords(card);
  Run(OnComplete);
  channel_.TakeCloseCard(card.rankCard, card.Suit(), after, before, mirror_.myPlayerID,
                         mirror_.GetCurrentTime());
}

void TableActions::SetAsDiscardCard(CardData discardCard, const engine::Action& OnComplete,
                                    int delay) {
  PutCard(discardCard, SlotType::OpenPile, OnComplete, delay);
}

void TableActions::SetAsFinishCardAndDeclareCards(CardData finishCard, engine::Action OnComplete) {
  // The gate is asked inside `PutCard`, after the probe has answered, so it judges the table as it
  // is when the card goes out.
  CheckInternetAndProceed([=, this] { PutCard(finishCard, SlotType::Finish, OnComplete); });
}

void TableActions::SetPlayerAsDrop(engine::Action OnComplete) {
  if (!gate_.IsDiscard()) return;
  CheckInternetAndProceed([=, this] {
    Run(OnComplete);
    // Worked out after the probe, from the drop points that the player's seat has by then.
    const double refund =
        mirror_.state().gameController.RefundAt(mirror_.myPlayerState().DropPoints());
    channel_.PlayerDrop(refund, mirror_.myPlayerID, mirror_.GetCurrentTime());
  });
}

void TableActions::VerifyAndDeclard(engine::Action OnComplete) {
  CheckInternetAndProceed([=, this] {
    Run(OnComplete);
    Declare();
  });
}

void TableActions::RejoinYes() {
  channel_.Rejoin(mirror_.myPlayerID, mirror_.GetCurrentTime());
}

void TableActions::RejoinNo() {
  mirror_.manager().Cmd_DenailRejoinServer(mirror_.myPlayerID);
  mirror_.manager().scene().Get<AlertPopuphandler>().ShowMessage(StaticStrings::Elimination);
  if (mirror_.view()) mirror_.view()->Exit();
}

void TableActions::SplitPriceAccept() {
  channel_.AcceptSplit(mirror_.myPlayerID, mirror_.GetCurrentTime());
}

void TableActions::PutCard(const CardData& card, SlotType slot, const engine::Action& OnComplete,
                           int delay) {
  if (!gate_.AdmitPut()) return;
  Run(OnComplete);
  // Read after `OnComplete`, which takes the card out of the hand; read earlier, the groups would
  // still contain the card that is being put down.
  const JudgedHand hand = Hand();
  // Only a discard carries the points of the remaining hand; a finish card carries -1 in their
  // place.
  const DeclareData record{hand.groups, card, slot == SlotType::OpenPile ? hand.points : -1};
  channel_.PutCardServer(card.rankCard, card.Suit(), static_cast<int>(slot), mirror_.myPlayerID,
                         mirror_.GetCurrentTime(), delay, json::ToJson(record));
}

void TableActions::Declare() {
  const JudgedHand hand = Hand();
  const QString& me = mirror_.myPlayerID;
  const double now = mirror_.GetCurrentTime();
  if (mirror_.state().currentState == TablePhase::Result) {
    // A loser's score is raised to the minimum: a hand of 0 points goes out with
    // `kMinLoserPoints`.
    return channel_.DeclareLoss(std::max(hand.points, kMinLoserPoints),
                                json::ToJson(DeclareData{hand.groups}), me, now);
  }
  const QByteArray record = json::ToJson(DeclareData{hand.groups, mirror_.state().FinishCard});
  // The points alone decide: 0 declares a winner, and a hand left with 2 points goes out as a
  // failed declaration.
  hand.points == 0 ? channel_.DeclareWinner(record, me, now)
                   : channel_.DeclareFailed(record, me, now);
}

// A failed probe says nothing: the player presses again.
void TableActions::CheckInternetAndProceed(engine::Action OnSuccess) {
  GameManager& manager = mirror_.manager();
  ProbeConnectivity(manager.scene(), manager.tasks().Guard([=, this](bool reachable) {
    // The screen may have gone while the probe ran, and the actions behind `OnSuccess` read the
    // hand from it.
    if (reachable && mirror_.view()) OnSuccess();
  }));
}

std::pair<QByteArray, QByteArray> TableActions::PickRecords(const CardData& card) const {
  const GroupList before = Hand().groups;
  // The order matches `data` and `data1` of the channel. For a hand of 13, the first record holds
  // 14 cards and the second 13.
  return {json::ToJson(DeclareData{WithCard(before, card)}), json::ToJson(DeclareData{before})};
}

JudgedHand TableActions::Hand() const {
  // Needs a view, since the arrangement exists only on the screen.
  return RummyRules::JudgeInPlace(mirror_.view()->Arrangement(), mirror_.state().WildRank(),
                                  LoggerUtils::Listener(mirror_.manager().scene()));
}

}  // namespace rummy
