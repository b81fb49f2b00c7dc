/*
 * Issues, looks up and ends random secrets, each stored as a hash with a purpose, a subject and an
 * expiry. Issue sweeps out expired rows and stores the new token through Keep, and IssueUnder then
 * links it to a parent session in token_sessions. Revoke follows those links, while Subject only
 * reads. The plain token exists only in the value returned to the caller, so a lost one cannot be
 * read back.
 */
#include "services/store/tokens.h"

#include "services/store/secrets.h"

namespace rummy::services {
namespace {

constexpr int kTokenLength = 48;

// The result converts to milliseconds, which Keep adds to the clock: ten minutes become 600,000.
std::chrono::milliseconds Lifetime(TokenPurpose purpose) {
  using namespace std::chrono;
  switch (purpose) {
    case TokenPurpose::Session:
      return days(7);
    case TokenPurpose::RememberedSignIn:
      return days(90);
    case TokenPurpose::ProofOfNumber:
      return minutes(10);
    case TokenPurpose::PasswordReset:
    case TokenPurpose::RoomService:
      return hours(1);
    case TokenPurpose::TableServer:
      return years(100);
  }
  return {};
}

}  // namespace

QString Tokens::Issue(TokenPurpose purpose, const QString& subject) {
  context_.db.Run("DELETE FROM tokens WHERE expires <= ?", {context_.Now()});
  // Runs after the delete above, so links of tokens that have just expired go too. It also clears
  // the links that RevokeAll and RevokeAllBut leave behind, as those touch only the tokens table.
  context_.db.Run(
      "DELETE FROM token_sessions WHERE NOT EXISTS"
      " (SELECT 1 FROM tokens WHERE tokens.hash = token_sessions.token)");
  const QString token = context_.RandomText(kLettersAndDigits, kTokenLength);
  Keep(purpose, token, subject);
  return token;
}

QString Tokens::IssueUnder(TokenPurpose purpose, const QString& subject, const QString& session) {
  const QString token = Issue(purpose, subject);
  context_.db.Run("INSERT INTO token_sessions VALUES (?, ?)",
                  {HashSecret(token), HashSecret(session)});
  return token;
}

void Tokens::Keep(TokenPurpose purpose, const QString& token, const QString& subject) {
  const qint64 expires = context_.Now() + Lifetime(purpose).count();
  // The purpose is stored as its number, so renumbering TokenPurpose would change what existing
  // rows mean.
  context_.db.Run("REPLACE INTO tokens VALUES (?, ?, ?, ?)",
                  {HashSecret(token), static_cast<int>(purpose), subject, expires});
}

std::optional<QString> Tokens::Subject(TokenPurpose purpose, const QString& token) {
  // Expiry is compared here as well because expired rows stay until the next Issue. A token whose
  // expiry equals the present moment is already dead, which matches the <= in that sweep.
  const QVariant subject =
      context_.db.Value("SELECT subject FROM tokens WHERE hash = ? AND purpose = ? AND expires > ?",
                        {HashSecret(token), static_cast<int>(purpose), context_.Now()});
  if (!subject.isValid()) return std::nullopt;
  return subject.toString();
}

void Tokens::Revoke(const QString& token) {
  // One hash plays two parts below: the token itself, and the session under which other tokens
  // were issued.
  const QString hash = HashSecret(token);
  context_.db.Run(
      "DELETE FROM tokens WHERE hash = ?"
      " OR hash IN (SELECT token FROM token_sessions WHERE session = ?)",
      {hash, hash});
  // Must come last, since the delete above reads these links to find the dependent tokens.
  context_.db.Run("DELETE FROM token_sessions WHERE session = ?", {hash});
}

void Tokens::RevokeAll(const QString& subject) {
  context_.db.Run("DELETE FROM tokens WHERE subject = ?", {subject});
}

void Tokens::RevokeAllBut(const QString& subject, TokenPurpose kept) {
  context_.db.Run("DELETE FROM tokens WHERE subject = ? AND purpose != ?",
                  {subject, static_cast<int>(kept)});
}

}  // namespace rummy::services
