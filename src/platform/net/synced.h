// Members of a networked object whose changes on the server reach its clients.
#pragma once

#include <functional>
#include <set>

#include "platform/net/object.h"

namespace net {

class SyncedBase {
 public:
  SyncedBase(const SyncedBase&) = delete;

 protected:
  explicit SyncedBase(Object& object);
  ~SyncedBase() = default;
  void MarkDirty() { object_.MarkDirty(bit_); }

 private:
  friend class Object;

  virtual void Write(Writer& writer) const = 0;
  virtual void Read(Reader& reader) = 0;

  Object& object_;
  quint64 bit_;
};

template <class T>
class Synced final : public SyncedBase {
 public:
  explicit Synced(Object& object) : SyncedBase(object) {}

  const T& operator*() const { return value_; }
  const T* operator->() const { return &value_; }

  // Says whether the value changed; an equal value sends nothing.
  bool Set(T value) {
    if (value == value_) return false;
    value_ = std::move(value);
    MarkDirty();
    return true;
  }
  Synced& operator=(T value) {
    Set(std::move(value));
    return *this;
  }

 private:
  void Write(Writer& writer) const override { writer.Write(value_); }
  void Read(Reader& reader) override { reader.Read(value_); }

  T value_{};
};

// A list of UTF-8 texts of which only the changed entries travel. An entry may have a second form
// that only one viewer reads (see `Object::ViewerKey`).
class SyncedTexts {
 public:
  explicit SyncedTexts(Object& object);
  SyncedTexts(const SyncedTexts&) = delete;

  // What a change from the server did to an entry.
  enum class Operation : std::uint8_t { Add, Set, RemoveAt };
  // On a client: told of each entry that a change from the server added, replaced or removed,
  // with its text before and after. Empty while nobody listens.
  std::function<void(Operation, std::size_t, const QByteArray&, const QByteArray&)> Callback;

  // As the clients without a form of their own read them.
  const std::vector<QByteArray>& operator*() const { return texts_; }
  const std::vector<QByteArray>* operator->() const { return &texts_; }
  // Entry `index` as the client that views as `viewer` reads it.
  const QByteArray& TextFor(std::size_t index, const QString& viewer) const;

  // Replaces entry `index`, or appends when `index` is the size. Says whether anything changed.
  bool Set(std::size_t index, QByteArray text) { return SetFor(index, {}, {}, std::move(text)); }
  // The same, but the client that views as `viewer` reads `own` where the others read `shown`.
  bool SetFor(std::size_t index, const QString& viewer, QByteArray own, QByteArray shown);
  void Append(QByteArray text) { Set(texts_.size(), std::move(text)); }
  // Keeps the first `size` entries. Says whether any was removed.
  bool Truncate(std::size_t size);

 private:
  friend class Object;

  struct Own {
    QString viewer;  // Nobody's when empty.
    QByteArray text;
    bool operator==(const Own&) const = default;
  };

  void Write(Writer& writer, bool whole, const QString& viewer) const;
  void Read(Reader& reader);
  // Adds the viewers of the changed entries that have a form of their own.
  void CollectViewers(std::set<QString>& viewers, bool whole) const;
  // The changed entries that `viewer` is to be sent.
  std::set<std::size_t> ChangedFor(const QString& viewer) const;

  Object& object_;
  std::vector<QByteArray> texts_;  // As the others read them.
  std::vector<Own> own_;
  std::set<std::size_t> changed_;      // For everyone.
  std::set<std::size_t> own_changed_;  // Only in the form of their own viewer.
};

}  // namespace net
