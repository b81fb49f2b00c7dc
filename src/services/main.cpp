// rummy-services: serves the game's backend, runs one of the table server's scripts, or carries out
// one of the operator's commands.

#include <QCoreApplication>
#include <QTextStream>

#include "platform/engine/real_scheduler.h"
#include "platform/engine/settings.h"
#include "platform/engine/stop_signals.h"
#include "platform/http/server.h"
#include "platform/net/socket_link.h"
#include "services/api/backend_api.h"
#include "services/operator_commands.h"
#include "services/rooms/room_service.h"
#include "services/services.h"

namespace rummy::services {
namespace {

constexpr int kDefaultPort = 8470;
constexpr int kDefaultRoomsPort = 8472;

constexpr char kAbout[] =
    "Without a command, serves the game backend, the web API, the test payment page and, on a "
    "port\n"
    "of their own, the rooms of the practice table.\n"
    "`script NAME BASE64` runs one of the table server's scripts and prints its reply.\n"
    "`operator COMMAND` changes or shows what the services keep, also while they run.\n\n";

// Returns the exit code, so that a caller can report an error and leave in one statement.
int Fail(const QString& message) {
  QTextStream(stderr) << "rummy-services: " << message << '\n';
  return EXIT_FAILURE;
}

// Both ports are opened before the services are built, so a port that is taken ends the program
// before the database is touched. The order of the locals matters at the end too: they are
// destroyed in reverse, so the rooms and the server go before the services that they refer to.
int Serve(Options options, const net::ListenOptions& listen, net::ListenOptions rooms_listen,
          RoomLimits room_limits) {
  engine::StopSignals stop_signals;
  // A stop signal makes exec() return instead of killing the process, so the locals of this
  // function are still destroyed in order.
  stop_signals.OnStop(&QCoreApplication::quit);

  std::unique_ptr<QTcpServer> listener;
  if (const auto error = net::OpenTcpServer(listen, listener)) return Fail(*error);
  QUrl own;
  own.setScheme(listen.certificate_file.isEmpty() ? "http" : "https");
  own.setHost(listen.address);
  // Asks the listener and not the settings: with port 0 the system picks the port, and only the
  // listener knows which.
  own.setPort(listener->serverPort());
  // Without a public address of its own, the program gives out the one it listens on. One slash at
  // the end is removed, so that a path starting with a slash can follow without doubling it.
  if (options.public_url.isEmpty()) options.public_url = own.toString();
  if (options.public_url.endsWith('/')) options.public_url.chop(1);

  engine::RealScheduler clock;
  // The rooms keep nothing, so they need no more than their own listener and scene.
  net::SocketListener rooms_listener(&clock);
  // The rooms have only their port as a setting of their own; certificate, address and connection
  // caps come from the main listener. The caps are copied, so each listener has its own full
  // allowance. The largest message is set by the room service.
  rooms_listen.certificate_file = listen.certificate_file;
  rooms_listen.key_file = listen.key_file;
  rooms_listen.address = listen.address;
  rooms_listen.connections = listen.connections;
  rooms_listen.largest_message = RoomService::kLargestRequestBytes;
  if (const auto error = rooms_listener.Listen(rooms_listen)) return Fail(*error);

  engine::SecureRandom random;
  Services services(options, clock, random);
  // The server takes over the open listener. Its handler and its admission check both refer to
  // `services`, which must therefore outlive it.
  const http::Server server(std::move(listener),
                            [&services](const http::Request& request, const http::Reply& reply) {
                              services.Handle(request, reply);
                            },
                            clock,
                            {.connections = listen.connections,
                             .admission = std::bind_front(&Router::Admit, &services.router())});
  engine::Scene rooms_scene(clock, random);
  rooms_scene.Add<RoomService>(
      rooms_listener,
      [&services](const QString& token) { return services.domain().sign_in.ByRoomToken(token); },
      room_limits);
  rooms_scene.Start();
  // Printed only when both ports are open, with the real port numbers. Qt::endl flushes, so a
  // program that reads this output through a pipe sees the lines at once.
  QTextStream(stdout) << "rummy-services: listening on " << own.toString() << '\n'
                      << "rummy-services: rooms listening on " << rooms_listener.url().toString()
                      << Qt::endl;
  return QCoreApplication::exec();
}

// Works on a domain of its own, without a server, and ends when the command is done. `words` must
// not be empty, which Run sees to.
int RunCommand(const Options& options, const QStringList& words) {
  // `script` needs exactly a name and a body after it. With any other count it is not taken for a
  // script, and the next line reports it as an unknown command.
  const bool script = words.front() == "script" && words.size() == 3;
  if (!script && words.front() != "operator") return Fail("unknown command (see --help)");
  engine::RealScheduler clock;
  engine::SecureRandom random;
  Domain domain(options, clock, random);
  if (script) {
    // The exit code says only that the script ran: a reply that reports a failure is printed in
    // the same way, so the reader must look into it.
    QTextStream(stdout) << RunScript(domain, words[1], words[2]).ToText() << '\n';
    return EXIT_SUCCESS;
  }
  // The word `operator` is dropped, so the command's own name comes first. The lines of a failed
  // command go to the error output, those of a successful one to the standard output.
  const CommandResult result = RunOperatorCommand(domain, words.mid(1));
  if (!result.ok) return Fail(result.lines.join('\n'));
  for (const QString& line : result.lines) QTextStream(stdout) << line << '\n';
  return EXIT_SUCCESS;
}

// A limit's window and pause are given in minutes.
void AddLimit(engine::Settings& settings, const QString& name, const QString& whose,
              FailureLimit& limit, int& window_minutes, int& pause_minutes) {
  // One name makes three settings: "sign-in" gives sign-in-failures, sign-in-window and
  // sign-in-pause. They write to the variables passed in, which must live until the settings have
  // been loaded.
  settings.Add(
      name + "-failures", limit.failures,
      "Wrong passwords " + whose + " within the window before whoever gave them must wait.", 1,
      1'000'000);
  settings.Add(name + "-window", window_minutes, "That window, in minutes.", 1, 24 * 60);
  settings.Add(name + "-pause", pause_minutes,
               "The first wait, in minutes; each wrong password after it doubles it.", 1, 24 * 60);
}

constexpr qint64 kMinuteMs = 60 * 1000;

// Names every setting with the variable it fills, loads them, converts the units, then serves or
// runs a command. A StorageError from any of these steps, such as a database that cannot be
// opened, ends here as a message and a failing exit code.
int Run(const QStringList& arguments) try {
  Options options{.public_url = {}, .password_threads = 2};
  net::ListenOptions listen{.port = kDefaultPort};
  net::ListenOptions rooms_listen{.port = kDefaultRoomsPort};
  RoomLimits room_limits;
  engine::Settings settings("rummy-services [script NAME BASE64 | operator COMMAND]", "services",
                            kAbout + OperatorHelp());
  // Lets words that belong to no setting through. They are what later decides between serving and
  // running a command.
  settings.AcceptWords();
  settings.Add("address", listen.address,
               "The address to listen on; beyond loopback it needs TLS.");
  settings.Add("port", listen.port, "The port to listen on; 0 takes any free one.", 0, 65535);
  settings.Add("rooms-port", rooms_listen.port,
               "The port of the practice table's rooms; 0 takes any free one.", 0, 65535);
  settings.Add("certificate", listen.certificate_file, "A PEM certificate, to speak TLS.");
  settings.Add("key", listen.key_file, "The certificate's PEM key.");
  // Window and pause of the account limit, then window and pause of the address limit. The
  // settings take minutes while the limits hold milliseconds, so these stand in until loading is
  // done. Their values here are the defaults, whatever the limits held before.
  std::array<int, 4> minutes = {15, 1, 15, 1};
  AddLimit(settings, "sign-in",
           "for one account, from one address or from all (then only the addresses that signed "
           "in to it before may try),",
           options.account_sign_in_limit, minutes[0], minutes[1]);
  AddLimit(settings, "address-sign-in", "from one address", options.address_sign_in_limit,
           minutes[2], minutes[3]);
  settings.Add("codes-per-address", options.codes_per_address,
               "One-time codes and mails that one address may have sent in ten minutes.", 1,
               1'000'000);
  settings.Add("codes-per-address-daily", options.codes_per_address_daily, "The same in a day.", 1,
               1'000'000);
  settings.Add("number-checks-per-address", options.number_checks_per_address,
               "Mobile numbers that one address may ask about in ten minutes.", 1, 1'000'000);
  settings.Add("number-checks-per-address-daily", options.number_checks_per_address_daily,
               "The same in a day.", 1, 1'000'000);
  settings.Add("accounts-per-address", options.accounts_per_address,
               "Accounts that one address may make in ten minutes.", 1, 1'000'000);
  settings.Add("accounts-per-address-daily", options.accounts_per_address_daily,
               "The same in a day.", 1, 1'000'000);
  settings.Add("photos-per-day", options.photos_per_day,
               "Photos of identity cards that one player may send in a day.", 1, 1'000'000);
  // A shift by 20 turns bytes into megabytes of 1,048,576 bytes: 5,242,880 becomes 5. A default
  // that is not a whole number of megabytes is rounded down, and the rounded value is what gets
  // written back below.
  int photo_mb = static_cast<int>(options.photo_bytes_per_address_daily >> 20);
  settings.Add("photo-mb-per-address-daily", photo_mb,
               "Megabytes of photos that all the players of one address may send in a day.", 1,
               1'000'000);
  // Shown in megabytes like the photo limit above, but 0 is allowed here and keeps nothing free.
  int reserve_mb = static_cast<int>(options.disk_reserve_bytes >> 20);
  settings.Add("disk-reserve-mb", reserve_mb,
               "Megabytes of the data folder's disk kept free: below them no photo is taken, so "
               "that the ledger can always write.",
               0, 1'000'000'000);
  // Counted in units of 1,024 bytes, so the upper bound of 8 * 1024 is 8 MB.
  int body_kb = static_cast<int>(options.largest_body / 1024);
  settings.Add("largest-body", body_kb,
               "The largest body of a request in kB, judged before it is read; photos take more.",
               1, 8 * 1024);
  settings.Add(
      "password-threads", options.password_threads,
      "The threads that hash passwords, beside the one that answers; 0 hashes on that one.", 0, 64);
  settings.Add("connections", listen.connections.in_all,
               "The most connections that each listener keeps open; at the cap, the one idle the "
               "longest, between requests or before its sign-in, is closed for a newcomer.",
               1, 1'000'000);
  settings.Add("connections-per-address", listen.connections.per_address,
               "The most of them from one address.", 1, 1'000'000);
  settings.Add("rooms-per-address", room_limits.rooms_per_address,
               "The practice rooms that one address may have open, made by all its players.", 1,
               1'000'000);
  settings.Add("public-url", options.public_url,
               "Where phones reach the services, when that is not where they listen.");
  settings.Add("shared-custom-id", options.shared_custom_id,
               "The public account that phones use before their player signs in.");
  settings.Add("starting-chips", options.starting_chips, "A new player's practice chips.", 0,
               1'000'000'000);
  settings.Add("registration-code", options.registration_code,
               "What the old registration form sends to open an account.");
  settings.Add("make-win", options.make_win, "Computer players play at full strength.");
  settings.Add("idle-pot-seconds", options.idle_pot_seconds,
               "Gives back the entries of an unsettled match that has seen nothing for this long; "
               "never less than a whole round.",
               kShortestIdlePotSeconds, 365 * 24 * 3600);
  // The variables get their final values here, so all that is derived from them must come after.
  // An exit code comes back when the program has nothing more to do, and is passed on as it is.
  if (const auto exit_code = settings.LoadOrExplain(arguments)) return *exit_code;
  options.data_dir = settings.data_dir();
  options.largest_body = qsizetype{body_kb} * 1024;
  // Widened before the shift, because the result does not fit an int: the largest setting,
  // 1,000,000 MB, is more than 10^12 bytes.
  options.photo_bytes_per_address_daily = qint64{photo_mb} << 20;
  options.disk_reserve_bytes = qint64{reserve_mb} << 20;
  // With the defaults, the window of 15 minutes becomes 900,000 ms and the pause of 1 minute
  // becomes 60,000 ms. The indexes must match the order in which AddLimit was given the four
  // numbers.
  options.account_sign_in_limit.window_ms = minutes[0] * kMinuteMs;
  options.account_sign_in_limit.pause_ms = minutes[1] * kMinuteMs;
  options.address_sign_in_limit.window_ms = minutes[2] * kMinuteMs;
  options.address_sign_in_limit.pause_ms = minutes[3] * kMinuteMs;
  return settings.words().isEmpty() ? Serve(options, listen, rooms_listen, room_limits)
                                    : RunCommand(options, settings.words());
} catch (const StorageError& error) {
  return Fail(error.what());
}

}  // namespace
}  // namespace rummy::services

int main(int argc, char** argv) {
  // Must exist before Run: the arguments are read through it, and the event loop that serves the
  // requests belongs to it. The first argument is the program's own name, so it is dropped.
  const QCoreApplication application(argc, argv);
  return rummy::services::Run(QCoreApplication::arguments().mid(1));
}
