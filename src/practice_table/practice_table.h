// One client's half of the practice table. There is no table server: every client keeps the
// room's "GameState", makes its own moves on it and writes it back, and the room's master also
// seats, deals, plays the time-outs, forces late declarations, drives the computer player and
// resets. This class is the local player's seat; it owns the link to the state, the seats'
// objects, the chat, the rules, the round's flow and the computer player.
#pragma once

#include "platform/engine/component.h"
#include "practice_table/round_flow.h"
#include "practice_table/table_chat.h"

namespace rummy::practice {

class PracticeTable : public engine::Component {
  Q_OBJECT

 public:
  // Answers whether the internet is reachable; every move that ends a turn waits for it.
  using Probe = ConnectivityProbe;

  PracticeTable(engine::Scene& scene, rooms::Client& client, PlayerData me, int boot_amount,
                Probe probe);

  // Before the room is joined.
  void SetPlayer(PlayerData me) { me_ = std::move(me); }
  // The chips per point of the chosen stake.
  void SetBoot(int boot) { rules_.SetBoot(boot); }
  // Once the room is joined.
  void EnterGame();
  // Gives up the seat and leaves the room.
  void Exit();
  // On the master, the seat on turn stops playing and watches: it is packed and pays the full
  // count, or, when offline, is taken off the table. With `is_mine`, this client leaves 1.5 s
  // later.
  void ForcePackCurrentPlayer(bool is_mine);

  // The local player's moves. Each is refused, silently, when it is not the player's to make.
  void GetCardFromOpenDeck();
  void GetCardFromClosedDeck();
  void SetAsDiscardCard(const CardData& card);
  void SetPlayerAsDrop();
  // `refused` runs when the show does not happen, so that the card can go back to the hand.
  void SetAsFinishCardAndDeclareCards(const CardData& card, engine::Action refused = {});
  void Declare();
  // The hand as the player has grouped it; ignored unless it holds exactly the seat's cards.
  void UpdatePlayerDeckCards(const GroupList& groups);

  // The seat last seen on turn, kept by `UpdatePlayingPlayer` at each redraw of the turns.
  int playingPlayerIndex = -1;
  PlayerState playingPlayerState;
  // The last seat on turn, if any, becomes the one last seen on turn.
  void UpdatePlayingPlayer();
  int GetCurrentPlayingPlayerIndex() const { return rules_.GetCurrentPlayingPlayerIndex(state()); }
  std::optional<QString> GetCurrentPlayingPlayerNetworked() const {
    return practice::GetCurrentPlayingPlayerNetworked(state(), seats_);
  }

  const GameState& state() const { return link_.state(); }
  const PlayerData& me() const { return me_; }
  const PlayerState* MySeat() const;
  bool IsMyTurn() const;
  int boot() const { return rules_.boot(); }
  // Whether the seat's player has an object in the room: a seat without one is away.
  bool HasSeatObject(const QString& id) const { return seats_.Has(id); }
  QStringList SeatObjectIds() const { return seats_.Seats(); }
  const TableTimings& timings() const { return timings_; }
  TableChat& chat() { return chat_; }
  // The room service's clock.
  double Now() const { return client_.Time(); }
  bool IsConnected() const { return client_.IsConnected(); }

 Q_SIGNALS:
  void StateChanged();
  // The calls that the seats' objects carry, for whoever draws them.
  void CallReceived(const QString& name, const QString& seat, const json::Node& arguments);

 private:
  void Awake() override;
  void OnDisable() override;

  void Receive(const json::Node& values);
  void OnCall(const QString& name, const QString& seat, const json::Node& arguments);
  void Follow();
  void RejoinGame();
  void CheckJoinStatus();
  void OnPlayerLeft(const rooms::Player& player);
  void OnPlayerEntered(const rooms::Player& player);
  void Announce(const QString& text, rooms::Target target);

  // Runs `move` only when the probe answers, else `refused`; the move checks again that it still
  // may.
  void Gated(std::function<void()> move, engine::Action refused = {});
  std::optional<TurnKey> MyTurn() const;

  // Until the state lists the local player, asks again for a seat now and then.
  engine::Routine WaitForSeat();
  engine::Routine ExitSoon();

  rooms::Client& client_;
  PlayerData me_;
  Probe probe_;
  TableTimings timings_;
  RoundRules rules_;
  StateLink link_;
  SeatObjects seats_;
  TableChat chat_;
  PracticeBot bot_;
  RoundFlow flow_;
  engine::TaskHandle seat_wait_;
  // The player has pressed Exit: the seat that the leave writes away is not asked for again.
  bool leaving_ = false;
};

}  // namespace rummy::practice
