// A player may arrange their hand, never change it: how the server takes the groups it is sent.
#pragma once

#include "table_core/rules/rummy_rules.h"

namespace rummy {

// The groups of an arrangement record; none when the text is no such record.
GroupList GroupsIn(const QByteArray& record);

// The cards of `held`, laid out like `wanted` if that holds exactly the same faces and as they
// were otherwise, and labelled and scored by the rules, which tell `note` what they charge for.
JudgedHand Rearrange(const GroupList& held, const GroupList& wanted, int wildRank,
                     const RummyRules::Note& note);

}  // namespace rummy
