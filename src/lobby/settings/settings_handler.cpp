/*
 * Keeps sound, vibration and volume in the saved preferences and opens the operator's pages in the
 * system browser. The getters read the preferences back instead of a copy held here, so a setter
 * saves first and then calls `Apply`, which hands the result to the game controller and the sound
 * player.
 */
#include "lobby/settings/settings_handler.h"

#include "backend/player/current_player.h"
#include "foundation/constants/deployment.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/sound_player.h"
#include "foundation/utils/common_functions.h"
#include "session/game_controller.h"

namespace rummy {

QList<bool> VolumeController::Onvaluechange(double value) {
  const int filled = int(value * kSegments);
  QList<bool> segments;
  for (int segment = 0; segment < kSegments; ++segment) segments << (segment <= filled);
  return segments;
}

SettingsHandler::SettingsHandler(engine::Scene& scene)
    : UIHandler(scene, "Rummy/Lobby/settings/SettingsPage.qml"),
      common_(scene.Get<CommonFunctions>()) {}

bool SettingsHandler::sound() const {
  return common_.GetSavedSoundPref() == OnOffOption::ON;
}

bool SettingsHandler::vibrate() const {
  return common_.GetSavedVibrationPref() == OnOffOption::ON;
}

double SettingsHandler::volume() const {
  return common_.GetVolumeValue();
}

void SettingsHandler::Toggle_Sound_On_Off(bool on) {
  common_.SetSoundPref(on ? OnOffOption::ON : OnOffOption::OFF);
  Apply();
}

void SettingsHandler::Toggle_Vibrate_On_Off(bool on) {
  common_.SetVibrationPref(on ? OnOffOption::ON : OnOffOption::OFF);
  Apply();
}

void SettingsHandler::OnSliderValueChanged(double value) {
  common_.SetVolumePref(float(value));
  Apply();
}

void SettingsHandler::OpenLearnMoreLink() {
  OpenLink(scene().Get<Deployment>().HowToPlayUrl());
}

void SettingsHandler::OpenContactUs() {
  OpenLink(scene().Get<CurrentPlayer>().CurrentPlayerData.ContactUs);
}

void SettingsHandler::OpenTermsLink() {
  OpenLink(scene().Get<CurrentPlayer>().CurrentPlayerData.TermsUrl);
}

void SettingsHandler::OpenPrivacyLink() {
  OpenLink(scene().Get<CurrentPlayer>().CurrentPlayerData.PrivacyPolicyUrl);
}

void SettingsHandler::OpenReFundLink() {
  OpenLink(scene().Get<CurrentPlayer>().CurrentPlayerData.RefundPolicy);
}

void SettingsHandler::OpenLink(const QString& address) {
  if (!scene().Get<device::Device>().system.OpenUrl(address)) {
    // Escaped so that a character such as & shows as itself where the message is drawn as rich
    // text.
    scene().Get<AlertPopuphandler>().ShowMessage(
        QString("No browser could open the page. Its address is %1").arg(address.toHtmlEscaped()));
  }
}

void SettingsHandler::Apply() {
  auto& controller = scene().Get<GameController>();
  controller.isSound = sound();
  controller.isVibrate = vibrate();
  // Muting sends the player 0 and writes no volume preference, so turning the sound on again
  // restores the saved level. A scene without a player skips this.
  if (auto* player = scene().Find<SoundPlayer>()) player->SetVolume(sound() ? float(volume()) : 0);
  Q_EMIT Changed();
}

}  // namespace rummy
