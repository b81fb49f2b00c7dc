#include <gmock/gmock.h>

#include <QDir>

#include "foundation/device_services/user_device_info.h"
#include "foundation/log/logger_utils.h"
#include "foundation/utils/common_functions.h"
#include "foundation/utils/textures.h"
#include "foundation/web/image_cache_utils.h"
#include "foundation/web/web_api_manager.h"
#include "support/bare_phone.h"

namespace rummy {
namespace {

using testing::ElementsAre;

struct ServicesTest : testing::Test, test::BarePhone {
  ServicesTest() { scene.Start(); }
};

TEST_F(ServicesTest, TheLogDropsNormalLinesAndIsBoundedInMemoryAndOnDisk) {
  auto& log = scene.Get<LoggerUtils>();
  LoggerUtils::LogError(scene, "while off");
  log.ToogleLogOnDevice(true);
  LoggerUtils::Log(scene, "ordinary");
  LoggerUtils::LogWarning(scene, "careful");
  ASSERT_EQ(log.Messages().size(), 1);
  EXPECT_TRUE(log.Messages()[0].endsWith(": WARNING: careful"));

  for (int line = 0; line < 3000; ++line) LoggerUtils::LogError(scene, "again");
  EXPECT_EQ(log.Messages().size(), LoggerUtils::kMaxMessages);
  for (int file = 0; file < 10; ++file) {
    log.SaveLogFile(device.system.DataFolder());
    clock.Advance(1);
  }
  EXPECT_EQ(QDir(device.system.DataFolder() + "/AppLogs").entryList(QDir::Files).size(), 8);
}

TEST_F(ServicesTest, TheRememberedCredentialStaysOutOfThePreferences) {
  auto& common = scene.Get<CommonFunctions>();
  common.SaveMobileLogin("9000000001", "token");
  EXPECT_FALSE(common.GetSavedCredentailLogin());
  EXPECT_EQ(common.GetSavedMobileLogin()->credential, "token");
  EXPECT_FALSE(device.preferences.values.values().contains("token"));
  common.ClearSavedLogin();
  EXPECT_FALSE(common.GetSavedMobileLogin());
  EXPECT_TRUE(device.secrets.values.isEmpty());
}

TEST_F(ServicesTest, ARefusedRequestStillDeliversItsBody) {
  web.Serve(QUrl("http://api"), [](const http::Request& request) {
    return http::Response{.status = 404, .body = request.url.query(QUrl::FullyEncoded).toUtf8()};
  });
  QStringList failures;
  scene.Get<WebApiManager>().GetNetWorkCall(
      NetworkCallType::GET_METHOD, "http://api/list", {{"b", "x y&z"}, {"a", "1"}},
      [&](bool ok, const QString&, const QString& body) { failures << (ok ? "" : body); });
  clock.Advance(30);
  EXPECT_THAT(failures, ElementsAre("b=x+y%26z&a=1"));
}

TEST_F(ServicesTest, APictureIsFetchedOncePerKeyAndAddress) {
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  int downloads = 0;
  web.Serve(QUrl("http://pictures"), [&](const http::Request& request) {
    ++downloads;
    const bool good = request.url.path() == "/good";
    return http::Response{.status = 200, .body = good ? TextureToBytes(picture) : "junk"};
  });
  QStringList schemes;
  for (const QString path : {"good", "good", "bad", "bad"}) {
    for (int twice = 0; twice < 2; ++twice) {
      scene.Get<ImageCacheUtils>().LoadFromCacheOrDownload(
          "http://pictures/" + path, "me", QUrl("qrc:/fallback"),
          [&](const QUrl& sprite) { schemes << sprite.scheme(); });
    }
    clock.Advance(1);
  }
  EXPECT_EQ(downloads, 2);
  EXPECT_EQ(schemes.join(' '), "data data data data qrc qrc qrc qrc");
}

TEST_F(ServicesTest, OnlyARunningLocationServiceGivesAFix) {
  using enum LocationStatusEnum;
  using State = device::Location::State;
  auto& info = scene.Get<UserDeviceInfo>();
  const auto fetch = [&](State state) {
    device.location.state_after_start = state;
    std::vector<LocationStatusEnum> reports;
    info.FetchLocation([&] { reports.push_back(info.LocationStatus()); });
    clock.Advance(21);
    return reports;
  };
  for (const State state : {State::Stopped, State::Failed, State::Initializing}) {
    EXPECT_THAT(fetch(state), ElementsAre(FAILED));
  }
  EXPECT_EQ(info.DeviceLocationJson(), R"({"location" :{"lat":null,"lng":null}})");
  EXPECT_THAT(fetch(State::Running), ElementsAre(FETCHED));
  EXPECT_EQ(info.DeviceLocationJson(), R"({"location" :{"lat":12.97159,"lng":77.59456}})");

  device.location.switched_on = false;
  device.permissions.missing = {device::kFineLocationPermission};
  EXPECT_THAT(fetch(State::Running), ElementsAre(DISABLED_BY_USER, USER_NOT_AUTHORIZED));
}

}  // namespace
}  // namespace rummy
