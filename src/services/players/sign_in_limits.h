// Counts the wrong passwords given for each account and from each address, and makes the guessers
// wait after too many: a guesser gets a few tries an hour, a person who mistypes gets on as before,
// and an account's owner is never kept out by what others guess.
#pragma once

#include <QHash>

#include "services/players/accounts.h"

namespace rummy::services {

class SignInLimits {
 public:
  SignInLimits(Context& context, Accounts& accounts) : context_(context), accounts_(accounts) {}

  // Refuses, with the time left, while the address waits, or while the account (when there is
  // one) waits for this address. Once an account has had too many wrong passwords, only the
  // addresses from which it has signed in before may try one; the others are sent to the
  // one-time code, or wait, however many they are. Addresses count by their keys.
  void Check(const QString& account, const QString& address);
  // An attempt that passed `Check` and whose password is being hashed. Until its outcome is
  // noted it counts as a failure, so that many attempts at once cannot pass a limit together.
  void NoteStart(const QString& account);
  void NoteFailure(const QString& account, const QString& address);
  // The account's count from this address starts again. The address's own count does not, or a
  // guesser with an account of their own could clear it; nor does the account's count from all
  // addresses, which holds back the addresses it has not signed in from.
  void NoteSuccess(const QString& account, const QString& address);
  // Lifts every wait on the account, as a new password does.
  void Forgive(const QString& account);

 private:
  struct Record {
    std::vector<qint64> failures;  // Within the window, oldest first.
    int pauses = 0;
    qint64 paused_until = 0;
    std::vector<qint64> started;  // Attempts without an outcome yet, oldest first.
  };
  using Records = QHash<QString, Record>;

  static QString PairOf(const QString& account, const QString& address);
  // The end of the key's pause, or 0 when it does not wait.
  qint64 PausedUntil(const Records& records, const QString& key) const;
  // Whether an address that the account does not know must wait, and until when.
  std::optional<qint64> HeldFromStrangersUntil(const QString& account);
  void Note(Records& records, const QString& key, const FailureLimit& limit);
  void NoteEnd(const QString& account);

  Context& context_;
  Accounts& accounts_;
  Records accounts_records_;
  // Each account's failures from each address.
  Records pairs_;
  Records addresses_;
};

}  // namespace rummy::services
