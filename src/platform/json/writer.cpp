#include "platform/json/writer.h"

#include <charconv>
#include <cmath>

#include "platform/json/node.h"

namespace json {

void Writer::Field(std::string_view name) {
  Token("\"");
  text_ += name;
  text_ += "\":";
  needs_comma_ = false;
}

void Writer::Value(int value) {
  char digits[12];
  Token({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void Writer::Value(float value) {
  Number(value);
}

void Writer::Value(double value) {
  Number(value);
}

void Writer::Value(const QString& text) {
  if (text.isEmpty()) return Token("\"\"");
  const QByteArray utf8 = text.toUtf8();
  Quoted({utf8.begin(), utf8.end()});
}

void Writer::Value(const Node& node) {
  if (node.IsBool()) return Value(node.Bool());
  if (node.IsNumber()) return Value(node.Number());
  if (node.IsText()) return Value(node.Text());
  if (node.IsArray()) {
    BeginArray();
    for (const Node& item : node.items()) Value(item);
    return EndArray();
  }
  if (!node.IsObject()) return Token("null");
  BeginObject();
  for (const auto& [key, value] : node.members()) {
    Quoted(key);
    text_ += ':';
    needs_comma_ = false;
    Value(value);
  }
  EndObject();
}

void Writer::Open(char bracket) {
  Token({&bracket, 1});
  needs_comma_ = false;
}

void Writer::Close(char bracket) {
  text_ += bracket;
  needs_comma_ = true;
}

void Writer::Token(std::string_view token) {
  if (needs_comma_) text_ += ',';
  text_ += token;
  needs_comma_ = true;
}

void Writer::Quoted(std::string_view utf8) {
  constexpr std::string_view kHex = "0123456789abcdef";
  Token("\"");
  for (const unsigned char byte : utf8) {
    if (byte < 0x20) {
      text_ += {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
      continue;
    }
    if (byte == '"' || byte == '\\') text_ += '\\';
    text_ += static_cast<char>(byte);
  }
  text_ += '"';
}

template <class Real>
void Writer::Number(Real value) {
  if (!std::isfinite(value)) return Token("null");
  // Left to itself the shortest form would write a stake of 100000 as 1e+05.
  const bool ordinary = value == 0 || (std::abs(value) >= 1e-5 && std::abs(value) < 1e15);
  const auto format = ordinary ? std::chars_format::fixed : std::chars_format::scientific;
  char digits[40];
  Token({digits, std::to_chars(digits, std::end(digits), value, format).ptr});
}

}  // namespace json
