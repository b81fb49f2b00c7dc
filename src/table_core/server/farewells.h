// How players leave a Pool or Deals match that is over for them.
#pragma once

#include "table_core/server/cashier.h"
#include "table_core/server/seating.h"

namespace rummy {

class Farewells {
 public:
  Farewells(Table& table, Seating& seating, Cashier& cashier)
      : table_(table), seating_(seating), cashier_(cashier) {}

  void Eliminate(const QString& playerId);
  // Eliminates the seats at or over the pool total, or only those of them that `also` holds for.
  // `wording` opens each one's row in the match log.
  void EliminateFromPool(const QString& wording = "Elimination from at ",
                         const std::function<bool(const PlayerState&)>& also = {});
  // Names what the seat has won, followed by `unit`.
  void Congratulate(const QString& playerId, const QString& unit);
  QString MoneyUnit() const { return table_.choice.IsCash() ? " cash" : " chips"; }

 private:
  Table& table_;
  Seating& seating_;
  Cashier& cashier_;
};

}  // namespace rummy
