#include "table_bench/worker.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <list>
#include <set>

#include "foundation/constants/table_constants.h"
#include "platform/engine/real_scheduler.h"
#include "platform/hosted/client.h"
#include "platform/http/socket_client.h"
#include "platform/net/heartbeat.h"
#include "session/lobby_name.h"
#include "table_bench/bench_phone.h"
#include "table_bench/relay.h"
#include "table_core/phone/table_phone.h"

namespace bench {
namespace {

using namespace rummy;

constexpr int kSeats = 6;
constexpr int kSignInsAtOnce = 8;
constexpr int kSignInRetryMs = 1000;
constexpr double kGiveUpSeconds = 10;
constexpr int kPacerMs = 20;
constexpr int kFollowCheckMs = 100;
constexpr int kLongestFollowMs = 60000;
constexpr int kHeldBackRetryMs = 250;
constexpr int kTablesOpeningAtOnce = 20;
constexpr double kOpeningSeconds = 120;
constexpr int kReportMs = 2000;

double SecondsSince(Clock::time_point then) {
  return std::chrono::duration<double>(Clock::now() - then).count();
}

void Say(const QString& line) {
  QTextStream(stdout) << line << Qt::endl;
}

// The stake's name is part of the lobby's, so that each table has a lobby of its own and no
// phone of one six finds the room of another.
RummyGameData SixSeatPoints(int boot, const QString& name) {
  return {.CurrentGamePlayerCount = kSeats,
          .CurrentAmountType = CashType::SILVER,
          .CurrentGameMode = GameMode::POINTRUMMY,
          ._GameModeModel = {.Name = name, .Id = GameTable::PRIMARY, .BootAmount = boot},
          .CurrentGameTable = GameTable::PRIMARY};
}

// One action on its way: from the command to the last phone of its table that holds its result.
struct Pending {
  TurnKey before;
  Clock::time_point asked;
  BenchPhone* actor = nullptr;
  std::set<BenchPhone*> holders;
};

struct Table {
  std::set<BenchPhone*> phones;
  Clock::time_point next;
  std::optional<Pending> pending;
};

struct FloorGroup {
  std::vector<std::unique_ptr<net::Link>> links;
  std::vector<int> received;
  std::vector<Clock::time_point> next_ping;
  int opened = 0;
  // What each member is sent for the action on its way.
  int expected = 0;
  Clock::time_point next;
  std::optional<Clock::time_point> asked;
};

// Averages of the real phase, which the floor repeats. A phone's pings and their pongs are apart
// from its commands and the rest that it was sent.
struct ActionTraffic {
  double messages = 1;  // to each phone, for one action
  int bytes_per_message = 1;
  int command_bytes = 1;
  int ping_bytes = 1;
  int pong_bytes = 1;
  double pings = 0;  // from a table's six phones, for one action
};

class Worker {
 public:
  explicit Worker(const WorkerOptions& options)
      : options_(options), server_dialer_(options.server), relay_dialer_(options.relay) {
    deployment_.BASE_URL = deployment_.site_url = options.services.toString() + '/';
    deployment_.probe_url = deployment_.BASE_URL + "generate_204";
    pacer_.setInterval(kPacerMs);
    QObject::connect(&pacer_, &QTimer::timeout, [this] { Pace(); });
    report_.setInterval(kReportMs);
    QObject::connect(&report_, &QTimer::timeout, [this] { Report(); });
    report_.start();
  }

  void Start() {
    for (int started = 0; started < kSignInsAtOnce; ++started) SignInNext();
  }

  void Hear(const QByteArray& word) {
    if (word == "seat") return Seat();
    if (word == "go") return Go();
    if (word == "floor") return OpenFloor();
    if (word == "floor-go") return GoFloor();
    if (word == "end") return End();
  }

 private:
  int PhoneCount() const { return options_.tables * kSeats; }

  void SignInNext() {
    if (next_sign_in_ < PhoneCount()) SignIn(next_sign_in_++);
  }

  // A refusal is tried again a moment later, so that every table gets its six.
  void SignIn(int number) {
    auto& client = sign_ins_.emplace_back(scheduler_, web_, options_.services.toString());
    const QString device = QStringLiteral("bench-%1-%2").arg(options_.index).arg(number);
    client.SignIn(
        "SignInByDevice", json::Node::Object({{"DeviceId", device}, {"CreateAccount", true}}),
        [this, number](const hosted::Session& session) { OnSignedIn(number, session); },
        [this, number, device](const hosted::Error& error) {
          QTextStream(stderr) << "table-bench: " << device
                              << " cannot sign in: " << error.errorMessage << Qt::endl;
          QTimer::singleShot(kSignInRetryMs, [this, number] { SignIn(number); });
        });
  }

  void OnSignedIn(int number, const hosted::Session& session) {
    BackendPlayerData record{.BackendID = session.PlayerId,
                             .NickName = QStringLiteral("Bench %1").arg(number),
                             .MaxPing = StaticStrings::maxPing};
    phones_.emplace_back(scheduler_, random_, web_, deployment_, server_dialer_, traffic_,
                         std::move(record), session.SessionTicket,
                         [this](BenchPhone& phone) { OnState(phone); });
    if (++signed_in_ % kSeats == 0) {
      Say(QStringLiteral("signed %1").arg(signed_in_));
      SeatLastSix();
    }
    SignInNext();
  }

  // Arrivals at the same moment would each open a room of their own, and arrivals further apart
  // than the wait for a computer player would let one in: the first opens the table, and the
  // other five follow it once it has its room.
  void SeatLastSix() {
    std::vector<BenchPhone*> six;
    for (auto phone = std::prev(phones_.end(), kSeats); phone != phones_.end(); ++phone) {
      six.push_back(&*phone);
    }
    waiting_.push_back(std::move(six));
    SeatWaiting();
  }

  // The table server asks the services to vouch for each phone that enters, and while they sign
  // in thousands of phones its questions wait until they time out: no phone enters before all
  // are signed in.
  void Seat() {
    seating_ = true;
    SeatWaiting();
  }

  // A table that opens asks the services for a match and six entries, and a few thousand of
  // those at once would only time out: only so many tables open at a time.
  void SeatWaiting() {
    if (!seating_) return;
    std::erase_if(opening_, [](const auto& opening) {
      return opening.first->IsPlaying() || SecondsSince(opening.second) > kOpeningSeconds;
    });
    while (!waiting_.empty() && std::ssize(opening_) < kTablesOpeningAtOnce) {
      const std::vector<BenchPhone*> six = std::move(waiting_.front());
      waiting_.pop_front();
      opening_.emplace_back(six.front(), Clock::now());
      // At the lowest stake that the lobby offers, under a name of the table's own.
      const RummyGameData choice =
          SixSeatPoints(StakesOf(GameMode::POINTRUMMY).front(),
                        QStringLiteral("Bench %1-%2").arg(options_.index).arg(++opened_));
      six.front()->Enter(choice);
      Follow(six, choice, 0);
    }
  }

  // The other five enter once the first has its room, or after a while without it.
  void Follow(const std::vector<BenchPhone*>& six, const RummyGameData& choice, int waited_ms) {
    QTimer::singleShot(kFollowCheckMs, [this, six, choice, waited_ms] {
      if (going_) return;  // Whoever had not sat down by then has left.
      if (!six.front()->HasRoom() && waited_ms < kLongestFollowMs) {
        return Follow(six, choice, waited_ms + kFollowCheckMs);
      }
      for (BenchPhone* follower : std::span(six).subspan(1)) follower->Enter(choice);
    });
  }

  void Report() {
    if (!going_) {
      SeatWaiting();
      // A phone whose turns have begun counts from then on: while the last tables fill, the
      // first ones time out their turns and go through reshuffles and results, so that all of
      // them are seldom in their turns at the same moment.
      for (const BenchPhone& phone : phones_) {
        if (phone.IsPlaying()) have_played_.insert(&phone);
      }
      std::set<QString> rooms;
      for (const BenchPhone* phone : have_played_) rooms.insert(phone->Room());
      Say(QStringLiteral("seated %1 %2").arg(rooms.size()).arg(have_played_.size()));
    } else {
      Say(QStringLiteral("progress %1").arg(actions_));
    }
  }

  void OnState(BenchPhone& phone) {
    const QString room = phone.Room();
    if (room.isEmpty()) return;
    Table& table = tables_[room];
    table.phones.insert(&phone);
    if (!table.pending || table.pending->holders.contains(&phone)) return;
    if (phone.Key() == table.pending->before) return;
    table.pending->holders.insert(&phone);
    if (table.pending->holders.size() < table.phones.size()) return;
    const CountingLink* link = table.pending->actor->link();
    const Clock::time_point sent = link && link->first_send() >= table.pending->asked
                                       ? link->first_send()
                                       : table.pending->asked;
    latencies_us_.push_back(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - sent).count());
    ++actions_;
    table.pending.reset();
  }

  // Only the tables whose six phones all play are timed. The phones of the others leave, so that
  // their tables do not play on by themselves under the measurement.
  void LeaveOutUnfilled() {
    std::set<const BenchPhone*> kept;
    for (auto table = tables_.begin(); table != tables_.end();) {
      // A phone that moved on from a room is no longer one of its six.
      std::erase_if(table->second.phones,
                    [&](const BenchPhone* phone) { return phone->Room() != table->first; });
      const bool full = std::ssize(table->second.phones) == kSeats &&
                        std::ranges::all_of(table->second.phones, [this](const BenchPhone* phone) {
                          return have_played_.contains(phone);
                        });
      if (full) kept.insert(table->second.phones.begin(), table->second.phones.end());
      table = full ? std::next(table) : tables_.erase(table);
    }
    unfilled_ = options_.tables - static_cast<int>(tables_.size());
    waiting_.clear();
    opening_.clear();
    std::erase_if(have_played_, [&](const BenchPhone* phone) { return !kept.contains(phone); });
    phones_.remove_if([&](const BenchPhone& phone) { return !kept.contains(&phone); });
  }

  void Go() {
    LeaveOutUnfilled();
    going_ = true;
    start_traffic_ = traffic_;
    const Clock::time_point now = Clock::now();
    for (auto& [room, table] : tables_) {
      table.next = now + std::chrono::milliseconds(random_.Below(kActionSeconds * 1000));
    }
    pacer_.start();
  }

  void Pace() {
    const Clock::time_point now = Clock::now();
    for (auto& [room, table] : tables_) {
      if (table.pending && SecondsSince(table.pending->asked) > kGiveUpSeconds) {
        ++given_up_;
        table.pending.reset();
      }
      if (table.pending || now < table.next) continue;
      const auto actor = std::ranges::find_if(table.phones, &BenchPhone::IsMyTurn);
      if (actor == table.phones.end()) continue;
      table.pending = Pending{.before = (*actor)->Key(), .asked = now, .actor = *actor};
      table.next = now + std::chrono::milliseconds(static_cast<int>(kActionSeconds * 1000));
      if (!(*actor)->Act()) {
        // A move that a phone's gates hold back is tried again soon; nothing was sent to time.
        ++held_back_;
        table.pending.reset();
        table.next = now + std::chrono::milliseconds(kHeldBackRetryMs);
      }
    }
  }

  void OpenFloor() {
    pacer_.stop();
    const Traffic used = traffic_ - start_traffic_;
    const qint64 actions = std::max<qint64>(actions_, 1);
    const qint64 deliveries = actions * kSeats;
    const auto average = [](qint64 bytes, qint64 count) {
      return std::max<int>(1, static_cast<int>(bytes / std::max<qint64>(count, 1)));
    };
    floor_traffic_.messages = std::max(1.0, double(used.received_messages) / deliveries);
    floor_traffic_.bytes_per_message = average(used.received_bytes, used.received_messages);
    floor_traffic_.command_bytes = average(used.sent_bytes, actions);
    floor_traffic_.ping_bytes = average(used.sent_ping_bytes, used.sent_pings);
    floor_traffic_.pong_bytes = average(used.received_pong_bytes, used.received_pongs);
    floor_traffic_.pings = double(used.sent_pings) / actions;

    QJsonArray latencies;
    for (const qint64 latency : latencies_us_) latencies.append(latency);
    Say("real " + QJsonDocument(QJsonObject{{"actions", actions_},
                                            {"givenUp", given_up_},
                                            {"heldBack", held_back_},
                                            {"tables", static_cast<int>(tables_.size())},
                                            {"unfilled", unfilled_},
                                            {"messages", floor_traffic_.messages},
                                            {"bytesPerMessage", floor_traffic_.bytes_per_message},
                                            {"commandBytes", floor_traffic_.command_bytes},
                                            {"pings", floor_traffic_.pings},
                                            {"pingBytes", floor_traffic_.ping_bytes},
                                            {"pongBytes", floor_traffic_.pong_bytes},
                                            {"latenciesUs", latencies}})
                      .toJson(QJsonDocument::Compact));
    latencies_us_.clear();
    actions_ = 0;

    // As many groups as tables played.
    floor_groups_ = static_cast<int>(tables_.size());
    if (floor_groups_ == 0) Say("floor-ready");
    for (int number = 0; number < floor_groups_; ++number) OpenGroup(number);
  }

  void OpenGroup(int number) {
    const int id = options_.index * 100000 + number;
    FloorGroup& group = groups_.emplace_back();
    group.received.assign(kSeats, 0);
    group.next_ping.resize(kSeats);
    for (int seat = 0; seat < kSeats; ++seat) {
      net::Link& link = *group.links.emplace_back(relay_dialer_.Dial());
      QObject::connect(&link, &net::Link::Opened, [this, &group, &link, id] {
        link.Send(JoinRequest(id));
        if (++group.opened == kSeats && ++groups_open_ == floor_groups_) Say("floor-ready");
      });
      QObject::connect(&link, &net::Link::Received,
                       [this, &group, seat](const QByteArray& message) {
                         if (!IsPong(message)) OnFloorMessage(group, seat);
                       });
    }
  }

  void GoFloor() {
    const Clock::time_point now = Clock::now();
    for (FloorGroup& group : groups_) {
      group.next = now + std::chrono::milliseconds(random_.Below(kActionSeconds * 1000));
      for (Clock::time_point& ping : group.next_ping) {
        ping = now + std::chrono::milliseconds(random_.Below(net::kPingSeconds * 1000));
      }
    }
    QObject::disconnect(&pacer_, nullptr, nullptr, nullptr);
    QObject::connect(&pacer_, &QTimer::timeout, [this] { PaceFloor(); });
    pacer_.start();
  }

  // Each member pings at a phone's own pace, whether or not its group is acting, as a phone does.
  void PaceFloor() {
    const Clock::time_point now = Clock::now();
    const auto ping_period = std::chrono::milliseconds(static_cast<int>(net::kPingSeconds * 1000));
    int id = options_.index * 100000;
    for (FloorGroup& group : groups_) {
      const int this_id = id++;
      if (group.opened < kSeats) continue;
      for (int seat = 0; seat < kSeats; ++seat) {
        if (now < group.next_ping[seat]) continue;
        group.next_ping[seat] += ping_period;
        group.links[seat]->Send(PingRequest(floor_traffic_.pong_bytes, floor_traffic_.ping_bytes));
      }
      if (group.asked && SecondsSince(*group.asked) > kGiveUpSeconds) group.asked.reset();
      if (group.asked || now < group.next) continue;
      group.asked = now;
      group.next = now + std::chrono::milliseconds(static_cast<int>(kActionSeconds * 1000));
      std::ranges::fill(group.received, 0);
      group.expected = NextActionMessages();
      group.links.front()->Send(ActRequest(
          this_id, group.expected, floor_traffic_.bytes_per_message, floor_traffic_.command_bytes));
    }
  }

  // A phone was sent a fraction more than a whole number of messages an action on average: the
  // actions get the whole number and the one above it in turn, so that the floor's messages add
  // up to the tables'.
  int NextActionMessages() {
    owed_messages_ += floor_traffic_.messages;
    const int messages = static_cast<int>(owed_messages_);
    owed_messages_ -= messages;
    return messages;
  }

  void OnFloorMessage(FloorGroup& group, int seat) {
    if (!group.asked) return;
    ++group.received[seat];
    if (std::ranges::any_of(group.received,
                            [&group](int count) { return count < group.expected; })) {
      return;
    }
    latencies_us_.push_back(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - *group.asked).count());
    ++actions_;
    group.asked.reset();
  }

  void End() {
    pacer_.stop();
    QJsonArray latencies;
    for (const qint64 latency : latencies_us_) latencies.append(latency);
    const auto open = std::ranges::count_if(
        groups_, [](const FloorGroup& group) { return group.opened == kSeats; });
    Say("floor " + QJsonDocument(QJsonObject{{"actions", actions_},
                                             {"groups", static_cast<qint64>(open)},
                                             {"latenciesUs", latencies}})
                       .toJson(QJsonDocument::Compact));
    QCoreApplication::quit();
  }

  WorkerOptions options_;
  engine::RealScheduler scheduler_;
  engine::SecureRandom random_;
  http::SocketClient web_{scheduler_};
  net::SocketDialer server_dialer_;
  net::SocketDialer relay_dialer_;
  Deployment deployment_;
  Traffic traffic_;
  Traffic start_traffic_;
  std::list<hosted::Client> sign_ins_;
  std::list<BenchPhone> phones_;
  std::set<const BenchPhone*> have_played_;
  std::deque<std::vector<BenchPhone*>> waiting_;
  std::vector<std::pair<const BenchPhone*, Clock::time_point>> opening_;
  std::map<QString, Table> tables_;
  std::list<FloorGroup> groups_;
  ActionTraffic floor_traffic_;
  double owed_messages_ = 0.5;
  QTimer pacer_;
  QTimer report_;
  int next_sign_in_ = 0;
  int signed_in_ = 0;
  bool seating_ = false;
  int groups_open_ = 0;
  int opened_ = 0;
  int floor_groups_ = 0;
  int unfilled_ = 0;
  bool going_ = false;
  qint64 actions_ = 0;
  qint64 given_up_ = 0;
  qint64 held_back_ = 0;
  std::vector<qint64> latencies_us_;
};

}  // namespace

int RunWorker(const WorkerOptions& options) {
  Worker worker(options);
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QByteArray pending;
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char buffer[256];
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0) {
      input.setEnabled(false);
      return QCoreApplication::quit();
    }
    pending.append(buffer, got);
    for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
      worker.Hear(pending.left(end).trimmed());
      pending.remove(0, end + 1);
    }
  });
  worker.Start();
  return QCoreApplication::exec();
}

}  // namespace bench
