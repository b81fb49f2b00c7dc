/*
 * Tracks which values of an object have changed, writes and reads them, and detaches the object
 * from its server or client when it is destroyed. Values and lists go out without names, so both
 * sides must hold them in the same order.
 */
#include "platform/net/object.h"

#include "platform/net/client.h"
#include "platform/net/operations.h"
#include "platform/net/server.h"
#include "platform/net/synced.h"

namespace net {

Object::Object(engine::Scene& scene, std::string_view type_name)
    : Component(scene), type_id_(NameHash(type_name)) {}

void Object::SetScope(const QUuid& scope) {
  if (scope == scope_) return;
  // `LeaveRoom` still sees the old scope, and `EnterRoom` already the new one.
  if (server_) server_->LeaveRoom(*this);
  scope_ = scope;
  if (server_) server_->EnterRoom(*this);
}

Object* Object::CommandSender() const {
  return server_ ? server_->command_sender_ : nullptr;
}

void Object::OnDestroy() {
  if (server_) {
    OnStopServer();
    // The stop hook runs while `IsServer` still holds; the pointer is cleared before `Unspawn` is
    // called.
    std::exchange(server_, nullptr)->Unspawn(*this);
  }
  if (client_) {
    OnStopClient();
    std::exchange(client_, nullptr)->Forget(*this);
  }
}

void Object::MarkDirty(quint64 bits) {
  if (!server_) return;
  dirty_mask_ |= bits;
  // Only the first change since `ClearDirty` notifies the server; later ones just add their bits.
  if (!std::exchange(dirty_, true)) server_->NoteChanged(*this);
}

void Object::WriteValues(Writer& writer, bool whole, const QString& viewer) const {
  if (!whole) writer.Write(dirty_mask_);
  for (const SyncedBase* value : values_) {
    // With bits 1, 2 and 4 and a mask of 5, the first and third values follow the mask.
    if (whole || (dirty_mask_ & value->bit_)) value->Write(writer);
  }
  for (const SyncedTexts* list : lists_) list->Write(writer, whole, viewer);
}

std::set<QString> Object::OwnViewers(bool whole) const {
  std::set<QString> viewers;
  for (const SyncedTexts* list : lists_) list->CollectViewers(viewers, whole);
  return viewers;
}

void Object::ReadValues(Reader& reader, bool whole) {
  // A whole reading has no mask in the stream, so all bits are taken as set.
  const quint64 mask = whole ? ~quint64{0} : reader.Next<quint64>();
  for (SyncedBase* value : values_) {
    if (mask & value->bit_) value->Read(reader);
  }
  for (SyncedTexts* list : lists_) list->Read(reader);
}

void Object::ClearDirty() {
  dirty_ = false;
  dirty_mask_ = 0;
  for (SyncedTexts* list : lists_) {
    list->changed_.clear();
    list->own_changed_.clear();
  }
}

Operation* Object::FindOperation(quint32 id) const {
  const auto found = std::ranges::find(operations_, id, &Operation::id_);
  return found == operations_.end() ? nullptr : *found;
}

}  // namespace net
