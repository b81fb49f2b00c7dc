/*
 * Finds out where the device is and how it is connected. A position comes from the location
 * service, which a routine polls until it runs, fails or takes too long, and the result is kept as
 * text for DeviceLocationJson(). Two web requests give a location by IP and the public address
 * through callbacks. The MAC lookup is different: it blocks its caller while it resolves a host
 * and connects to it.
 */
#include "foundation/device_services/user_device_info.h"

#include <QHostInfo>
#include <QNetworkInterface>
#include <QTcpSocket>

#include "foundation/constants/deployment.h"
#include "foundation/log/logger_utils.h"
#include "foundation/web/web_api_manager.h"
#include "platform/json/node.h"

namespace rummy {
namespace {

using State = device::Location::State;

constexpr float kAccuracyMetres = 1;
constexpr float kUpdateDistanceMetres = 0.1f;
// One wait lasts a second, so the service gets about 20 seconds to start.
constexpr int kMaxWaits = 20;
// Digits before the point count too: 77.5945627 becomes "77.59456", but 151.2092955 becomes
// "151.2093".
constexpr int kSignificantDigits = 7;
constexpr int kLocationFromIpTimeout = 45;
constexpr int kMacConnectCheckMilliseconds = 500;

// The values fill LocationData by position, so their order must match its fields. The reply's own
// status is copied and not judged, so the receiver has to look at it.
LocationData LocationDataOf(const json::Node& reply) {
  const auto field = [&reply](const char* name) { return reply[name].ToText(); };
  return {field("status"),     field("country"),  field("countryCode"), field("region"),
          field("regionName"), field("city"),     field("zip"),         field("lat"),
          field("lon"),        field("timezone"), field("isp"),         field("org"),
          field("query")};
}

// An IPv4 address that travels inside IPv6 is compared as IPv4.
QHostAddress Plain(const QHostAddress& address) {
  bool mapped = false;
  const quint32 ipv4 = address.toIPv4Address(&mapped);
  return mapped ? QHostAddress(ipv4) : address;
}

// An empty text would leave nothing after the colon and break the JSON. Before the first fix both
// coordinates are therefore written as null.
QString OrNull(const QString& number) {
  return number.isEmpty() ? "null" : number;
}

}  // namespace

UserDeviceInfo::UserDeviceInfo(engine::Scene& scene)
    : SceneSingleton(scene), device_(scene.Get<device::Device>()) {}

void UserDeviceInfo::FetchLocation(engine::Action onComplete) {
  location_status_ = LocationStatusEnum::UNKNOWN;
  if (!isLocationEnabledByUser()) Report(LocationStatusEnum::DISABLED_BY_USER, onComplete);
  if (!HasUserAuthorizedLocationPermission()) {
    Report(LocationStatusEnum::USER_NOT_AUTHORIZED, onComplete);
  }
  if (is_location_updating_ || !isLocationEnabledByUser()) return;
  // Set before the routine starts and cleared after it has stopped the service, so a second call
  // meanwhile cannot start a second routine on the same service.
  is_location_updating_ = true;
  tasks().Start(StartLocationUpdate(std::move(onComplete)));
}

bool UserDeviceInfo::HasUserAuthorizedLocationPermission() const {
  return device_.permissions.IsGranted(device::kFineLocationPermission);
}

QString UserDeviceInfo::DeviceLocationJson() const {
  return QString(R"({"location" :{"lat":%1,"lng":%2}})").arg(OrNull(latitude_), OrNull(longitude_));
}

// The callback is taken by value because it must survive the waits.
engine::Routine UserDeviceInfo::StartLocationUpdate(engine::Action onComplete) {
  device::Location& service = device_.location;
  service.Start(kAccuracyMetres, kUpdateDistanceMetres);
  int waits = kMaxWaits;
  for (; waits > 0 && service.CurrentState() == State::Initializing; --waits) {
    co_await engine::Seconds(1);
  }

  // Some waits must be left over. If the service is first seen running after the twentieth second,
  // waits is 0 and the result is FAILED.
  const bool has_fix = waits > 0 && service.CurrentState() == State::Running;
  if (has_fix) {
    // QString::number() writes a point in every locale, which keeps the text valid as a JSON
    // number. Without a fix the earlier coordinates stay.
    SetLatitude(QString::number(service.LastFix().latitude, 'g', kSignificantDigits));
    SetLongitude(QString::number(service.LastFix().longitude, 'g', kSignificantDigits));
  }
  service.Stop();
  // Cleared before the report, so that onComplete may call FetchLocation() again.
  is_location_updating_ = false;
  Report(has_fix ? LocationStatusEnum::FETCHED : LocationStatusEnum::FAILED, onComplete);
}

engine::Routine UserDeviceInfo::LocationFromIP(LocationAction done) {
  engine::Reply<std::optional<LocationData>> reply;
  auto answer = reply.Callback();
  scene().Get<WebApiManager>().GetNetWorkCall(
      NetworkCallType::GET_METHOD, scene().Get<Deployment>().IP_LOCATION_URL(), {},
      [answer](bool isSuccess, const QString&, const QString& body) {
        const std::optional<json::Node> parsed = json::Node::Parse(body);
        // The order matters: parsed is tested before it is dereferenced. JSON that is not an
        // object, such as a list, counts as a failure and gives an empty result.
        const bool usable = isSuccess && parsed && parsed->IsObject();
        answer(usable ? std::optional(LocationDataOf(*parsed)) : std::nullopt);
      },
      kLocationFromIpTimeout);
  const std::optional<LocationData> location = co_await reply;
  if (done) done(location);
}

void UserDeviceInfo::GetIPFromServerSite(AddressResult result) {
  scene().Get<WebApiManager>().GetNetWorkCall(
      NetworkCallType::GET_METHOD, scene().Get<Deployment>().PUBLIC_IP_URL(), {},
      tasks().Guard([result](bool isSuccess, const QString& error, const QString& body) {
        if (!isSuccess) return result(std::nullopt, error);
        const qsizetype colon = body.indexOf(':');
        const QString after = colon < 0 ? QString() : body.mid(colon + 1);
        // Takes what lies between the first colon and the next "<": "a:b<c" gives "b". Without a
        // "<", indexOf() gives -1 and left() returns the whole rest; without a colon the result is
        // an empty text and no error.
        result(after.left(after.indexOf('<')), {});
      }));
}

UserDeviceInfo::MacLookup UserDeviceInfo::GetCurrentMAC(const QString& allowedURL, int port) const {
  const QHostInfo host = QHostInfo::fromName(allowedURL);
  if (host.error() != QHostInfo::NoError || host.addresses().isEmpty()) {
    return {std::nullopt, host.errorString()};
  }
  QTcpSocket socket;
  // Only the first resolved address is tried. The cast keeps 16 bits, so a port must be below
  // 65536: 65616 would become 80.
  socket.connectToHost(host.addresses().first(), quint16(port));
  for (int check = 0;
       check < kMacConnectChecks && !socket.waitForConnected(kMacConnectCheckMilliseconds);
       ++check) {
    // An unconnected socket has already failed, so further checks of 500 milliseconds would gain
    // nothing.
    if (socket.state() == QAbstractSocket::UnconnectedState) break;
  }
  if (socket.state() != QAbstractSocket::ConnectedState)
    return {std::nullopt, socket.errorString()};
  // The local end of the connection shows which interface leads to the host. It has to be read
  // before the socket is closed, which clears it.
  const QHostAddress local = Plain(socket.localAddress());
  LoggerUtils::Log(scene(), local.toString());
  socket.disconnectFromHost();
  socket.close();
  for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
    for (const QNetworkAddressEntry& entry : face.addressEntries()) {
      if (Plain(entry.ip()) == local) return {face.hardwareAddress(), {}};
    }
  }
  // No interface has that address: neither a MAC nor an error text is returned, unlike the
  // failures above.
  return {};
}

void UserDeviceInfo::Report(LocationStatusEnum status, const engine::Action& onComplete) {
  // The status is stored first so that the callback can already read it.
  location_status_ = status;
  if (onComplete) onComplete();
}

}  // namespace rummy
