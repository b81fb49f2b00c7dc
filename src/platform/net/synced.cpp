/*
 * Registers networked values and text lists with their object, and works out which list entries
 * each client has to be sent. On the server, SetFor and Truncate edit two vectors kept at equal
 * length and note touched indexes in two sets, one for everyone and one for an entry's own viewer.
 * Write picks its entries from those sets; Read applies them on the client and reports the
 * differences through Callback.
 */
#include "platform/net/synced.h"

namespace net {

// The bit is taken before the value is added, so the first value gets 1, the second 2 and the
// third 4. The 64-bit mask has room for 64 values per object.
SyncedBase::SyncedBase(Object& object)
    : object_(object), bit_(quint64{1} << object.values_.size()) {
  object.values_.push_back(this);
}

SyncedTexts::SyncedTexts(Object& object) : object_(object) {
  object.lists_.push_back(this);
}

// A change of an entry's own form alone travels to its viewer alone.
bool SyncedTexts::SetFor(std::size_t index, const QString& viewer, QByteArray own,
                         QByteArray shown) {
  Own mine{viewer, viewer.isEmpty() ? QByteArray() : std::move(own)};
  const bool added = index == texts_.size();
  // A change of viewer concerns everyone even when the shown text stays, because the former viewer
  // must fall back to it. Testing `added` first keeps at() away from an entry that does not exist
  // yet.
  const bool shown_changed =
      added || texts_.at(index) != shown || own_.at(index).viewer != mine.viewer;
  if (!shown_changed && own_[index].text == mine.text) return false;
  if (added) {
    texts_.emplace_back();
    own_.emplace_back();
  }
  texts_[index] = std::move(shown);
  own_[index] = std::move(mine);
  (shown_changed ? changed_ : own_changed_).insert(index);
  object_.MarkDirty(0);
  return true;
}

bool SyncedTexts::Truncate(std::size_t size) {
  if (size >= texts_.size()) return false;
  texts_.resize(size);
  own_.resize(size);
  // Indexes past the new end must go, or Write would look up entries that are gone. The removal
  // itself travels as the smaller size.
  changed_.erase(changed_.lower_bound(size), changed_.end());
  own_changed_.erase(own_changed_.lower_bound(size), own_changed_.end());
  object_.MarkDirty(0);
  return true;
}

const QByteArray& SyncedTexts::TextFor(std::size_t index, const QString& viewer) const {
  const bool own = !viewer.isEmpty() && own_.at(index).viewer == viewer;
  return own ? own_[index].text : texts_.at(index);
}

std::set<std::size_t> SyncedTexts::ChangedFor(const QString& viewer) const {
  std::set<std::size_t> changed = changed_;
  for (const std::size_t index : own_changed_) {
    if (!viewer.isEmpty() && own_[index].viewer == viewer) changed.insert(index);
  }
  return changed;
}

// The size, then the entries that follow, each with its index. Applying this twice does no harm,
// so a client that has just been sent the whole list may be sent the pending changes as well.
void SyncedTexts::Write(Writer& writer, bool whole, const QString& viewer) const {
  const auto write = [&](std::size_t index) {
    writer.Write(static_cast<quint16>(index), TextFor(index, viewer));
  };
  if (whole) {
    writer.Write(static_cast<quint16>(texts_.size()), static_cast<quint16>(texts_.size()));
    for (std::size_t index = 0; index < texts_.size(); ++index) write(index);
    return;
  }
  // With entry 1 changed for everyone and entry 4 only for its own viewer, that viewer is sent {1,
  // 4} and the others {1}.
  const std::set<std::size_t> entries = own_changed_.empty() ? changed_ : ChangedFor(viewer);
  writer.Write(static_cast<quint16>(texts_.size()), static_cast<quint16>(entries.size()));
  std::ranges::for_each(entries, write);
}

void SyncedTexts::CollectViewers(std::set<QString>& viewers, bool whole) const {
  const auto collect = [&](std::size_t index) {
    if (!own_[index].viewer.isEmpty()) viewers.insert(own_[index].viewer);
  };
  if (whole) {
    for (std::size_t index = 0; index < own_.size(); ++index) collect(index);
    return;
  }
  std::ranges::for_each(changed_, collect);
  std::ranges::for_each(own_changed_, collect);
}

void SyncedTexts::Read(Reader& reader) {
  const std::size_t size = reader.Next<quint16>();
  const std::size_t kept = std::min(size, texts_.size());
  if (Callback) {
    // Runs before the resize, while the old texts still exist, and backwards, so each index told
    // is the last at that moment: from 5 entries to 3 it tells 4, then 3.
    for (std::size_t index = texts_.size(); index > size; --index) {
      Callback(Operation::RemoveAt, index - 1, texts_[index - 1], {});
    }
  }
  texts_.resize(size);
  own_.resize(size);
  for (int left = reader.Next<quint16>(); left > 0 && reader.ok(); --left) {
    const std::size_t index = reader.Next<quint16>();
    if (index >= texts_.size()) return reader.Fail();
    const QByteArray old = texts_[index];
    reader.Read(texts_[index]);
    if (!Callback || !reader.ok()) continue;
    // Entries from `kept` on are new here. When the same entry arrives again it lies below `kept`
    // with an equal text, so nobody is told twice.
    if (index >= kept) {
      Callback(Operation::Add, index, {}, texts_[index]);
    } else if (old != texts_[index]) {
      Callback(Operation::Set, index, old, texts_[index]);
    }
  }
}

}  // namespace net
