/*
 * Keeps each player's texts in `player_data`, by player, store and key, and numeric counters apart
 * in `statistics`. The services write through `Set`, while what the phone sends goes through
 * `SetFromPhone`, which admits listed keys only. Reads start from `Stored` and then lay over it
 * what has its source elsewhere: balances from the ledger, the maintenance flag from the title
 * data, and the services' own game counts in place of the phone's.
 */
#include "services/players/player_data.h"

#include "services/refusal.h"
#include "services/store/secrets.h"

namespace rummy::services {
namespace {

constexpr int kLongestValue = 4000;

bool PhoneMayPublish(const QString& key) {
  // "BlockStatus" is in neither this list nor the private one, and must stay out of both: it holds
  // the ban, which a phone could otherwise lift from its own player.
  static const QStringList keys = {"AvatarIndex",    "DateOfBirth", "ReferralCode", "FullName",
                                   "InitialDeposit", "GamesPlayed", "GamesWon"};
  return keys.contains(key);
}

// The keys of another player's user data that anyone may read; the phone publishes more, which
// stay its own player's.
bool EveryoneMayRead(const QString& key) {
  // Being published is not enough to be read by others: "FullName", "DateOfBirth" and
  // "InitialDeposit" may be stored as public, yet `PublicUserData` drops them because they are not
  // here.
  static const QStringList keys = {"AvatarIndex", "ReferralCode", "GamesPlayed", "GamesWon"};
  return keys.contains(key);
}

bool PhoneMayKeepPrivately(const QString& key) {
  static const QStringList keys = {"DailyRewards", "SpinWheelLastClaimedKey", "DepositPlayerToken",
                                   "LatestPaymentStatus", "DeviceID"};
  return keys.contains(key);
}

}  // namespace

// A key that was never set reads as an empty text, just like one set to empty.
QString PlayerData::Get(const QString& player, Store store, const QString& key) {
  return db_
      .Value("SELECT value FROM player_data WHERE player = ? AND store = ? AND key = ?",
             {player, static_cast<int>(store), key})
      .toString();
}

void PlayerData::Set(const QString& player, Store store, const QString& key, const QString& value,
                     Visibility visibility) {
  // The whole row is replaced, its visibility included, so a later `Set` without a visibility
  // turns a public key private.
  db_.Run("REPLACE INTO player_data VALUES (?, ?, ?, ?, ?)",
          {player, static_cast<int>(store), key, value, visibility == Visibility::Public});
}

void PlayerData::SetFromPhone(const QString& player, const QString& key, const QString& value,
                              Visibility visibility) {
  const bool always_private = PhoneMayKeepPrivately(key);
  if (!always_private && !PhoneMayPublish(key)) {
    throw Refusal{"A player may not write this key", ErrorCode::Forbidden};
  }
  // Measured before any hashing, on the text as the phone sent it.
  if (value.size() > kLongestValue) throw Refusal{"The value is too long"};
  // The payment token is only ever compared, so its hash will do.
  const bool hashed = key == "DepositPlayerToken" && !value.isEmpty();
  // An empty token stays empty, so that a cleared token can still be told from a set one. For the
  // private keys the visibility that the phone asks for is ignored.
  Set(player, Store::User, key, hashed ? HashSecret(value) : value,
      always_private ? Visibility::Private : visibility);
}

Texts PlayerData::UserData(const QString& player) {
  Texts data = Stored(player, Store::User, false);
  // Assigned last, so it wins over a stored row with the same key.
  data[TitleData::kMaintenance] = title_.Get(TitleData::kMaintenance);
  return data;
}

// The phone may write its own counts of games, so what others read of them are the services' own.
Texts PlayerData::PublicUserData(const QString& player) {
  Texts data = Stored(player, Store::User, true);
  // The phone's own "GamesPlayed" and "GamesWon" go here, and the loop below puts the counters
  // from `statistics` in their place. A stored "GamesWon" of 90 with a counter of 12 reads as 12;
  // without a counter the key is absent.
  std::erase_if(data, [](const auto& entry) {
    return !EveryoneMayRead(entry.first) || IsPublicStatistic(entry.first);
  });
  // "PlayerXP" is a public statistic but not a readable key, so it does not appear here.
  for (const auto& [name, value] : PublicStatistics(player)) {
    if (EveryoneMayRead(name)) data[name] = QString::number(value);
  }
  return data;
}

Texts PlayerData::ReadOnlyData(const QString& player) {
  Texts data = Balances(player);
  // `merge` keeps entries that are already there, so the ledger's balances win over stored records
  // of the same name.
  data.merge(Stored(player, Store::ReadOnly, false));
  return data;
}

Texts PlayerData::Balances(const QString& player) {
  const auto balance = [&](Purse purse) {
    return RupeesText(ledger_.Balance(Place::Wallet(player, purse)));
  };
  // Bonuses are paid into the deposits, where they can be played, so this purse stays empty.
  return {{"GoldBonusVal", "0"},
          {"GoldDepositVal", balance(Purse::Deposits)},
          {"GoldWinningVal", balance(Purse::Winnings)},
          {"SilverVal", balance(Purse::Chips)}};
}

bool PlayerData::IsBanned(const QString& player) {
  const QString status = Get(player, Store::User, "BlockStatus");
  // Whatever is neither empty nor "0" counts as a ban; a player without the row is not banned.
  return !status.isEmpty() && status != "0";
}

void PlayerData::SetBanned(const QString& player, bool banned) {
  Set(player, Store::User, "BlockStatus", banned ? "1" : "0");
}

qint64 PlayerData::AddToStatistic(const QString& player, const QString& name, qint64 amount) {
  // The first call stores `amount` itself and later ones add to it, in one statement: a value of 5
  // with an amount of 3 becomes, and returns, 8.
  return db_
      .Value(
          "INSERT INTO statistics VALUES (?, ?, ?)"
          " ON CONFLICT DO UPDATE SET value = value + excluded.value RETURNING value",
          {player, name, amount})
      .toLongLong();
}

qint64 PlayerData::Statistic(const QString& player, const QString& name) {
  return db_.Value("SELECT value FROM statistics WHERE player = ? AND name = ?", {player, name})
      .toLongLong();
}

std::map<QString, qint64> PlayerData::Statistics(const QString& player) {
  std::map<QString, qint64> statistics;
  for (const auto& row :
       db_.Rows("SELECT name, value FROM statistics WHERE player = ?", {player})) {
    statistics[row[0].toString()] = row[1].toLongLong();
  }
  return statistics;
}

std::map<QString, qint64> PlayerData::PublicStatistics(const QString& player) {
  std::map<QString, qint64> statistics = Statistics(player);
  // Uses the same test by which `PublicUserData` drops the phone's counts, so the names removed
  // there are the ones that can be refilled from here.
  std::erase_if(statistics, [](const auto& entry) { return !IsPublicStatistic(entry.first); });
  return statistics;
}

bool PlayerData::IsPublicStatistic(const QString& name) {
  static const QStringList names = {"GamesPlayed", "GamesWon", "PlayerXP"};
  return names.contains(name);
}

Texts PlayerData::Stored(const QString& player, Store store, bool only_public) {
  Texts data;
  // `only_public` is compared as 0 or 1: with 0 both private and public rows pass, with 1 the
  // public ones alone.
  for (const auto& row :
       db_.Rows("SELECT key, value FROM player_data WHERE player = ? AND store = ? AND public >= ?",
                {player, static_cast<int>(store), only_public})) {
    data[row[0].toString()] = row[1].toString();
  }
  return data;
}

}  // namespace rummy::services
