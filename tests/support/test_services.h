// The local services inside the test's process: in memory, on its clock, reached through its web.
#pragma once

#include "backend/backend_settings.h"
#include "platform/http/memory_web.h"
#include "services/operator_commands.h"
#include "services/services.h"

namespace rummy::test {

class TestServices {
 public:
  // Serves the default addresses. With a `data_dir` the database is a file, which outlives them.
  TestServices(engine::Scheduler& clock, http::MemoryWeb& web, services::Options options = {});
  ~TestServices() { SetReachable(false); }

  // While unreachable they refuse every connection, and keep what they hold.
  void SetReachable(bool reachable);

  services::Services& services() { return services_; }
  services::Domain& domain() { return services_.domain(); }
  // For `AddTableServerBackend`.
  BackendSettings ServerSettings() const;

  // In rupees and whole chips.
  double Chips(const QString& player) { return Balance(player, services::Purse::Chips); }
  double Deposits(const QString& player) { return Balance(player, services::Purse::Deposits); }
  double Winnings(const QString& player) { return Balance(player, services::Purse::Winnings); }
  double Cash(const QString& player) { return Deposits(player) + Winnings(player); }
  // A player without a way to sign in, and a session of theirs.
  QString CreatePlayer() { return domain().sign_in.CreatePlayer(); }
  QString IssueTicket(const QString& player) {
    return domain().tokens.Issue(services::TokenPurpose::Session, player);
  }
  // Pays cash in from outside the game.
  void Fund(const QString& player, double rupees,
            services::Purse purse = services::Purse::Deposits);
  // The paise of cash and of chips that lie in pots, by match token. Empty pots are left out.
  std::map<QString, qint64> Pots();
  // One line for each fault in the books.
  QStringList Audit() { return domain().ledger.Audit(); }

  bool Operate(const QStringList& words) { return RunOperatorCommand(domain(), words).ok; }
  // `approve-identity` or `approve-bank` of the record that `details` shows now.
  bool Approve(const QString& what, const QString& player);
  // The code in the newest message to this number or address.
  QString LatestCode(const QString& recipient);
  // Keeps a long simulation's memory small.
  void ForgetMatchLogs() { domain().context.db.Run("DELETE FROM match_logs"); }

 private:
  double Balance(const QString& player, services::Purse purse);

  http::MemoryWeb& web_;
  engine::SeededRandom random_;
  services::Services services_;
};

}  // namespace rummy::test
