// The networked object of one table: its replicated state, and its own commands and calls. The
// table server runs it through `server()`; a phone follows it through `phone()`.
#pragma once

#include <memory>

#include "platform/net/operations.h"
#include "platform/net/synced.h"
#include "table_core/state/game_state.h"
#include "table_core/table_choice_wire.h"

namespace rummy {

class TableChannel;
class TableLedger;
class TablePhone;
class TableRoom;
class TableServer;

class GameManager : public net::Object {
  Q_OBJECT

 public:
  static constexpr std::string_view kTypeName = "Tovrel.Orlenta.GameManager";

  explicit GameManager(engine::Scene& scene);
  ~GameManager() override;

  // On the server: opens the table for a new match. `room` is used until the object is destroyed;
  // `ledger` must outlive the debits that it has not answered yet.
  TableServer& Host(const RummyGameData& choice, TableRoom& room, TableLedger& ledger);
  // On a phone, when the mirror is made. `channel` is used until the object is destroyed.
  TablePhone& Follow(const QString& myPlayerID, TableChannel& channel);

  TableServer& server() const { return *server_half_; }
  TablePhone& phone() const { return *phone_half_; }

  // On a phone, told of each change of the seat lists while the table is there. The state-changed
  // call decodes the lists whole, so a single entry asks for nothing.
  void PlayerStateJson_Callback(net::SyncedTexts::Operation /*op*/, std::size_t /*itemIndex*/,
                                const QByteArray& /*oldItem*/, const QByteArray& /*newItem*/) {}

  // A notice in the notification line of every phone at the table, for three seconds. Only the
  // table server speaks to the room: the table has no owning phone, so the network turns away a
  // phone's request to speak, and none may speak for the table or for another player.
  void GlobalMessage(const QString& message);

  // Seconds on the network clock.
  double GetCurrentTime() const;

  // Clears the table for the next round, or for a new match with `newMatch`, and logs it.
  void InitNewRoundState(bool newMatch);

  // The table itself on the server; on a phone, the copy that was decoded last.
  GameState gameState;
  // Cards in a dealt hand, as the application sets it for its tables.
  int cardCount = kCardCount;

  net::Synced<RummyGameData> gameController{*this};
  net::Synced<QByteArray> gameStateJson{*this};  // Without the people and the piles.
  net::Synced<QByteArray> currentDeckJson{*this};
  net::Synced<QByteArray> openDeckJson{*this};
  net::Synced<int> AutoGamePlayCount{*this};
  net::SyncedTexts playerStateJson{*this};
  net::SyncedTexts WaitingplayerStateJson{*this};
  net::SyncedTexts completedRequests{*this};

  net::Command<QString> GlobalMessageServer{*this, "GlobalMessageServer"};
  net::OpenCommand<QString /*player*/> Cmd_DenailRejoinServer{*this, "Cmd_DenailRejoinServer"};
  net::OpenCommand<bool /*taken*/, QString /*player*/, double /*time*/> TakeCard{*this, "TakeCard"};

  net::RoomCall<> UpdateClientGameState{*this, "UpdateClientGameState"};
  net::RoomCall<QString> GlobalMessageClient{*this, "GlobalMessageClient"};
  net::RoomCall<> CheckInactiveClient{*this, "CheckInactiveClient"};
  net::RoomCall<> SuffleCardsClient{*this, "SuffleCardsClient"};

 Q_SIGNALS:
  // On a phone. The synchronised values have arrived by `StartedOnClient`.
  void StartedOnClient();
  void StoppedOnClient();
  void StateDecoded();

  // On the server.
  void StatePublished();
  // The round is paid and scored, and everyone who played it is still seated.
  void RoundSettled();

 private:
  void OnStartClient() override;
  void OnStopClient() override;

  std::unique_ptr<TableServer> server_half_;
  std::unique_ptr<TablePhone> phone_half_;
};

}  // namespace rummy
