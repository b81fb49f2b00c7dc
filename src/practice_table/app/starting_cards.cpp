/*
 * Turns the card texts of a stored record into cards in a hand: LoadCards parses the record for
 * its callback, and setCards adds the cards.
 */
#include "practice_table/app/starting_cards.h"

#include <QFile>

namespace rummy::practice {

void LoadCards(engine::Scene& scene, std::function<void(const JsonDataClass&)> callback) {
  // The callback runs after LoadCards has returned, so what it captures must live until then.
  scene.scheduler().Post([callback = std::move(callback)] {
    QFile resource(":/practice/StartingCards");
    if (!resource.open(QIODevice::ReadOnly)) return;
    if (const auto record = json::FromJson<JsonDataClass>(resource.readAll())) callback(*record);
  });
}

CardData CardOfText(const QString& text) {
  const QChar letter = text.isEmpty() ? QChar() : text.back().toLower();
  const CardSuit suit = letter == 'c'   ? CardSuit::Clubs
                        : letter == 'd' ? CardSuit::Diamonds
                        : letter == 'h' ? CardSuit::Hearts
                                        : CardSuit::Spade;
  // "12h" gives rank 12; an empty text gives a spade of rank 0, since toInt yields 0 for what is
  // no number.
  return {suit, text.chopped(text.isEmpty() ? 0 : 1).toInt(), false};
}

void setCards(HandCardManager& hand, const JsonDataClass& record) {
  for (const QString& text : record.value.cards) hand.AddCardDataToNewOrLastGrp(CardOfText(text));
}

}  // namespace rummy::practice
