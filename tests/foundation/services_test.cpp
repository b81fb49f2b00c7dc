/*
 * Checks the services below the pages: the queue to the main loop, the log, files, saved settings,
 * web calls, pictures, location, permissions and a sliding panel. Most tests set up the phone's
 * fake device or web server, call a service, and then advance the clock, without which no queued
 * work, answer or timer comes through. State that belongs to the whole process, namely the default
 * locale and Qt's message handler, is put back by the test that changes it.
 */
#include <gmock/gmock.h>

#include <QBuffer>
#include <QDir>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <thread>

#include "foundation/constants/static_strings.h"
#include "foundation/device_services/mobile_native_manager.h"
#include "foundation/device_services/user_device_info.h"
#include "foundation/log/logger_utils.h"
#include "foundation/utils/common_functions.h"
#include "foundation/utils/file_utils.h"
#include "foundation/utils/local_transform.h"
#include "foundation/utils/main_thread_queue.h"
#include "foundation/utils/textures.h"
#include "foundation/web/image_cache_utils.h"
#include "foundation/web/web_api_manager.h"
#include "support/bare_phone.h"

namespace rummy {
namespace {

using testing::ElementsAre;

// The scene is started in the constructor, before any test body asks it for a service.
struct ServicesTest : testing::Test, test::BarePhone {
  ServicesTest() { scene.Start(); }
};

// The name is taken by value because the coroutine is suspended for a second and keeps its own
// copy meanwhile; a reference could outlive its string. The list is held by pointer and must
// outlive the routine.
engine::Routine Record(QStringList* log, QString name) {
  log->append(name + " starts");
  co_await engine::Seconds(1);
  log->append(name + " ends");
}

// The routine is made and run on the main loop, and ends with its executor.
TEST_F(ServicesTest, ARoutineFromAnotherThreadRunsOnTheMainLoopAndEndsWithItsExecutor) {
  auto& executor = MainThreadQueue::initMainThreadQueue(scene);
  ASSERT_EQ(&MainThreadQueue::initMainThreadQueue(scene, true), &executor) << "one executor";
  QStringList log;
  const auto main_thread = std::this_thread::get_id();
  // The thread is joined before returning, so both entries are queued when the test goes on and
  // the order of the log does not depend on thread timing. The inner lambdas copy the name because
  // they run after this call has ended.
  const auto hand_over = [&](const QString& name) {
    std::thread([&] {
      executor.executeRoutine([&, name] {
        EXPECT_EQ(std::this_thread::get_id(), main_thread);
        return Record(&log, name);
      });
      // A plain action needs no executor, and keeps its place behind the routine.
      MainThreadQueue::executeInUpdate(scene.scheduler(), [&, name] {
        EXPECT_EQ(std::this_thread::get_id(), main_thread);
        log.append(name + " action");
      });
    }).join();
  };
  hand_over("first");
  // Handing work over runs nothing; it waits for the loop's next step.
  EXPECT_THAT(log, testing::IsEmpty());
  clock.Advance(1);
  hand_over("second");
  clock.Advance(0);
  // The third routine is still queued and the second is in its one-second wait when the executor
  // is destroyed. So "third starts" and "second ends" are missing from the log, while the third
  // plain action still runs, as it belongs to the scheduler.
  hand_over("third");
  executor.Destroy();
  clock.Advance(2);
  EXPECT_THAT(log, ElementsAre("first starts", "first action", "first ends", "second starts",
                               "second action", "third action"));
  // A destroyed executor is forgotten, and a new one is made in its place.
  auto& next = MainThreadQueue::initMainThreadQueue(scene);
  next.executeRoutine([&] { return Record(&log, "fourth"); });
  clock.Advance(0);
  EXPECT_EQ(log.last(), "fourth starts");
  // An empty function is refused at the call, on the caller's side, and not later in the loop.
  EXPECT_THROW(next.executeRoutine({}), std::invalid_argument);
  EXPECT_THROW(MainThreadQueue::executeInUpdate(scene.scheduler(), {}), std::invalid_argument);
}

TEST_F(ServicesTest, TheLogDropsNormalLinesAndIsBoundedInMemoryAndOnDisk) {
  auto& log = scene.Get<LoggerUtils>();
  // Dropped, because the device log has not been switched on yet. The ordinary line below is
  // dropped even though it has, which leaves the warning as the single line kept.
  LoggerUtils::LogError(scene, "while off");
  log.ToogleLogOnDevice(true);
  LoggerUtils::Log(scene, "ordinary");
  LoggerUtils::LogWarning(scene, "careful");
  ASSERT_EQ(log.Messages().size(), 1);
  EXPECT_TRUE(log.Messages()[0].endsWith(": WARNING: careful"));

  for (int line = 0; line < 3000; ++line) LoggerUtils::LogError(scene, "again");
  EXPECT_EQ(log.Messages().size(), LoggerUtils::kMaxMessages);
  // Ten saves one second apart leave eight files in the folder.
  for (int file = 0; file < 10; ++file) {
    log.SaveLogFile();
    clock.Advance(1);
  }
  EXPECT_EQ(QDir(device.system.DataFolder() + "/AppLogs").entryList(QDir::Files).size(), 8);
}

// A file is never written over unless asked, and an index outside the folder deletes nothing.
TEST_F(ServicesTest, FilesAreSavedOnlyOnceUnlessOverwrittenAndDeletedOnlyByAnIndexThatExists) {
  const QString folder = device.system.DataFolder() + "/files/deeper";
  // Returns "none" for a file that cannot be opened, which keeps a missing file apart from an
  // empty one.
  const auto content = [&](const QString& name) {
    QFile file(folder + '/' + name);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray("none");
  };
  // The folder does not exist yet: it counts as empty and nothing can be deleted from it. The
  // first save creates it together with its parent.
  EXPECT_EQ(FileUtils::GetFileCount(folder), 0);
  EXPECT_FALSE(FileUtils::DeleteFileAtIndex(folder, 0));

  EXPECT_TRUE(FileUtils::SaveFile(folder, "b.txt", "first", false));
  EXPECT_FALSE(FileUtils::SaveFile(folder, "b.txt", "second", false));
  EXPECT_EQ(content("b.txt"), "first");
  EXPECT_TRUE(FileUtils::SaveFile(folder, "b.txt", "third", true));
  EXPECT_EQ(content("b.txt"), "third");
  // Saved after b.txt but first by name, so index 1 below means b.txt. The subfolder is there to
  // show that it takes no index.
  ASSERT_TRUE(FileUtils::SaveFile(folder, "a.txt", "", false));
  ASSERT_TRUE(QDir(folder).mkdir("c"));
  EXPECT_EQ(FileUtils::GetFileCount(folder), 2) << "a folder is no file";

  // With two files the valid indexes are 0 and 1, so these are the nearest ones on either side.
  for (const int outside : {-1, 2}) EXPECT_FALSE(FileUtils::DeleteFileAtIndex(folder, outside));
  EXPECT_TRUE(FileUtils::DeleteFileAtIndex(folder, 1));
  EXPECT_EQ(content("b.txt"), "none") << "the second in name order goes";
  EXPECT_EQ(content("a.txt"), "");
}

TEST_F(ServicesTest, ALineIsStampedInTheCurrentLocaleAndTheLinesCanBeReplaced) {
  auto& log = scene.Get<LoggerUtils>();
  log.ToogleLogOnDevice(true);
  const QLocale before;
  for (const QLocale::Language language : {QLocale::English, QLocale::Korean, QLocale::Greek}) {
    const QLocale locale(language);
    QLocale::setDefault(locale);
    LoggerUtils::LogError(scene, "stamp");
    // The texts for morning and afternoon differ by locale and may hold dots, which would match
    // any character if they were not escaped.
    const QString pattern = QString(R"(^\d{1,2}:\d\d:\d\d (%1|%2): ERROR: stamp$)")
                                .arg(QRegularExpression::escape(locale.amText()),
                                     QRegularExpression::escape(locale.pmText()));
    EXPECT_TRUE(QRegularExpression(pattern).match(log.Messages().last()).hasMatch())
        << log.Messages().last().toStdString();
  }
  QLocale::setDefault(before);

  log.SetMessages({"kept"});
  LoggerUtils::LogWarning(scene, "next");
  ASSERT_EQ(log.Messages().size(), 2);
  EXPECT_EQ(log.Messages()[0], "kept");
  QStringList many;
  // Counts up to and including the limit, which makes one line too many: "0" is dropped and "1"
  // becomes the first.
  for (int line = 0; line <= LoggerUtils::kMaxMessages; ++line) many << QString::number(line);
  log.SetMessages(many);
  EXPECT_EQ(log.Messages().size(), LoggerUtils::kMaxMessages);
  EXPECT_EQ(log.Messages().first(), "1") << "the oldest line goes";
}

// What the program's own log is told, by kind, while it lives.
class PrintedLines {
 public:
  // Qt has one message handler for the whole process and returns the one it replaces. Keeping that
  // and restoring it in the destructor limits the capture to the object's lifetime.
  PrintedLines() { previous_ = qInstallMessageHandler(&PrintedLines::Keep); }
  ~PrintedLines() { qInstallMessageHandler(previous_); }
  // Static because the handler is a plain function with no object to write to. The lines therefore
  // survive from one capture to the next, and tests clear them before they start.
  static QStringList& Lines() {
    static QStringList lines;
    return lines;
  }

 private:
  static void Keep(QtMsgType kind, const QMessageLogContext&, const QString& message) {
    Lines() << (kind == QtInfoMsg       ? "info "
                : kind == QtCriticalMsg ? "error "
                                        : "other ") +
                   message;
  }
  QtMessageHandler previous_;
};

TEST_F(ServicesTest, AProfilePictureIsTheIndexThatItsTextHoldsAndTheTextIsPrinted) {
  const auto& common = scene.Get<CommonFunctions>();
  // 11 is the last picture; 12 and a text that is no number both give picture 0. The 3 passed with
  // each text shows in none of the results.
  const std::pair<const char*, int> cases[] = {{"7", 7}, {"11", 11}, {"12", 0}, {"face", 0}};
  for (const auto& [url, index] : cases) {
    const PrintedLines printed;
    PrintedLines::Lines().clear();
    EXPECT_EQ(common.GetProfilePicture(3, url),
              QUrl(QString("qrc:/pictures/avatars/%1.svg").arg(index)));
    EXPECT_EQ(PrintedLines::Lines(), QStringList({QString("info ") + url}));
  }
}

// These lines go to the program's log even while the device log is off, and are not kept in it.
TEST_F(ServicesTest, TheSettingsPrintTheirLinesStraightToTheProgramsLog) {
  auto& common = scene.Get<CommonFunctions>();
  // Has to live until the lines have been compared, as it is what diverts them from Qt's usual
  // output.
  const PrintedLines printed;
  PrintedLines::Lines().clear();
  common.SetVolumePref(0.25);
  common.ClearSavedSettings();
  EXPECT_EQ(PrintedLines::Lines(), QStringList({"info 0.25", "error Called Clear settings"}));
  EXPECT_THAT(scene.Get<LoggerUtils>().Messages(), testing::IsEmpty());
  EXPECT_FLOAT_EQ(common.GetVolumeValue(), 0.25) << "the volume stays";
}

TEST_F(ServicesTest, AListenerIsOfferedOnlyForLinesTheLogKeeps) {
  auto& log = scene.Get<LoggerUtils>();
  struct Case {
    bool on;
    LogLevel level;
    bool listens;
  };
  // Nothing is kept while the log is off. While it is on, Normal lines are still dropped, but
  // Verbose and None lines are kept.
  const Case cases[] = {{false, LogLevel::Verbose, false},
                        {true, LogLevel::Normal, false},
                        {true, LogLevel::Verbose, true},
                        {true, LogLevel::None, true}};
  for (const Case& c : cases) {
    log.ToogleLogOnDevice(c.on);
    const qsizetype before = log.Messages().size();
    EXPECT_EQ(LoggerUtils::Records(scene, c.level), c.listens);
    const LoggerUtils::Line listener = LoggerUtils::Listener(scene, c.level);
    // A listener that would not be heard is an empty function, so a caller can test it and skip
    // the work of building the line.
    ASSERT_EQ(static_cast<bool>(listener), c.listens);
    if (!listener) continue;
    listener("heard");
    ASSERT_EQ(log.Messages().size(), before + 1);
    EXPECT_TRUE(log.Messages().back().endsWith(": heard"));
  }
}

TEST_F(ServicesTest, TheRememberedCredentialStaysOutOfThePreferences) {
  auto& common = scene.Get<CommonFunctions>();
  // The credential goes to the device's secret store and not to the preferences. Clearing the
  // login empties that store and also removes the number from the preferences.
  common.SaveMobileLogin("9000000001", "token");
  EXPECT_FALSE(common.GetSavedCredentailLogin());
  EXPECT_EQ(common.GetSavedMobileLogin()->credential, "token");
  EXPECT_FALSE(device.preferences.values.values().contains("token"));
  common.ClearSavedLogin();
  EXPECT_FALSE(common.GetSavedMobileLogin());
  EXPECT_TRUE(device.secrets.values.isEmpty());
  EXPECT_FALSE(device.preferences.values.values().contains("9000000001")) << "the name stays";
  EXPECT_EQ(common.GetSavedLoginType(), LoginType::None);
}

TEST_F(ServicesTest, ARefusedRequestStillDeliversItsBody) {
  // Answers with the query it received, so the body shows both that a 404 still hands its text to
  // the caller and how the parameters were encoded.
  web.Serve(QUrl("http://api"), [](const http::Request& request) {
    return http::Response{.status = 404, .body = request.url.query(QUrl::FullyEncoded).toUtf8()};
  });
  QStringList failures;
  scene.Get<WebApiManager>().GetNetWorkCall(
      NetworkCallType::GET_METHOD, "http://api/list", {{"b", "x y&z"}, {"a", "1"}},
      [&](bool ok, const QString&, const QString& body) { failures << (ok ? "" : body); });
  scene.Get<WebApiManager>().RequestWebMethod(
      "http://api/list?page=2", {{"a", "1"}},
      [&](bool ok, const QString&, const QString& body) { failures << (ok ? "" : body); });
  clock.Advance(30);
  // Parameters keep their given order, not that of the alphabet; a space becomes a plus and an
  // ampersand inside a value %26. In the second call the address already has a query, so the
  // parameters are joined to it with an ampersand.
  EXPECT_THAT(failures, ElementsAre("b=x+y%26z&a=1", "page=2&a=1"));

  // Nobody waits for these answers; they must not break the loop when they come.
  auto& web_api = scene.Get<WebApiManager>();
  web_api.GetNetWorkCall(NetworkCallType::GET_METHOD, "http://api/unheard", {}, {});
  web_api.GetDownloadImage("http://api/unheard.png", {});
  EXPECT_NO_THROW(clock.Advance(30));
}

// Each kind sends what belongs to it: the form the parameters, the JSON kind its text, the GET a
// query. A kind outside the three sends nothing and never calls back.
TEST_F(ServicesTest, EachKindOfCallSendsItsOwnPartAndAnUnknownKindSendsNothing) {
  QStringList sent;
  web.Serve(QUrl("http://api"), [&](const http::Request& request) {
    // Joins method, address, content type and body with spaces. The GET has neither of the last
    // two, which is why its expected line ends in two spaces.
    sent << request.method + ' ' + request.url.toString(QUrl::FullyEncoded) + ' ' +
                request.Header("content-type") + ' ' + request.body;
    return http::Response{.status = 200};
  });
  int answers = 0;
  const auto answered = [&](bool, const QString&, const QString&) { ++answers; };
  auto& web_api = scene.Get<WebApiManager>();
  const WebApiManager::Parameters parameters = {{"a", "x y"}};
  for (const auto kind :
       {NetworkCallType::POST_METHOD_USING_FORMDATA, NetworkCallType::POST_METHOD_USING_JSONDATA,
        NetworkCallType::GET_METHOD, static_cast<NetworkCallType>(3)}) {
    // Every kind is given both the JSON text and the parameters, so a kind that sent the wrong
    // one, or both, would show in the record.
    web_api.GetNetWorkCall(kind, "http://api/call", R"({"b":1})", parameters, answered, 20);
    clock.Advance(1);
  }
  EXPECT_THAT(sent, ElementsAre("POST http://api/call application/x-www-form-urlencoded a=x+y",
                                R"(POST http://api/call application/json {"b":1})",
                                "GET http://api/call?a=x+y  "));
  // Four calls were made, and the one of unknown kind is never answered.
  EXPECT_EQ(answers, 3);
}

TEST_F(ServicesTest, TheInternetIsThereThroughTheCarrierOrALocalNetwork) {
  for (const auto& [network, reachable] : {std::pair(device::Reachability::CarrierData, true),
                                           {device::Reachability::LocalNetwork, true},
                                           {device::Reachability::NotReachable, false}}) {
    device.system.SetNetwork(network);
    EXPECT_EQ(scene.Get<WebApiManager>().HasInternet(), reachable);
  }
}

TEST_F(ServicesTest, APictureIsFetchedOncePerKeyAndAddress) {
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  int downloads = 0;
  web.Serve(QUrl("http://pictures"), [&](const http::Request& request) {
    ++downloads;
    // The bad address also answers 200, so it is the undecodable body and not the status that
    // leads to the fallback.
    const bool good = request.url.path() == "/good";
    return http::Response{.status = 200, .body = good ? TextureToBytes(picture) : "junk"};
  });
  QStringList schemes;
  for (const QString path : {"good", "good", "bad", "bad"}) {
    // Both requests are made before the clock moves and have to share one download. The second
    // round for the same path then has to be served from what is already known.
    for (int twice = 0; twice < 2; ++twice) {
      scene.Get<ImageCacheUtils>().LoadFromCacheOrDownload(
          "http://pictures/" + path, "me", QUrl("qrc:/fallback"),
          [&](const QUrl& sprite) { schemes << sprite.scheme(); });
    }
    clock.Advance(1);
  }
  // Eight requests cost two downloads, one for each address. The junk is remembered too, as its
  // second round fetches nothing. A decoded picture arrives as a data address, a failed one as the
  // qrc fallback.
  EXPECT_EQ(downloads, 2);
  EXPECT_EQ(schemes.join(' '), "data data data data qrc qrc qrc qrc");
}

TEST_F(ServicesTest, OnlyARunningLocationServiceGivesAFix) {
  using enum LocationStatusEnum;
  using State = device::Location::State;
  auto& info = scene.Get<UserDeviceInfo>();
  // Starts the fake location service in the given state and notes the status at each report. The
  // 21 seconds are long enough for a service that stays in Initializing to be reported as failed.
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
  // Before the first fix the coordinates are JSON nulls and not zeros, which would be a real
  // place.
  EXPECT_EQ(info.DeviceLocationJson(), R"({"location" :{"lat":null,"lng":null}})");
  EXPECT_THAT(fetch(State::Running), ElementsAre(FETCHED));
  EXPECT_EQ(info.DeviceLocationJson(), R"({"location" :{"lat":12.97159,"lng":77.59456}})");
  EXPECT_THAT(fetch(State::Failed), ElementsAre(FAILED));
  EXPECT_EQ(std::pair(info.GetLatitude(), info.GetLongitude()),
            std::pair(QString("12.97159"), QString("77.59456")))
      << "a failure keeps the last fix";

  // With the service switched off and the permission missing, one fetch reports twice, in this
  // order, even though the service would run once started.
  device.location.switched_on = false;
  device.permissions.missing = {device::kFineLocationPermission};
  EXPECT_THAT(fetch(State::Running), ElementsAre(DISABLED_BY_USER, USER_NOT_AUTHORIZED));
}

TEST_F(ServicesTest, ThePhysicalAddressIsThatOfTheInterfaceThatReachesTheHost) {
  QTcpServer listener;
  // Listening on the local host makes the connection pass through the loopback interface, whose
  // hardware address is looked up below for comparison. The system chooses the free port.
  ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
  const auto& info = scene.Get<UserDeviceInfo>();
  const UserDeviceInfo::MacLookup found = info.GetCurrentMAC("127.0.0.1", listener.serverPort());
  QString loopback;
  for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
    if (face.flags() & QNetworkInterface::IsLoopBack) loopback = face.hardwareAddress();
  }
  EXPECT_EQ(found.address, loopback);
  EXPECT_TRUE(found.error.isEmpty());

  // The port is read before closing, because a server that no longer listens reports port 0.
  // Connecting to it afterwards is refused, which gives an error text and no address.
  const quint16 closed = listener.serverPort();
  listener.close();
  const UserDeviceInfo::MacLookup refused = info.GetCurrentMAC("127.0.0.1", closed);
  EXPECT_FALSE(refused.address);
  EXPECT_FALSE(refused.error.isEmpty());
}

TEST_F(ServicesTest, APermissionRequestIsAnsweredEvenWhenItAsksForNothing) {
  auto& native = scene.Get<MobileNativeManager>();
  using enum device::PermissionAnswer;
  struct Case {
    QStringList asked;
    device::PermissionAnswer answer;
    // No value means that no granted signal is expected; otherwise it holds the signal's list and
    // its flag.
    std::optional<std::pair<QStringList, bool>> granted;
    QStringList denied;
  };
  // The first case asks for nothing, so it is granted with an empty list although the fake user
  // would deny.
  const Case cases[] = {
      {{}, Denied, {{{}, true}}, {}},
      {{"contacts", "calendar"}, Granted, {{{"contacts", "calendar"}, true}}, {}},
      {{"contacts"}, Denied, std::nullopt, {"contacts"}},
  };
  for (const Case& asked : cases) {
    device.permissions.missing = {asked.asked.begin(), asked.asked.end()};
    device.permissions.answer = asked.answer;
    // New spies for each case, so their counts start at zero.
    QSignalSpy granted(&native, &MobileNativeManager::OnPermissionGranted);
    QSignalSpy denied(&native, &MobileNativeManager::OnPermissionDenied);
    QSignalSpy failed(&native, &MobileNativeManager::OnPermissionError);
    native.RequestPermission(asked.asked);
    clock.Advance(1);
    ASSERT_EQ(granted.size(), asked.granted ? 1 : 0) << asked.asked.join(' ').toStdString();
    if (asked.granted) {
      EXPECT_EQ(granted[0][0].toStringList(), asked.granted->first);
      EXPECT_EQ(granted[0][1].toBool(), asked.granted->second);
    }
    EXPECT_EQ(denied.isEmpty() ? QStringList() : denied[0][0].toStringList(), asked.denied);
    EXPECT_TRUE(failed.isEmpty());
  }
}

TEST_F(ServicesTest, LeavingARoomForgetsOnlyItsNames) {
  auto& common = scene.Get<CommonFunctions>();
  EXPECT_FALSE(common.CheckHasKey(StaticStrings::Pref_LastGameModeKey));
  common.SetLastEnteredRoom("Room_1", "CASH_POINTS_2",
                            {.playerCount = 6,
                             .mode = 3,
                             .table = 2,
                             .type = 1,
                             .amountType = 1,
                             .bootAmount = 50,
                             .name = "Primary",
                             .potAmount = 300});
  // Forgets the room and lobby names. The numbers and the game's name have to read back as they
  // were written above.
  common.ClearLastEnteredRoom();
  EXPECT_FALSE(common.CheckHasKey(StaticStrings::Pref_LastGameRoomKey));
  EXPECT_EQ(common.GetLastEnteredLobby(), "");
  const std::pair<int, int> kept[] = {
      {common.GetLastEnteredPlayerCount(), 6},    {common.GetLastEnteredGameMode(), 3},
      {common.GetLastEnteredGameTable(), 2},      {common.GetLastEnteredGameType(), 1},
      {common.GetLastEnteredGameAmountType(), 1}, {common.GetLastEnteredBootAmount(), 50},
      {common.GetLastEnteredGamePotAmount(), 300}};
  for (const auto& [read, written] : kept) EXPECT_EQ(read, written);
  EXPECT_EQ(common.GetLastEnteredGameName(), "Primary");
}

TEST_F(ServicesTest, PicturesAreReadFromFilesBytesAndBase64) {
  QImage picture(3, 2, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  QBuffer jpeg;
  picture.save(&jpeg, "JPEG");
  const QString file = device.system.DataFolder() + "/picture.png";
  ASSERT_TRUE(picture.save(file));

  // The 64 by 64 passed here does not scale the picture, which comes out as 3 by 2 like the
  // others. Size and format are compared but not the colours, since JPEG may change them.
  const QImage decoded[] = {
      TextureFromBytes(TextureToBytes(picture), 64, 64), TextureFromBytes(jpeg.data()),
      TextureFromBase64(ImageToBase64String(picture)), TextureFromFile(file).value_or(QImage())};
  for (const QImage& image : decoded) {
    EXPECT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
  }
  // Unreadable bytes give a null image, while a missing file gives no value at all.
  EXPECT_TRUE(TextureFromBytes("not a picture").isNull());
  EXPECT_FALSE(TextureFromFile(file + ".missing"));

  // A sprite covers the rectangle from the top left corner, not the whole picture.
  picture.setPixelColor(0, 0, Qt::red);
  // Takes 2 by 1 pixels out of 3 by 2. The red corner on the left with blue beside it shows that
  // the cut starts at the top left.
  const QString sprite = CreateSpriteFromTex(picture, 2, 1).toString();
  const QString prefix = "data:image/png;base64,";
  ASSERT_TRUE(sprite.startsWith(prefix));
  const QImage shown = TextureFromBase64(sprite.mid(prefix.size()));
  EXPECT_EQ(shown.size(), QSize(2, 1));
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(shown.pixelColor(1, 0), QColor(Qt::blue));
}

TEST_F(ServicesTest, LowMemoryDropsTheYoungPicturesOfABigCache) {
  auto& cache = scene.Get<ImageCacheUtils>();
  // Starts from an empty cache and numbers the entries from 0, the old ones first. Old is eleven
  // minutes, young is one.
  const auto fill = [&](int old, int young) {
    cache.DeleteAllCacheImages();
    const QDateTime now = clock.UtcNow();
    for (int entry = 0; entry < old + young; ++entry) {
      const QDateTime made = entry < old ? now.addSecs(-11 * 60) : now.addSecs(-60);
      cache.AddToCachedImage(QString::number(entry), {.cachedTime = made}, false);
    }
  };
  const auto kept = [&] {
    QStringList keys;
    for (const char* key : {"0", "1", "2", "3", "4", "5"}) {
      if (cache.HasCachedImage(key)) keys << key;
    }
    return keys.join(' ');
  };
  QSignalSpy unloads(&cache, &ImageCacheUtils::UnloadUnusedAssets);
  fill(2, 4);
  const PrintedLines printed;
  PrintedLines::Lines().clear();
  Q_EMIT device.system.LowMemory();
  EXPECT_EQ(PrintedLines::Lines(), QStringList({"error Device running on low memory"}))
      << "printed whether or not the device log is on";
  // Six pictures are enough for the young to be dropped, which leaves the two old ones. The five
  // of the next round all stay, the young included.
  EXPECT_EQ(kept(), "0 1");
  fill(1, 4);
  Q_EMIT device.system.LowMemory();
  EXPECT_EQ(kept(), "0 1 2 3 4");
  // The signal comes with both warnings, also with the one that dropped no picture.
  EXPECT_EQ(unloads.count(), 2) << "whatever the count of pictures";
}

TEST_F(ServicesTest, ATransformSlidesOnTheClockAndANewSlideTakesOver) {
  LocalTransform panel(clock, {5, 5});
  CommonFunctions::Transform_Object({0, 2000}, {0, 0}, panel, 1);
  // The panel jumps to the start of the slide at once, before the clock moves, and its own first
  // position of 5, 5 is gone.
  EXPECT_EQ(panel.localPosition(), QPointF(0, 2000));
  clock.Advance(0.5);
  // Half the time leaves a quarter of the way: 2000 * 0.5 * 0.5 is 500.
  EXPECT_NEAR(panel.localPosition().y(), 500, 20);  // Three quarters of the way, eased out.
  // The first slide has half a second left and would end at 0. The panel resting at 2000 after 1.1
  // seconds shows that the first slide no longer moves it.
  CommonFunctions::Transform_Object({0, 0}, {0, 2000}, panel, 1);
  clock.Advance(1.1);
  EXPECT_EQ(panel.localPosition(), QPointF(0, 2000));
}

}  // namespace
}  // namespace rummy
