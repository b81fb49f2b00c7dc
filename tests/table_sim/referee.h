// Watches every table of a world, and notes whatever breaks a rule that must always hold.
#pragma once

#include <QIODevice>
#include <deque>
#include <set>

#include "support/world.h"

namespace rummy::sim {

using Paise = qint64;

class Referee : public QObject {
 public:
  // Each settled round is written to `trace`, if there is one.
  Referee(test::World& world, QIODevice* trace);

  // Before the player sits down anywhere: what they hold then is where their gains start.
  void NotePlayer(const QString& id);
  // Checks that each state the phone decodes is one that the server published.
  void WatchPhone(test::Phone& phone);
  // Until then a computer player may miss its turn: its discard waits for the services' probe.
  void NoteOutage(double until) { outages_.emplace_back(world_.clock.Now(), until); }
  // Once everyone has gone home.
  void CheckAftermath();
  void Report(const QString& violation);

  int rounds() const { return rounds_; }
  // Rounds that a computer player won by a valid show.
  int bot_shows() const { return bot_shows_; }
  // When a table was last seen beyond waiting for its players.
  double last_play() const { return last_play_; }
  const QStringList& violations() const { return violations_; }

 private:
  void Watch(TableRoomInfo& room);
  void CheckTurn(const GameState& state);
  // No hand on the server holds an empty slot as a card.
  void CheckHands(const GameState& state);
  void CheckBotTurn(const TableRoomInfo& room);
  void NoteSettlement(const GameState& state);
  void CheckPhone(const GameManager& mirror, const QString& id);
  void CheckMoney();
  engine::Routine Patrol();

  test::World& world_;
  QIODevice* trace_;
  engine::Tasks tasks_;
  int rounds_ = 0;
  int bot_shows_ = 0;
  std::vector<std::pair<double, double>> outages_;
  // By room: whose turn it is, and when it began.
  std::map<QString, std::pair<QString, double>> turns_;
  double last_play_ = 0;
  QStringList violations_;
  std::map<QString, double> last_change_;  // By room.
  std::optional<RummyGameData> table_;     // The first table's, which every room of a match shares.
  // Cash and chips, by player.
  std::map<QString, std::pair<Paise, Paise>> starting_balances_;
  // What the rules have given each player at Points tables.
  std::map<QString, Paise> points_gains_;
  // The gross prizes that the settled rounds have given, and to whom.
  std::multiset<std::pair<QString, Paise>> prizes_;
  // The latest states that each table has published, by its network id.
  std::map<net::NetId, std::deque<GameState>> published_;
  // By match token: what a split, if it is taken, leaves in the pot.
  std::map<QString, Paise> split_remainders_;
};

}  // namespace rummy::sim
