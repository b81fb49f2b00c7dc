// All that the services keep, with its rules. The APIs, the scripts and the operator's commands
// are different doors to this one object.
#pragma once

#include "services/money/matches.h"
#include "services/money/payments.h"
#include "services/money/rewards.h"
#include "services/money/table_money.h"
#include "services/money/unsettled_pots.h"
#include "services/players/friends.h"
#include "services/players/sign_in.h"

namespace rummy::services {

struct Domain {
  Domain(Options options, const engine::Scheduler& clock, engine::RandomSource& random)
      : context(std::move(options), clock, random) {}

  Context context;
  Tokens tokens{context};
  Accounts accounts{context};
  TitleData title{context};
  Ledger ledger{context};
  PlayerData data{context, ledger, title};
  Photos photos{context};
  Verification verification{context, data, photos};
  OneTimeCodes codes{context, accounts};
  SignIn sign_in{context, accounts, tokens, codes, ledger, data, verification};
  Friends friends{context};
  Rewards rewards{context, accounts, ledger, data};
  TableMoney table_money{context, accounts, ledger, data};
  Matches matches{context};
  UnsettledPots unsettled_pots{context, ledger};
  Payments payments{context, ledger, data, title, verification};
};

}  // namespace rummy::services
