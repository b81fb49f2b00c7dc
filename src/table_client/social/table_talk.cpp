/*
 * Turns what the local player says or throws into `Sent`, and what arrives into a seat's message
 * and a history line, or into `emojiThrown`. `SendEmoji` and `Receive` share one text format and
 * must change together. `Say` adds no line itself; only `Receive` does.
 */
#include "table_client/social/table_talk.h"

namespace rummy {
namespace {

constexpr auto kThrow = "/throw ";  // Then the kind, a blank and the target's id.
constexpr int kLinesKept = 50;
constexpr int kEmojiPerPage = 8;
constexpr double kEmojiPageWidth = 1000;

}  // namespace

// The division rounds up: 13 kinds at 8 a page give 2 pages, the second with 5.
TableTalk::TableTalk(engine::Scene& scene, TableBoard& board)
    : ViewModel(scene),
      board_(board),
      pages_(scene, (static_cast<int>(EmojiLibrary().size()) + kEmojiPerPage - 1) / kEmojiPerPage,
             kEmojiPageWidth) {}

int TableTalk::EmojiPerPage() {
  return kEmojiPerPage;
}

QStringList TableTalk::EmojiPage(int page) {
  return EmojiLibrary().mid(page * kEmojiPerPage, kEmojiPerPage);
}

QStringList TableTalk::EmojiLibrary() {
  return {"balloon", "gun", "missile",    "beer",   "coconut", "hand_bell", "tea",
          "slipper", "egg", "flower_pot", "tomato", "alarm",   "rocket"};
}

void TableTalk::Say(const QString& message) {
  if (!message.trimmed().isEmpty()) Q_EMIT Sent(message.simplified());
}

void TableTalk::SendChatMessage(int index) {
  if (index >= 0 && index < _predefinedChatMessages.size()) Say(_predefinedChatMessages[index]);
}

void TableTalk::SendEmoji(int index) {
  // Has to come before `Close`, which empties `target_`.
  Q_EMIT Sent(kThrow + EmojiLibrary().value(index) + ' ' + target_);
  Close();
}

void TableTalk::Receive(const QString& player_id, const QString& message) {
  PlayerUI* speaker = board_.GetPlayerUI(player_id);
  if (!speaker) return;
  if (message.startsWith(kThrow)) {
    const QString kind = message.section(' ', 1, 1);
    // Takes everything after the second blank, so an id may contain blanks itself.
    const PlayerUI* target = board_.GetPlayerUI(message.section(' ', 2));
    const auto index = EmojiLibrary().indexOf(kind);
    // A throw of an unknown kind or at somebody without a seat is dropped, and never shown as
    // text.
    if (!target || index < 0) return;
    Q_EMIT emojiThrown(kind, static_cast<int>(index), speaker->place(), target->place());
    return;
  }
  speaker->ShowMessage(message.simplified());
  const QString line = speaker->player().name + ": " + message.simplified();
  // The new line and the first 49 old ones make up the 50 kept.
  Set(lines_, QStringList(line) + lines_.mid(0, kLinesKept - 1));
}

bool TableTalk::Close() {
  // Read before the two are reset, as the answer is about the state before the call.
  const bool was_open = chat_shown_ || !target_.isEmpty();
  Set(chat_shown_, false);
  Set(target_, {});
  return was_open;
}

void TableTalk::Clear() {
  Close();
  Set(lines_, {});
}

}  // namespace rummy
