#include "platform/net/synced.h"

namespace net {

SyncedBase::SyncedBase(Object& object)
    : object_(object), bit_(quint64{1} << object.values_.size()) {
  object.values_.push_back(this);
}

SyncedTexts::SyncedTexts(Object& object) : object_(object) {
  object.lists_.push_back(this);
}

bool SyncedTexts::Set(std::size_t index, QByteArray text) {
  if (index < texts_.size() && texts_[index] == text) return false;
  if (index == texts_.size()) texts_.emplace_back();
  texts_.at(index) = std::move(text);
  changed_.insert(index);
  object_.MarkDirty(0);
  return true;
}

bool SyncedTexts::Truncate(std::size_t size) {
  if (size >= texts_.size()) return false;
  texts_.resize(size);
  changed_.erase(changed_.lower_bound(size), changed_.end());
  object_.MarkDirty(0);
  return true;
}

// The size, then the entries that follow, each with its index. Applying this twice does no harm,
// so a client that has just been sent the whole list may be sent the pending changes as well.
void SyncedTexts::Write(Writer& writer, bool whole) const {
  writer.Write(static_cast<quint16>(texts_.size()),
               static_cast<quint16>(whole ? texts_.size() : changed_.size()));
  for (std::size_t index = 0; index < texts_.size(); ++index) {
    if (whole || changed_.contains(index)) writer.Write(static_cast<quint16>(index), texts_[index]);
  }
}

void SyncedTexts::Read(Reader& reader) {
  texts_.resize(reader.Next<quint16>());
  for (int left = reader.Next<quint16>(); left > 0 && reader.ok(); --left) {
    const std::size_t index = reader.Next<quint16>();
    if (index >= texts_.size()) return reader.Fail();
    reader.Read(texts_[index]);
  }
}

}  // namespace net
