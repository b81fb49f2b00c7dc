#include "table_bench/bench_phone.h"

#include "foundation/foundation.h"
#include "foundation/table_entry.h"
#include "session/game_controller.h"
#include "session/phone/phone_session.h"
#include "session/phone/table_session.h"
#include "table_core/phone/table_phone.h"

namespace bench {

using namespace rummy;

BenchPhone::BenchPhone(engine::Scheduler& scheduler, engine::RandomSource& random,
                       http::Client& web, const Deployment& deployment, net::Dialer& server,
                       Traffic& traffic, BackendPlayerData record, QString ticket,
                       std::function<void(BenchPhone&)> on_state)
    : record_(std::move(record)),
      ticket_(std::move(ticket)),
      on_state_(std::move(on_state)),
      dialer_(server, traffic),
      device_(record_.BackendID),
      scene_(scheduler, random) {
  AddFoundation(scene_, device_, web, deployment);
  scene_.Provide<SignedInPlayer>(*this);
  AddPhoneSession(scene_, dialer_);
  QObject::connect(&scene_.Get<TableSession>(), &TableSession::Joined, &scene_,
                   [this] { OnJoined(); });
  scene_.Start();
}

BenchPhone::~BenchPhone() = default;

void BenchPhone::Enter(const RummyGameData& table) {
  scene_.Get<GameController>().SetCurrentGameData(table);
  scene_.Get<TableEntry>().JoinRummy();
}

TablePhone* BenchPhone::table() const {
  GameManager* manager = scene_.Get<TableSession>().table();
  return manager ? &manager->phone() : nullptr;
}

// By the room's own name, which stays from round to round, unlike the match's token.
QString BenchPhone::Room() const {
  const TablePhone* phone = table();
  if (!phone || phone->mirror.state().currentMatchToken.isEmpty()) return {};
  return scene_.Get<GameController>().currentRoomName;
}

bool BenchPhone::HasRoom() const {
  return !scene_.Get<GameController>().currentRoomName.isEmpty();
}

bool BenchPhone::IsPlaying() const {
  const TablePhone* phone = table();
  return phone && phone->mirror.view() && phone->mirror.state().currentState == TablePhase::Turns;
}

bool BenchPhone::IsMyTurn() const {
  return IsPlaying() && table()->mirror.myPlayerState().isMyTurn;
}

TurnKey BenchPhone::Key() const {
  const TablePhone* phone = table();
  if (!phone) return {};
  const GameState& state = phone->mirror.state();
  return {.phase = static_cast<int>(state.currentState),
          .turn_seat = state.GetCurrentPlayingPlayerIndex(),
          .taken = state.isTakeCard,
          .open_cards = static_cast<int>(state.opencard.size()),
          .closed_cards = static_cast<int>(state.currentDeck.size())};
}

bool BenchPhone::Act() {
  TablePhone& phone = *table();
  CountingLink* counting = link();
  if (!counting) return false;
  counting->AwaitSend();
  if (!phone.mirror.state().isTakeCard) {
    phone.actions.GetCardFromClosedDeck();
  } else if (const CardList hand = phone.mirror.myPlayerState().Hand(); !hand.empty()) {
    phone.actions.SetAsDiscardCard(hand.back());
  }
  return counting->TakeSent();
}

void BenchPhone::UpdateNetworkGame() {
  ResetCards();
  on_state_(*this);
}

void BenchPhone::ResetCards() {
  hand_ = {{.cardDataArray = table()->mirror.myPlayerState().Hand()}};
}

// The screen waits a moment to take a burst of changes at once; the benchmark reads each state as
// soon as the rest of its message, which carries the values, has been taken in, so that it
// measures the server and not that pause.
void BenchPhone::OnJoined() {
  TablePhone& phone = *table();
  phone.mirror.SetView(this);
  phone.gate.isChall = !phone.mirror.HasPicked();
  GameManager& manager = phone.mirror.manager();
  manager.UpdateClientGameState.Handle([this, &manager, &mirror = phone.mirror] {
    if (!decode_.IsRunning())
      decode_ = manager.tasks().Invoke(0, [&mirror] { mirror.UpdateGameState(); });
  });
  ResetCards();
}

}  // namespace bench
