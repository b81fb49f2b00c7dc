// handshake-bench: starts the table server on a fresh data folder, and from 158 loopback addresses
// (127.1.x.y) opens 64 connections each that send the start of a WebSocket handshake and then a
// byte every 3 s, opening again whatever closes. Meanwhile, from 127.0.0.1, a whole handshake is
// timed every second (one not through in that second counts as refused). After the storm has run
// for its time (30 s, or the first argument), prints the table server's share of one core over the
// storm, the connections that the storm opened, and the median and slowest honest handshakes in
// milliseconds, as one line of JSON.
//
// The honest phone has a thread of its own: on the storm's loop, each of its steps would wait for
// the storm's thousands of sockets to be served, and the bench would time itself.
//
//   handshake-bench [SECONDS]

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <deque>

#include "platform/engine/epoll_event_dispatcher.h"

namespace {

constexpr int kAddresses = 158;
constexpr int kPerAddress = 64;
constexpr int kDribbleMs = 3000;
constexpr int kHonestGapMs = 1000;
const QByteArray kStart = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
const QByteArray kUpgrade =
    "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";

// The processor time that a process has had, in seconds.
double CpuSeconds(qint64 pid) {
  QFile stat(QString("/proc/%1/stat").arg(pid));
  if (!stat.open(QFile::ReadOnly)) return 0;
  const QList<QByteArray> fields = stat.readAll().split(' ');
  // The 14th and 15th fields: user and system time, in clock ticks.
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  return (fields.value(13).toDouble() + fields.value(14).toDouble()) / ticks;
}

// One stranger's connection: it opens, sends the start of a handshake, and opens again as it is
// closed.
class Dribbler {
 public:
  Dribbler(QHostAddress from, quint16 port, int& opened)
      : from_(std::move(from)), port_(port), opened_(opened) {
    Open();
  }
  void Dribble() {
    if (socket_->state() == QAbstractSocket::ConnectedState) socket_->write("a");
  }

 private:
  void Open() {
    socket_ = std::make_unique<QTcpSocket>();
    QObject::connect(socket_.get(), &QTcpSocket::disconnected, socket_.get(),
                     [this] { QTimer::singleShot(0, [this] { Open(); }); });
    QObject::connect(socket_.get(), &QAbstractSocket::errorOccurred, socket_.get(), [this] {
      if (socket_->state() == QAbstractSocket::UnconnectedState) {
        QTimer::singleShot(10, [this] { Open(); });
      }
    });
    socket_->bind(from_);
    socket_->connectToHost(QHostAddress::LocalHost, port_);
    socket_->write(kStart);
    ++opened_;
  }

  QHostAddress from_;
  quint16 port_;
  int& opened_;
  std::unique_ptr<QTcpSocket> socket_;
};

// The honest phone, on its own thread: from the start of `gap` on, a whole handshake once a gap,
// until `stop`. Each one through within its gap adds its time in milliseconds to `through`; any
// other counts in `refused`.
void TimeHonestHandshakes(quint16 port, std::chrono::milliseconds gap,
                          const std::atomic<bool>& stop, std::vector<double>& through,
                          int& refused) {
  QElapsedTimer clock;
  clock.start();
  for (qint64 next = 0; !stop; next += gap.count()) {
    QThread::msleep(static_cast<unsigned long>(std::max<qint64>(0, next - clock.elapsed())));
    if (stop) return;
    const qint64 deadline = next + gap.count();
    const auto left = [&] {
      return static_cast<int>(std::max<qint64>(1, deadline - clock.elapsed()));
    };
    QTcpSocket socket;
    QElapsedTimer handshake;
    handshake.start();
    socket.connectToHost(QHostAddress::LocalHost, port);
    socket.write(kUpgrade);
    QByteArray answer;
    bool whole = socket.waitForConnected(left());
    while (whole && !answer.contains("\r\n\r\n")) {
      whole = clock.elapsed() < deadline && socket.waitForReadyRead(left());
      answer += socket.readAll();
    }
    if (whole && answer.startsWith("HTTP/1.1 101")) {
      through.push_back(static_cast<double>(handshake.nsecsElapsed()) / 1e6);
    } else {
      ++refused;
    }
    socket.abort();
  }
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_NO_GLIB", "1");
  engine::EpollEventDispatcher::InstallOnMainThread();
  const QCoreApplication application(argc, argv);
  const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 30;
  QTemporaryDir data;
  QProcess server;
  server.setProcessChannelMode(QProcess::MergedChannels);
  server.start(
      QCoreApplication::applicationDirPath() + "/rummy",
      {"server", "--data-dir", data.path(), "--port", "0", "--services", "http://127.0.0.1:9"});
  QByteArray said;
  QElapsedTimer waited;
  waited.start();
  while (!said.contains("listening on") && waited.elapsed() < 20000) {
    server.waitForReadyRead(1000);
    said += server.readAll();
  }
  const qsizetype at = said.indexOf("listening on ");
  if (at < 0) return EXIT_FAILURE;
  const quint16 port =
      QUrl(QString(said.mid(at + 13, said.indexOf('\n', at) - at - 13)).trimmed()).port();
  QObject::connect(&server, &QProcess::readyRead, [&server] { server.readAll(); });

  int opened = 0;
  std::deque<Dribbler> storm;
  for (int address = 0; address < kAddresses; ++address) {
    const QHostAddress from(QString("127.1.%1.%2").arg(address / 200).arg(address % 200 + 1));
    for (int link = 0; link < kPerAddress; ++link) storm.emplace_back(from, port, opened);
  }
  QTimer dribble;
  QObject::connect(&dribble, &QTimer::timeout, [&] {
    for (Dribbler& dribbler : storm) dribbler.Dribble();
  });
  dribble.start(kDribbleMs);

  // The storm settles for a few seconds before it is measured.
  std::vector<double> honest;
  int refused = 0;
  double cpu_start = 0;
  int opened_start = 0;
  QElapsedTimer storm_clock;
  std::atomic<bool> stop = false;
  std::unique_ptr<QThread> phone(
      QThread::create(TimeHonestHandshakes, port, std::chrono::milliseconds(kHonestGapMs),
                      std::cref(stop), std::ref(honest), std::ref(refused)));
  QTimer::singleShot(5000, [&] {
    cpu_start = CpuSeconds(server.processId());
    opened_start = opened;
    storm_clock.start();
    phone->start();
  });
  QTimer::singleShot(5000 + seconds * 1000, &QCoreApplication::quit);
  QCoreApplication::exec();

  const double wall = static_cast<double>(storm_clock.nsecsElapsed()) / 1e9;
  const double cpu = CpuSeconds(server.processId()) - cpu_start;
  stop = true;
  phone->wait();
  server.terminate();
  server.waitForFinished();
  if (honest.empty()) honest.push_back(-1);
  QTextStream(stdout) << "{\"seconds\":" << wall << ",\"serverCoreShare\":" << cpu / wall
                      << ",\"stormConnections\":" << opened - opened_start
                      << ",\"honestHandshakes\":" << honest.size()
                      << ",\"honestRefused\":" << refused
                      << ",\"honestMedianMs\":" << Percentile(honest, 0.5)
                      << ",\"honestSlowestMs\":" << Percentile(honest, 1.0) << "}\n";
  return EXIT_SUCCESS;
}
