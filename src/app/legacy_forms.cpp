/*
 * Puts the web forms in place of the first page and signs their account in on the game backend as
 * well. The lobby opens after two events that may come in either order: the record has loaded, and
 * the forms have called GuestLogin. BeginSignIn resets both flags, and whichever event comes
 * second calls Enter.
 */
#include "app/legacy_forms.h"

#include "backend/backend_manager.h"
#include "backend/gates/sign_in_gates.h"
#include "backend/player/web_account.h"
#include "foundation/pages/ui_controller.h"
#include "practice_table/app/web_forms.h"

namespace rummy {
namespace {

class LegacyFormsOwner final : public practice::FormsOwner, public engine::Component {
 public:
  explicit LegacyFormsOwner(engine::Scene& scene) : Component(scene) {}

  // Both pointers are filled in by AddLegacyForms and have to be set before the scene starts,
  // because Start uses them.
  UIHandler* forms = nullptr;
  UIHandler* replaced = nullptr;

  // The lobby plays on the game backend, so the forms' account, or the device's guest, signs in
  // there as well, and the lobby opens once its record has loaded.
  void SetPlayerData() override {
    scene().Get<WebAccount>().SetPlayerData();
    BeginSignIn();
    scene().Get<BackendManager>().sign_in.LoginWithDeviceId(true, Loaded(), Failed());
  }
  void UpdatePlayerDetails(const json::Node& reply) override {
    scene().Get<WebAccount>().UpdatePlayerDetails(reply);
  }
  void SignedIn(const QString& email, const QString& password) override {
    BeginSignIn();
    scene().Get<BackendManager>().sign_in.LoginWithCredentails(email, password, Loaded(), Failed());
  }
  void ShowNotification(const QString& message) override {
    scene().Get<UIController>().showNotification(message);
  }
  void GuestLogin() override {
    // With the record still loading, the wish is just noted, and the callback in Loaded enters
    // later.
    entry_due_ = true;
    if (loaded_) Enter();
  }

 private:
  // After the usual first page has opened itself.
  void Start() override {
    UIController::Hide(replaced);
    forms->ShowMe();
  }

  void BeginSignIn() {
    // Both flags are cleared, so that a record loaded by an earlier sign-in cannot open the lobby
    // for this one.
    loaded_ = entry_due_ = false;
    scene().Get<UIController>().ShowLoading();
  }

  // A successful login is not yet a loaded record: OnLoginSuccess has to finish first, and its
  // failure is reported like that of the login itself.
  SuccessAction Loaded() {
    return [this] {
      scene().Get<SignInGates>().OnLoginSuccess(
          [this] {
            loaded_ = true;
            if (entry_due_) Enter();
          },
          Failed());
    };
  }

  FailureAction Failed() {
    return [this](const BackendControllerError& error) {
      // Drops a waiting entry, so the forms have to call GuestLogin again after the next attempt.
      entry_due_ = false;
      scene().Get<UIController>().HideLoading();
      ShowNotification(error.errorMessage);
    };
  }

  void Enter() {
    entry_due_ = false;
    UIController& ui = scene().Get<UIController>();
    ui.GuestLogin();
    ui.HideLoading();  // The record has loaded already.
  }

  bool loaded_ = false;
  bool entry_due_ = false;
};

}  // namespace

void AddLegacyForms(engine::Scene& scene, const QString& address,
                    const QString& registration_code) {
  auto& owner = scene.Add<LegacyFormsOwner>();
  UIController& ui = scene.Get<UIController>();
  // The usual first page is saved before ui.login is pointed at the forms below; in the other
  // order Start would hide the forms' own page as the replaced one.
  owner.replaced = ui.login;
  owner.forms = &AddPage<practice::WebForms>(
      scene, "Rummy/Practice/app/PracticeLogin.qml", owner,
      practice::FormSettings{address, registration_code, "Web account"});
  ui.login = owner.forms;
}

}  // namespace rummy
