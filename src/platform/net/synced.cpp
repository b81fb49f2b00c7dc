#include "platform/net/synced.h"

namespace net {

SyncedBase::SyncedBase(Object& object)
    : object_(object), bit_(quint64{1} << object.values_.size()) {
  object.values_.push_back(this);
}

SyncedTexts::SyncedTexts(Object& object) : object_(object) {
  object.lists_.push_back(this);
}

bool SyncedTexts::SetFor(std::size_t index, const QString& viewer, QByteArray own,
                         QByteArray shown) {
  Own mine{viewer.isEmpty() ? QString() : viewer, viewer.isEmpty() ? QByteArray() : std::move(own)};
  if (index < texts_.size() && texts_[index] == shown && own_[index] == mine) return false;
  if (index == texts_.size()) {
    texts_.emplace_back();
    own_.emplace_back();
  }
  texts_.at(index) = std::move(shown);
  own_.at(index) = std::move(mine);
  changed_.insert(index);
  object_.MarkDirty(0);
  return true;
}

bool SyncedTexts::Truncate(std::size_t size) {
  if (size >= texts_.size()) return false;
  texts_.resize(size);
  own_.resize(size);
  changed_.erase(changed_.lower_bound(size), changed_.end());
  object_.MarkDirty(0);
  return true;
}

// The size, then the entries that follow, each with its index. Applying this twice does no harm,
// so a client that has just been sent the whole list may be sent the pending changes as well.
const QByteArray& SyncedTexts::TextFor(std::size_t index, const QString& viewer) const {
  const bool own = !viewer.isEmpty() && own_.at(index).viewer == viewer;
  return own ? own_[index].text : texts_.at(index);
}

void SyncedTexts::Write(Writer& writer, bool whole, const QString& viewer) const {
  writer.Write(static_cast<quint16>(texts_.size()),
               static_cast<quint16>(whole ? texts_.size() : changed_.size()));
  const auto write = [&](std::size_t index) {
    writer.Write(static_cast<quint16>(index), TextFor(index, viewer));
  };
  if (!whole) {
    std::ranges::for_each(changed_, write);
    return;
  }
  for (std::size_t index = 0; index < texts_.size(); ++index) write(index);
}

void SyncedTexts::CollectViewers(std::set<QString>& viewers, bool whole) const {
  const auto collect = [&](std::size_t index) {
    if (!own_[index].viewer.isEmpty()) viewers.insert(own_[index].viewer);
  };
  if (!whole) {
    std::ranges::for_each(changed_, collect);
    return;
  }
  for (std::size_t index = 0; index < own_.size(); ++index) collect(index);
}

void SyncedTexts::Read(Reader& reader) {
  texts_.resize(reader.Next<quint16>());
  own_.resize(texts_.size());
  for (int left = reader.Next<quint16>(); left > 0 && reader.ok(); --left) {
    const std::size_t index = reader.Next<quint16>();
    if (index >= texts_.size()) return reader.Fail();
    reader.Read(texts_[index]);
  }
}

}  // namespace net
