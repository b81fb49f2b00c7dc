/*
 * Turns texts, flags and text lists into bytes and back, with a failed reader or writer
 * remembering its failure so that callers can check at the end.
 */
#include "platform/net/wire.h"

namespace net {

// Cuts `count` bytes off the front of what is left. The result is a view into the caller's buffer,
// which must outlive it.
QByteArrayView Reader::Take(qsizetype count) {
  if (count > rest_.size()) Fail();
  if (!ok_) return {};
  return std::exchange(rest_, rest_.sliced(count)).first(count);
}

void Decode(Reader& reader, bool& value) {
  value = reader.Next<quint8>() != 0;
}

// The count is the length plus one; a count of 0 stands for no text at all.
void Encode(Writer& writer, const QByteArray& utf8) {
  if (utf8.size() > kLongestTextBytes) return writer.Fail();
  // A null text gives 0, an empty one 1 and "abc" 4, so null and empty stay distinct.
  writer.Write(static_cast<quint16>(utf8.isNull() ? 0 : utf8.size() + 1));
  writer.Append(utf8);
}

void Decode(Reader& reader, QByteArray& utf8) {
  const int length = reader.Next<quint16>() - 1;
  if (length > kLongestTextBytes) reader.Fail();
  utf8 = length < 0 ? QByteArray() : reader.Take(length).toByteArray();
}

void Encode(Writer& writer, const QString& text) {
  writer.Write(text.toUtf8());
}

void Decode(Reader& reader, QString& text) {
  text = QString::fromUtf8(QByteArrayView(reader.Next<QByteArray>()));
}

void Encode(Writer& writer, const QStringList& texts) {
  writer.Write(static_cast<quint32>(texts.size()));
  for (const QString& text : texts) writer.Write(text);
}

void Decode(Reader& reader, QStringList& texts) {
  texts.clear();
  // Checking ok() each round ends the loop soon after the bytes run out, however large the count
  // claims to be.
  for (auto left = reader.Next<quint32>(); left > 0 && reader.ok(); --left) {
    texts << reader.Next<QString>();
  }
}

}  // namespace net
