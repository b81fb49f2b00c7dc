/*
 * Picks an emoji's trick by index and restarts it, and writes a message into a row's label, which
 * is looked up once and then kept.
 */
#include "table_client/social/emoji_handler.h"

namespace rummy {

void EmojiHandler::SetEmojiIndex() {
  // An index outside the library gives null, and `Animate` then does nothing.
  currentEmoji_ = library_.value(emojiIndex).value<QObject*>();
  Q_EMIT currentEmojiChanged();
}

void EmojiHandler::Animate() {
  if (currentEmoji_) QMetaObject::invokeMethod(currentEmoji_, "restart");
}

void ChatListItemRow::ShowText(const QString& message) {
  if (!text_) {
    for (QQuickItem* child : childItems()) {
      if (child->inherits("QQuickText")) {
        text_ = child;
        break;
      }
    }
  }
  if (text_) text_->setProperty("text", message);
  setVisible(true);
}

}  // namespace rummy
