// Writes compact JSON text straight from values, without building nodes first.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace json {

class Node;

// What the text that a writer gives for `value` reads back as: a float is written in its own
// shortest form, so 0.1F comes back as 0.1 and not as the float's exact value.
double ReadBack(float value);
inline double ReadBack(double value) {
  return value;
}

class Writer {
 public:
  Writer() { text_.reserve(kStartBytes); }

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // A field's name, quoted and followed by its colon: `"name":`. Names need no escaping.
  void Field(std::string_view quoted_name) {
    Separate();
    text_ += quoted_name;
    needs_comma_ = false;
  }

  void Value(bool value) { Token(value ? "true" : "false"); }
  void Value(int value);
  // The shortest text that reads back exactly. JSON has no infinity or NaN: they become null.
  void Value(float value);
  void Value(double value);
  void Value(const QString& text);
  void Value(const Node& node);

  QByteArray Take() const { return QByteArray::fromStdString(text_); }

 private:
  // Enough for most records at once.
  static constexpr std::size_t kStartBytes = 1024;

  void Open(char bracket) {
    Separate();
    text_ += bracket;
    needs_comma_ = false;
  }
  void Close(char bracket) {
    text_ += bracket;
    needs_comma_ = true;
  }
  void Separate() {
    if (needs_comma_) text_ += ',';
    needs_comma_ = true;
  }
  void Token(std::string_view token) {
    Separate();
    text_ += token;
  }
  void Quoted(std::string_view utf8);
  void Quoted(QStringView text);
  template <class Real>
  void Number(Real value);

  std::string text_;
  bool needs_comma_ = false;
};

}  // namespace json
