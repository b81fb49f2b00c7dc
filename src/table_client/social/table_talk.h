// What the players say and throw at each other. A throw travels as a chat message.
#pragma once

#include "table_client/board/table_board.h"
#include "table_client/social/emoji_pages.h"

namespace rummy {

class TableTalk : public rummy::ViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  // The newest first.
  Q_PROPERTY(QStringList lines MEMBER lines_ NOTIFY Changed)
  Q_PROPERTY(QStringList emojiLibrary READ EmojiLibrary CONSTANT)
  Q_PROPERTY(int emojiPerPage READ EmojiPerPage CONSTANT)
  Q_PROPERTY(rummy::EmojiPages* emojiPages READ emojiPages CONSTANT)
  Q_PROPERTY(bool chatShown MEMBER chat_shown_ NOTIFY Changed)
  // The player for whom the picker is open, or nobody.
  Q_PROPERTY(QString target MEMBER target_ NOTIFY Changed)
  // With a limit, the message field takes no more and counts down what is left; 0 for none.
  Q_PROPERTY(int characterLimit READ characterLimit CONSTANT)
  // Lines sent with one tap; none unless the table has some.
  Q_PROPERTY(QStringList quickMessages READ quickMessages CONSTANT)

 public:
  TableTalk(engine::Scene& scene, TableBoard& board);

  static QStringList EmojiLibrary();
  // The kinds on one page of the picker.
  Q_INVOKABLE static QStringList EmojiPage(int page);
  static int EmojiPerPage();
  EmojiPages* emojiPages() { return &pages_; }

  int characterLimit() const { return character_limit_; }
  void SetCharacterLimit(int limit) { character_limit_ = limit; }
  const QStringList& quickMessages() const { return _predefinedChatMessages; }
  void SetQuickMessages(QStringList messages) { _predefinedChatMessages = std::move(messages); }

  Q_INVOKABLE void Say(const QString& message);
  Q_INVOKABLE void SendEmoji(int index);
  // Sends quick message `index` as it stands, leaving the typed text alone.
  Q_INVOKABLE void SendChatMessage(int index);
  void Receive(const QString& player_id, const QString& message);
  // Says whether the chat or the picker was open.
  bool Close();
  void Clear();

 Q_SIGNALS:
  void Sent(const QString& message);
  void emojiThrown(const QString& kind, int emojiIndex, QPointF from, QPointF to);

 private:
  TableBoard& board_;
  EmojiPages pages_;
  QStringList lines_;
  QString target_;
  bool chat_shown_ = false;
  int character_limit_ = 0;
  QStringList _predefinedChatMessages;
};

}  // namespace rummy
