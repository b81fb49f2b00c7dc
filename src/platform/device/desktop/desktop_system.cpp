/*
 * Answers the app's system calls with what Qt offers on a desktop. The constructor settles the
 * device id and decides once whether the network is watched; Network() and the NetworkChanged
 * signal both depend on that decision. BrowserUpdater opens its link through System::OpenUrl, so
 * the scheme check there covers it too.
 */
#include "platform/device/desktop/desktop_system.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QSysInfo>
#include <QWindow>

#include "platform/engine/random.h"

namespace device {
namespace {

constexpr auto kDeviceIdKey = "DeviceId";
constexpr int kDeviceIdBytes = 16;
constexpr int kAttentionMs = 1000;

// The id alone signs a guest in, so it must not be guessable.
QString StoredDeviceId(Preferences& preferences) {
  if (!preferences.Has(kDeviceIdKey)) {
    // Saved at once, so that later runs find the same id: 16 random bytes become 32 hex digits.
    preferences.Set(kDeviceIdKey, QString(engine::SecureRandom().Bytes(kDeviceIdBytes).toHex()));
    preferences.Save();
  }
  return preferences.GetString(kDeviceIdKey);
}

}  // namespace

DesktopSystem::DesktopSystem(QString data_folder, Preferences& preferences, bool needs_network)
    : data_folder_(std::move(data_folder)),
      device_id_(StoredDeviceId(preferences)),
      watches_network_(needs_network && QNetworkInformation::loadDefaultBackend()) {
  // Without a loaded backend QNetworkInformation::instance() is null, so it must not be touched
  // here or in Network().
  if (!watches_network_) return;
  connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
          &System::NetworkChanged);
}

QString DesktopSystem::Model() const {
  return QSysInfo::prettyProductName();
}

Reachability DesktopSystem::Network() const {
  // Only a definite Disconnected counts as offline; an unknown or merely local reachability still
  // gives LocalNetwork.
  const bool offline = watches_network_ && QNetworkInformation::instance()->reachability() ==
                                               QNetworkInformation::Reachability::Disconnected;
  return offline ? Reachability::NotReachable : Reachability::LocalNetwork;
}

bool DesktopSystem::OpenUrl(const QString& url) {
  const QUrl address(url);
  if (address.scheme() != "https" && address.scheme() != "http") return false;
  return QDesktopServices::openUrl(address);
}

void DesktopSystem::Vibrate() {
  for (QWindow* window : QGuiApplication::topLevelWindows()) window->alert(kAttentionMs);
}

QRect DesktopSystem::SafeArea(const QWindow& window) const {
  return QRect(QPoint(0, 0), window.size());
}

void BrowserUpdater::Check(UpdateMode, UpdateType, const QString& link) {
  system_.OpenUrl(link);
  Q_EMIT Checked(false, false);
}

}  // namespace device
