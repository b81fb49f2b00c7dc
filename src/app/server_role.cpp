/*
 * Runs the table server as a process: it reads the options, opens the listening socket, assembles
 * the scene on top of it and hands control to Qt's event loop. LoadOptions fills the settings in
 * place and can end the program early, before a socket is opened. After that, a stop signal starts
 * an orderly shutdown, and the loop ends when the scene asks to quit.
 */
#include "app/server_role.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include "app/server_scene.h"
#include "platform/engine/epoll_event_dispatcher.h"
#include "platform/engine/real_scheduler.h"
#include "platform/engine/settings.h"
#include "platform/engine/stop_signals.h"
#include "platform/http/socket_client.h"
#include "platform/net/socket_link.h"

namespace rummy {
namespace {

constexpr int kDefaultPort = 8471;
constexpr int kMostConnections = 10000;
// Of those, the places that only phones which have presented their sessions hold.
constexpr int kKeptConnections = 1000;

// Returns the failure code so that a caller can report and leave in one statement.
int Refuse(const QString& reason) {
  QTextStream(stderr) << "rummy server: " << reason << '\n';
  return EXIT_FAILURE;
}

// A file that cannot be opened gives an empty credential, not an error. Trimming drops the newline
// that editors leave at the end of a file.
QString ReadCredential(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// Gives the exit code when the program is to end here.
std::optional<int> LoadOptions(ServerSettings& server, net::ListenOptions& listen) {
  // The default path, which the credential-file option can replace below.
  QString credential_file = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            "/rummy/services/table-server.credential";
  engine::Settings settings("rummy server", "server", "Runs the tables.");
  settings.Add("address", listen.address,
               "The address to listen on; beyond loopback it needs TLS.");
  settings.Add("port", listen.port, "The port to listen on; 0 takes any free one.", 0, 65535);
  settings.Add("certificate", listen.certificate_file, "A PEM certificate, to speak TLS.");
  settings.Add("key", listen.key_file, "The certificate's PEM key.");
  settings.Add("connections", listen.connections.in_all, "The most connections that it keeps open.",
               1, 1'000'000);
  settings.Add("connections-per-address", listen.connections.per_address,
               "The most of them from one address.", 1, 1'000'000);
  settings.Add("connections-kept", listen.connections.kept,
               "Of them, the places that only phones which have presented their sessions take; "
               "beyond the rest, the phone that has waited longest without one is closed.",
               0, 1'000'000);
  settings.Add("handshake-seconds", listen.handshake_seconds,
               "A connection whose TLS and WebSocket handshakes are not through this long after it "
               "opened is closed, however it sends them.",
               1, 60);
  settings.Add("sign-in-seconds", server.sign_in_seconds,
               "A phone that has not presented its session this long after its connection opened "
               "is closed.",
               1, 3600);
  settings.Add("services", server.backend.address, "The address of the game's services.");
  settings.Add("credential-file", credential_file, "Holds this server's secret for the services.");
  settings.Add("bots", server.computer_players, "Fills free seats with computer players.");
  settings.Add("local-server", server.table.isLocalServer, "Moves money by running scripts.");
  ScriptCommands& scripts = server.table.scripts;
  settings.Add("path", scripts.Path, "The shell command that changes into the backend's folder.");
  settings.Add("script-command", scripts.server_script,
               "The backend's command that runs a script.");
  settings.Add("script-prefix", scripts.prefix,
               "The whole command before a script's name, in place of path and script-command.");
  settings.Add("title-id", server.backend.BackendTitleID, "The backend's title id.");
  settings.Add("backend-secret-key", server.backend.BackendSecretKey,
               "The backend title's developer key; it is never written to the log.");
  settings.Add("script-seconds", server.table.script_seconds,
               "A script still running after this many seconds is ended.", 0.1, 3600);
  // The first two arguments are the program and its role: of "rummy server --port 9000", only
  // "--port 9000" is parsed.
  if (const auto exit_code = settings.LoadOrExplain(QCoreApplication::arguments().mid(2))) {
    return exit_code;
  }
  const QUrl services(server.backend.address);
  const bool local = services.host() == "localhost" || QHostAddress(services.host()).isLoopback();
  if (services.scheme() != "https" && !(services.scheme() == "http" && local)) {
    return Refuse("services must be an https address, or an http address on this machine");
  }
  // Binds a copy of the path, so it must follow the loading of the options. The file is read at
  // each call, so a replaced credential is picked up at the next sign-in without a restart.
  server.backend.server_credential = std::bind_front(ReadCredential, credential_file);
  server.table.open_matches_file = settings.data_dir() + "/open-matches";
  return std::nullopt;
}

}  // namespace

int RunServer(int argc, char** argv) {
  // With thousands of phones, a loop that polls every socket on each turn costs more than the
  // tables themselves: the main thread waits on epoll, and any other thread on Qt's own loop.
  qputenv("QT_NO_GLIB", "1");
  // Must come before the application object, which creates a dispatcher of its own if none is
  // installed.
  engine::EpollEventDispatcher::InstallOnMainThread();
  const QCoreApplication application(argc, argv);
  engine::StopSignals stop_signals;
  ServerSettings settings;
  // A table server holds thousands of phones.
  net::ListenOptions listen{.port = kDefaultPort,
                            .connections = {.in_all = kMostConnections, .kept = kKeptConnections}};
  if (const auto exit_code = LoadOptions(settings, listen)) return *exit_code;

  // The order of these locals matters: they are destroyed in reverse, so the scene goes before the
  // web client, the random source, the listener and the scheduler that it was given.
  engine::RealScheduler scheduler;
  net::SocketListener listener(&scheduler);
  // Listening comes before the scene is assembled, so a port already in use ends the program with
  // nothing to wind down.
  if (const auto error = listener.Listen(listen)) return Refuse(*error);
  engine::SecureRandom random;
  http::SocketClient web(scheduler);
  engine::Scene scene(scheduler, random);
  AssembleServer(scene, listener, web, settings);
  // Queued, because quit() does nothing before exec() has started the loop; a queued request waits
  // for it.
  QObject::connect(&scene, &engine::Scene::QuitRequested, &application, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  // This only begins the shutdown; the process stays in exec() until the scene requests the quit.
  stop_signals.OnStop([&scene] { StopServer(scene); });
  scene.Start();
  QTextStream(stdout) << "rummy server: listening on " << listener.url().toString() << Qt::endl;
  return QCoreApplication::exec();
}

}  // namespace rummy
