// Any text read as each record that travels between phones and table server: reading never
// crashes, reads the same straight from the text as through a node, and what was read is written
// back in a form that reads the same.

#include <cstdint>
#include <cstdlib>

#include "table_core/state/game_state.h"
#include "table_core/state/payloads.h"

namespace {

template <class T>
void ReadsBackTheSame(const QByteArray& text) {
  const std::optional<T> value = json::FromJson<T>(text);
  // Reading straight from the text and reading through a node agree.
  const std::optional<json::Node> node = json::Node::Parse(text);
  const std::optional<T> through_node = node ? json::FromNode<T>(*node) : std::nullopt;
  if (value.has_value() != through_node.has_value()) std::abort();
  if (!value) return;
  if (json::ToJson(*value) != json::ToJson(*through_node)) std::abort();
  const QByteArray written = json::ToJson(*value);
  const std::optional<T> again = json::FromJson<T>(written);
  if (!again || json::ToJson(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (const std::optional<json::Node> node = json::Node::Parse(text)) {
    if (!json::Node::Parse(node->ToJson())) std::abort();
  }
  ReadsBackTheSame<rummy::GameState>(text);
  ReadsBackTheSame<rummy::PlayerState>(text);
  ReadsBackTheSame<rummy::RummyGameData>(text);
  ReadsBackTheSame<rummy::DeclareData>(text);
  ReadsBackTheSame<rummy::CardDetailsClass>(text);
  return 0;
}
