// Counts the wrong passwords given for each account and from each address, and makes the guessers
// wait after too many: a guesser gets a few tries an hour, a person who mistypes gets on as before,
// and an account's owner is never kept out by what others guess.
#pragma once

#include <QHash>

#include "services/context.h"

namespace rummy::services {

class SignInLimits {
 public:
  explicit SignInLimits(Context& context) : context_(context) {}

  // Refuses, with the time left, while the address waits, or while the account (when there is
  // one) waits for this address. An account that many addresses guess at waits only for the
  // addresses that have given it a wrong password.
  void Check(const QString& account, const QString& address);
  void NoteFailure(const QString& account, const QString& address);
  // The account's count from this address starts again. The address's own count does not, or a
  // guesser with an account of their own could clear it; nor does the account's count from all
  // addresses, which holds back only the addresses that guessed.
  void NoteSuccess(const QString& account, const QString& address);
  // Lifts every wait on the account, as a new password does.
  void Forgive(const QString& account);

 private:
  struct Record {
    std::vector<qint64> failures;  // Within the window, oldest first.
    int pauses = 0;
    qint64 paused_until = 0;
  };
  using Records = QHash<QString, Record>;

  static QString PairOf(const QString& account, const QString& address);
  // The end of the key's pause, or 0 when it does not wait.
  qint64 PausedUntil(const Records& records, const QString& key) const;
  void Note(Records& records, const QString& key, const FailureLimit& limit);

  Context& context_;
  Records accounts_;
  // Each account's failures from each address.
  Records pairs_;
  Records addresses_;
};

}  // namespace rummy::services
