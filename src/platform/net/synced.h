// Members of a networked object whose changes on the server reach its clients.
#pragma once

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

// A list of UTF-8 texts of which only the changed entries travel.
class SyncedTexts {
 public:
  explicit SyncedTexts(Object& object);
  SyncedTexts(const SyncedTexts&) = delete;

  const std::vector<QByteArray>& operator*() const { return texts_; }
  const std::vector<QByteArray>* operator->() const { return &texts_; }

  // Replaces entry `index`, or appends when `index` is the size. Says whether anything changed.
  bool Set(std::size_t index, QByteArray text);
  void Append(QByteArray text) { Set(texts_.size(), std::move(text)); }
  // Keeps the first `size` entries. Says whether any was removed.
  bool Truncate(std::size_t size);

 private:
  friend class Object;

  void Write(Writer& writer, bool whole) const;
  void Read(Reader& reader);

  Object& object_;
  std::vector<QByteArray> texts_;
  std::set<std::size_t> changed_;
};

}  // namespace net
