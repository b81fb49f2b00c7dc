// Times the way from Play to the table view: the whole phone app, as it ships, in a window on the
// real clock, against running services and a running table server. It signs in as a guest, then
// presses Play at a table of the chosen mode again and again, leaving the table after each join,
// and prints each stage's median and worst.
//
//   join-bench --services http://127.0.0.1:8470 --server ws://127.0.0.1:8471 --mode pool
#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>

#include "app/phone_scene.h"
#include "backend/player/current_player.h"
#include "foundation/window/game_window.h"
#include "lobby/tables/table_offer.h"
#include "platform/device/desktop/desktop_device.h"
#include "platform/engine/real_scheduler.h"
#include "platform/engine/settings.h"
#include "platform/http/socket_client.h"
#include "platform/net/client.h"
#include "platform/net/socket_link.h"
#include "session/game_controller.h"
#include "session/phone/table_session.h"

namespace {

using namespace rummy;

constexpr int kPollMs = 1;
constexpr int kGiveUpMs = 30000;
constexpr int kRestMs = 500;  // Between a table's end and the next Play, as a player would.

// What a join has reached, as the phone shows it, in the order in which it is reached.
enum Stage { Connected, PlayerObject, Requested, Answered, Controller, Screen, Seated, Shown };
constexpr std::array kStageNames{"connect",     "player object",    "latency check",
                                 "search/host", "table controller", "table screen",
                                 "seat",        "first frame"};
constexpr int kStages = kStageNames.size();

struct Options {
  QString services = "http://127.0.0.1:8470";
  QString server = "ws://127.0.0.1:8471";
  QString mode = "points";
  int joins = 20;
  int seats = 2;
};

class Bench : public QObject {
 public:
  Bench(engine::Scene& scene, GameMode mode, int seats, int joins)
      : scene_(scene), mode_(mode), seats_(seats), joins_(joins) {
    poll_.setTimerType(Qt::PreciseTimer);
    poll_.setInterval(kPollMs);
    QObject::connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
    QObject::connect(&scene_.Get<GameWindow>().view(), &QQuickWindow::frameSwapped, this,
                     [this] { OnFrame(); });
  }

  void Start() {
    poll_.start();
    clock_.start();
  }

 private:
  enum class Phase { SigningIn, Resting, Joining, Leaving };

  UIController& pages() const { return scene_.Get<UIController>(); }
  GameController& app() const { return scene_.Get<GameController>(); }
  TableSession& session() const { return scene_.Get<TableSession>(); }

  void Poll() {
    if (clock_.elapsed() > kGiveUpMs) return Fail("no progress in 30 s");
    switch (phase_) {
      case Phase::SigningIn:
        return SignIn();
      case Phase::Resting:
        if (clock_.elapsed() > kRestMs && !UIController::IsShown(pages().loading)) Play();
        return;
      case Phase::Joining:
        return Watch();
      case Phase::Leaving:
        if (!UIController::IsShown(pages().rummygame) && !session().table()) Rest();
        return;
    }
  }

  void SignIn() {
    if (!scene_.Get<CurrentPlayer>().CurrentPlayerData.BackendID.isEmpty() &&
        UIController::IsShown(pages().mainmenu) && !UIController::IsShown(pages().loading)) {
      return Rest();
    }
    if (pressed_guest_) return;
    auto* guest =
        scene_.Get<GameWindow>().view().rootObject()->findChild<QQuickItem*>("guestButton");
    if (guest && guest->isVisible()) pressed_guest_ = QMetaObject::invokeMethod(guest, "clicked");
  }

  void Rest() {
    phase_ = Phase::Resting;
    clock_.restart();
  }

  void Play() {
    reached_.fill(-1);
    started_ = false;
    app().currentRoomName.clear();
    phase_ = Phase::Joining;
    clock_.restart();
    if (!EnterTable(scene_, {.mode = mode_, .seats = seats_})) Fail("the table was refused");
  }

  void Watch() {
    // What the lobby's look for an unfinished game left behind is not this join's.
    if (!started_ && !(started_ = app().isAttemptingToReconnect)) return;
    const net::Client& client = scene_.Get<net::Client>();
    const GameManager* table = session().table();
    const PlayerManager* player = session().localPlayer();
    Reach(Connected, client.IsConnected());
    Reach(PlayerObject, player != nullptr);
    Reach(Requested, reached_[PlayerObject] >= 0 && !app().isAttemptingToReconnect);
    Reach(Answered, !app().currentRoomName.isEmpty());
    Reach(Controller, table != nullptr);
    Reach(Screen, UIController::IsShown(pages().rummygame));
    Reach(Seated, table && player && table->gameState.FindPlayerInGame(*player->playerID));
  }

  void Reach(Stage stage, bool now) {
    if (now && reached_[stage] < 0) reached_[stage] = clock_.nsecsElapsed() / 1e6;
  }

  // The view is there with the first frame drawn after the loading page went.
  void OnFrame() {
    if (phase_ != Phase::Joining || reached_[Seated] < 0) return;
    if (UIController::IsShown(pages().loading) || !UIController::IsShown(pages().rummygame)) {
      return;
    }
    Reach(Shown, true);
    Record();
  }

  void Record() {
    joins_done_.push_back(reached_);
    QTextStream out(stdout);
    out << "join " << joins_done_.size() << ", ms from Play:";
    for (const double at : reached_) out << ' ' << qRound(at);
    out << Qt::endl;
    if (int(joins_done_.size()) == joins_) return Report();
    phase_ = Phase::Leaving;
    clock_.restart();
    session().Leave();
  }

  // Each stage's own time, from the end of the stage before it.
  void Report() {
    QTextStream out(stdout);
    out << "stage               median ms   worst ms\n";
    for (int stage = 0; stage < kStages; ++stage) {
      std::vector<double> own;
      for (const auto& join : joins_done_) {
        const double before =
            stage == 0 ? 0 : *std::max_element(join.begin(), join.begin() + stage);
        own.push_back(std::max(0.0, join[stage] - before));
      }
      Line(out, kStageNames[stage], own);
    }
    std::vector<double> whole;
    for (const auto& join : joins_done_) whole.push_back(join[Shown]);
    Line(out, "Play to table view", whole);
    QCoreApplication::exit(0);
  }

  static void Line(QTextStream& out, const char* name, std::vector<double> values) {
    std::ranges::sort(values);
    const double median = (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
    out << QString("%1 %2 %3\n")
               .arg(name, -18)
               .arg(median, 10, 'f', 0)
               .arg(values.back(), 10, 'f', 0);
  }

  void Fail(const char* why) {
    QTextStream(stderr) << "join-bench: " << why << " (join " << joins_done_.size() + 1 << ")"
                        << Qt::endl;
    QCoreApplication::exit(1);
  }

  engine::Scene& scene_;
  const GameMode mode_;
  const int seats_;
  const int joins_;
  QTimer poll_;
  QElapsedTimer clock_;
  Phase phase_ = Phase::SigningIn;
  bool pressed_guest_ = false;
  bool started_ = false;
  std::array<double, kStages> reached_{};
  std::vector<std::array<double, kStages>> joins_done_;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  engine::Settings settings("join-bench", "bench", "Times the way from Play to the table view.");
  settings.Add("services", options.services, "The address of the game's services.");
  settings.Add("server", options.server, "The address of the table server.");
  settings.Add("mode", options.mode, "The kind of table.", {"points", "deals", "pool"});
  settings.Add("seats", options.seats, "The seats at the table.", 2, 6);
  settings.Add("joins", options.joins, "How many times to press Play.", 1, 1000);
  if (const auto exit_code = settings.LoadOrExplain({argv + 1, argv + argc})) return *exit_code;
  const GameMode mode = options.mode == "points"  ? GameMode::POINTRUMMY
                        : options.mode == "deals" ? GameMode::DEALRUMMY
                                                  : GameMode::POOLRUMMY;

  QApplication application(argc, argv);
  engine::RealScheduler scheduler;
  engine::SecureRandom random;
  http::SocketClient web(scheduler);
  net::SocketDialer table_server{QUrl(options.server)};
  const QTemporaryDir data;  // A new device, so a new guest, each run.
  device::DesktopDevice desktop(scheduler, {.data_folder = data.path(),
                                            .sms_outbox = data.filePath("outbox.jsonl"),
                                            .use_keychain = false});

  PhoneSettings phone;
  phone.backend.address = options.services;
  phone.deployment.BASE_URL = phone.deployment.site_url = options.services + '/';
  phone.deployment.probe_url = phone.deployment.BASE_URL + "generate_204";
  engine::Scene scene(scheduler, random);
  AssemblePhone(scene, desktop.services(), web, table_server, phone);
  scene.Add<GameWindow>().Open({1920, 1080});
  Bench bench(scene, mode, options.seats, options.joins);
  scene.Start();
  bench.Start();
  return QApplication::exec();
}
