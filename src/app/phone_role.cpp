/*
 * Reads the launch options, checks and spreads them over the settings of the parts, and then
 * builds and runs the phone's window. LoadOptions may end the program with an exit code before any
 * window exists. RunPhone creates the clock, network and device objects first, assembles either
 * the practice app or the main app in one scene, opens the window, connects its events, and starts
 * the scene last.
 */
#include "app/phone_role.h"

#include <QApplication>
#include <QHostAddress>
#include <QIcon>
#include <QQuickView>
#include <QScreen>
#include <QStandardPaths>

#include "app/frame_clock.h"
#include "app/legacy_forms.h"
#include "app/phone_scene.h"
#include "app/renderer_choice.h"
#include "app/window_gone.h"
#include "foundation/constants/static_strings.h"
#include "foundation/window/game_window.h"
#include "platform/device/desktop/desktop_device.h"
#include "platform/engine/real_scheduler.h"
#include "platform/engine/settings.h"
#include "platform/http/socket_client.h"
#include "platform/net/socket_link.h"
#include "practice_table/app/practice_app.h"
#include "session/game_controller.h"
#include "table_client/audio_manager.h"

namespace rummy {
namespace {

constexpr double kShareOfScreen = 0.85;
constexpr int kCannotStartExit = 2;

// The values here are the defaults for options that are not given. The plain strings are raw
// input, which LoadOptions checks or converts into the nested settings.
struct Options {
  QString services = "http://127.0.0.1:8470";
  QString ifsc_lookup;
  QString demo = "none";
  QString edition = "standard";
  QString server = "ws://127.0.0.1:8471";
  QString rooms = "ws://127.0.0.1:8472";
  bool practice = false;
  bool legacy_forms = false;
  PhoneSettings phone;
  practice::PracticeSettings practice_table;
  device::DesktopOptions desktop;
};

int Refuse(const char* reason) {
  QTextStream(stderr) << "rummy: " << reason << '\n';
  return kCannotStartExit;
}

// True for "localhost" and for loopback addresses written as numbers. Another host name does not
// parse as an address and gives false; no name is looked up.
bool IsLoopback(const QUrl& url) {
  return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

bool HasDisplay() {
  // One variable that is set and not empty is enough. QT_QPA_PLATFORM counts as well, so a
  // platform chosen by hand, such as offscreen, can run without a display server.
  return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                             std::not_fn(qEnvironmentVariableIsEmpty));
}

// Gives the exit code when the program is to end here.
std::optional<int> LoadOptions(const QStringList& arguments, Options& options) {
  Deployment& deployment = options.phone.deployment;
  device::DesktopOptions& desktop = options.desktop;
  // Set before the options are loaded, since setting it afterwards would overwrite the path given
  // at launch.
  desktop.sms_outbox = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                       "/rummy/services/outbox.jsonl";

  engine::Settings settings("rummy", "phone", "Plays Indian rummy.");
  settings.Add("services", options.services, "The address of the game's services.");
  settings.Add("server", options.server, "The address of the table server.");
  settings.Add("practice", options.practice, "Opens the practice table's app instead.");
  settings.Add("legacy-forms", options.legacy_forms,
               "Opens with the older web forms for signing in and registering.");
  settings.Add("rooms", options.rooms, "The address of the practice table's room service.");
  settings.Add("registration-code", options.practice_table.registration_code,
               "What the practice app's registration form sends as its code.");
  settings.Add("mail-domain", deployment.mail_domain, "The mail domain that may register.");
  settings.Add("app-id", deployment.AppId, "The app's identifier on the device platform.");
  settings.Add("title-id", options.phone.backend.BackendTitleID, "The backend's title id.");
  settings.Add("sign-up-custom-id", options.phone.backend.Backend_SignUp_CustomLoginID,
               "The custom id of the shared account that signs in before a player does.");
  settings.Add("recovery-mail-template", options.phone.backend.Backend_EmailTemplateIdKey,
               "The backend's template of password-recovery mails.");
  settings.Add("room-service-app-id", options.phone.backend.RoomServiceAppID,
               "The room service's application id.");
  settings.Add("social-app-id", deployment.FB_AppID, "The social sign-in's application id.");
  settings.Add("social-app-secret", deployment.FB_AppSecret,
               "The social sign-in's application secret.");
  settings.Add("ifsc-lookup", options.ifsc_lookup,
               "The IFSC lookup's address, to which a branch code is appended. Empty: the "
               "services' own.");
  settings.Add("edition", options.edition, "The arrangement of the screens.",
               {kEditionNames.begin(), kEditionNames.end()});
  settings.Add("demo", options.demo, "A test screen that opens in place of the sign-in.",
               {"none", "payment", "log", "device"});
  settings.Add("sms-outbox", desktop.sms_outbox, "The local services' file of text messages.");
  settings.Add("latitude", desktop.latitude, "Where this device says that it is.", -90, 90);
  settings.Add("longitude", desktop.longitude, "Where this device says that it is.", -180, 180);
  settings.Add("keychain", desktop.use_keychain, "Keeps the sign-in in the desktop's keychain.");
  // Nothing below runs when this gives an exit code, so the derived settings are filled in just
  // for a program that goes on.
  if (const auto exit_code = settings.LoadOrExplain(arguments)) return exit_code;

  const QUrl services(options.services);
  // Plain http is accepted for a loopback host alone, as with the default address; http to another
  // host is refused, and https may go to any host.
  if (services.scheme() != "https" && !(services.scheme() == "http" && IsLoopback(services))) {
    return Refuse("services must be an https address, or an http address on this machine");
  }
  // A path ending in /api/ is kept as /api, and the next line adds the slash again for the
  // addresses built by appending a name, such as the probe's and the IFSC lookup's.
  options.phone.backend.address = services.toString(QUrl::StripTrailingSlash);
  deployment.BASE_URL = deployment.site_url = options.phone.backend.address + '/';
  deployment.probe_url = deployment.BASE_URL + "generate_204";
  deployment.ifsc_url =
      options.ifsc_lookup.isEmpty() ? deployment.BASE_URL + "ifsc/" : options.ifsc_lookup;
  options.phone.demo = options.demo == "payment"  ? PhoneDemo::Payment
                       : options.demo == "log"    ? PhoneDemo::Log
                       : options.demo == "device" ? PhoneDemo::Device
                                                  : PhoneDemo::None;
  // Dereferenced without a check because the option is limited to kEditionNames, the same array
  // that EditionNamed searches.
  options.phone.edition = *EditionNamed(options.edition);
  // Used by the practice app and by the older web forms, so both talk to the same services as the
  // main app.
  options.practice_table.legacy_api = options.phone.backend.address;
  desktop.data_folder = settings.data_dir();
  // Services on this machine can be reached without a network, so the device is told not to
  // require one.
  desktop.needs_network = !IsLoopback(services);
  return std::nullopt;
}

}  // namespace

int RunPhone(int argc, char** argv) {
  Options options;
  // The program's own name is left out of the arguments. A code returned here, even 0, ends the
  // run.
  if (const auto exit_code = LoadOptions({argv + 1, argv + argc}, options)) return *exit_code;
  // Has to come before QApplication, which aborts the process when it finds no display; this way
  // the player gets a message and exit code 2.
  if (!HasDisplay()) return Refuse("there is no display on which to open the window");

  QApplication application(argc, argv);
  ChooseRendererForThisMachine();
  QApplication::setWindowIcon(QIcon(StaticStrings::AppIconResName));
  // Its constructor installs it as Qt's animation driver and its destructor removes it, so it has
  // to live until exec returns.
  const FrameClock frames;
  engine::RealScheduler scheduler;
  engine::SecureRandom random;
  http::SocketClient web(scheduler);
  net::SocketDialer table_server{QUrl(options.server)};
  net::SocketDialer rooms{QUrl(options.rooms)};
  device::DesktopDevice desktop(scheduler, options.desktop);

  // Declared after the scheduler, the connections and the device, so that it is destroyed before
  // them, while what its components use still exists.
  engine::Scene scene(scheduler, random);
  if (options.practice) {
    practice::AssemblePractice(scene, desktop.services(), web, rooms, options.phone.deployment,
                               options.practice_table);
    // The practice app has no sound switch: its table always plays.
    scene.Add<AudioManager>();
  } else {
    AssemblePhone(scene, desktop.services(), web, table_server, options.phone);
    // Passed as a function, so that each call reads the present state of the sound switch rather
    // than the one at launch.
    scene.Add<AudioManager>([&scene] { return scene.Get<GameController>().isSound; });
    // Comes after AssemblePhone, because the forms take the place of the login page that ui.login
    // already holds.
    if (options.legacy_forms) {
      AddLegacyForms(scene, options.practice_table.legacy_api,
                     options.practice_table.registration_code);
    }
  }
  // The window takes 85 percent of the free screen area: 1632 by 918 on a free area of 1920 by
  // 1080. It is opened before the lines below ask for its view.
  scene.Add<GameWindow>().Open(QApplication::primaryScreen()->availableSize() * kShareOfScreen);
  WindowGone window_gone(scene.Get<GameWindow>().view(), [] { QApplication::quit(); });
  application.installNativeEventFilter(&window_gone);
  // Queued, so that a request made while the scene starts waits for the event loop; a direct quit
  // before exec would have no effect.
  QObject::connect(&scene, &engine::Scene::QuitRequested, &application, &QApplication::quit,
                   Qt::QueuedConnection);
  if (options.practice) {
    scene.Add<practice::WindowPauses>(scene.Get<GameWindow>().view());
  } else {
    // A payment's browser takes the focus, and its return is looked for when the focus is back.
    QObject::connect(&application, &QApplication::applicationStateChanged, &scene, [&](auto state) {
      scene.SetApplicationFocus(state == Qt::ApplicationActive);
    });
  }
  // Last, because components act as they start: the older web forms, for one, hide the usual page
  // and show their own, which needs the pages added and the window open.
  scene.Start();
  return QApplication::exec();
}

}  // namespace rummy
