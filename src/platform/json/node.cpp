/*
 * Builds, queries and edits JSON values held in one variant, whose active alternative is the JSON
 * type. Readers test that type before `std::get`, which would throw on a mismatch, and otherwise
 * yield a fallback or a shared empty value. Editors switch the type first, dropping what was held.
 * Text goes in through `Tape` and out through `Writer`.
 */
#include "platform/json/node.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/json/tape.h"
#include "platform/json/writer.h"

namespace json {
Node Node::Array(Items items) {
  Node node;
  node.value_ = std::move(items);
  return node;
}

Node Node::Object() {
  return Object({});
}

Node Node::Object(Members members) {
  Node node;
  node.value_ = std::move(members);
  return node;
}

std::optional<Node> Node::Parse(const QByteArray& text) {
  std::optional<Tape> tape = Tape::Of(text);
  if (!tape) return std::nullopt;
  return tape->NodeFrom(tape->Next());
}

QByteArray Node::ToJson() const {
  Writer writer;
  writer.Value(*this);
  return writer.Take();
}

bool Node::Bool(bool fallback) const {
  return IsBool() ? std::get<bool>(value_) : fallback;
}

double Node::Number(double fallback) const {
  return IsNumber() ? std::get<double>(value_) : fallback;
}

std::optional<int> Node::Int() const {
  using Limits = std::numeric_limits<int>;
  // NAN differs from its own truncation, so a node that is no number fails the first test, as 2.5
  // does against 2. The range is checked before the cast, which is undefined for values outside
  // `int`.
  const double number = Number(NAN);
  if (number != std::trunc(number) || number < Limits::min() || number > Limits::max()) return {};
  return static_cast<int>(number);
}

QString Node::Text(const QString& fallback) const {
  return IsText() ? std::get<QString>(value_) : fallback;
}

QString Node::ToText() const {
  return IsText() || IsNull() ? Text() : QString::fromUtf8(ToJson());
}

const Node::Items& Node::items() const {
  // Static, since callers get a reference that must outlive this call.
  static const Items kNone;
  return IsArray() ? std::get<Items>(value_) : kNone;
}

const Node::Members& Node::members() const {
  static const Members kNone;
  return IsObject() ? std::get<Members>(value_) : kNone;
}

const Node* Node::Find(const Key& key) const {
  // A linear search that stops at the first of any duplicates. `Set`, `Remove` or assignment can
  // invalidate the pointer returned.
  const auto found = std::ranges::find(members(), key, &Member::key);
  return found == members().end() ? nullptr : &found->value;
}

const Node& Node::operator[](const Key& key) const {
  static const Node kNull;
  const Node* found = Find(key);
  return found ? *found : kNull;
}

Node& Node::Set(Key key, Node value) {
  if (!IsObject()) value_ = Members();
  auto& members = std::get<Members>(value_);
  const auto found = std::ranges::find(members, key, &Member::key);
  if (found == members.end()) {
    members.push_back({std::move(key), std::move(value)});
  } else {
    // A replaced member keeps its place in the order.
    found->value = std::move(value);
  }
  return *this;
}

void Node::Remove(const Key& key) {
  if (!IsObject()) return;
  // Removes every member of that name, where `Find` and `Set` touch only the first.
  std::erase_if(std::get<Members>(value_), [&](const Member& member) { return member.key == key; });
}

Node& Node::Append(Node item) {
  if (!IsArray()) value_ = Items();
  std::get<Items>(value_).push_back(std::move(item));
  return *this;
}

bool Node::operator==(const Node& other) const {
  // Order counts for members too: {"a":1,"b":2} differs from {"b":2,"a":1}.
  return value_ == other.value_;
}

}  // namespace json
