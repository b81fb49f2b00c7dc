// A JSON text read once into a flat list of its tokens, from which records and nodes are read
// without building anything in between.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace json {

class Node;

struct Token {
  enum class Type : std::uint8_t {
    Null,
    Bool,
    Number,
    Text,
    Key,
    BeginObject,
    EndObject,
    BeginArray,
    EndArray
  };

  Type type = Type::Null;
  bool truth = false;
  double number = 0;
  // Where a text or a key lies in the tape's text; for a container's beginning, `length` is the
  // count of its members or items.
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
};

class Tape {
 public:
  // Nothing for text that is malformed, is not UTF-8 or nests more than 64 deep.
  static std::optional<Tape> Of(const QByteArray& text);
  static std::optional<Tape> Of(const QString& text) { return Of(text.toUtf8()); }
  static std::optional<Tape> Of(const char* text) { return Of(QByteArray(text)); }

  // A tape always holds whole values, so a reader that follows their shape never runs past its
  // end.
  const Token& Next() { return tokens_[at_++]; }
  const Token& Peek() const { return tokens_[at_]; }
  std::string_view TextOf(const Token& token) const {
    return std::string_view(text_).substr(token.offset, token.length);
  }
  QString QTextOf(const Token& token) const;

  // Passes over the next value.
  void Skip();
  // The value that begins with `first`, which has just been taken.
  Node NodeFrom(const Token& first);

 private:
  friend class Recorder;

  std::vector<Token> tokens_;
  std::string text_;
  std::size_t at_ = 0;
};

}  // namespace json
