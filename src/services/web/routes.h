// The operator's web API and web site.
#pragma once

#include "services/domain.h"
#include "services/web/router.h"

namespace rummy::services {

// The connectivity probe, the caller's address, the code forms and the password reset.
void AddAccountRoutes(Router& router, Domain& domain);
// The old web forms' sign-in and registration.
void AddLegacyAccountRoutes(Router& router, Domain& domain);
// The deposit query, the transaction list and withdrawals.
void AddMoneyRoutes(Router& router, Domain& domain);
// The test payment page, and its twin for the web-view demo.
void AddPaymentPages(Router& router, Domain& domain);
// Photo uploads and the IFSC lookup.
void AddVerificationRoutes(Router& router, Domain& domain);
// How to play, terms, contact and the like.
void AddSitePages(Router& router);
// The caller's public address as a page, and where that address is.
void AddAddressPages(Router& router);

// The player and token that a money request names.
Payer PayerOf(const http::Form& fields);
// A form's "amount". Refuses what is not a whole number of rupees.
Paise AmountOf(const http::Form& fields);

}  // namespace rummy::services
