#include "accounts/editions/lumaq/profile_options_lumaq.h"

#include "foundation/pages/ui_controller.h"

namespace rummy {
namespace {

constexpr int kShortNameLength = 10;

}  // namespace

ProfileOptionsLumaq::ProfileOptionsLumaq(engine::Scene& scene, const QString& view)
    : PlayerPage(scene, view), identity_(scene), bank_(player()) {}

QString ProfileOptionsLumaq::profileName() const {
  return isDisplayFullName ? nickName() : GetTruncatedPlayerName(nickName(), kShortNameLength);
}

void ProfileOptionsLumaq::OpenAvatarPicker() {
  ui().ShowIfPresent(ui().avathar);
}

void ProfileOptionsLumaq::OpenBank() {
  ui().ShowIfPresent(ui().bankPanel);
}

void ProfileOptionsLumaq::OpenKyc() {
  ui().ShowIfPresent(ui().KycPanel);
}

}  // namespace rummy
