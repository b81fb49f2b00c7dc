/*
 * Turns values and whole node trees into compact JSON, appended to one string. Numbers, texts and
 * opening brackets first pass through `Separate`, which puts a comma where the value before calls
 * for one; that flag is the only state between calls besides the text. UTF-8 and UTF-16 texts
 * share one escaping loop, which reaches their differences through overloads.
 */
#include "platform/json/writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

#include "platform/json/node.h"

namespace json {
namespace {

constexpr std::string_view kHex = "0123456789abcdef";

// Left to itself the shortest form would write a stake of 100000 as 1e+05.
template <class Real>
std::string_view Format(Real value, std::span<char, 40> digits) {
  // 100000 is written in full and 1e15 as 1e+15. Zero needs its own test because it lies below the
  // lower bound. Within these bounds the fixed form fits easily in 40 characters.
  const bool ordinary = value == 0 || (std::abs(value) >= 1e-5 && std::abs(value) < 1e15);
  const auto format = ordinary ? std::chars_format::fixed : std::chars_format::scientific;
  return {digits.data(),
          std::to_chars(digits.data(), digits.data() + digits.size(), value, format).ptr};
}

unsigned Code(char byte) {
  return static_cast<unsigned char>(byte);
}

unsigned Code(QChar unit) {
  return unit.unicode();
}

void AppendRun(std::string& out, std::string_view run) {
  out += run;
}

constexpr std::size_t kToTheEnd = std::string_view::npos;

std::string_view Slice(std::string_view text, std::size_t start, std::size_t count = kToTheEnd) {
  return text.substr(start, count);
}

// Qt counts with signed sizes, so the marker for an open end is caught before it is cast.
QStringView Slice(QStringView text, std::size_t start, std::size_t count = kToTheEnd) {
  const auto from = static_cast<qsizetype>(start);
  return count == kToTheEnd ? text.mid(from) : text.mid(from, static_cast<qsizetype>(count));
}

// Only for ASCII.
void AppendRun(std::string& out, QStringView run) {
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(run.size()));
  // Keeps the low byte of each unit, which is valid UTF-8 only below 0x80.
  std::ranges::transform(run, out.data() + start, [](QChar unit) { return char(unit.unicode()); });
}

// Runs that need no escaping go in whole.
template <class Text>
void AppendQuoted(std::string& out, Text text) {
  out += '"';
  std::size_t run = 0;
  const auto length = static_cast<std::size_t>(text.size());
  for (std::size_t at = 0; at < length; ++at) {
    const unsigned code = Code(text[static_cast<qsizetype>(at)]);
    if (code >= 0x20 && code != '"' && code != '\\') continue;
    // For `a"b` this appends `a` when the quote is met; the escaped quote follows, and the next
    // run starts at `b`.
    AppendRun(out, Slice(text, run, at - run));
    run = at + 1;
    if (code < 0x20) {
      const char escaped[] = {'\\', 'u', '0', '0', kHex[code >> 4], kHex[code & 0xF]};
      out.append(escaped, sizeof escaped);
    } else {
      out += '\\';
      out += static_cast<char>(code);
    }
  }
  // The rest after the last escape, or the whole text if there was none. It may be empty.
  AppendRun(out, Slice(text, run));
  out += '"';
}

}  // namespace

// Goes through the decimal text because widening 0.1F directly would give 0.10000000149011612.
// Infinity and NaN are returned unchanged.
double ReadBack(float value) {
  if (!std::isfinite(value)) return value;
  char digits[40];
  const std::string_view text = Format(value, digits);
  double read = 0;
  std::from_chars(text.data(), text.data() + text.size(), read);
  return read;
}

void Writer::Value(int value) {
  // The longest 32-bit value, -2147483648, takes 11 characters.
  char digits[12];
  Token({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void Writer::Value(float value) {
  // Must stay a float down to `Format`: as a double, 0.1F would be written with all the digits of
  // its exact value.
  Number(value);
}

void Writer::Value(double value) {
  Number(value);
}

void Writer::Value(const QString& text) {
  if (text.isEmpty()) return Token("\"\"");
  Quoted(QStringView(text));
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
    // Unlike the names given to `Field`, a node's keys can hold anything and are escaped.
    Quoted(key);
    text_ += ':';
    // Quoting the key has asked for a comma before whatever comes next; without this reset the
    // output would read `"a":,1`.
    needs_comma_ = false;
    Value(value);
  }
  EndObject();
}

void Writer::Quoted(std::string_view utf8) {
  Separate();
  AppendQuoted(text_, utf8);
}

// Most of our texts are ASCII, which goes in without a UTF-8 copy of the whole text.
void Writer::Quoted(QStringView text) {
  Separate();
  if (std::ranges::all_of(text, [](QChar unit) { return unit.unicode() < 0x80; })) {
    AppendQuoted(text_, text);
  } else {
    const QByteArray utf8 = text.toUtf8();
    AppendQuoted(text_, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  }
}

template <class Real>
void Writer::Number(Real value) {
  if (!std::isfinite(value)) return Token("null");
  char digits[40];
  // The token is copied into the text at once, so the local buffer may end here.
  Token(Format(value, digits));
}

}  // namespace json
