#include "table_client/hand/group_label.h"

namespace rummy {
namespace {

constexpr std::size_t kSmallestMeld = 3;

}  // namespace

GroupLabel LabelOf(const GroupCardData& group, QRectF place) {
  if (group.cardDataArray.size() < kSmallestMeld) return {place};

  switch (group.cardsCombination) {
    case CardsCombination::FIRST_LIFE:
      return {.place = place, .text = "FIRST LIFE", .valid = true};
    case CardsCombination::PURE_SEQUENCE:
      return {.place = place, .text = "PURE SEQUENCE", .valid = true};
    case CardsCombination::SEQUENCE:
      return {.place = place, .text = "SEQUENCE", .valid = true};
    case CardsCombination::SET:
      return {.place = place, .text = "SET", .valid = true};
    case CardsCombination::FIRST_LIFE_REQUIRED:
      return {.place = place, .text = "FIRST LIFE REQUIRED", .needsLife = true};
    case CardsCombination::SECOND_LIFE_REQUIRED:
      return {.place = place, .text = "SECOND LIFE REQUIRED", .needsLife = true};
    case CardsCombination::INVALID:
      return {.place = place, .text = "INVALID"};
    case CardsCombination::NONE:
    case CardsCombination::JOKER_ONLY:
      break;
  }
  return {place};
}

}  // namespace rummy
