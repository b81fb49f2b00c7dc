// What an operator can set about the services.
#pragma once

#include <QString>

namespace rummy::services {

// After `failures` within the window, the next try waits for the pause; each failure after it
// doubles the pause, up to a day.
struct FailureLimit {
  int failures = 5;
  qint64 window_ms = 15 * 60 * 1000;
  qint64 pause_ms = 60 * 1000;
};

// The shortest wait before the entries of an idle match go back. A live round can be quieter than
// a whole round without a single move: a countdown of 12 s, 15 s of toss and deal, 7 s of shuffle,
// six turns that each run out after 43 s, 32 s and 33 s for the declarations, 5 s of score card
// and 19 s for the offer to rejoin, 381 s in all. Ten minutes leaves room for slow links.
inline constexpr int kShortestIdlePotSeconds = 600;

struct Options {
  // Holds the database, the outbox and the table server's credential. Empty keeps all in memory.
  QString data_dir;
  // The address at which phones reach the services, without a closing slash.
  QString public_url = "http://127.0.0.1:8470";
  // The custom id of the account that every phone uses before its player signs in. Not a secret.
  QString shared_custom_id = "BRENVALESIGNUPKEY";
  int starting_chips = 10000;
  // What the old registration form must send to open an account. Not a secret: the form has it.
  QString registration_code = "806391";
  // A match whose pot has been paid nothing, and that has had no movement or record for this long,
  // is taken to be lost with its table server, and its entries go back. Longer than any round.
  int idle_pot_seconds = 3600;
  // Whether computer players play at full strength; the same for every player and match.
  bool make_win = false;
  // Wrong passwords for one account, and from one address, which may be many people's.
  FailureLimit account_sign_in_limit;
  FailureLimit address_sign_in_limit{.failures = 20};
  // One-time codes and mails that one address may have sent, in ten minutes and in a day.
  int codes_per_address = 10;
  int codes_per_address_daily = 40;
  // Mobile numbers that one address may ask about, in ten minutes and in a day: the answer says
  // whether the number has an account.
  int number_checks_per_address = 20;
  int number_checks_per_address_daily = 100;
  // Accounts that may be made from one address, in ten minutes and in a day: enough for a
  // household's phones, not for a farm of free chips.
  int accounts_per_address = 10;
  int accounts_per_address_daily = 40;
  // Photos of identity cards that one player may send in a day.
  int photos_per_day = 12;
  // Bytes of photos that all the players of one address may send in a day.
  qint64 photo_bytes_per_address_daily = 64LL << 20;
  // Free disk below which no photo is taken, so that the ledger can always write.
  qint64 disk_reserve_bytes = 512LL << 20;
  // The largest body of a request, but on the routes that take photos.
  qsizetype largest_body = 64 * 1024;
  // Hashes passwords on this many threads besides the loop; 0 hashes on the loop itself.
  int password_threads = 0;
  // Hashes passwords at Argon2's lowest cost. For tests and simulations only.
  bool cheap_password_hashes = false;
};

}  // namespace rummy::services
