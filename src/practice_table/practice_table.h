// One client's half of the practice table. There is no table server: every client keeps the
// room's "GameState", makes its own moves on it and writes it back, and the room's master also
// seats, deals, plays the time-outs, forces late declarations, drives the computer player and
// resets. A write names the text it replaces, so two writes at once cannot both stand: the one
// that loses is made again on the new state, if it is still allowed there.
#pragma once

#include "platform/engine/component.h"
#include "platform/rooms/client.h"
#include "practice_table/practice_state.h"

namespace rummy::practice {

inline constexpr char kStateKey[] = "GameState";
inline constexpr char kPlayerTemplate[] = "RoomServicePlayerManager";
inline constexpr char kBotTemplate[] = "PlayerManager_Rummy_Bot";
// The longest chat message.
inline constexpr int kMostMessageCharacters = 70;

struct TableTimings {
  double countdown = 10;
  double toss = 16;
  // From the end of the toss display to the first turn: the cards fly, the joker is cut.
  double deal = 12;
  double turn = 30;
  // The window for the others' declarations after a show; the master waits 3 s more unless it
  // has to declare itself.
  double declaration = 30;
  double declarationGrace = 3;
  double lonePlayerWait = 11;
};

class PracticeTable : public engine::Component {
  Q_OBJECT

 public:
  // Answers whether the internet is reachable; every move that ends a turn waits for it.
  using Probe = std::function<void(std::function<void(bool reachable)>)>;
  using Move = std::function<bool(GameState&)>;

  PracticeTable(engine::Scene& scene, rooms::Client& client, PlayerData me, int boot_amount,
                Probe probe);

  // Before the room is joined.
  void SetPlayer(PlayerData me) { me_ = std::move(me); }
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
  void SetAsFinishCardAndDeclareCards(const CardData& card);
  void Declare();
  // The hand as the player has grouped it; ignored unless it holds exactly the seat's cards.
  void UpdatePlayerDeckCards(const GroupList& groups);
  void SendChatMessage(const QString& message);

  const GameState& state() const { return state_; }
  const PlayerData& me() const { return me_; }
  const PlayerState* MySeat() const;
  bool IsMyTurn() const;
  int boot() const { return boot_; }
  const TableTimings& timings() const { return timings_; }
  // The room service's clock.
  double Now() const { return client_.Time(); }
  // Whether the moves of a hand are written at once, or left to a screen's own pace.
  bool IsMaster() const { return client_.IsMaster(); }

 Q_SIGNALS:
  void StateChanged();
  // The calls that the seats' objects carry, for whoever draws them.
  void CallReceived(const QString& name, const QString& seat, const json::Node& arguments);
  void ChatReceived(const QString& seat, const QString& message);

 private:
  struct TurnKey {
    QString seat;
    double since = -1;
    bool operator==(const TurnKey&) const = default;
  };

  void Awake() override;
  void OnDisable() override;

  // Writes `move`'s result, unless the move refuses or changes nothing; `accepted` runs once the
  // room holds it.
  void Publish(Move move, std::function<void()> accepted = {}, int attempt = 0);
  void Receive(const json::Node& values);
  bool Decode();
  void CheckActionRequired();
  void UpdateNetworkGame();
  void RejoinGame();
  void CheckJoinStatus();

  void Call(const QString& seat, const QString& name, json::Node arguments, rooms::Target target);
  // Shows every client the chips that the seats went on to lose, once the state holds it.
  void PayIn(const std::vector<QString>& seats);
  // Shows every client the pick and the discard that a time-out made for `seat`.
  void ShowTimedOutMoves(const QString& seat, bool picked);
  void OnCall(const rooms::Call& call);
  void OnObjectCreated(const rooms::NetObject& object);
  void OnPlayerLeft(const rooms::Player& player);
  void OnPlayerEntered(const rooms::Player& player);

  // Runs `move` only when the probe answers; the move checks again that it still may.
  void Gated(std::function<void()> move);
  std::optional<TurnKey> MyTurn() const;
  bool StillTurn(const GameState& state, const TurnKey& key) const;

  // Moves on a copy of the state.
  bool AddPlayersToGame(GameState& state, bool is_game_started) const;
  bool EndCountdown(GameState& state);
  void Deal(GameState& state);
  bool StartTurns(GameState& state) const;
  bool Pick(GameState& state, const TurnKey& key, bool open) const;
  bool Discard(GameState& state, const TurnKey& key, const CardData& card) const;
  bool Drop(GameState& state, const TurnKey& key) const;
  bool Show(GameState& state, const TurnKey& key, const CardData& card) const;
  bool TimeOut(GameState& state, const TurnKey& key) const;
  bool ForcePack(GameState& state, const TurnKey& key) const;
  void NextPlayerTurn(GameState& state) const;
  bool RemoveFromGame(GameState& state, const QString& id) const;
  bool ForceDeclarations(GameState& state, bool bots_only) const;
  bool Reset(GameState& state);
  void Charge(GameState& state, PlayerState& seat, double amount) const;
  void Regroup(PlayerState& seat, const GameState& state) const;

  engine::Routine Countdown();
  engine::Routine TossAndDeal();
  engine::Routine WatchTurn(TurnKey key);
  engine::Routine PlayBotTurn(TurnKey key);
  engine::Routine ShowWinner(double game);
  engine::Routine AddBotIfRequired();
  // Until the state lists the local player, asks again for a seat now and then.
  engine::Routine WaitForSeat();
  engine::Routine ExitSoon();
  void AddBot();
  void RemoveBotObject();

  rooms::Client& client_;
  PlayerData me_;
  int boot_;
  Probe probe_;
  TableTimings timings_;
  GameState state_;
  QByteArray text_;
  int my_object_ = 0;
  int bot_object_ = 0;
  std::map<int, QString> object_seats_;

  engine::TaskHandle countdown_;
  engine::TaskHandle toss_;
  engine::TaskHandle watch_;
  engine::TaskHandle bot_turn_;
  engine::TaskHandle result_;
  engine::TaskHandle bot_seating_;
  engine::TaskHandle seat_wait_;
  std::optional<TurnKey> watched_;
  std::optional<TurnKey> bot_played_;
  double tossed_game_ = -1;
  double shown_game_ = -1;
};

}  // namespace rummy::practice
