#include "table_client/hand/group_label.h"

namespace rummy {
namespace {

constexpr std::size_t kSmallestMeld = 3;

}  // namespace

bool IsInfoEnabled(GrpInfoShowEnum show) {
  using enum GrpInfoShowEnum;
  return show == SHOW_INFO_ONLY || show == SHOW_INFO_N_MOVE_OPTION ||
         show == SHOW_ADD_HERE_N_INFO || show == SHOW_ALL;
}

bool IsMoveEnabled(GrpInfoShowEnum show) {
  return show == GrpInfoShowEnum::SHOW_INFO_N_MOVE_OPTION || show == GrpInfoShowEnum::SHOW_ALL;
}

bool IsAddHereEnabled(GrpInfoShowEnum show) {
  using enum GrpInfoShowEnum;
  return show == SHOW_ADD_HERE_ONLY || show == SHOW_ADD_HERE_N_INFO || show == SHOW_ALL;
}

GrpMoveOptionEnum UpdateMoveOptions(int index, int shown) {
  if (shown <= 1) return GrpMoveOptionEnum::HIDE_ALL;
  if (index == 0) return GrpMoveOptionEnum::SHOW_RIGHT;
  return index == shown - 1 ? GrpMoveOptionEnum::SHOW_LEFT : GrpMoveOptionEnum::SHOW_BOTH;
}

GrpMoveOptionEnum ToggleMoveOption(GrpMoveOptionEnum option, GrpInfoShowEnum show) {
  return IsMoveEnabled(show) ? option : GrpMoveOptionEnum::HIDE_ALL;
}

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
