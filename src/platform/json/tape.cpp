/*
 * Parses JSON text in one pass into a flat list of tokens, plus one string with the bytes of its
 * texts and keys, and then reads that list through a cursor. The parser calls a handler that
 * appends tokens and, when a container closes, goes back to write the count into its opening
 * token. Skipping a value or building a node from it moves the shared cursor to just behind that
 * value. A text that fails at any point gives no tape at all.
 */
#include "platform/json/tape.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/json/node.h"

namespace json {

// The 64th open container is accepted and the 65th fails the text. This also bounds how deep
// `NodeFrom` can recurse.
constexpr std::size_t kDeepestNesting = 64;

// The parser calls these methods in text order, and a false from one of them stops the parse with
// an error.
class Recorder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Recorder> {
 public:
  explicit Recorder(Tape& tape) : tape_(tape) {}

  bool Null() { return Push({}); }
  bool Bool(bool value) { return Push({.type = Token::Type::Bool, .truth = value}); }
  // The parser has already delimited a JSON number here, so only the conversion can fail: 1e999 is
  // out of range for a double and fails the whole text.
  bool RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    double value = 0;
    return std::from_chars(text, text + length, value).ec == std::errc() &&
           Push({.type = Token::Type::Number, .number = value});
  }
  bool String(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    return PushText(Token::Type::Text, text, length);
  }
  bool Key(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    return PushText(Token::Type::Key, text, length);
  }
  bool StartObject() { return Open(Token::Type::BeginObject); }
  bool StartArray() { return Open(Token::Type::BeginArray); }
  bool EndObject(rapidjson::SizeType count) { return Close(Token::Type::EndObject, count); }
  bool EndArray(rapidjson::SizeType count) { return Close(Token::Type::EndArray, count); }

 private:
  bool Push(Token token) {
    tape_.tokens_.push_back(token);
    return true;
  }

  bool PushText(Token::Type type, const char* text, rapidjson::SizeType length) {
    // Offsets have 32 bits. The limit is subtracted from, not added to, so the test itself cannot
    // overflow: a text of 10 bytes is refused once more than 4294967285 are stored.
    if (tape_.text_.size() > std::numeric_limits<std::uint32_t>::max() - length) return false;
    const auto offset = static_cast<std::uint32_t>(tape_.text_.size());
    tape_.text_.append(text, length);
    return Push({.type = type, .offset = offset, .length = length});
  }

  bool Open(Token::Type type) {
    if (open_.size() >= kDeepestNesting) return false;
    // Remembers the index of the token about to be pushed. A pointer would dangle when the vector
    // grows.
    open_.push_back(tape_.tokens_.size());
    return Push({.type = type});
  }

  bool Close(Token::Type type, rapidjson::SizeType count) {
    // For `[1,[2,3]]` the inner array begins at token 2, which gets length 2 when it closes; the
    // outer close then gives token 0 length 2 as well.
    tape_.tokens_[open_.back()].length = count;
    open_.pop_back();
    return Push({.type = type});
  }

  Tape& tape_;
  std::vector<std::size_t> open_;
};

namespace {

template <unsigned kFlags>
bool Record(const QByteArray& text, Tape& tape) {
  rapidjson::MemoryStream stream(text.constData(), static_cast<std::size_t>(text.size()));
  Recorder recorder(tape);
  if (!rapidjson::Reader().Parse<kFlags>(stream, recorder)) return false;
  // The parser takes a NUL for the end of its input, so a 1 followed by a NUL and an x would pass
  // as 1. Comparing the position with the size, 1 against 3, refuses it.
  return std::cmp_equal(stream.Tell(), text.size());  // Or it stopped at a NUL.
}

}  // namespace

std::optional<Tape> Tape::Of(const QByteArray& text) {
  // Numbers are converted here because the parser's own exact conversion is unsafe on extremes.
  constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag;
  // Most texts are ASCII, which cannot be malformed UTF-8: only the others are checked.
  const bool ascii =
      std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
  Tape tape;
  tape.text_.reserve(static_cast<std::size_t>(text.size()));
  const bool read = ascii ? Record<kFlags>(text, tape)
                          : Record<kFlags | rapidjson::kParseValidateEncodingFlag>(text, tape);
  if (!read) return std::nullopt;
  return tape;
}

// Only for texts and keys, as a container's `length` is a count and not a size in bytes.
QString Tape::QTextOf(const Token& token) const {
  if (token.length == 0) return {};
  const std::string_view text = TextOf(token);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The cursor must stand at the start of a value. A scalar ends the loop after one token; for
// `[1,[2]]` the depth runs 1, 1, 2, 2, 1, 0.
void Tape::Skip() {
  std::size_t open = 0;
  do {
    switch (Next().type) {
      case Token::Type::BeginObject:
      case Token::Type::BeginArray:
        ++open;
        break;
      case Token::Type::EndObject:
      case Token::Type::EndArray:
        --open;
        break;
      default:
        break;
    }
  } while (open > 0);
}

// Recurses for nested containers and leaves the cursor behind the whole value. `first` may refer
// into the token list, because reading never changes that list.
Node Tape::NodeFrom(const Token& first) {
  switch (first.type) {
    case Token::Type::Bool:
      return first.truth;
    case Token::Type::Number:
      return first.number;
    case Token::Type::Text:
      return QTextOf(first);
    case Token::Type::BeginArray: {
      Node::Items items;
      items.reserve(first.length);
      while (Peek().type != Token::Type::EndArray) items.push_back(NodeFrom(Next()));
      Next();
      return Node::Array(std::move(items));
    }
    case Token::Type::BeginObject: {
      Node::Members members;
      members.reserve(first.length);
      while (Peek().type != Token::Type::EndObject) {
        // The key is taken in a statement of its own, so that it comes off the tape before its
        // value does.
        std::string key(TextOf(Next()));
        members.push_back({std::move(key), NodeFrom(Next())});
      }
      Next();
      return Node::Object(std::move(members));
    }
    default:
      return {};
  }
}

}  // namespace json
