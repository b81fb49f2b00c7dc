// One room of the table server: its members, its table, and the way from the table to the phones.
#pragma once

#include "session/player_manager.h"
#include "table_core/game_manager.h"
#include "table_core/server/table_room.h"

namespace rummy {

// A member keeps its place while its phone is away; it has no player object then.
struct TableRoomMember {
  QString playerID;
  QPointer<PlayerManager> playerManager;
};

class TableRoomInfo final : public TableRoom {
 public:
  // `on_emptied` runs whenever a member goes and nobody is left at the table.
  TableRoomInfo(QString room_name, QString lobby_name, const RummyGameData& choice,
                GameManager& table, engine::Action on_emptied);

  const QString roomName;
  const QString lobbyName;
  // Found only by its own lobby name, which holds its code.
  const bool isPrivate;
  const int gameType;
  const int maxPlayerCount;
  bool isVisible = true;
  GameManager& gameManager;

  const GameState& gameState() const { return gameManager.gameState; }
  int GetPlayerCount() const { return gameState().Occupied(); }
  bool IsRoomFull() const { return std::ssize(players_) >= maxPlayerCount; }
  bool HasMember(const QString& playerId) const;
  // Null for a stranger, and for a member who is away.
  PlayerManager* ObjectOf(const QString& playerId) const;
  QString GenerateMiniGameData() const;
  // The room as the registry holds it, less its table state, as JSON.
  QString RecordWithoutState() const;

  // Makes `player` a member, or the object of the member that it already is.
  void Admit(PlayerManager& player);
  // Takes the member's object out of the room. The member stays.
  void Detach(const QString& playerId);
  // The same, but a member who never came to the table is forgotten.
  void Abandon(const QString& playerId);

  QString Name() const override { return roomName; }
  bool IsOpen() const override { return isVisible; }
  void SetVisible(bool visible) override { isVisible = visible; }
  std::vector<QString> MemberIds() const override;
  QString PlayerIdOf(const net::Object& object) const override;
  void ServerKick(const QString& playerId, const QString& message) override;
  void PlayerDisconnected(const QString& playerId) override;
  bool AddBot(const PlayerData& bot) override;
  void RemoveBot(const QString& playerId) override;
  void SetPlayerState(const PlayerState& record) override;

  void TakeOpenCardClient(int rank, int suit, int rank1, int suit1, const QString& id) override;
  void TakeCloseCardClient(int rank, int suit, const QString& id) override;
  void TakeCloseCardOpponentClient(int rank, int suit, const QString& id) override;
  void PutCardClient(int rank, int suit, int slotType, const QString& id, bool isServer) override;
  void DeclareFailedClient() override;
  void Betamountanim(double amount, const QString& id) override;
  void PotAmountAnimeClient(double amount, const QString& id) override;
  void RemoveExtraCards(const QString& id) override;

 private:
  // A call to the whole room may travel on any of its player objects.
  template <class Call, class... Args>
  void Broadcast(Call PlayerManager::*call, const Args&... args) const;
  // A card from the closed deck is shown to its picker's phone alone; the others get an empty one.
  template <class Call>
  void ShowPickedCard(Call PlayerManager::*call, int rank, int suit, const QString& id) const;

  std::vector<TableRoomMember> players_;
  engine::Action on_emptied_;
};

}  // namespace rummy
