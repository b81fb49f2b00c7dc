// The table server's registry of rooms: opens them, lets players in, and clears the empty ones.
#pragma once

#include <list>

#include "platform/engine/scene_singleton.h"
#include "session/server/table_room_info.h"

namespace rummy {

class TableLedger;

// Each way in gives the room that the player is now in, or null.
class TableRoomManager : public engine::SceneSingleton<TableRoomManager> {
  Q_OBJECT

 public:
  TableRoomManager(engine::Scene& scene, TableLedger& ledger);

  TableRoomInfo* HostGame(const QString& matchID, const QString& lobbyName,
                          const RummyGameData& choice, PlayerManager& player);
  // A search for a private table that finds none counts against the player and against the
  // address of their phone, each of which may miss only a few a minute: a code is known, not found
  // by trying, whatever number of accounts does the trying.
  TableRoomInfo* SearchGame(PlayerManager& player, int gameType, const QString& lobbyName);
  // For a member who returns on a new connection. An older one is sent away.
  TableRoomInfo* JoinGame(const QString& matchID, PlayerManager& player);
  TableRoomInfo* SearchPreviousGame(PlayerManager& player);
  // Moves the player's object to another room of theirs. They keep their seat in the one left.
  TableRoomInfo* ForceJoinGame(const QString& matchID, PlayerManager& player);
  // Another room in which the player is seated.
  const TableRoomInfo* CheckSwitchGame(const PlayerManager& player) const;
  // The player's member in the room keeps its seat but no longer has the object.
  void ManagePreviousGamePlayerManager(const QString& matchID, const QString& playerID);

  TableRoomInfo* RoomOf(const PlayerManager& player) const;
  const std::list<TableRoomInfo>& roomList() const { return rooms_; }

 Q_SIGNALS:
  // The table is ready, and nobody has sat down yet.
  void RoomOpened(rummy::TableRoomInfo& room);

 private:
  struct Entry {
    std::list<TableRoomInfo>::iterator room;
    engine::TaskHandle clearing;
  };

  // The times of recent private searches that found nothing, oldest first, of each account or
  // address. Once there are many keys, those whose last miss is a minute old are dropped.
  class Misses {
   public:
    explicit Misses(int per_minute) : per_minute_(per_minute) {}
    bool MayMiss(const QByteArray& key, double now);
    void Note(const QByteArray& key, double now);

   private:
    int per_minute_;
    std::unordered_map<QByteArray, std::vector<double>> times_;
  };

  TableRoomInfo* Find(const QString& matchID) const;
  // Whether the player may search for another private table now.
  bool MayTryPrivateCode(const PlayerManager& player);
  void NotePrivateMiss(const PlayerManager& player);
  TableRoomInfo* Admit(TableRoomInfo& room, PlayerManager& player);
  void TakeOver(TableRoomInfo& room, PlayerManager& player);
  void LogFound(bool rejoin, bool present) const;
  void StartRoutineForClearMatch(const QString& matchID);
  // Stops a pending removal, so that the room's next emptying waits afresh.
  void StopClearMatchRoutine(const QString& matchID);
  engine::Routine WaitAndClearMatch(QString matchID);

  TableLedger& ledger_;
  std::list<TableRoomInfo> rooms_;  // Oldest first, which is the order of a search.
  std::unordered_map<QString, Entry> by_name_;
  Misses misses_by_player_;
  // Of the players that have a phone: a guest account costs nothing to make.
  Misses misses_by_address_;
};

}  // namespace rummy
