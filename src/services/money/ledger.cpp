/*
 * Books each movement as one row in movements, two opposite postings for each transfer that isn't
 * zero, and a running sum per holder and purse in balances. Move tests the paying place against
 * its running sum, then has Post write both sides, all before a single Commit. Post changes
 * postings and balances together, and Audit depends on that when it compares the two. Balance and
 * Pots read the running sums alone.
 */
#include "services/money/ledger.h"

#include "services/refusal.h"

namespace rummy::services {
namespace {

// The shares of a split prize are rounded one by one, so together they may exceed the pot by this.
constexpr Paise kRoundingSlack = 2;
// Five characters long, so the queries that cut the token out of a holder start at position 6. The
// leading '@' keeps a pot from passing for a wallet.
constexpr char kPotPrefix[] = "@pot:";

bool IsPot(const Place& place) {
  return place.holder.startsWith(kPotPrefix);
}

}  // namespace

Place Place::Pot(const QString& match_token, Currency currency) {
  return {kPotPrefix + match_token, PurseOf(currency)};
}

Place Place::House(Currency currency) {
  return {"@house", PurseOf(currency)};
}

Place Place::Outside() {
  return {"@outside", Purse::Cash};
}

void Ledger::Move(const QString& reason, const QString& reference,
                  std::initializer_list<Transfer> transfers) {
  Move(reason, reference, std::vector<Transfer>(transfers));
}

void Ledger::Move(const QString& reason, const QString& reference,
                  const std::vector<Transfer>& transfers) {
  Transaction transaction(context_.db);
  const qint64 movement =
      context_.db
          .Value("INSERT INTO movements (time, reason, reference) VALUES (?, ?, ?) RETURNING id",
                 {context_.Now(), reason, reference})
          .toLongLong();
  // Order matters: each transfer is tested after the earlier ones are posted, so a pot can be
  // filled and paid out in one movement.
  for (const Transfer& transfer : transfers) {
    // Callers may pass a part that comes to nothing, such as a bonus of 0. It leaves no postings,
    // though the movement row stays.
    if (transfer.paise == 0) continue;
    // The house and the outside pass both tests unchecked and may go below zero, as the outside
    // does with each deposit.
    if (transfer.from.IsWallet() && Balance(transfer.from) < transfer.paise) {
      throw Refusal{"Low balance"};
    }
    // Whatever a table server asks, a pot pays out no more than was staked in it.
    if (IsPot(transfer.from) && Balance(transfer.from) - transfer.paise < -kRoundingSlack) {
      // A pot of 100 paise may give 102, which leaves -2, but not 103. In the message, std::size
      // counts the closing null, so 6 - 1 skips just the prefix.
      qWarning("Refused to take %s from the pot of match \"%s\", which holds %s (%s)",
               qPrintable(RupeesText(transfer.paise)),
               qPrintable(transfer.from.holder.mid(std::size(kPotPrefix) - 1)),
               qPrintable(RupeesText(Balance(transfer.from))), qPrintable(reason));
      throw Refusal{"The pot does not hold that much"};
    }
    Post(movement, transfer.from, -transfer.paise);
    Post(movement, transfer.to, transfer.paise);
  }
  transaction.Commit();
}

void Ledger::Post(qint64 movement, const Place& place, Paise paise) {
  const int purse = static_cast<int>(place.purse);
  context_.db.Run("INSERT INTO postings VALUES (?, ?, ?, ?)",
                  {movement, place.holder, purse, paise});
  // The first posting to a place creates its row and later ones add to it: 500 posted with -200
  // becomes 300.
  context_.db.Run(
      "INSERT INTO balances VALUES (?, ?, ?)"
      " ON CONFLICT DO UPDATE SET paise = paise + excluded.paise",
      {place.holder, purse, paise});
}

Paise Ledger::Balance(const Place& place) {
  return context_.db
      .Value("SELECT paise FROM balances WHERE holder = ? AND purse = ?",
             {place.holder, static_cast<int>(place.purse)})
      .toLongLong();
}

// Entries taken without a match token appear under the empty key, and a pot left slightly negative
// by rounding is listed too.
std::map<QString, Paise> Ledger::Pots(Currency currency) {
  std::map<QString, Paise> pots;
  for (const Database::Row& row :
       context_.db.Rows("SELECT substr(holder, 6), paise FROM balances"
                        " WHERE holder GLOB '@pot:*' AND purse = ? AND paise != 0",
                        {static_cast<int>(PurseOf(currency))})) {
    pots[row[0].toString()] = row[1].toLongLong();
  }
  return pots;
}

QStringList Ledger::Audit() {
  Database& db = context_.db;
  QStringList faults;
  // The test purse = ? splits a movement into chips and all cash purses, so 500 from Winnings to
  // Cash sums to 0 although the purses differ.
  for (const Database::Row& row :
       db.Rows("SELECT DISTINCT movement FROM postings GROUP BY movement, purse = ?"
               " HAVING sum(paise) != 0",
               {static_cast<int>(Purse::Chips)})) {
    faults << QString("movement %1 does not balance").arg(row[0].toLongLong());
  }
  // Each side fills the other's column with 0, so a place found in only one table is still
  // compared. A plain UNION would merge equal postings and falsify the sum.
  for (const Database::Row& row :
       db.Rows("SELECT holder, sum(held), sum(posted) FROM"
               " (SELECT holder, purse, paise AS held, 0 AS posted FROM balances"
               "  UNION ALL SELECT holder, purse, 0, paise FROM postings)"
               " GROUP BY holder, purse HAVING sum(held) != sum(posted)")) {
    faults << QString("%1 holds %2, but the ledger gives %3")
                  .arg(row[0].toString(), RupeesText(row[1].toLongLong()),
                       RupeesText(row[2].toLongLong()));
  }
  for (const Database::Row& row :
       db.Rows("SELECT holder, paise FROM balances WHERE (paise < 0 AND holder NOT GLOB '@*')"
               " OR (paise < ? AND holder GLOB '@pot:*')",
               {-kRoundingSlack})) {
    faults << QString("%1 is overdrawn by %2")
                  .arg(row[0].toString(), RupeesText(-row[1].toLongLong()));
  }
  return faults;
}

}  // namespace rummy::services
