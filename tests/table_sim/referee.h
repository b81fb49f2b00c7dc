// Watches every table of a world, and notes whatever breaks a rule that must always hold.
#pragma once

#include <QIODevice>

#include "support/world.h"

namespace rummy::sim {

class Referee : public QObject {
 public:
  // Each settled round is written to `trace`, if there is one.
  Referee(test::World& world, QIODevice* trace);

  // Once everyone has gone home.
  void CheckAftermath();
  void Report(const QString& violation);

  int rounds() const { return rounds_; }
  const QStringList& violations() const { return violations_; }

 private:
  void Watch(TableRoomInfo& room);
  void CheckTurn(const GameState& state);
  void NoteSettlement(const GameState& state);
  engine::Routine Patrol();

  test::World& world_;
  QIODevice* trace_;
  engine::Tasks tasks_;
  int rounds_ = 0;
  QStringList violations_;
  std::map<QString, double> last_change_;  // By room.
  // What the rules have given each player at Points tables, and who has played at no others.
  std::map<QString, test::MemoryLedger::Paise> points_gains_;
  bool only_points_ = true;
  // By match token: what a split, if it is taken, leaves in the pot.
  std::map<QString, test::MemoryLedger::Paise> split_remainders_;
};

}  // namespace rummy::sim
