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

void StateLink::Publish(Move move, engine::Action accepted) {
  Write(std::move(move), std::move(accepted), 0);
}

void StateLink::Write(Move move, engine::Action accepted, int attempt) {
  if (!client_.room() || attempt >= kMostAttempts) return;
  GameState next = state_;
  if (!move(next)) return;
  const QByteArray text = json::ToJson(next);
  if (text == text_) return;
  client_.SetProperties(Node::Object({{kStateKey, QString::fromUtf8(text)}}),
                        Node::Object({{kStateKey, QString::fromUtf8(text_)}}),
                        owner_.Guard([this, move, accepted, attempt](bool ok) {
                          if (!ok) return Write(move, accepted, attempt + 1);
                          if (accepted) accepted();
                        }));
}

}  // namespace rummy::practice
