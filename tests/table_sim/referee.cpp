#include "table_sim/referee.h"

#include "platform/net/server.h"

namespace rummy::sim {
namespace {

using test::MemoryLedger;

// Longer than any one timer of a table.
constexpr double kStuckSeconds = 60;

}  // namespace

Referee::Referee(test::World& world, QIODevice* trace)
    : world_(world), trace_(trace), tasks_(world.clock) {
  connect(&world.rooms(), &TableRoomManager::RoomOpened, this, &Referee::Watch);
  tasks_.Start(Patrol());
}

void Referee::Report(const QString& violation) {
  violations_.append(QString("at %1 s: %2").arg(world_.clock.Now()).arg(violation));
}

void Referee::Watch(TableRoomInfo& room) {
  only_points_ = only_points_ && room.gameState().gameController.IsPoints();
  last_change_[room.roomName] = world_.clock.Now();
  connect(&room.gameManager, &GameManager::StatePublished, this, [this, &room] {
    last_change_[room.roomName] = world_.clock.Now();
    if (room.gameState().currentState == TablePhase::Turns) CheckTurn(room.gameState());
  });
  connect(&room.gameManager, &GameManager::RoundSettled, this,
          [this, &room] { NoteSettlement(room.gameState()); });
}

void Referee::CheckTurn(const GameState& state) {
  if (std::ranges::count_if(state.players, &PlayerState::isMyTurn) != 1) {
    Report("not exactly one seat is on turn");
  }
  if (state.isTakeCard) return;  // A card may be on its way.

  CardList cards = state.currentDeck;
  const auto add = [&](const CardList& more) {
    cards.insert(cards.end(), more.begin(), more.end());
  };
  add(state.opencard);
  for (const PlayerState& seat : state.players) {
    const CardList hand = seat.Hand();
    if (std::ssize(hand) != kCardCount) {
      Report(QString("%1 holds %2 cards").arg(seat.Id()).arg(hand.size()));
    }
    add(hand);
  }

  const bool one_deck = state.gameController.HasTwoSeats();
  if (cards.size() != (one_deck ? 46 : 100)) Report(QString("%1 cards in play").arg(cards.size()));
  std::map<std::pair<int, int>, int> copies;
  for (const CardData& card : cards) {
    if (card.suitCard != CardSuit::Joker && ++copies[{card.Suit(), card.rankCard}] > 2 - one_deck) {
      Report("a card is doubled");
    }
  }
}

void Referee::NoteSettlement(const GameState& state) {
  ++rounds_;
  if (trace_) trace_->write(json::ToJson(state) + '\n');

  double lost = 0;
  double shares = 0;
  QString winner;
  for (const PlayerState& seat : state.players) {
    shares += seat.splitAmount;
    if (seat.currentState == SeatState::Winner) {
      winner = seat.Id();
    } else {
      lost += state.gameController.Boot() * seat.point;
      points_gains_[seat.Id()] -= MemoryLedger::ToPaise(state.gameController.Boot() * seat.point);
    }
  }
  points_gains_[winner] += MemoryLedger::Net(lost);
  if (state.hasSplitAmount) {
    split_remainders_[state.currentMatchToken] = MemoryLedger::ToPaise(state.totalPot - shares);
  }
}

engine::Routine Referee::Patrol() {
  for (;;) {
    co_await engine::Seconds(kStuckSeconds);
    for (const TableRoomInfo& room : world_.rooms().roomList()) {
      const TablePhase phase = room.gameState().currentState;
      if (phase != TablePhase::Waiting &&
          world_.clock.Now() - last_change_[room.roomName] > kStuckSeconds) {
        Report(QString("a table is stuck in phase %1").arg(static_cast<int>(phase)));
      }
    }
  }
}

void Referee::CheckAftermath() {
  if (!world_.rooms().roomList().empty()) Report("a room is left");
  if (world_.server.Get<net::Server>().ObjectCount() > 0) Report("a networked object is left");
  for (const auto& [token, left] : world_.ledger.pots) {
    if (left != 0 && left != split_remainders_[token]) {
      Report(QString("%1 paise are left in the pot of '%2'").arg(left).arg(token));
    }
  }
  for (const auto& [id, balance] : world_.ledger.wallets) {
    const auto gain = balance - MemoryLedger::ToPaise(test::World::kStartingBalance);
    if (only_points_ && gain != points_gains_[id]) {
      Report(QString("%1 gained %2 paise, not %3").arg(id).arg(gain).arg(points_gains_[id]));
    }
  }
}

}  // namespace rummy::sim
