/*
 * Writes match rows and log lines, and stamps the match's time in match_activity after each write,
 * which UnsettledPots::ReturnIdle reads to tell whether the match has gone quiet.
 */
#include "services/money/matches.h"

#include "services/refusal.h"

namespace rummy::services {
namespace {

constexpr int kTokenLength = 20;

}  // namespace

// The players column starts as NULL and is filled by SetPlayers.
QString Matches::Create(const QString& mode, Currency currency, bool has_bots) {
  const QString token = context_.RandomText(kLettersAndDigits, kTokenLength);
  context_.db.Run("INSERT INTO matches VALUES (?, ?, ?, ?, NULL, ?)",
                  {token, mode, static_cast<int>(currency), has_bots, context_.Now()});
  Touch(token);
  return token;
}

void Matches::SetPlayers(const QString& token, const json::Node& players) {
  RequireMatch(token);
  if (!players.IsArray()) throw Refusal{"The players must be a list"};
  context_.db.Run("UPDATE matches SET players = ? WHERE token = ?", {players.ToText(), token});
  Touch(token);
}

void Matches::Log(const QString& token, int round, const QString& action, const QString& details) {
  RequireMatch(token);
  context_.db.Run("INSERT INTO match_logs VALUES (?, ?, ?, ?, ?)",
                  {token, round, action, details, context_.Now()});
  Touch(token);
}

// Without this test an UPDATE for an unknown token would change no row and still look like a
// success.
void Matches::RequireMatch(const QString& token) {
  if (!context_.db.Exists("SELECT 1 FROM matches WHERE token = ?", {token})) {
    throw Refusal{"There is no such match"};
  }
}

// Keeps one row per token: a later write replaces the time, so only the latest activity is known.
void Matches::Touch(const QString& token) {
  context_.db.Run(
      "INSERT INTO match_activity VALUES (?, ?) ON CONFLICT DO UPDATE SET time = excluded.time",
      {token, context_.Now()});
}

}  // namespace rummy::services
