/*
 * Moves stakes between purses and match pots, with the house standing in for computer players.
 * TakeEntry notes how much of a cash entry came out of winnings, and Refund draws on that note to
 * send money back to the purse it left. Refund and PayWin pass GatherPot's transfer ahead of their
 * own, so entries collected before the match had a token reach its pot in the same movement. These
 * three begin with RequireOpen, because a returned match must not be paid from again.
 */
#include "services/money/table_money.h"

#include <algorithm>

#include "services/money/unsettled_pots.h"
#include "services/refusal.h"

namespace rummy::services {
namespace {

constexpr Paise kWinnersPercentage = 100 - TableMoney::kCommissionPercentage;
constexpr int kExperiencePerGame = 10;
constexpr int kExperiencePerWin = 50;

bool IsBot(const QString& player) {
  return player.startsWith(TableMoney::kBotPrefix);
}

// Only such a stake is split between two purses, so only it needs a note of staked winnings.
bool IsPlayersCash(const Stake& stake) {
  return stake.currency == Currency::Cash && !IsBot(stake.player);
}

Place PotOf(const Stake& stake) {
  return Place::Pot(stake.match_token, stake.currency);
}

}  // namespace

void TableMoney::TakeEntry(const Stake& stake, Paise amount) {
  RequireOpen(stake);
  if (data_.IsBanned(stake.player)) throw Refusal{"The player is banned"};
  const Place deposits = PurseOf(stake, Purse::Deposits);
  Paise from_winnings = 0;
  if (IsPlayersCash(stake)) {
    // An entry of 5000 with 3000 in deposits takes 2000 from winnings; with 8000 in deposits the
    // difference is negative and becomes 0.
    from_winnings = std::max<Paise>(0, amount - ledger_.Balance(deposits));
    // A rejoin is another entry into the same match. An unnamed pot cannot tell one match from the
    // next, so there only the latest entry counts.
    if (stake.match_token.isEmpty()) {
      db_.Run("REPLACE INTO staked_winnings VALUES (?, ?, ?)",
              {stake.player, stake.match_token, from_winnings});
    } else {
      db_.Run(
          "INSERT INTO staked_winnings VALUES (?, ?, ?)"
          " ON CONFLICT DO UPDATE SET paise = paise + excluded.paise",
          {stake.player, stake.match_token, from_winnings});
    }
  }
  // Winnings aren't checked above: if they can't cover their part, Move refuses the entry.
  ledger_.Move("entry", stake.match_token,
               {{deposits, PotOf(stake), amount - from_winnings},
                {Place::Wallet(stake.player, Purse::Winnings), PotOf(stake), from_winnings}});
}

void TableMoney::Refund(const Stake& stake, Paise amount) {
  RequireOpen(stake);
  const Paise to_winnings = IsPlayersCash(stake) ? ReleaseStakedWinnings(stake, amount) : 0;
  // GatherPot comes first because Move tests the pot transfer by transfer. Of a refund of 5000
  // with 2000 staked from winnings, 2000 return there and 3000 to deposits.
  ledger_.Move("refund", stake.match_token,
               {GatherPot(stake, amount),
                {PotOf(stake), Place::Wallet(stake.player, Purse::Winnings), to_winnings},
                {PotOf(stake), PurseOf(stake, Purse::Deposits), amount - to_winnings}});
}

void TableMoney::PayWin(const Stake& stake, Paise gross) {
  RequireOpen(stake);
  // Adding 50 rounds half a paisa up: a gross of 1025 gives 1005. The house gets the remaining 20
  // by subtraction, so the two parts always add up to the gross.
  const Paise net = (gross * kWinnersPercentage + 50) / 100;
  ledger_.Move("win", stake.match_token,
               {GatherPot(stake, gross),
                {PotOf(stake), PurseOf(stake, Purse::Winnings), net},
                {PotOf(stake), Place::House(stake.currency), gross - net}});
  if (!IsPlayersCash(stake)) return;
  // The total is kept in paise and cut to rupees only for display, so two wins of 150 paise show
  // as 3, not 2.
  const Paise won_so_far = data_.AddToStatistic(stake.player, "PaiseWon", net);
  for (const Store store : {Store::User, Store::ReadOnly}) {
    data_.Set(stake.player, store, "NetWinning", QString::number(won_so_far / kRupee));
  }
}

void TableMoney::CountGame(const QString& player, bool won) {
  if (IsBot(player)) return;
  accounts_.GetPlayer(player);
  const auto count = [&](const char* name, int games) {
    data_.Set(player, Store::User, name, QString::number(data_.AddToStatistic(player, name, games)),
              Visibility::Public);
  };
  count("GamesPlayed", 1);
  // Adding 0 still writes the value, so GamesWon exists even for a player who has only lost.
  count("GamesWon", won ? 1 : 0);
  data_.AddToStatistic(player, "PlayerXP", won ? kExperiencePerWin : kExperiencePerGame);
}

// Entries without a token always pass, as UnsettledPots never returns the empty one.
void TableMoney::RequireOpen(const Stake& stake) {
  if (WasReturned(db_, stake.match_token)) {
    throw Refusal{"The match is over: its entries were given back"};
  }
}

// Hides the free PurseOf(Currency) inside this class. The cash purse asked for matters only for a
// player's cash; chips have a single purse.
Place TableMoney::PurseOf(const Stake& stake, Purse cash_purse) {
  if (IsBot(stake.player)) return Place::House(stake.currency);
  return Place::Wallet(accounts_.Get(stake.player).id,
                       stake.currency == Currency::Cash ? cash_purse : Purse::Chips);
}

// A table may get its match token only after it has collected the entries, which then lie in the
// pot without a token. A pot that is still short refuses the payment in the ledger.
Transfer TableMoney::GatherPot(const Stake& stake, Paise needed) {
  const Place unnamed = Place::Pot("", stake.currency);
  // Only works out the transfer; the caller books it. If 900 are needed, the pot holds 200 and the
  // unnamed one 500, then 700 are missing and 500 are taken. Without a token both pots are the
  // same, so nothing is moved.
  const Paise missing = stake.match_token.isEmpty() ? 0 : needed - ledger_.Balance(PotOf(stake));
  const Paise taken = missing > 0 ? std::clamp<Paise>(ledger_.Balance(unnamed), 0, missing) : 0;
  return {unnamed, PotOf(stake), taken};
}

// Entries taken before the match had its token are staked under the empty one.
Paise TableMoney::ReleaseStakedWinnings(const Stake& stake, Paise at_most) {
  // Descending order puts the match's own row before the one with the empty token, and only the
  // first is used.
  const auto staked = db_.First(
      "SELECT token, paise FROM staked_winnings WHERE player = ? AND token IN (?, '')"
      " ORDER BY token DESC",
      {stake.player, stake.match_token});
  if (!staked) return 0;
  // Lowering the note keeps later refunds from releasing the same winnings: with 2000 staked, two
  // refunds of 1500 release 1500 and then 500.
  const Paise released = std::min(at_most, staked->at(1).toLongLong());
  db_.Run("UPDATE staked_winnings SET paise = paise - ? WHERE player = ? AND token = ?",
          {released, stake.player, staked->at(0)});
  return released;
}

}  // namespace rummy::services
