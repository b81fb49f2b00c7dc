// The accounts: who they are and how they are found.
#pragma once

#include <optional>

#include "services/context.h"

namespace rummy::services {

enum class Role {
  Player = 0,
  // The public account that phones use before their player signs in.
  Shared = 1,
  TableServer = 2,
};

struct Account {
  QString id;
  Role role = Role::Player;
  QString display_name;
  QString mobile;
  QString email;
  QString password_hash;
  QString contact_email;
  bool contact_confirmed = false;
  QString avatar_url;
  qint64 created = 0;
  qint64 last_sign_in = 0;
};

bool IsMobileNumber(const QString& text);
bool IsEmailAddress(const QString& text);

class Accounts {
 public:
  explicit Accounts(Context& context) : context_(context), db_(context.db) {}

  QString Create(Role role);
  // The one account of a role other than Player, created when first asked for.
  QString IdOf(Role role);

  // Refuses an id that names no account.
  Account Get(const QString& id);
  // Refuses an id that names no player.
  Account GetPlayer(const QString& id);
  bool IsPlayer(const QString& id);
  // Oldest first.
  QStringList PlayerIds();

  std::optional<QString> WithMobile(const QString& mobile);
  std::optional<QString> WithEmail(const QString& email);
  std::optional<QString> WithDevice(const QString& device_id);
  std::optional<QString> WithDisplayName(const QString& name);

  void SetDisplayName(const QString& id, const QString& name);
  void SetAvatarUrl(const QString& id, const QString& url);
  // The number must have been proven by a code: it signs its holder in.
  void SetMobileAndEmail(const QString& id, const QString& mobile, const QString& email);
  void SetEmail(const QString& id, const QString& email);
  // Refuses a password that is too short or too long.
  static void CheckPassword(const QString& password);
  // Takes the password's hash when it was made already, off the loop.
  void SetPassword(const QString& id, const QString& password, const QString& hash = {});
  void SetContactEmail(const QString& id, const QString& email);
  // Marks the contact address as confirmed when it is this one.
  void ConfirmContactEmail(const QString& id, const QString& email);
  void LinkDevice(const QString& id, const QString& device_id);
  void UnlinkDevice(const QString& id, const QString& device_id);
  // Remembers the address too, as one from which the account may be signed in again while
  // guessers are held off. Only the latest few addresses of an account are kept.
  void NoteSignIn(const QString& id, const QString& address = {});
  bool HasSignedInFrom(const QString& id, const QString& address);
  // The key of the address from which the account last signed in; empty when none is known.
  QString LastSignInAddress(const QString& id);

 private:
  std::optional<QString> FindId(Sql sql, const QVariant& value);

  Context& context_;
  Database& db_;
};

}  // namespace rummy::services
