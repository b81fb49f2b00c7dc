// The byte form of values: little-endian numbers, and texts behind a 16-bit count.
//
// A type of your own travels once `Encode(Writer&, const T&)` and `Decode(Reader&, T&)` stand
// beside it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <bit>
#include <cstring>
#include <type_traits>

namespace net {

inline constexpr int kLongestTextBytes = 32767;

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie.");

class Writer {
 public:
  template <class... T>
  void Write(const T&... values) {
    (Encode(*this, values), ...);
  }
  void Append(QByteArrayView bytes) { bytes_.append(bytes); }

  // A writer that met a value it cannot write stays failed, and its bytes must not be sent.
  void Fail() { ok_ = false; }
  bool ok() const { return ok_; }
  const QByteArray& bytes() const { return bytes_; }

 private:
  QByteArray bytes_;
  bool ok_ = true;
};

// Reading past the end fails the reader and gives zeros, so callers check once, at the end.
class Reader {
 public:
  explicit Reader(QByteArrayView bytes) : rest_(bytes) {}

  template <class... T>
  void Read(T&... values) {
    (Decode(*this, values), ...);
  }
  template <class T>
  T Next() {
    T value{};
    Read(value);
    return value;
  }
  QByteArrayView Take(qsizetype count);

  void Fail() { ok_ = false; }
  bool ok() const { return ok_; }
  bool AtEnd() const { return rest_.isEmpty(); }
  // Everything was read, and nothing more.
  bool Finished() const { return ok_ && AtEnd(); }

 private:
  QByteArrayView rest_;
  bool ok_ = true;
};

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <Scalar T>
void Encode(Writer& writer, T value) {
  writer.Append({reinterpret_cast<const char*>(&value), sizeof value});
}

template <Scalar T>
void Decode(Reader& reader, T& value) {
  const QByteArrayView bytes = reader.Take(sizeof value);
  value = {};
  if (!bytes.isEmpty()) std::memcpy(&value, bytes.data(), sizeof value);
}

void Decode(Reader& reader, bool& value);

// A QByteArray travels as a text too, which spares JSON two conversions.
void Encode(Writer& writer, const QByteArray& utf8);
void Decode(Reader& reader, QByteArray& utf8);
void Encode(Writer& writer, const QString& text);
void Decode(Reader& reader, QString& text);
void Encode(Writer& writer, const QStringList& texts);
void Decode(Reader& reader, QStringList& texts);

}  // namespace net
