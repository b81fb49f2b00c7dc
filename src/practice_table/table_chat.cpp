/*
 * Sends chat lines as calls through the sender's seat object and picks the same calls out of
 * SeatObjects::Called. Both directions cut the text to 70 characters, so a longer line from
 * another client is shortened on arrival too. Received carries the text unmasked.
 */
#include "practice_table/table_chat.h"

namespace rummy::practice {
namespace {

constexpr char kMessageCall[] = "ShowMessage";

}  // namespace

// The match is case-sensitive and also hits inside longer words, so each spelling to be hidden
// needs its own entry.
QString Masked(const QString& message, const QStringList& words) {
  const bool bad =
      std::ranges::any_of(words, [&](const QString& word) { return message.contains(word); });
  return bad ? QStringLiteral("*****") : message;
}

TableChat::TableChat(SeatObjects& seats, const PlayerData& me) : seats_(seats), me_(me) {
  connect(&seats_, &SeatObjects::Called, this,
          [this](const QString& name, const QString& seat, const json::Node& arguments) {
            if (name != kMessageCall) return;
            const QString message =
                arguments.items().empty() ? QString() : arguments.items()[0].Text();
            if (!message.isEmpty()) Q_EMIT Received(seat, message.left(kMostMessageCharacters));
          });
}

void TableChat::Send(const QString& message) {
  // The cut comes before the blank test: 70 spaces followed by a word count as blank and are not
  // sent.
  const QString text = message.left(kMostMessageCharacters);
  if (text.trimmed().isEmpty()) return;
  seats_.Call(me_.playerID, kMessageCall, Arguments({text}), rooms::Target::AllViaServer);
}

}  // namespace rummy::practice
