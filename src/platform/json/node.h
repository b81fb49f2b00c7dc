// A JSON value of any type. Objects keep their members in order.
#pragma once

#include <QByteArray>
#include <QString>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace json {

// A member's name, from any kind of text.
struct Key : std::string {
  Key(const char* name) : std::string(name) {}
  Key(std::string name) : std::string(std::move(name)) {}
  Key(const QString& name) : std::string(name.toStdString()) {}

  QString Text() const { return QString::fromStdString(*this); }
};

struct Member;

// Looking into a node never fails: what is missing, or of another type, is null or the fallback.
// Nodes compare by JSON type, so `reply["code"] == 200` does not hold for the text "200".
//
//   const Node request = Node::Object({{"amount", 25}, {"tags", Node::Array({"a", "b"})}});
class Node {
 public:
  using Items = std::vector<Node>;
  using Members = std::vector<Member>;

  Node() = default;
  template <std::same_as<bool> T>
  Node(T value) : value_(value) {}
  template <class T>
  requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>) Node(T value)
      : value_(static_cast<double>(value)) {}
  Node(QString text) : value_(std::move(text)) {}
  Node(const char* text) : value_(QString(text)) {}

  static Node Array(Items items = {});
  static Node Object();
  static Node Object(Members members);

  // Nothing for text that is malformed, is not UTF-8 or nests more than 64 deep.
  static std::optional<Node> Parse(const QByteArray& text);
  static std::optional<Node> Parse(const QString& text) { return Parse(text.toUtf8()); }
  static std::optional<Node> Parse(const char* text) { return Parse(QByteArray(text)); }
  QByteArray ToJson() const;

  bool IsNull() const { return Is<std::monostate>(); }
  bool IsBool() const { return Is<bool>(); }
  bool IsNumber() const { return Is<double>(); }
  bool IsText() const { return Is<QString>(); }
  bool IsArray() const { return Is<Items>(); }
  bool IsObject() const { return Is<Members>(); }

  bool Bool(bool fallback = false) const;
  double Number(double fallback = 0) const;
  // Only for a whole number that an `int` can hold.
  std::optional<int> Int() const;
  QString Text(const QString& fallback = {}) const;
  // A text as it is, null as the empty text, and any other value as its JSON.
  QString ToText() const;
  const Items& items() const;
  const Members& members() const;

  const Node* Find(const Key& key) const;
  bool Has(const Key& key) const { return Find(key) != nullptr; }
  const Node& operator[](const Key& key) const;

  // Replaces or appends a member; a node that is no object becomes one.
  Node& Set(Key key, Node value);
  void Remove(const Key& key);
  // A node that is no array becomes one.
  Node& Append(Node item);

  bool operator==(const Node& other) const;

 private:
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(value_);
  }

  std::variant<std::monostate, bool, double, QString, Items, Members> value_;
};

struct Member {
  Key key;
  Node value;

  bool operator==(const Member&) const = default;
};

}  // namespace json
