#include "foundation/pages/date_picker_popup.h"

#include <QLocale>

#include "foundation/sound_player.h"

namespace rummy {
namespace {

constexpr std::array<int, 3> kLongest = {2, 2, 4};
constexpr int kFirstYear = 1900;

}  // namespace

DatePickerPopup::DatePickerPopup(engine::Scene& scene)
    : UIHandler(scene, "Rummy/Foundation/pages/DatePicker.qml", Layer::Dialog) {}

void DatePickerPopup::Open(QDate preset, std::function<void(QDate)> picked) {
  picked_ = std::move(picked);
  parts_ = {QString::number(preset.day()), QString::number(preset.month()),
            QString::number(preset.year())};
  error_.clear();
  Q_EMIT Changed();
  ShowMe();
}

void DatePickerPopup::Type(int field, const QString& text) {
  if (field < Day || field > Year) return;
  QString digits;
  for (const QChar character : text) {
    if (character.isDigit() && digits.size() < kLongest[field]) digits += character;
  }
  parts_[field] = digits;
  error_.clear();
  Q_EMIT Changed();
}

// A step past either end of a field comes round to the other.
void DatePickerPopup::Step(int field, int by) {
  if (field < Day || field > Year) return;
  const int now = parts_[field].toInt();
  const int today_year = scene().scheduler().UtcNow().date().year();
  int next = now + by;
  if (field == Day) next = (next + 30) % 31 + 1;
  if (field == Month) next = (next + 11) % 12 + 1;
  if (field == Year) next = std::clamp(next, kFirstYear, today_year);
  parts_[field] = QString::number(next);
  error_.clear();
  PlayAudio(scene(), Audio::NORMALCLICK);
  Q_EMIT Changed();
}

QString DatePickerPopup::monthName() const {
  const int month = parts_[Month].toInt();
  return month >= 1 && month <= 12 ? QLocale::c().monthName(month) : QString();
}

QDate DatePickerPopup::Picked() const {
  return QDate(parts_[Year].toInt(), parts_[Month].toInt(), parts_[Day].toInt());
}

void DatePickerPopup::Accept() {
  const QDate date = Picked();
  if (!date.isValid() || date.year() < kFirstYear) {
    error_ = "There is no such date.";
    return Q_EMIT Changed();
  }
  const auto picked = std::exchange(picked_, {});
  HideMe();
  if (picked) picked(date);
}

}  // namespace rummy
