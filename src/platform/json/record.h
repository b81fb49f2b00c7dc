// Records that list their fields once and get JSON in both directions from that list.
//
//   struct Stake {
//     QString Name;
//     int BootAmount = 0;
//     JSON_FIELDS(Name, BootAmount)
//   };
//
// Fields are written under their own names, in the order listed. They may be bool, int, float,
// double, enumerations (as integers), QString, Node, records, and vectors or arrays of these.
#pragma once

#include <array>
#include <bitset>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/json/node.h"
#include "platform/json/tape.h"
#include "platform/json/writer.h"

#define JSON_FIELDS(...)                                       \
  static constexpr std::string_view kFieldList = #__VA_ARGS__; \
  auto Fields() {                                              \
    return std::tie(__VA_ARGS__);                              \
  }                                                            \
  auto Fields() const {                                        \
    return std::tie(__VA_ARGS__);                              \
  }

namespace json {

template <class T>
concept Record = requires {
  T::kFieldList;
};

template <Record T>
inline constexpr auto kFieldNames = [] {
  std::array<std::string_view, std::tuple_size_v<decltype(std::declval<T>().Fields())>> names;
  std::string_view rest = T::kFieldList;
  for (std::string_view& name : names) {
    rest.remove_prefix(rest.find_first_not_of(", "));
    name = rest.substr(0, rest.find_first_of(", "));
    rest.remove_prefix(name.size());
  }
  return names;
}();

// Each name as written, `"name":`, all in one text.
template <Record T>
inline constexpr auto kQuotedFieldText = [] {
  std::array<char, T::kFieldList.size() + 3 * kFieldNames<T>.size()> text{};
  std::size_t at = 0;
  for (const std::string_view name : kFieldNames<T>) {
    text[at++] = '"';
    for (const char letter : name) text[at++] = letter;
    text[at++] = '"';
    text[at++] = ':';
  }
  return text;
}();

template <Record T>
inline constexpr auto kQuotedFieldNames = [] {
  std::array<std::string_view, kFieldNames<T>.size()> quoted;
  const char* at = kQuotedFieldText<T>.data();
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    quoted[i] = std::string_view(at, kFieldNames<T>[i].size() + 3);
    at += quoted[i].size();
  }
  return quoted;
}();

// Calls `visit(name, field)` for each field of `record`, in order.
template <class T, class Visit>
void ForEachField(T& record, Visit visit) {
  auto name = kFieldNames<std::remove_const_t<T>>.begin();
  std::apply([&](auto&... fields) { (visit(*name++, fields), ...); }, record.Fields());
}

template <class T>
void Write(Writer& writer, const T& value) {
  if constexpr (Record<T>) {
    writer.BeginObject();
    auto name = kQuotedFieldNames<T>.begin();
    ForEachField(value, [&](std::string_view, const auto& field) {
      writer.Field(*name++);
      Write(writer, field);
    });
    writer.EndObject();
  } else if constexpr (std::is_enum_v<T>) {
    writer.Value(static_cast<int>(value));
  } else if constexpr (requires { writer.Value(value); }) {
    writer.Value(value);
  } else {
    writer.BeginArray();
    for (const auto& item : value) Write(writer, item);
    writer.EndArray();
  }
}

// Fills `value` from `node`. Members that are absent or null keep what `value` holds, and
// unknown members are skipped. False when something has the wrong type or does not fit; `value`
// may then be partly filled. An enumeration takes any integer: its user checks the range.
template <class T>
bool Read(const Node& node, T& value) {
  if (node.IsNull()) return true;
  if constexpr (Record<T>) {
    const Node::Members& members = node.members();
    auto next = members.begin();  // Our own texts have the members in order: no search is needed.
    bool ok = node.IsObject();
    ForEachField(value, [&](std::string_view name, auto& field) {
      const auto named = [&](const Member& member) { return std::string_view(member.key) == name; };
      const auto found =
          next != members.end() && named(*next) ? next++ : std::ranges::find_if(members, named);
      if (found != members.end()) ok = ok && Read(found->value, field);
    });
    return ok;
  } else if constexpr (std::same_as<T, Node>) {
    value = node;
    return true;
  } else if constexpr (std::same_as<T, bool>) {
    value = node.Bool();
    return node.IsBool();
  } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
    const std::optional<int> number = node.Int();
    value = static_cast<T>(number.value_or(0));
    return number.has_value();
  } else if constexpr (std::floating_point<T>) {
    if (!node.IsNumber() || std::abs(node.Number()) > std::numeric_limits<T>::max()) return false;
    value = static_cast<T>(node.Number());
    return true;
  } else if constexpr (std::same_as<T, QString>) {
    value = node.Text();
    return node.IsText();
  } else {
    const Node::Items& items = node.items();
    value = {};
    if constexpr (requires { value.resize(0); }) value.resize(items.size());
    if (!node.IsArray() || std::cmp_greater(items.size(), value.size())) return false;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (!Read(items[i], value[i])) return false;
    }
    return true;
  }
}

template <class T>
QByteArray ToJson(const T& value) {
  Writer writer;
  Write(writer, value);
  return writer.Take();
}

template <class T>
QString ToJsonText(const T& value) {
  return QString::fromUtf8(ToJson(value));
}

// The node that reading `ToJson(value)` back would give, built without the text.
template <class T>
Node ToNode(const T& value) {
  if constexpr (Record<T>) {
    Node::Members members;
    members.reserve(kFieldNames<T>.size());
    ForEachField(value, [&](std::string_view name, const auto& field) {
      members.push_back({std::string(name), ToNode(field)});
    });
    return Node::Object(std::move(members));
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::same_as<T, Node> || std::same_as<T, bool> || std::same_as<T, int> ||
                       std::same_as<T, QString>) {
    return value;
  } else if constexpr (std::floating_point<T>) {
    return std::isfinite(value) ? Node(ReadBack(value)) : Node();
  } else {
    Node::Items items;
    items.reserve(std::size(value));
    for (const auto& item : value) items.push_back(ToNode(item));
    return Node::Array(std::move(items));
  }
}

// Nothing when `node` is null or does not fit `T`.
template <class T>
std::optional<T> FromNode(const Node& node) {
  T value{};
  if (node.IsNull() || !Read(node, value)) return std::nullopt;
  return value;
}

// Reads the next value of `tape` into `value`, as `Read` reads a node. A member named twice counts
// once, as a node finds the first. On false the tape is left inside the value.
template <class T>
bool Read(Tape& tape, T& value) {
  using Type = Token::Type;
  const Token& token = tape.Next();
  if (token.type == Type::Null) return true;
  if constexpr (Record<T>) {
    constexpr auto& kNames = kFieldNames<T>;
    if (token.type != Type::BeginObject) return false;
    std::bitset<kNames.size()> seen;
    std::size_t expected = 0;  // Our own texts have the members in order: no search is needed.
    for (;;) {
      const Token& key = tape.Next();
      if (key.type == Type::EndObject) return true;
      const std::string_view name = tape.TextOf(key);
      const std::size_t index =
          expected < kNames.size() && kNames[expected] == name
              ? expected
              : static_cast<std::size_t>(std::ranges::find(kNames, name) - kNames.begin());
      if (index == kNames.size() || seen[index]) {
        tape.Skip();
        continue;
      }
      seen.set(index);
      expected = index + 1;
      bool ok = true;
      std::size_t field_index = 0;
      ForEachField(value, [&](std::string_view, auto& field) {
        if (field_index++ == index) ok = Read(tape, field);
      });
      if (!ok) return false;
    }
  } else if constexpr (std::same_as<T, Node>) {
    value = tape.NodeFrom(token);
    return true;
  } else if constexpr (std::same_as<T, bool>) {
    value = token.truth;
    return token.type == Type::Bool;
  } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
    const std::optional<int> number = Node(token.number).Int();
    value = static_cast<T>(number.value_or(0));
    return token.type == Type::Number && number.has_value();
  } else if constexpr (std::floating_point<T>) {
    if (token.type != Type::Number || std::abs(token.number) > std::numeric_limits<T>::max()) {
      return false;
    }
    value = static_cast<T>(token.number);
    return true;
  } else if constexpr (std::same_as<T, QString>) {
    value = tape.QTextOf(token);
    return token.type == Type::Text;
  } else {
    if (token.type != Type::BeginArray) return false;
    value = {};
    std::size_t count = 0;
    for (; tape.Peek().type != Type::EndArray; ++count) {
      if constexpr (requires { value.emplace_back(); }) {
        if (!Read(tape, value.emplace_back())) return false;
      } else {
        if (count >= value.size() || !Read(tape, value[count])) return false;
      }
    }
    tape.Next();
    return true;
  }
}

// Nothing when `text` is malformed or does not fit `T`.
template <class T, class Text>
std::optional<T> FromJson(const Text& text) {
  std::optional<Tape> tape = Tape::Of(text);
  if (!tape || tape->Peek().type == Token::Type::Null) return std::nullopt;
  T value{};
  if (!Read(*tape, value)) return std::nullopt;
  return value;
}

}  // namespace json
