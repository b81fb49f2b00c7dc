#include "services/services.h"

#include "services/api/backend_api.h"
#include "services/refusal.h"
#include "services/store/secrets.h"
#include "services/web/routes.h"

namespace rummy::services {
namespace {

constexpr int kCredentialLength = 64;
// How often the idle matches are looked for, at the most.
constexpr int kIdleCheckSeconds = 60;

}  // namespace

Services::Services(Options options, engine::Scheduler& clock, engine::RandomSource& random)
    : domain_(std::move(options), clock, random),
      table_server_credential_(LoadOrCreateCredential()),
      tasks_(clock) {
  Transaction transaction(domain_.context.db);
  domain_.title.AddDefaults();
  domain_.sign_in.SetTableServerCredential(table_server_credential_);
  transaction.Commit();

  AddBackendApi(router_, domain_);
  AddAccountRoutes(router_, domain_);
  AddLegacyAccountRoutes(router_, domain_);
  AddMoneyRoutes(router_, domain_);
  AddPaymentPages(router_, domain_);
  AddVerificationRoutes(router_, domain_);
  AddSitePages(router_);
  AddAddressPages(router_);
  tasks_.Start(ReturnIdlePots());
}

// The file is how the table server gets its secret; deleting it makes a new one at the next start.
QString Services::LoadOrCreateCredential() {
  const QString path = domain_.context.PathOf("table-server.credential");
  QString credential = QString::fromUtf8(ReadFile(path)).trimmed();
  if (!credential.isEmpty()) return credential;
  credential = domain_.context.RandomText(kLettersAndDigits, kCredentialLength);
  if (!path.isEmpty()) AppendToPrivateFile(path, credential.toUtf8() + '\n');
  return credential;
}

// A table server that never comes back cannot say which of its matches are lost.
engine::Routine Services::ReturnIdlePots() {
  const int pause = std::clamp(domain_.context.options.idle_pot_seconds, 1, kIdleCheckSeconds);
  for (;;) {
    try {
      Transaction transaction(domain_.context.db);
      domain_.unsettled_pots.ReturnIdle();
      transaction.Commit();
    } catch (const StorageError&) {
      // Tried again at the next check, as is a refusal.
    } catch (const Refusal&) {
    }
    co_await engine::Seconds(pause);
  }
}

}  // namespace rummy::services
