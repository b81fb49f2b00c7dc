#include "platform/device/desktop/desktop_dialogs.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace device {
namespace {

constexpr int kShortToastMs = 2000;
constexpr int kLongToastMs = 3500;
constexpr int kToastPadding = 12;

constexpr std::pair<const char*, const char*> kPermissionNames[] = {
    {kFineLocationPermission, "Location"},
    {kStoragePermission, "Storage"},
    {kCameraPermission, "Camera"}};

QString NameOf(const QString& permission) {
  for (const auto& [key, name] : kPermissionNames) {
    if (permission == key) return name;
  }
  return permission;
}

QString RefusalKey(const QString& permission) {
  return "RefusedPermissions/" + permission;
}

void Open(QDialog* dialog) {
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setModal(true);
  dialog->show();
}

void OpenForm(const QString& title, const std::vector<QWidget*>& fields,
              std::function<void()> accepted) {
  auto* dialog = new QDialog;
  dialog->setWindowTitle(title);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  auto* layout = new QVBoxLayout(dialog);
  for (QWidget* field : fields) layout->addWidget(field);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  QObject::connect(dialog, &QDialog::accepted, std::move(accepted));
  Open(dialog);
}

}  // namespace

void DesktopDialogs::ShowToast(const QString& message, bool for_long) {
  auto* toast = new QLabel(message, nullptr, Qt::ToolTip);
  toast->setTextFormat(Qt::PlainText);
  toast->setMargin(kToastPadding);
  toast->adjustSize();
  if (const QWindow* window = QGuiApplication::focusWindow()) {
    const QRect area = window->geometry();
    toast->move(area.center().x() - toast->width() / 2, area.bottom() - 2 * toast->height());
  }
  toast->show();
  QTimer::singleShot(for_long ? kLongToastMs : kShortToastMs, toast, &QObject::deleteLater);
}

void DesktopDialogs::Ask(const Question& question, std::function<void(bool)> done) {
  auto* box = new QMessageBox(QMessageBox::NoIcon, question.title, question.message);
  box->setTextFormat(Qt::PlainText);
  const QPushButton* positive = box->addButton(question.positive, QMessageBox::AcceptRole);
  if (!question.negative.isEmpty()) box->addButton(question.negative, QMessageBox::RejectRole);
  QObject::connect(box, &QDialog::finished, [box, positive, done = std::move(done)] {
    done(box->clickedButton() == positive);
  });
  Open(box);
}

void DesktopDialogs::ShowProgress(const QString& title, const QString& message, bool cancelable) {
  DismissProgress();
  auto* dialog = new QProgressDialog(message, "Cancel", 0, 0);
  dialog->setWindowTitle(title);
  if (!cancelable) dialog->setCancelButton(nullptr);
  progress_ = dialog;
  Open(dialog);
}

void DesktopDialogs::DismissProgress() {
  if (progress_) progress_->close();
}

void DesktopDialogs::PickDate(QDate preset, std::function<void(QDate)> picked) {
  auto* calendar = new QCalendarWidget;
  calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar->setSelectedDate(preset);
  OpenForm("Pick a date", {calendar},
           [calendar, picked = std::move(picked)] { picked(calendar->selectedDate()); });
}

void DesktopDialogs::PickTime(QTime preset, bool is_24_hour, std::function<void(QTime)> picked) {
  auto* clock = new QTimeEdit(preset);
  clock->setDisplayFormat(is_24_hour ? "HH:mm" : "h:mm AP");
  OpenForm("Pick a time", {clock}, [clock, picked = std::move(picked)] { picked(clock->time()); });
}

void DesktopDialogs::Share(const SharedContent& content) {
  QStringList lines = {content.subject, content.message, content.file_path};
  lines.removeAll(QString());
  QGuiApplication::clipboard()->setText(lines.join('\n'));
  ShowToast("Copied to the clipboard", false);
}

bool DesktopPermissions::IsGranted(const QString& permission) const {
  return !preferences_.Has(RefusalKey(permission));
}

void DesktopPermissions::Request(const QString& permission,
                                 std::function<void(PermissionAnswer)> done) {
  if (IsGranted(permission)) return done(PermissionAnswer::Granted);
  dialogs_.Ask(
      {"Permission", "Allow the game to use: " + NameOf(permission) + "?", "Allow", "Deny"},
      [this, permission, done = std::move(done)](bool allowed) {
        SetGranted(permission, allowed);
        done(allowed ? PermissionAnswer::Granted : PermissionAnswer::Denied);
      });
}

void DesktopPermissions::OpenSettings() {
  std::vector<QWidget*> boxes;
  for (const auto& [permission, name] : kPermissionNames) {
    auto* box = new QCheckBox(name);
    box->setObjectName(permission);
    box->setChecked(IsGranted(permission));
    boxes.push_back(box);
  }
  OpenForm("Permissions", boxes, [this, boxes] {
    for (QWidget* box : boxes) {
      SetGranted(box->objectName(), static_cast<QCheckBox*>(box)->isChecked());
    }
  });
}

void DesktopPermissions::SetGranted(const QString& permission, bool granted) {
  if (granted) {
    preferences_.Remove(RefusalKey(permission));
  } else {
    preferences_.Set(RefusalKey(permission), true);
  }
  preferences_.Save();
}

}  // namespace device
