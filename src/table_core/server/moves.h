// What a seat does with its turn: a pick and then a discard or finish card, or a drop; and what is
// done for it when its time runs out. Each move says whether it was accepted, and none publishes.
#pragma once

#include "table_core/server/cashier.h"
#include "table_core/server/turns.h"
#include "table_core/state/payloads.h"

namespace rummy {

inline constexpr double kAutomaticDrop = -1;

class Moves {
 public:
  Moves(Table& table, Turns& turns, Cashier& cashier);

  // `after` and `before` are the hand's groups with and without the picked card.
  bool GetCardFromOpenCardMaster(const QString& playerId, const GroupList& after,
                                 const GroupList& before);
  bool GetCardFromCloseCardMaster(const QString& playerId, const GroupList& after,
                                  const GroupList& before);
  // `data` is the arrangement record of the cards that stay.
  bool UpdateSetCardAsDiscardMaster(const QString& playerId, const CardData& face,
                                    const QByteArray& data);
  bool UpdateFinishCardMaster(const QString& playerId, const CardData& face,
                              const QByteArray& data);
  // `amount` is what the phone showed, and plays no part in the price; `kAutomaticDrop` is the
  // turn timer's drop of a seat out of lives, which may come after its pick.
  bool UpdateSetPlayerAsDropUpdate(const QString& playerId, double amount);

  // Takes the card out of the hand of a seat that has picked, and arranges and scores the rest.
  // Gives nothing, and changes nothing, when the seat may not put that card down now.
  std::optional<CardData> PutDown(const QString& playerId, const CardData& face,
                                  const GroupList& groups);

 private:
  PlayerState* SeatToPick(const QString& playerId) const;
  void NotePick(const PlayerState& seat, MatchLogType kind, const CardData& card);
  void TakeIntoHand(PlayerState& seat, const CardData& card, const GroupList& after,
                    const GroupList& before);
  void Drop(PlayerState& seat);

  void TimeOut();
  engine::Routine PlayAutomatically();
  // Picks the closed deck's top card for a seat that ran out of time; the hand stays as it was.
  void GetCardFromClosedDeck(const QString& playerId);
  // Puts the card picked in this turn back on the open pile for a seat that ran out of time, and
  // passes the turn.
  void SetAsDiscardCard(const QString& playerID, int delay);
  void ThrowTakenCard(PlayerState& seat);

  Table& table_;
  GameState& state_;
  Turns& turns_;
  Cashier& cashier_;
  engine::TaskHandle automatic_play_;
};

}  // namespace rummy
