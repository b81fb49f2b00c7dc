/*
 * Keeps the decoded table in the manager's `gameState` and tells the screen when it has changed. A
 * publish schedules a decode, which replaces the table and seats, then the piles, then redraws and
 * emits `StateDecoded`. Without a view the decoding goes on and only the drawing is left out.
 */
#include "table_core/phone/table_mirror.h"

#include "foundation/log/logger_utils.h"
#include "table_core/state/turn_order.h"

namespace rummy {
namespace {

// A burst of publishes costs one decode.
constexpr double kDecodeDelay = 0.2;
constexpr double kGlobalMessageSeconds = 3;

std::vector<PlayerState> ReadSeats(const net::SyncedTexts& texts) {
  std::vector<PlayerState> seats;
  for (const QByteArray& text : *texts) {
    // A text that does not parse is skipped, so the seats after it move up by one index.
    if (auto seat = json::FromJson<PlayerState>(text)) seats.push_back(std::move(*seat));
  }
  return seats;
}

CardList ReadPile(const QByteArray& text) {
  return json::FromJson<CardDetailsClass>(text).value_or(CardDetailsClass{}).Deck;
}

bool AreHandsOut(TablePhase phase) {
  return phase == TablePhase::Turns || phase == TablePhase::Reshuffle ||
         phase == TablePhase::Show || phase == TablePhase::Result;
}

}  // namespace

TableMirror::TableMirror(GameManager& manager, QString myPlayerID)
    : myPlayerID(std::move(myPlayerID)), manager_(manager) {
  manager.UpdateClientGameState.Handle([this] { ScheduleDecode(); });
  manager.GlobalMessageClient.Handle([this](const QString& message) {
    if (view_) view_->setTableNotification(message, kGlobalMessageSeconds);
  });
  manager.SuffleCardsClient.Handle([this] {
    if (view_) view_->SuffleCards();
  });
}

void TableMirror::SetView(TableView* view) {
  view_ = view;
  // Armed again for each view, so a screen that replaces another gets its hand rebuilt too.
  is_first_update_ = true;
}

void TableMirror::UpdateGameState() {
  // On failure the old state stays whole, with no redraw and no signal.
  if (!Decode()) return;
  manager_.gameState.currentDeck = ReadPile(*manager_.currentDeckJson);
  manager_.gameState.opencard = ReadPile(*manager_.openDeckJson);
  Redraw();
  Q_EMIT manager_.StateDecoded();
}

std::optional<RummyGameData> TableMirror::InitGameData(bool isForceJoin) {
  if (!isForceJoin || manager_.gameStateJson->trimmed().isEmpty() || !Decode()) return {};
  return state().gameController;
}

// The table, its seats and its waiting places, without the piles.
bool TableMirror::Decode() {
  std::optional<GameState> decoded = json::FromJson<GameState>(*manager_.gameStateJson);
  if (!decoded) return false;
  decoded->players = ReadSeats(manager_.playerStateJson);
  LoggerUtils::Log(manager_.scene(), "Waiting Player count " +
                                         QString::number(manager_.WaitingplayerStateJson->size()));
  decoded->waitingPlayers = ReadSeats(manager_.WaitingplayerStateJson);
  // The new state is built aside and replaces the old one in a single move. The piles are carried
  // over because they are not read here; `InitGameData` would otherwise lose them.
  decoded->currentDeck = std::move(manager_.gameState.currentDeck);
  decoded->opencard = std::move(manager_.gameState.opencard);
  manager_.gameState = std::move(*decoded);
  return true;
}

void TableMirror::SetGameStartUI() {
  if (view_) view_->setTableNotification({}, 0);
  manager_.tasks().Restart(distribute_, DistributeCards());
}

engine::Routine TableMirror::DistributeCards() {
  constexpr int kPasses = 2;
  constexpr double kSecondsPerSeat = 0.05;
  for (int pass = 0; pass < kPasses; ++pass) {
    // A decode may replace the seats between two steps.
    for (std::size_t seat = 0; seat < state().players.size(); ++seat) {
      // Empty seats cost no time: six occupied seats take 2 x 6 x 0.05 = 0.6 seconds.
      if (!state().players[seat].Id().isEmpty()) co_await engine::Seconds(kSecondsPerSeat);
    }
  }
}

void TableMirror::UpdatePlayingPlayer() {
  std::vector<PlayerState>& seats = manager_.gameState.players;
  if (seats.empty()) return;
  if (std::ranges::none_of(seats, &PlayerState::isMyTurn)) {
    seats.front().SetMyTurn(true, GetCurrentTime());
  }
  for (int index = 0; index < std::ssize(seats); ++index) {
    if (!seats[index].isMyTurn) continue;
    playingPlayerIndex = index;
    // This is a copy, so it keeps its values until the next redraw in the turns phase. If several
    // seats claim the turn, the last one stands.
    playingPlayerState = seats[index];
  }
}

int TableMirror::GetPlayerIndex(const QString& playerId) const {
  const int index = state().GetPlayerIndex(playerId);
  // An unknown player cannot be told from the result, which is never negative; `GetMyPlayerIndex`
  // gives -1 instead.
  return index >= 0 ? index : playingPlayerIndex;
}

int TableMirror::GetCardCountInHandCards() const {
  return view_ ? static_cast<int>(CardsOf(view_->Arrangement()).size()) : 0;
}

void TableMirror::ScheduleDecode() {
  // Each publish starts the wait again: publishes at 0, 0.1 and 0.15 seconds give one decode at
  // 0.35.
  decode_.Stop();
  decode_ = manager_.tasks().Invoke(kDecodeDelay, [this] { UpdateGameState(); });
}

void TableMirror::Redraw() {
  if (!view_) return;
  // A shower who comes back needs the hand too, to declare it.
  const bool holds_cards = myPlayerState().IsPlaying() || ShowingSeat(state()) == &myPlayerState();
  // The exchange comes first so that the first redraw uses up the flag in any phase. A view set
  // before the deal therefore gets no rebuild from here once the hands are out.
  if (std::exchange(is_first_update_, false) && AreHandsOut(state().currentState) && holds_cards) {
    view_->ResetCards();
  }
  // Done before the screen updates, so that it finds a seat on turn.
  if (state().currentState == TablePhase::Turns) UpdatePlayingPlayer();
  view_->UpdateNetworkGame();
}

}  // namespace rummy
