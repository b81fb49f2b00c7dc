/*
 * Gives the entries of matches without a win back to the places that paid them, working from the
 * ledger's own rows. ReturnIdle picks pots that have gone quiet and hands them to Return, which
 * treats each token through ReturnOne. The movement booked under kReason doubles as the mark that
 * a match is over, which WasReturned looks up.
 */
#include "services/money/unsettled_pots.h"

#include <vector>

namespace rummy::services {
namespace {

constexpr qint64 kMillisecondsPerSecond = 1000;

}  // namespace

int UnsettledPots::Return(const QStringList& tokens) {
  int returned = 0;
  for (const QString& token : tokens) returned += ReturnOne(token) ? 1 : 0;
  return returned;
}

int UnsettledPots::ReturnIdle() {
  const qint64 cutoff =
      context_.Now() - qint64{context_.options.idle_pot_seconds} * kMillisecondsPerSecond;
  QStringList idle;
  // The pattern '?*' needs at least one character after the prefix, which leaves out the pot
  // without a token. Ledger and activity must both be older than the cutoff; where either has no
  // time, 0 counts as long ago.
  for (const Database::Row& row : context_.db.Rows(
           "SELECT pots.token FROM (SELECT DISTINCT substr(holder, 6) AS token FROM balances"
           "  WHERE holder GLOB '@pot:?*' AND paise > 0) AS pots"
           " WHERE NOT EXISTS (SELECT 1 FROM movements WHERE reference = pots.token"
           "  AND reason = 'win')"
           " AND coalesce((SELECT max(time) FROM movements WHERE reference = pots.token), 0) < ?"
           " AND coalesce((SELECT time FROM match_activity AS a WHERE a.token = pots.token), 0)"
           " < ?",
           {cutoff, cutoff})) {
    idle << row[0].toString();
  }
  return Return(idle);
}

// What each place paid in is read from the match's own movements, so entries, rejoin fees and
// the parts already given back all count, each in the purse that it came from.
bool UnsettledPots::ReturnOne(const QString& token) {
  Database& db = context_.db;
  // A single win rules out the return, as part of the pot has then been paid out as a prize.
  if (token.isEmpty() ||
      db.Exists("SELECT 1 FROM movements WHERE reference = ? AND reason IN ('win', ?)",
                {token, kReason})) {
    return false;
  }
  std::vector<Transfer> transfers;
  // Payments into the pot are negative postings: an entry of -5000 and a refund of 2000 sum to
  // -3000, so 3000 are owed. A place already repaid in full drops out.
  for (const Database::Row& row :
       db.Rows("SELECT p.holder, p.purse, -sum(p.paise) FROM movements AS m"
               " JOIN postings AS p ON p.movement = m.id"
               " WHERE m.reference = ? AND m.reason IN ('entry', 'refund') AND p.holder != ?"
               " GROUP BY p.holder, p.purse HAVING sum(p.paise) < 0",
               {token, "@pot:" + token})) {
    const Place owner{row[0].toString(), static_cast<Purse>(row[1].toInt())};
    transfers.push_back({Place::Pot(token, CurrencyOf(owner.purse)), owner, row[2].toLongLong()});
  }
  // Nothing is booked here, so the match isn't marked as over.
  if (transfers.empty()) return false;
  ledger_.Move(kReason, token, transfers);
  // The postings already named the purses, so the note of staked winnings has served its purpose.
  db.Run("DELETE FROM staked_winnings WHERE token = ?", {token});
  return true;
}

bool WasReturned(Database& db, const QString& token) {
  return db.Exists("SELECT 1 FROM movements WHERE reference = ? AND reason = ?",
                   {token, UnsettledPots::kReason});
}

}  // namespace rummy::services
