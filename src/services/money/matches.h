// The record of each match: its kind, its players and its log.
#pragma once

#include "services/money/ledger.h"

namespace rummy::services {

class Matches {
 public:
  explicit Matches(Context& context) : context_(context) {}

  // Gives the new match's token.
  QString Create(const QString& mode, Currency currency, bool has_bots);
  // Both refuse a token that names no match.
  void SetPlayers(const QString& token, const json::Node& players);
  void Log(const QString& token, int round, const QString& action, const QString& details);

 private:
  void RequireMatch(const QString& token);
  // Each record keeps the match from counting as idle.
  void Touch(const QString& token);

  Context& context_;
};

}  // namespace rummy::services
