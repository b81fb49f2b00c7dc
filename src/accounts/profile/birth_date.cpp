#include "accounts/profile/birth_date.h"

#include "backend/player/current_player.h"
#include "foundation/device_services/mobile_native_manager.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/utils/formatting.h"

namespace rummy {
namespace {

constexpr qint64 kAdultDays = 18 * 365;
constexpr qint64 kSecondsPerDay = 24 * 60 * 60;
// The picker writes the month first, with or without leading zeros.
const QStringList kPickedForms = {"MM/d/yyyy", "MM/dd/yyyy", "M/d/yyyy", "M/dd/yyyy"};

// `date` is "dd/MM/yyyy"; its midnight is taken in the zone of `now`.
bool OfAge(const QString& date, QDateTime now) {
  QDateTime born = now;
  born.setDate(QDate::fromString(date, "dd/MM/yyyy"));
  born.setTime(QTime(0, 0));
  return born.isValid() && born.secsTo(now) > kAdultDays * kSecondsPerDay;
}

}  // namespace

std::optional<QString> AdultBirthDate(const QString& picked, QDateTime now) {
  const std::optional<QString> date = ChangeDateFormat(picked, kPickedForms);
  if (!date) return std::nullopt;
  const QDateTime born(QDate::fromString(*date, "dd/MM/yyyy"), QTime(0, 0), now.timeSpec());
  if (born.secsTo(now) <= kAdultDays * kSecondsPerDay) return std::nullopt;
  return date;
}

void BirthDateEntry::Open(std::function<void()> stored) {
  auto& bridge = scene_.Get<MobileNativeManager>();
  stored_ = std::move(stored);
  Close();
  picking_ = connect(&bridge, &MobileNativeManager::OnSelectedAction, this,
                     &BirthDateEntry::OnSelectedAction, Qt::SingleShotConnection);
  bridge.ShowDatePicker(QDate(1990, 12, 31));
  tasks_.Restart(watching_, UpdateDate());
}

void BirthDateEntry::Close() {
  disconnect(picking_);
  watching_.Stop();
}

// An answer that is no date is kept as it came, and the age check refuses it.
void BirthDateEntry::OnSelectedAction(const QString& picked) {
  date_ = ChangeDateFormat(picked, kPickedForms).value_or(picked);
}

engine::Routine BirthDateEntry::UpdateDate() {
  while (date_ == date_temp_) co_await engine::Seconds(1);
  if (!OfAge(date_, scene_.scheduler().UtcNow().toLocalTime())) {
    date_ = date_temp_;
    scene_.Get<AlertPopuphandler>().ShowMessage(
        "Please enter a valid date \n You must be 18 or above to play this game", "Error");
    co_return;
  }
  date_temp_ = date_;
  scene_.Get<CurrentPlayer>().SetDateofBirth(date_);
  if (stored_) stored_();
}

}  // namespace rummy
