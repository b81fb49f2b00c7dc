// Random secrets that stand for an account or a number for a while. Only their hashes are kept.
#pragma once

#include <chrono>
#include <optional>

#include "services/context.h"

namespace rummy::services {

enum class TokenPurpose {
  Session = 0,
  RememberedSignIn = 1,
  ProofOfNumber = 2,
  PasswordReset = 3,
  RoomService = 4,
  TableServer = 5,
};

class Tokens {
 public:
  explicit Tokens(Context& context) : context_(context) {}

  QString Issue(TokenPurpose purpose, const QString& subject);
  // A token that ends when the session that asked for it ends.
  QString IssueUnder(TokenPurpose purpose, const QString& subject, const QString& session);
  // Makes a given secret valid, or starts its lifetime again.
  void Keep(TokenPurpose purpose, const QString& token, const QString& subject);
  // What a live token of this purpose stands for.
  std::optional<QString> Subject(TokenPurpose purpose, const QString& token);
  // Also ends the tokens that were issued under it.
  void Revoke(const QString& token);
  void RevokeAll(const QString& subject);
  void RevokeAllBut(const QString& subject, TokenPurpose kept);

 private:
  Context& context_;
};

}  // namespace rummy::services
