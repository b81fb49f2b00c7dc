#include "platform/json/node.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/json/writer.h"

namespace json {
namespace {

constexpr std::size_t kDeepestNesting = 64;

// Collects finished values on one stack, so that each container is allocated once, at its size.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
 public:
  bool Null() { return Push({}); }
  bool Bool(bool value) { return Push(value); }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    double value = 0;
    return std::from_chars(text, text + length, value).ec == std::errc() && Push(value);
  }
  bool String(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    return Push(length == 0 ? QString() : QString::fromUtf8(text, length));
  }
  bool Key(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    keys_.emplace_back(text, length);
    return true;
  }
  bool StartObject() { return ++depth_ <= kDeepestNesting; }
  bool StartArray() { return ++depth_ <= kDeepestNesting; }

  bool EndObject(rapidjson::SizeType count) {
    Node::Members members;
    members.reserve(count);
    for (std::size_t back = count; back > 0; --back) {
      members.push_back({std::move(*(keys_.end() - back)), std::move(*(values_.end() - back))});
    }
    keys_.resize(keys_.size() - count);
    return Close(count, Node::Object(std::move(members)));
  }

  bool EndArray(rapidjson::SizeType count) {
    return Close(count, Node::Array({std::make_move_iterator(values_.end() - count),
                                     std::make_move_iterator(values_.end())}));
  }

  Node TakeRoot() { return std::move(values_.back()); }

 private:
  bool Push(Node value) {
    values_.push_back(std::move(value));
    return true;
  }

  bool Close(std::size_t count, Node container) {
    --depth_;
    values_.resize(values_.size() - count);
    return Push(std::move(container));
  }

  std::vector<Node> values_;
  std::vector<std::string> keys_;
  std::size_t depth_ = 0;
};

}  // namespace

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

namespace {

template <unsigned kFlags>
std::optional<Node> ParseWith(const QByteArray& text) {
  rapidjson::MemoryStream stream(text.constData(), text.size());
  Builder builder;
  if (!rapidjson::Reader().Parse<kFlags>(stream, builder)) return std::nullopt;
  if (std::cmp_not_equal(stream.Tell(), text.size())) return std::nullopt;  // Stopped at a NUL.
  return builder.TakeRoot();
}

}  // namespace

std::optional<Node> Node::Parse(const QByteArray& text) {
  // Numbers are converted here because the parser's own exact conversion is unsafe on extremes.
  constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag;
  // Most texts are ASCII, which cannot be malformed UTF-8: only the others are checked.
  const bool ascii =
      std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
  return ascii ? ParseWith<kFlags>(text)
               : ParseWith<kFlags | rapidjson::kParseValidateEncodingFlag>(text);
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
  static const Items kNone;
  return IsArray() ? std::get<Items>(value_) : kNone;
}

const Node::Members& Node::members() const {
  static const Members kNone;
  return IsObject() ? std::get<Members>(value_) : kNone;
}

const Node* Node::Find(const Key& key) const {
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
    found->value = std::move(value);
  }
  return *this;
}

void Node::Remove(const Key& key) {
  if (!IsObject()) return;
  std::erase_if(std::get<Members>(value_), [&](const Member& member) { return member.key == key; });
}

Node& Node::Append(Node item) {
  if (!IsArray()) value_ = Items();
  std::get<Items>(value_).push_back(std::move(item));
  return *this;
}

bool Node::operator==(const Node& other) const {
  return value_ == other.value_;
}

}  // namespace json
