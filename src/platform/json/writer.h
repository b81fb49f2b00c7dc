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
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // For the names of fields, which need no escaping.
  void Field(std::string_view name);

  void Value(bool value) { Token(value ? "true" : "false"); }
  void Value(int value);
  // The shortest text that reads back exactly. JSON has no infinity or NaN: they become null.
  void Value(float value);
  void Value(double value);
  void Value(const QString& text);
  void Value(const Node& node);

  QByteArray Take() const { return QByteArray::fromStdString(text_); }

 private:
  void Open(char bracket);
  void Close(char bracket);
  void Separate();
  void Token(std::string_view token);
  void Quoted(std::string_view utf8);
  void Quoted(QStringView text);
  template <class Real>
  void Number(Real value);

  std::string text_;
  bool needs_comma_ = false;
};

}  // namespace json
