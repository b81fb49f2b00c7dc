/*
 * Keeps a toggle's on flag, mark and label in step with two panels. SetOn records the flag and
 * signals; the panels move when Apply runs, so the flag has to be set before ToggleState is
 * called. A click in front of the withdrawal either reaches Apply directly or turns the other
 * toggle on, whose panel follows after a short delay.
 */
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

void ToggleBehaviour::ToggleState(UIHandler* defaultPanel) {
  if (owner_.IsEnabled()) Apply(defaultPanel);
}

void ToggleBehaviour::Apply(UIHandler* defaultPanel) {
  // While on, the target is wanted shown and the default hidden; while off, the reverse. A null
  // panel is skipped, which is how Apply(nullptr) leaves the default page alone.
  for (const auto& [panel, shown] : {std::pair{target_.get(), on_}, {defaultPanel, !on_}}) {
    if (panel && shown != panel->IsShown()) shown ? panel->ShowMe() : panel->HideMe();
  }
  label_enabled_ = on_;
  checkmark_ = true;
  Q_EMIT Changed();
}

void ToggleBehaviour::WithDrawButtonClicked(UIHandler* /*defaultPanel*/) {
  const bool passed = OnWithDrawValidate(owner_.scene());
  const QString name = target_ ? target_->metaObject()->className() : QString();
  const bool approved =
      owner_.scene().Get<CurrentPlayer>().CurrentPlayerData.KYCStatus == KYCStatusState::APPROVED;
  // The target's class name decides: "deposit" needs just the gate, "withdraw" also needs an
  // approved status. Without a target the name is empty and matches neither, so the click falls
  // back.
  if (passed && (name.contains("deposit", Qt::CaseInsensitive) ||
                 (name.contains("withdraw", Qt::CaseInsensitive) && approved))) {
    return Apply(nullptr);
  }
  if (OtherToggle) OtherToggle->SetOn(true);
  owner_.tasks().Invoke(kFallbackSeconds, [this] { EnableDeposit(); });
  SetOn(false);
}

void ToggleBehaviour::EnableDeposit() {
  // Checked again because the other toggle may have been turned off during the delay.
  if (OtherToggle && OtherToggle->on()) OtherToggle->ToggleState();
}

void ToggleBehaviour::EnableCheckMark() {
  checkmark_ = true;
  Q_EMIT Changed();
}

void ToggleBehaviour::DisableCheckMark() {
  checkmark_ = false;
  label_enabled_ = false;
  Q_EMIT Changed();
}

}  // namespace rummy
