/*
 * Feeds the compact profile's name line and opens the pages behind its cards.
 */
#include "accounts/editions/lumaq/profile_options_lumaq.h"

#include "accounts/verification/kycbank_handler.h"
#include "foundation/pages/ui_controller.h"

namespace rummy {
namespace {

constexpr int kShortNameLength = 10;

}  // namespace

ProfileOptionsLumaq::ProfileOptionsLumaq(engine::Scene& scene, const QString& view)
    : PlayerPage(scene, view), identity_(scene), bank_(player()) {}

QString ProfileOptionsLumaq::profileName() const {
  // The limit of 10 is passed on only while isDisplayFullName is false, which is its default.
  return isDisplayFullName ? nickName() : GetTruncatedPlayerName(nickName(), kShortNameLength);
}

void ProfileOptionsLumaq::OpenAvatarPicker() {
  ui().ShowIfPresent(ui().avathar);
}

void ProfileOptionsLumaq::OpenBank() {
  // Bank and KYC pages open through ShowVerification, unlike the avatar picker above.
  ShowVerification(scene(), ui().bankPanel);
}

void ProfileOptionsLumaq::OpenKyc() {
  ShowVerification(scene(), ui().KycPanel);
}

}  // namespace rummy
