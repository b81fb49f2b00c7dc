/*
 * Keeps the accounts as rows of one table and the places of their latest sign-ins in another.
 * Create makes a bare row, and the setters then fill its columns, those with rules throwing a
 * Refusal before they write the value. The lookups by mobile, e-mail, device and display name
 * share FindId, and setters use them to learn whether a value is taken. The setters do not look
 * the id up first: an UPDATE for an unknown id changes no row.
 */
#include "services/players/accounts.h"

#include <QRegularExpression>

#include "services/refusal.h"
#include "services/store/secrets.h"

namespace rummy::services {
namespace {

constexpr int kIdLength = 16;
constexpr int kShortestName = 3;
constexpr int kLongestName = 25;
constexpr int kShortestPassword = 6;
constexpr int kLongestPassword = 100;
constexpr int kLongestEmail = 254;
constexpr int kLongestUrl = 1000;
// A player's phone, home, work and a few places between.
constexpr int kSignInPlacesKept = 10;

}  // namespace

// \A and \z bind the whole text, so a trailing line break fails, as does a leading plus sign.
// One-time codes use this test to choose between text message and mail.
bool IsMobileNumber(const QString& text) {
  static const QRegularExpression pattern(R"(\A[0-9]{10,15}\z)");
  return pattern.match(text).hasMatch();
}

// Checks the shape alone: "a@b" passes, a second @ or a space does not. Barring line breaks
// matters to the one-time codes, whose keys put one between the recipient and the rest.
bool IsEmailAddress(const QString& text) {
  static const QRegularExpression pattern(R"(\A[^@\s]+@[^@\s]+\z)");
  return text.size() <= kLongestEmail && pattern.match(text).hasMatch();
}

QString Accounts::Create(Role role) {
  const QString id = context_.RandomText("0123456789ABCDEF", kIdLength);
  db_.Run("INSERT INTO accounts (id, role, created, last_sign_in) VALUES (?, ?, ?, ?)",
          {id, static_cast<int>(role), context_.Now(), context_.Now()});
  return id;
}

// Asked for Role::Player, this would give just some player, or make one.
QString Accounts::IdOf(Role role) {
  const auto id = FindId("SELECT id FROM accounts WHERE role = ? LIMIT 1", static_cast<int>(role));
  return id ? *id : Create(role);
}

Account Accounts::Get(const QString& id) {
  const auto found = db_.First(
      "SELECT role, display_name, mobile, email, password_hash, contact_email, contact_confirmed,"
      " avatar_url, created, last_sign_in FROM accounts WHERE id = ?",
      {id});
  if (!found) throw Refusal{"User not found", ErrorCode::AccountNotFound};
  // The indexes below follow the order of the SELECT, so a column added in the middle shifts those
  // after it.
  const Database::Row& row = *found;
  return {.id = id,
          .role = static_cast<Role>(row[0].toInt()),
          .display_name = row[1].toString(),
          .mobile = row[2].toString(),
          .email = row[3].toString(),
          .password_hash = row[4].toString(),
          .contact_email = row[5].toString(),
          .contact_confirmed = row[6].toBool(),
          .avatar_url = row[7].toString(),
          .created = row[8].toLongLong(),
          .last_sign_in = row[9].toLongLong()};
}

Account Accounts::GetPlayer(const QString& id) {
  Account account = Get(id);
  // The same refusal as for an unknown id, so a caller cannot tell the shared or table server's
  // account from none.
  if (account.role != Role::Player) throw Refusal{"User not found", ErrorCode::AccountNotFound};
  return account;
}

bool Accounts::IsPlayer(const QString& id) {
  return db_.Exists("SELECT 1 FROM accounts WHERE id = ? AND role = ?",
                    {id, static_cast<int>(Role::Player)});
}

QStringList Accounts::PlayerIds() {
  QStringList ids;
  for (const Database::Row& row : db_.Rows("SELECT id FROM accounts WHERE role = ? ORDER BY rowid",
                                           {static_cast<int>(Role::Player)})) {
    ids << row[0].toString();
  }
  return ids;
}

// Compares the digits as they are: 919876543210 and 9876543210 are two different numbers here.
std::optional<QString> Accounts::WithMobile(const QString& mobile) {
  return FindId("SELECT id FROM accounts WHERE mobile = ?", mobile);
}

std::optional<QString> Accounts::WithEmail(const QString& email) {
  return FindId("SELECT id FROM accounts WHERE email = ?", email);
}

// The table holds just a hash of the device id, so the lookup hashes too. This needs HashSecret to
// give the same result for the same id each time.
std::optional<QString> Accounts::WithDevice(const QString& device_id) {
  return FindId("SELECT id FROM accounts WHERE device_hash = ?", HashSecret(device_id));
}

std::optional<QString> Accounts::WithDisplayName(const QString& name) {
  return FindId("SELECT id FROM accounts WHERE display_name = ?", name);
}

// The lower limit counts the trimmed name and the upper one the name as stored, outer spaces
// included: " ab " has four characters but is refused, since two remain.
void Accounts::SetDisplayName(const QString& id, const QString& name) {
  static const QRegularExpression control(R"(\p{Cc})");
  // Characters, not halves: an emoji counts once.
  if (name.trimmed().toUcs4().size() < kShortestName || name.toUcs4().size() > kLongestName ||
      name.contains(control)) {
    throw Refusal{QString("A name has %1 to %2 characters").arg(kShortestName).arg(kLongestName)};
  }
  // value_or(id) makes a free name look like the account's own, so both pass, and only another
  // holder is refused.
  if (WithDisplayName(name).value_or(id) != id) {
    throw Refusal{"That name is already taken", ErrorCode::DisplayNameTaken};
  }
  db_.Run("UPDATE accounts SET display_name = ? WHERE id = ?", {name, id});
}

void Accounts::SetAvatarUrl(const QString& id, const QString& url) {
  if (url.size() > kLongestUrl) throw Refusal{"The avatar address is too long"};
  db_.Run("UPDATE accounts SET avatar_url = ? WHERE id = ?", {url, id});
}

// The e-mail address is written before the number is checked. A caller that must have both or
// neither needs a transaction around this, rolled back on a Refusal.
void Accounts::SetMobileAndEmail(const QString& id, const QString& mobile, const QString& email) {
  SetEmail(id, email);
  if (WithMobile(mobile)) throw Refusal{"That number is taken", ErrorCode::UserNameTaken};
  db_.Run("UPDATE accounts SET mobile = ? WHERE id = ?", {mobile, id});
}

void Accounts::SetEmail(const QString& id, const QString& email) {
  if (!IsEmailAddress(email)) throw Refusal{"Invalid e-mail address", ErrorCode::InvalidEmail};
  // Any holder counts, the account itself included, so setting the same address again is refused,
  // unlike a display name.
  if (WithEmail(email)) throw Refusal{"That e-mail address is taken", ErrorCode::EmailTaken};
  db_.Run("UPDATE accounts SET email = ? WHERE id = ?", {email, id});
}

void Accounts::CheckPassword(const QString& password) {
  // Counts UTF-16 units, not characters as names do: three emoji make six units and pass.
  if (password.size() < kShortestPassword || password.size() > kLongestPassword) {
    throw Refusal{
        QString("A password has %1 to %2 characters").arg(kShortestPassword).arg(kLongestPassword),
        ErrorCode::InvalidPassword};
  }
}

// A given hash is stored as it is, so it must be made from this same password; the password is
// then used for its length alone. With an empty hash the hashing happens here and holds up the
// calling thread.
void Accounts::SetPassword(const QString& id, const QString& password, const QString& hash) {
  CheckPassword(password);
  db_.Run(
      "UPDATE accounts SET password_hash = ? WHERE id = ?",
      {hash.isEmpty() ? HashPassword(password, context_.options.cheap_password_hashes) : hash, id});
}

void Accounts::SetContactEmail(const QString& id, const QString& email) {
  if (!IsEmailAddress(email)) throw Refusal{"Invalid e-mail address", ErrorCode::InvalidEmail};
  // Each call clears the confirmation, even when the address stays the same.
  db_.Run("UPDATE accounts SET contact_email = ?, contact_confirmed = 0 WHERE id = ?", {email, id});
}

void Accounts::ConfirmContactEmail(const QString& id, const QString& email) {
  // Matching the address keeps a late confirmation from counting for a newer one: after a change
  // from a@x to b@x, confirming a@x updates nothing.
  db_.Run("UPDATE accounts SET contact_confirmed = 1 WHERE id = ? AND contact_email = ?",
          {id, email});
}

void Accounts::LinkDevice(const QString& id, const QString& device_id) {
  // An account has room for one device, so linking another replaces the first.
  db_.Run("UPDATE accounts SET device_hash = ? WHERE id = ?", {HashSecret(device_id), id});
}

void Accounts::UnlinkDevice(const QString& id, const QString& device_id) {
  const int unlinked =
      db_.Run("UPDATE accounts SET device_hash = NULL WHERE id = ? AND device_hash = ?",
              {id, HashSecret(device_id)});
  if (unlinked == 0) throw Refusal{"That device is not linked to this account"};
}

void Accounts::NoteSignIn(const QString& id, const QString& address) {
  const qint64 now = context_.Now();
  db_.Run("UPDATE accounts SET last_sign_in = ? WHERE id = ?", {now, id});
  // Without an address the time of the sign-in is still noted, but no place.
  if (address.isEmpty()) return;
  db_.Run("REPLACE INTO sign_in_places VALUES (?, ?, ?)", {id, AddressKeyOf(address), now});
  // Runs after the new place is in, so that it counts among those kept: with ten known, a sign-in
  // from an eleventh drops the one used longest ago.
  db_.Run(
      "DELETE FROM sign_in_places WHERE account = ? AND address NOT IN (SELECT address FROM"
      " sign_in_places WHERE account = ? ORDER BY time DESC LIMIT ?)",
      {id, id, kSignInPlacesKept});
}

bool Accounts::HasSignedInFrom(const QString& id, const QString& address) {
  return !address.isEmpty() &&
         db_.Exists("SELECT 1 FROM sign_in_places WHERE account = ? AND address = ?",
                    {id, AddressKeyOf(address)});
}

// With no row the value is invalid and its text empty. Compare the result with AddressKeyOf of an
// address, not with the address itself.
QString Accounts::LastSignInAddress(const QString& id) {
  return db_.Value("SELECT address FROM sign_in_places WHERE account = ? ORDER BY time DESC", {id})
      .toString();
}

std::optional<QString> Accounts::FindId(Sql sql, const QVariant& value) {
  const QVariant id = db_.Value(sql, {value});
  // An invalid value means that no row matched, which keeps "nobody" apart from an id.
  if (!id.isValid()) return std::nullopt;
  return id.toString();
}

}  // namespace rummy::services
