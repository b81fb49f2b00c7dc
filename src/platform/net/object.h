// A component that the server spawns and the clients of its room mirror.
//
//   class Lamp : public net::Object {
//    public:
//     static constexpr std::string_view kTypeName = "Lamp";
//     explicit Lamp(engine::Scene& scene) : Object(scene, kTypeName) {
//       Dim.Handle([this](int to) { level = to; Flicker(); });
//     }
//     net::Synced<int> level{*this};           // Dirty bits follow the order of declaration.
//     net::Command<int> Dim{*this, "Dim"};     // `Dim(3)` on the owner's client sends it.
//     net::RoomCall<> Flicker{*this, "Flicker"};
//   };
//
// `Destroy` on the server destroys the object everywhere.
#pragma once

#include <QUuid>
#include <set>
#include <vector>

#include "platform/engine/component.h"
#include "platform/net/protocol.h"

namespace net {

class Client;
class Connection;
class Operation;
class Server;
class SyncedBase;
class SyncedTexts;

class Object : public engine::Component {
  Q_OBJECT

 public:
  Object(engine::Scene& scene, std::string_view type_name);

  // Both false before the object is spawned and after it is destroyed; it then sends nothing.
  bool IsServer() const { return server_ != nullptr; }
  bool IsClient() const { return client_ != nullptr; }
  // On a client: this is the object of our own connection.
  bool IsOwned() const { return owned_; }
  NetId net_id() const { return net_id_; }

  // On the server: a client sees the objects that share the scope of its own object. An object
  // with the null scope is seen by its owner alone.
  const QUuid& scope() const { return scope_; }
  void SetScope(const QUuid& scope);

  // On the server, inside the handler of a command: the object of the client that sent it.
  Object* CommandSender() const;

  // On the server: who the client of this object is, to the entries that have a form for one
  // viewer alone (`SyncedTexts::SetFor`). Nobody in particular when empty.
  virtual QString ViewerKey() const { return {}; }

 protected:
  virtual void OnStartServer() {}
  virtual void OnStopServer() {}
  // The synchronised values have arrived by now.
  virtual void OnStartClient() {}
  virtual void OnStopClient() {}

 private:
  friend class Client;
  friend class Operation;
  friend class Server;
  friend class SyncedBase;
  friend class SyncedTexts;

  void OnDestroy() final;
  void MarkDirty(quint64 bits);
  // With `whole`, everything; otherwise the dirty mask and what has changed. Entries with a form
  // of their own for `viewer` are written in that form.
  void WriteValues(Writer& writer, bool whole, const QString& viewer = {}) const;
  // The viewers for whom that writing differs from everyone else's.
  std::set<QString> OwnViewers(bool whole) const;
  void ReadValues(Reader& reader, bool whole);
  void ClearDirty();
  Operation* FindOperation(quint32 id) const;

  const quint32 type_id_;
  std::vector<SyncedBase*> values_;
  std::vector<SyncedTexts*> lists_;
  std::vector<Operation*> operations_;
  quint64 dirty_mask_ = 0;
  bool dirty_ = false;

  NetId net_id_ = 0;
  Server* server_ = nullptr;
  Connection* owner_ = nullptr;
  QUuid scope_;
  Client* client_ = nullptr;
  bool owned_ = false;
};

}  // namespace net
