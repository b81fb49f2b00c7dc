// Counts the wrong passwords given for each account and from each address, and makes both wait
// after too many: a guesser gets a few tries an hour, a person who mistypes gets on as before.
#pragma once

#include <QHash>

#include "services/context.h"

namespace rummy::services {

class SignInLimits {
 public:
  explicit SignInLimits(Context& context) : context_(context) {}

  // Refuses, with the time left, while the account (when there is one) or the address waits.
  void Check(const QString& account, const QString& address);
  void NoteFailure(const QString& account, const QString& address);
  // The account's own count starts again; the address's does not, or a guesser with an account
  // of their own could clear it.
  void NoteSuccess(const QString& account);

 private:
  struct Record {
    std::vector<qint64> failures;  // Within the window, oldest first.
    int pauses = 0;
    qint64 paused_until = 0;
  };
  using Records = QHash<QString, Record>;

  void Check(Records& records, const QString& key);
  void Note(Records& records, const QString& key, const FailureLimit& limit);

  Context& context_;
  Records accounts_;
  Records addresses_;
};

}  // namespace rummy::services
