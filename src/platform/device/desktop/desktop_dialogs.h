// The system dialogs and permission prompts as windows of the desktop. None of them blocks.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/device/dialogs.h"
#include "platform/device/permissions.h"
#include "platform/device/storage.h"

namespace device {

class DesktopDialogs : public Dialogs {
 public:
  void ShowToast(const QString& message, bool for_long) override;
  void Ask(const Question& question, std::function<void(bool positive)> done) override;
  void ShowProgress(const QString& title, const QString& message, bool cancelable) override;
  void DismissProgress() override;
  void PickDate(QDate preset, std::function<void(QDate)> picked) override;
  void PickTime(QTime preset, bool is_24_hour, std::function<void(QTime)> picked) override;
  // A desktop has no share sheet, so the content goes to the clipboard.
  void Share(const SharedContent& content) override;

 private:
  QPointer<QWidget> progress_;
};

// Like any desktop program the game starts with every right; the user can take them away.
class DesktopPermissions : public Permissions {
 public:
  DesktopPermissions(Preferences& preferences, Dialogs& dialogs)
      : preferences_(preferences), dialogs_(dialogs) {}

  bool IsGranted(const QString& permission) const override;
  bool NeedsRationale(const QString& permission) const override { return !IsGranted(permission); }
  void Request(const QString& permission, std::function<void(PermissionAnswer)> done) override;
  void OpenSettings() override;

 private:
  void SetGranted(const QString& permission, bool granted);

  Preferences& preferences_;
  Dialogs& dialogs_;
};

}  // namespace device
