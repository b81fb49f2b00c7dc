// sign-in-bench: starts the services, lets connections guess a player's password as fast as the
// services answer, and meanwhile times a plain request, one after another. Prints the median and
// the 95th percentile of the plain request's answers, in milliseconds, as one line of JSON.
//
//   sign-in-bench [--no-guessing] [--password-threads N]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

constexpr int kGuessers = 8;
constexpr int kSamples = 300;
// Between plain requests, so that the samples spread over some seconds of guessing.
constexpr int kGapMs = 20;

// One keep-alive connection that sends the same request again as soon as it is answered.
class Loop {
 public:
  Loop(quint16 port, QByteArray request, std::function<void(double)> answered, int gap_ms = 0)
      : request_(std::move(request)), answered_(std::move(answered)), gap_ms_(gap_ms) {
    QObject::connect(&socket_, &QTcpSocket::connected, [this] { Send(); });
    QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { Read(); });
    socket_.connectToHost("127.0.0.1", port);
  }

  void Stop() { stopped_ = true; }

 private:
  void Send() {
    buffer_.clear();
    timer_.start();
    socket_.write(request_);
  }
  void Read() {
    buffer_ += socket_.readAll();
    const qsizetype head = buffer_.indexOf("\r\n\r\n");
    if (head < 0) return;
    const qsizetype at = buffer_.toLower().indexOf("content-length:");
    const qsizetype length =
        at < 0 ? 0 : buffer_.mid(at + 15, buffer_.indexOf('\r', at) - at - 15).trimmed().toLong();
    if (buffer_.size() < head + 4 + length) return;
    answered_(static_cast<double>(timer_.nsecsElapsed()) / 1e6);
    if (stopped_) return;
    if (gap_ms_ == 0) return Send();
    QTimer::singleShot(gap_ms_, &socket_, [this] { Send(); });
  }

  QTcpSocket socket_;
  QByteArray request_;
  std::function<void(double)> answered_;
  QByteArray buffer_;
  QElapsedTimer timer_;
  int gap_ms_;
  bool stopped_ = false;
};

QByteArray FormPost(const QByteArray& path, const QByteArray& form) {
  return "POST " + path +
         " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
         "application/x-www-form-urlencoded\r\nContent-Length: " +
         QByteArray::number(form.size()) + "\r\n\r\n" + form;
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  const bool guessing = !arguments.contains("--no-guessing");
  const qsizetype threads = arguments.indexOf("--password-threads");
  const QString password_threads = threads < 0 ? "2" : arguments.value(threads + 1);
  QTemporaryDir data;
  QProcess services;
  // The limits on wrong passwords would turn the guesses away unhashed; here every guess hashes.
  services.start(
      QCoreApplication::applicationDirPath() + "/rummy-services",
      {"--data-dir", data.path(), "--port", "0", "--rooms-port", "0", "--sign-in-failures",
       "1000000", "--address-sign-in-failures", "1000000", "--password-threads", password_threads});
  if (!services.waitForReadyRead(10000)) return EXIT_FAILURE;
  const quint16 port = QUrl(QString(services.readLine()).trimmed().section(' ', -1)).port();

  std::vector<double> plain;
  int guesses = 0;
  std::vector<std::unique_ptr<Loop>> loops;
  Loop registration(
      port,
      FormPost("/api/register",
               "email=asha%40example.com&password=secret6&username=Asha&mobile="
               "9876543210&otp=806391"),
      [&](double) {
        if (!loops.empty()) return;
        for (int i = 0; guessing && i < kGuessers; ++i) {
          loops.push_back(std::make_unique<Loop>(
              port, FormPost("/api/login", "username=Asha&password=guess" + QByteArray::number(i)),
              [&](double) { ++guesses; }));
        }
        loops.push_back(std::make_unique<Loop>(
            port, "GET /generate_204 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
            [&](double ms) {
              plain.push_back(ms);
              if (std::ssize(plain) == kSamples) QCoreApplication::quit();
            },
            kGapMs));
      });
  registration.Stop();
  QTimer::singleShot(120000, &QCoreApplication::quit);
  QCoreApplication::exec();
  for (auto& loop : loops) loop->Stop();
  services.terminate();
  services.waitForFinished();
  if (plain.size() < 2) return EXIT_FAILURE;
  QTextStream(stdout) << "{\"guessers\":" << (guessing ? kGuessers : 0)
                      << ",\"passwordThreads\":" << password_threads << ",\"guesses\":" << guesses
                      << ",\"samples\":" << plain.size()
                      << ",\"medianMs\":" << Percentile(plain, 0.5)
                      << ",\"p95Ms\":" << Percentile(plain, 0.95) << "}\n";
  return EXIT_SUCCESS;
}
