/*
 * Holds the last decoded table beside the exact text it came from, and changes the room's copy by
 * optimistic writes. Publish sends the new text together with text_, the value it expects to
 * replace. Only Decode changes state_ and text_, even after a successful write, so a retry builds
 * on another client's table only once Decode has read it.
 */
#include "practice_table/state_link.h"

namespace rummy::practice {
namespace {

using json::Node;

// A write refused this often in a row is given up: the state has moved on.
constexpr int kMostAttempts = 8;

}  // namespace

bool StateLink::Decode() {
  const Node property = client_.Property(kStateKey);
  if (!property.IsText()) return false;
  const QByteArray text = property.Text().toUtf8();
  auto decoded = json::FromJson<GameState>(text);
  if (!decoded) return false;
  state_ = std::move(*decoded);
  text_ = text;
  return true;
}

void StateLink::Publish(Move move, engine::Action accepted, engine::Action settled) {
  Write(std::move(move), std::move(accepted), std::move(settled), 0);
}

void StateLink::Write(Move move, engine::Action accepted, engine::Action settled, int attempt) {
  const auto settle = [&settled] {
    if (settled) settled();
  };
  // Attempts 0 to 7 may write; the eighth refusal leads to attempt 8, which only settles.
  if (!client_.room() || attempt >= kMostAttempts) return settle();
  // The move may run once per attempt, each time on a fresh copy, so it should not count on
  // running just once.
  GameState next = state_;
  if (!move(next)) return settle();
  const QByteArray text = json::ToJson(next);
  if (text == text_) return settle();
  client_.SetProperties(Node::Object({{kStateKey, QString::fromUtf8(text)}}),
                        Node::Object({{kStateKey, QString::fromUtf8(text_)}}),
                        owner_.Guard([this, move, accepted, settled, attempt](bool ok) {
                          if (!ok) return Write(move, accepted, settled, attempt + 1);
                          if (accepted) accepted();
                          if (settled) settled();
                        }));
}

}  // namespace rummy::practice
