#include "app/legacy_forms.h"

#include "backend/player/web_account.h"
#include "foundation/pages/ui_controller.h"
#include "practice_table/app/web_forms.h"

namespace rummy {
namespace {

class LegacyFormsOwner final : public practice::FormsOwner, public engine::Component {
 public:
  explicit LegacyFormsOwner(engine::Scene& scene) : Component(scene) {}

  UIHandler* forms = nullptr;
  UIHandler* replaced = nullptr;

  void SetPlayerData() override { scene().Get<WebAccount>().SetPlayerData(); }
  void UpdatePlayerDetails(const json::Node& reply) override {
    scene().Get<WebAccount>().UpdatePlayerDetails(reply);
  }
  void ShowNotification(const QString& message) override {
    scene().Get<UIController>().showNotification(message);
  }
  void GuestLogin() override { scene().Get<UIController>().GuestLogin(); }

 private:
  // After the usual first page has opened itself.
  void Start() override {
    UIController::Hide(replaced);
    forms->ShowMe();
  }
};

}  // namespace

void AddLegacyForms(engine::Scene& scene, const QString& address,
                    const QString& registration_code) {
  auto& owner = scene.Add<LegacyFormsOwner>();
  UIController& ui = scene.Get<UIController>();
  owner.replaced = ui.login;
  owner.forms = &AddPage<practice::WebForms>(
      scene, "Rummy/Practice/app/PracticeLogin.qml", owner,
      practice::FormSettings{address, registration_code, "Web account"});
  ui.login = owner.forms;
}

}  // namespace rummy
