// The practice table's chat: short lines that travel as calls of the sender's seat, to every
// client through the room service.
#pragma once

#include "practice_table/seat_objects.h"

namespace rummy::practice {

// The longest chat message.
inline constexpr int kMostMessageCharacters = 70;

// The chat's quick messages, each sent with one tap.
inline const QStringList kQuickMessages = {"Hello!",    "Good luck!", "Well played!",
                                           "Hurry up!", "Thank you!", "Good game!"};

// The words that turn a chat message into "*****".
inline const QStringList kBadWords = {"fuck",    "Fuck",      "FUCK",     "shit",
                                      "Shit",    "bitch",     "Bitch",    "bastard",
                                      "chutiya", "madarchod", "bhenchod", "gandu"};

// A message as the seats show it: hidden whole when it holds one of `words`.
QString Masked(const QString& message, const QStringList& words);

class TableChat : public QObject {
  Q_OBJECT

 public:
  TableChat(SeatObjects& seats, const PlayerData& me);

  void Send(const QString& message);

 Q_SIGNALS:
  // As it was sent, but cut to the longest message.
  void Received(const QString& seat, const QString& message);

 private:
  SeatObjects& seats_;
  const PlayerData& me_;
};

}  // namespace rummy::practice
