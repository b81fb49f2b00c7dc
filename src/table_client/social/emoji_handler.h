// What a thrown emoji does where it lands, and the row that shows one chat message.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QQuickItem>
#include <QVariantList>

namespace rummy {

// Holds the trick of every kind, in the order of the emoji library; a kind that does nothing
// where it lands has none.
class EmojiHandler : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantList emojiLibrary MEMBER library_)
  Q_PROPERTY(int emojiIndex MEMBER emojiIndex)
  Q_PROPERTY(QObject* currentEmoji READ currentEmoji NOTIFY currentEmojiChanged)

 public:
  QObject* currentEmoji() const { return currentEmoji_; }

  Q_INVOKABLE void SetEmojiIndex();
  // Starts the trick of the current kind from its beginning.
  Q_INVOKABLE void Animate();

 Q_SIGNALS:
  void currentEmojiChanged();

 private:
  QVariantList library_;
  int emojiIndex = 0;
  QObject* currentEmoji_ = nullptr;
};

class ChatListItemRow : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  // The label the message goes in; without one, the first label among the row's children.
  Q_PROPERTY(QQuickItem* text MEMBER text_)

 public:
  Q_INVOKABLE void ShowText(const QString& message);

 private:
  QQuickItem* text_ = nullptr;
};

}  // namespace rummy
