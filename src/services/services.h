// The local stand-ins for what an operator hosts: game backend, web API, payment page and probe.
#pragma once

#include "platform/engine/tasks.h"
#include "services/domain.h"
#include "services/web/router.h"

namespace rummy::services {

class Services {
 public:
  // Creates what is missing of the database, the title data and the table server's credential.
  // Throws StorageError. Gives back the entries of idle matches from now on, on `clock`.
  Services(Options options, engine::Scheduler& clock, engine::RandomSource& random);

  // Answers at once, hashing passwords on the caller's thread.
  http::Response Handle(const http::Request& request) { return router_.Handle(request); }
  // Hashes passwords off the loop, on as many threads as the options say, and answers after.
  void Handle(const http::Request& request, const http::Reply& reply) {
    router_.Handle(request, reply);
  }

  Domain& domain() { return domain_; }
  Router& router() { return router_; }
  const QString& table_server_credential() const { return table_server_credential_; }

 private:
  QString LoadOrCreateCredential();
  engine::Routine ReturnIdlePots();

  Domain domain_;
  SlowWork slow_{domain_.context.options.password_threads};
  Router router_{domain_.context.db, slow_, domain_.context.options.largest_body};
  QString table_server_credential_;
  engine::Tasks tasks_;
};

}  // namespace rummy::services
