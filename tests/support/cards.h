// Cards as tests write them: Cards("AS 10H QD JK"), and Groups("AS 2S 3S | KH KD JK").
#pragma once

#include <QStringList>
#include <ostream>

#include "table_core/rules/card_group.h"

namespace rummy {
namespace test {

// Turns short card names into cards and back, by way of these two tables. A place in a table is
// the number that CardOf takes: "10H" gives rank 10 and suit 3. The "-" holds place 0, so that an
// ace is 1.
inline const QStringList kRankNames = QString("- A 2 3 4 5 6 7 8 9 10 J Q K").split(' ');
inline const QString kSuitLetters = "-CDHS";

inline CardData Card(const QString& name) {
  if (name == "JK") return {CardSuit::Joker, kPrintedJoker};
  const CardData card = CardOf(static_cast<int>(kRankNames.indexOf(name.chopped(1))),
                               static_cast<int>(kSuitLetters.indexOf(name.back())));
  // A rank or suit that isn't in the tables has the index -1, and a blank card ends the test
  // program here.
  if (card.IsBlank()) qFatal("%s is no card.", qPrintable(name));
  return card;
}

inline CardList Cards(const QString& names) {
  CardList cards;
  for (const QString& name : names.split(' ', Qt::SkipEmptyParts)) cards.push_back(Card(name));
  return cards;
}

inline GroupList Groups(const QString& names) {
  GroupList groups;
  // Empty parts are kept, unlike in Cards, so "AS | " makes group 0 with one card and group 1 with
  // none.
  for (const QString& group : names.split('|')) {
    groups.push_back({.groupId = static_cast<int>(groups.size()), .cardDataArray = Cards(group)});
  }
  return groups;
}

inline QString Names(const CardData& card) {
  if (card.suitCard == CardSuit::Joker) return "JK";
  return kRankNames.value(card.rankCard) + kSuitLetters.mid(card.Suit(), 1);
}

inline QString Names(const CardList& cards) {
  QStringList names;
  for (const CardData& card : cards) names << Names(card);
  return names.join(' ');
}

inline QString Names(const GroupList& groups) {
  QStringList names;
  for (const GroupCardData& group : groups) names << Names(group.cardDataArray);
  return names.join(" | ");
}

}  // namespace test

// GoogleTest finds this by the namespace of the printed type, so it stands outside test.
inline void PrintTo(const CardData& card, std::ostream* out) {
  *out << test::Names(card).toStdString();
}

}  // namespace rummy
