#include "accounts/wallet/toggle_behaviour.h"

#include "backend/gates/withdraw_gate.h"
#include "backend/player/current_player.h"

namespace rummy {

ToggleBehaviour::ToggleBehaviour(engine::Component& owner, const QString& text, UIHandler* target)
    : QObject(&owner), owner_(owner), text_(text), target_(target) {}

void ToggleBehaviour::SetOn(bool on) {
  if (on_ == on) return;
  on_ = on;
  Q_EMIT Changed();
}

void ToggleBehaviour::ToggleState() {
  if (!target_ || on_ == target_->IsShown()) return;
  on_ ? target_->ShowMe() : target_->HideMe();
}

void ToggleBehaviour::WithDrawButtonClicked() {
  const bool passed = OnWithDrawValidate(owner_.scene());
  const QString name = target_ ? target_->metaObject()->className() : QString();
  const bool approved =
      owner_.scene().Get<CurrentPlayer>().CurrentPlayerData.KYCStatus == KYCStatusState::APPROVED;
  if (passed && (name.contains("deposit", Qt::CaseInsensitive) ||
                 (name.contains("withdraw", Qt::CaseInsensitive) && approved))) {
    return ToggleState();
  }
  if (OtherToggle) OtherToggle->SetOn(true);
  owner_.tasks().Invoke(kFallbackSeconds, [this] { EnableDeposit(); });
  SetOn(false);
}

void ToggleBehaviour::EnableDeposit() {
  if (OtherToggle && OtherToggle->on()) OtherToggle->ToggleState();
}

}  // namespace rummy
