/*
 * Reads the identity lines straight from the player's record, so Changed is enough to redraw them.
 */
#include "accounts/editions/lumaq/kyc_info_display_lumaq.h"

#include "backend/player/current_player.h"

namespace rummy {

KYCInfoDisplayLumaq::KYCInfoDisplayLumaq(engine::Scene& scene)
    : player_(scene.Get<CurrentPlayer>()), birth_date_(scene) {
  connect(&player_, &CurrentPlayer::onPlayerDataChanged, this,
          &KYCInfoDisplayLumaq::UpdatePlayerData);
}

QString KYCInfoDisplayLumaq::email() const {
  return player_.CurrentPlayerData.EmailId;
}

QString KYCInfoDisplayLumaq::mobileNumber() const {
  return player_.CurrentPlayerData.MobileNo;
}

QString KYCInfoDisplayLumaq::dob() const {
  // Shares its test with the button: an empty record shows the placeholder and accepts entry,
  // while a stored date is shown and makes later presses do nothing.
  return canEnterDob() ? "--/--/----" : player_.CurrentPlayerData.DateOfBirth;
}

bool KYCInfoDisplayLumaq::canEnterDob() const {
  return player_.CurrentPlayerData.DateOfBirth.isEmpty();
}

void KYCInfoDisplayLumaq::OnDOBBtnClicked() {
  if (canEnterDob()) birth_date_.Open([this] { RefreshData(); });
}

}  // namespace rummy
