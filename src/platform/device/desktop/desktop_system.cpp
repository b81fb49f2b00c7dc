#include "platform/device/desktop/desktop_system.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QNetworkInformation>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>
#include <QWindow>

namespace device {
namespace {

constexpr auto kDeviceIdKey = "DeviceId";
constexpr int kFlashMs = 1000;

}  // namespace

DesktopSystem::DesktopSystem(QString folder, Preferences& preferences, bool needs_network)
    : folder_(std::move(folder)),
      id_(preferences.GetString(kDeviceIdKey)),
      watches_network_(needs_network && QNetworkInformation::loadDefaultBackend()) {
  if (id_.isEmpty()) {
    id_ = QUuid::createUuid().toString(QUuid::Id128);
    preferences.Set(kDeviceIdKey, id_);
    preferences.Save();
  }
  if (watches_network_) {
    connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
            &System::NetworkChanged);
  }
}

QString DesktopSystem::Model() const {
  return QSysInfo::prettyProductName();
}

Reachability DesktopSystem::Network() const {
  if (!watches_network_) return Reachability::LocalNetwork;
  const QNetworkInformation& network = *QNetworkInformation::instance();
  if (network.reachability() == QNetworkInformation::Reachability::Disconnected) {
    return Reachability::NotReachable;
  }
  return network.transportMedium() == QNetworkInformation::TransportMedium::Cellular
             ? Reachability::CarrierData
             : Reachability::LocalNetwork;
}

void DesktopSystem::OpenUrl(const QString& url) {
  // Addresses come from the backend; any other scheme would start a local program.
  const QUrl address(url);
  if (address.scheme() != "http" && address.scheme() != "https") return;
  if (QDesktopServices::openUrl(address)) return;

  CopyToClipboard(url);
  auto* box = new QMessageBox(QMessageBox::Information, "No browser found",
                              "This address has been copied for you to open:\n\n" + url);
  box->setTextFormat(Qt::PlainText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->show();
}

void DesktopSystem::CopyToClipboard(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

// A desktop asks for attention by flashing a window that is in the background.
void DesktopSystem::Vibrate() {
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (window->isVisible()) window->alert(kFlashMs);
  }
}

void DesktopSystem::Quit() {
  QCoreApplication::exit();
}

void DesktopLocation::AskToSwitchOn() {
  dialogs_.Ask(
      {"Location", "Give your latitude and longitude in the setting \"location\".", "OK", {}},
      [](bool) {});
}

void DesktopUpdater::Check(UpdateMode, UpdateType, const QString& link) {
  link_ = link;
  Q_EMIT Checked(!link.isEmpty(), true);
}

void DesktopUpdater::Start() {
  system_.OpenUrl(link_);
  Q_EMIT Failed(int(InstallErrorCode::ERROR_INSTALL_UNAVAILABLE),
                "Get the new version from the page in your browser, then start the game again.");
}

}  // namespace device
