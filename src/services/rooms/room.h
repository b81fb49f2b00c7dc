// One room of the room service: who is in it, its properties and its objects.
#pragma once

#include <deque>
#include <map>

#include "platform/net/link.h"
#include "platform/rooms/protocol.h"

namespace rummy::services {

class Room {
 public:
  Room(QString name, QString lobby, rooms::RoomOptions options);

  const QString& name() const { return state_.name; }
  const QString& lobby() const { return state_.lobby; }
  const rooms::RoomOptions& options() const { return state_.options; }
  bool IsEmpty() const { return members_.empty(); }
  std::size_t MemberCount() const { return members_.size(); }
  // Whether anyone but its first player has come in, or its master has made a room object such
  // as a computer player: only then can anyone have been dealt in to a game here.
  bool HasHadCompany() const { return had_company_; }
  rooms::RoomInfo Info(double now) const;

  // Says why the user cannot come in, or nothing.
  std::optional<rooms::JoinError> Refusal(const QString& user_id, double now) const;
  // `link` must stay until the player is released.
  rooms::Actor Admit(const QString& user_id, const QString& nickname, net::Link& link);
  // A player who `may_return` is let in again even when the room has closed.
  void Release(rooms::Actor actor, bool may_return, double now);

  rooms::Actor master() const { return state_.master; }
  void Handle(rooms::Actor sender, const rooms::WriteProperties& write);
  void Handle(rooms::Actor sender, const rooms::SetAccess& access);
  void Handle(rooms::Actor sender, rooms::Create create);
  void Handle(rooms::Actor sender, const rooms::Remove& remove);
  void Handle(rooms::Actor sender, rooms::Call call);

 private:
  struct Member {
    QString user_id;
    net::Link* link;
  };
  struct Absentee {
    QString user_id;
    double place_kept_until;
  };

  int PlacesTaken(double now, const QString& except_user = {}) const;
  void Refuse(rooms::Actor sender, const QString& request, const QString& reason) const;
  void Tell(const rooms::Notice& notice, rooms::Actor except = rooms::kRoom) const;

  rooms::RoomState state_;
  std::map<rooms::Actor, Member> members_;
  std::deque<Absentee> absentees_;
  rooms::Actor last_actor_ = 0;
  int last_object_ = 0;
  QString first_user_;
  bool had_company_ = false;
};

}  // namespace rummy::services
