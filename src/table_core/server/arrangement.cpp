/*
 * Turns a player's record into groups and judges the held cards in that layout.
 */
#include "table_core/server/arrangement.h"

#include "table_core/state/payloads.h"

namespace rummy {

GroupList GroupsIn(const QByteArray& record) {
  return json::FromJson<DeclareData>(record).value_or(DeclareData{}).listdata;
}

JudgedHand Rearrange(const GroupList& held, const GroupList& wanted, int wildRank,
                     const RummyRules::Note& note) {
  std::optional<GroupList> groups = ArrangeLike(wanted, CardsOf(held));
  // A layout that does not fit is dropped whole, and the hand is still judged as it lay.
  if (!groups) groups = ArrangeLike(held, CardsOf(held));
  return RummyRules::JudgeInPlace(std::move(*groups), wildRank, note);
}

}  // namespace rummy
