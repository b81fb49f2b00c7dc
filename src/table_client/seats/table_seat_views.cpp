/*
 * Binds player objects to seat views, while what a view draws comes from the published table
 * state. `LinkPlayerManagerToUI` starts a routine for each registered player object, then finds
 * views through `GetUI` for listed players who have no object. `GetUI` chooses by the session's
 * latest state, which may be ahead of the published one that a `Seat` draws from. The seats are
 * owned here and handed out as plain pointers, so the destructor has to take them back from the
 * session and from the players.
 */
#include "table_client/seats/table_seat_views.h"

#include "session/phone/join_flow.h"
#include "session/phone/signed_in_player.h"

namespace rummy {

// Draws only what the screen draws from the published state at this view, so that a binding
// that is late or stale never shows a player in another player's seat.
class TableSeatViews::Seat final : public SeatView {
 public:
  Seat(PlayerUI& view, int index, const TableSnapshot& table)
      : view_(view), index_(index), table_(table) {}
  // Shown nowhere.
  Seat(engine::Scene& scene, const TableSnapshot& table)
      : owned_(std::make_unique<PlayerUI>(scene, -1)), view_(*owned_), table_(table) {}

  bool IsFull() const override { return view_.IsFull(); }
  QString playerID() const override { return view_.playerID(); }
  // `ps` serves only for its id: the details come from the snapshot's own record at this index. If
  // the snapshot has nobody or somebody else there, the view stays as it is.
  void UpdateStatus(const PlayerState& ps, bool /*repositionUI*/) override {
    if (index_ < 0) return;
    const PlayerState* drawn = table_.SeatViews()[index_];
    if (drawn && drawn->Id() == ps.Id()) view_.UpdateStatus(table_.DetailsOf(*drawn));
  }
  void ClearUI() override { view_.ClearUI(); }
  const PlayerUI& view() const { return view_; }
  bool shown() const { return index_ >= 0; }

 private:
  // Has to stand before `view_`: members are initialized in the order they are declared, and a
  // detached seat's `view_` refers to `*owned_`. For a seat of the screen it stays null.
  std::unique_ptr<PlayerUI> owned_;
  PlayerUI& view_;
  // Also the index into `SeatViews()`; -1 marks a detached seat, which `UpdateStatus` leaves
  // before it would index with it.
  int index_ = -1;
  const TableSnapshot& table_;
};

TableSeatViews::TableSeatViews(TableLink& link, TableSession& session)
    : QObject(&link), scene_(session.scene()), link_(link), session_(session) {
  // Keeps the board's order, so that index n of `SeatViews()` and of `seats_` mean the same seat.
  for (int index = 0; PlayerUI & view : link.screen().board.seats()) {
    seats_.push_back(std::make_unique<Seat>(view, index++, link.screen().table));
  }
  session.SetSeats(this);
}

TableSeatViews::~TableSeatViews() {
  // Another object may have become the session's seats since; that one is left in place.
  if (session_.seats() == this) session_.SetSeats(nullptr);
  // `myUI` may point into `seats_` or `detached_`, which are freed with this object.
  for (PlayerManager* player : PlayerManagers()) player->myUI = nullptr;
}

void TableSeatViews::AddPlayerManager(PlayerManager& player) {
  // A player object destroyed without being removed leaves a null pointer behind, dropped here.
  // Adding the same object twice keeps one entry.
  std::erase_if(players_, [](const QPointer<PlayerManager>& known) { return known.isNull(); });
  const auto same = [&](const QPointer<PlayerManager>& known) { return known == &player; };
  if (std::ranges::none_of(players_, same)) players_.emplace_back(&player);
}

void TableSeatViews::RemovePlayerManager(PlayerManager& player) {
  std::erase_if(players_, [&](const QPointer<PlayerManager>& known) {
    return known.isNull() || known == &player;
  });
}

QList<PlayerManager*> TableSeatViews::PlayerManagers() const {
  QList<PlayerManager*> players;
  for (const QPointer<PlayerManager>& player : players_) {
    if (player) players << player;
  }
  return players;
}

void TableSeatViews::LinkPlayerManagerToUI(bool repositionUI) {
  if (repositionUI) {
    for (const auto& seat : seats_) seat->ClearUI();
  }
  const QList<PlayerManager*> players = PlayerManagers();
  GameManager* table = session_.table();
  // The table controller's own routines: the objects' ending theirs leaves these running.
  for (PlayerManager* player : players) {
    JoinFlow::Of(*player).StartInitPlayerManager(repositionUI, table ? &table->tasks() : nullptr);
  }
  const QString& me = scene_.Get<SignedInPlayer>().Record().BackendID;
  // Seats of players without an object are filled only while the local player is listed in the
  // game.
  if (table && table->gameState.FindPlayerInGame(me)) {
    const auto registered = [&](const QString& id) {
      return std::ranges::any_of(players, [&](PlayerManager* p) { return *p->playerID == id; });
    };
    for (const auto* list : {&table->gameState.players, &table->gameState.waitingPlayers}) {
      for (const PlayerState& record : *list) {
        // `GetUI` may hand out a detached seat here; updating that one does nothing.
        if (!registered(record.Id())) GetUI(record.Id())->UpdateStatus(record, false);
      }
    }
  }
  // The views show what the published state shows, whichever binding is still under way.
  if (repositionUI) link_.Redraw();
}

void TableSeatViews::UpdatePlayerState(const PlayerState& ps) {
  for (PlayerManager* player : PlayerManagers()) {
    if (player->myUI && *player->playerID == ps.Id()) JoinFlow::Of(*player).UpdatePlayerState(ps);
  }
}

// Where the screen draws the player from the table's latest state; a player whom the table does
// not list yet takes a free view.
SeatView* TableSeatViews::GetUI(const QString& targetBackendID) {
  // Works on a copy, so that the newer state and id decide the view without changing what is
  // published.
  TableSnapshot latest = link_.screen().table;
  latest.my_id = scene_.Get<SignedInPlayer>().Record().BackendID;
  if (const GameManager* table = session_.table()) latest.state = table->gameState;
  const auto views = latest.SeatViews();
  for (std::size_t index = 0; index < views.size(); ++index) {
    if (!views[index] || views[index]->Id() != targetBackendID) continue;
    if (!latest.choice().HasTwoSeats()) CheckUIDuplication(*seats_[index], targetBackendID);
    return seats_[index].get();
  }
  // The local player gets the front seat even before the table lists them, and even if that view
  // shows somebody.
  if (targetBackendID == latest.my_id) return seats_.front().get();
  return GetAvailableUI();
}

void TableSeatViews::CheckUIDuplication(const SeatView& assignedUI, const QString& backendID) {
  for (const auto& seat : seats_) {
    if (seat.get() != &assignedUI && seat->playerID() == backendID) seat->ClearUI();
  }
}

SeatView* TableSeatViews::GetAvailableUI() {
  // Goes from the last seat back, so that the front one, the local player's, is given away last.
  for (auto seat = seats_.rbegin(); seat != seats_.rend(); ++seat) {
    if (!(*seat)->IsFull()) return seat->get();
  }
  // Each such call adds a seat, kept until this object goes. The vector may grow without moving
  // the seats themselves, so pointers handed out earlier stay valid.
  return detached_.emplace_back(std::make_unique<Seat>(scene_, link_.screen().table)).get();
}

const PlayerUI* TableSeatViews::ViewOf(const SeatView* view) const {
  const auto* seat = dynamic_cast<const Seat*>(view);
  return seat && seat->shown() ? &seat->view() : nullptr;
}

}  // namespace rummy
