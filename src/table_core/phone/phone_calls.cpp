/*
 * Turns the server's calls into calls on the table screen, building cards from the rank and suit
 * numbers. Picks and chips pass through `AnimatedView` and are dropped while the gate refuses
 * them, whereas a put card or a failed declaration needs only a view. A put flagged `isServer` for
 * the local player also tidies the hand and has it rebuilt later through the channel.
 */
#include "table_core/phone/phone_calls.h"

#include "foundation/log/logger_utils.h"

namespace rummy {
namespace {

constexpr double kRebuildAfterAutomaticDiscard = 2;

}  // namespace

PhoneCalls::PhoneCalls(TableMirror& mirror, const ActionGate& gate, HandRepair& repair,
                       TableChannel& channel)
    : mirror_(mirror), gate_(gate), repair_(repair), channel_(channel) {}

void PhoneCalls::TakeOpenCardClient(int rank, int suit, int rank1, int suit1,
                                    const QString& userID) {
  if (TableView* view = AnimatedView()) {
    // A next card sent as -1 and -1 becomes a blank one in `CardOf`, which the screen takes as an
    // empty pile.
    view->TakeOpenCardClient(userID, CardOf(rank, suit), CardOf(rank1, suit1));
    LoggerUtils::Log(mirror_.manager().scene(),
                     "next open card : rank :: " + QString::number(rank1) +
                         "  suit :: " + QString::number(suit1));
  }
}

void PhoneCalls::TakeCloseCardClient(int rank, int suit, const QString& userID) {
  if (TableView* view = AnimatedView()) {
    view->TakeCloseCardClient(userID, CardOf(rank, suit), /*intoHand=*/true);
  }
}

void PhoneCalls::TakeCloseCardOpponentClient(int rank, int suit, const QString& playerId) {
  if (TableView* view = AnimatedView()) {
    view->TakeCloseCardClient(playerId, CardOf(rank, suit), /*intoHand=*/false);
  }
}

void PhoneCalls::PutCardClient(int rank, int suit, int slotType, const QString& userId,
                               bool isServer) {
  LoggerUtils::Log(mirror_.manager().scene(), "Discard Card");
  if (!mirror_.view()) return;
  mirror_.view()->PutCardClient(userId, CardOf(rank, suit), static_cast<SlotType>(slotType),
                                isServer);
  // Only the phone's own hand can need tidying, and only while the gate finds it whole and at
  // rest.
  if (!isServer || userId != mirror_.myPlayerID || !AnimatedView()) return;

  // With a dealt hand of 13, a count of 14 means that the picked card is still there; at 13
  // nothing is taken out.
  if (mirror_.GetCardCountInHandCards() > mirror_.CardCount()) mirror_.view()->OnRemoveExtraCard();
  // The rebuild is scheduled whether or not a card was taken out above.
  mirror_.manager().tasks().Invoke(kRebuildAfterAutomaticDiscard,
                                   [this] { channel_.ResetCards(); });
}

void PhoneCalls::DeclareFailedClient() {
  if (mirror_.view()) mirror_.view()->DeclareFailedClient();
}

void PhoneCalls::Betamountanim(double amount, const QString& playerId) {
  if (TableView* view = AnimatedView()) view->Betamountanim(playerId, amount);
}

void PhoneCalls::PotAmountAnimeClient(double amount, const QString& playerid) {
  if (TableView* view = AnimatedView()) view->PotAmountAnimeClient(playerid, amount);
}

void PhoneCalls::RemoveExtraCards(const QString& playerId) {
  if (playerId == mirror_.myPlayerID) repair_.RemoveExtraCards();
}

TableView* PhoneCalls::AnimatedView() const {
  return gate_.CheckForAniminateCards() ? mirror_.view() : nullptr;
}

}  // namespace rummy
