// The one component through which a phone or the table server talks to the game backend.
#pragma once

#include "backend/access/friends.h"
#include "backend/access/login_validation.h"
#include "backend/access/match_functions.h"
#include "backend/access/money_functions.h"
#include "backend/access/rewards.h"
#include "backend/access/social_sign_in.h"
#include "backend/access/uploads.h"
#include "platform/engine/scene_singleton.h"

namespace rummy {

// Needs the scene's `http::Client`, and a `CurrentPlayer` to load into.
//
//   scene.Get<BackendManager>().sign_in.LoginWithDeviceId(true, on_success, on_failure);
class BackendManager : public engine::SceneSingleton<BackendManager> {
 public:
  BackendManager(engine::Scene& scene, BackendSettings settings)
      : SceneSingleton(scene), link(scene, std::move(settings)) {}

  void MasterLogin() { link.MasterLogin(); }
  bool HasSession() const { return link.HasSession(); }
  // With this a phone proves to the table server who its player is. Empty while signed out.
  QString PlayerTicket() const {
    return link.session().IsPlayer ? link.session().SessionTicket : QString();
  }

  BackendLink link;
  DataAccess data{link};
  MobileCodes codes{link, data};
  SignInPaths sign_in{link, codes};
  SocialSignIn social{link, sign_in};
  LoginValidation validation{link, data};
  Uploads uploads{link};
  MoneyFunctions money{link, data};
  MatchFunctions matches{link};
  Rewards rewards{link, data};
  Friends friends{link};
};

}  // namespace rummy
