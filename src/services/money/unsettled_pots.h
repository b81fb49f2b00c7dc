// The entries of matches that were never settled, given back to whoever paid them.
#pragma once

#include "services/money/ledger.h"

namespace rummy::services {

// A match is settled once a win has been paid out of its pot; until then each player's entries
// and rejoin fees, less what was already given back, lie in the pot. They go back in one movement
// when the table server says that it no longer holds the match, or when nothing has happened in
// the match for longer than any round can last. Each match's entries go back once, and its pot
// takes and pays nothing afterwards.
class UnsettledPots {
 public:
  // The reason of the movement, which each player's posting in it is a row of.
  static constexpr char kReason[] = "unsettled match returned";

  UnsettledPots(Context& context, Ledger& ledger) : context_(context), ledger_(ledger) {}

  // Gives how many of the matches had entries to give back. The unnamed pot, which every table
  // shares, is never returned.
  int Return(const QStringList& tokens);
  // Returns every match whose latest movement or record is older than the idle limit.
  int ReturnIdle();

 private:
  bool ReturnOne(const QString& token);

  Context& context_;
  Ledger& ledger_;
};

// Whether the match's entries went back.
bool WasReturned(Database& db, const QString& token);

}  // namespace rummy::services
