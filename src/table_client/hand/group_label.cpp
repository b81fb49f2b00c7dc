/*
 * Decides what the label over a group of the hand shows. LabelOf gives a judged group its text,
 * colour flags and place, and ToggleInfoOption then switches the text or the button on, as far as
 * the hand-wide GrpInfoShowEnum permits. The move buttons are worked out apart from that:
 * UpdateMoveOptions goes by the label's index, and ToggleMoveOption by the hand-wide setting.
 */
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
  // Tested first, since a lone label also has index 0 and would otherwise get SHOW_RIGHT. With
  // three shown, indexes 0, 1 and 2 give SHOW_RIGHT, SHOW_BOTH and SHOW_LEFT.
  if (shown <= 1) return GrpMoveOptionEnum::HIDE_ALL;
  if (index == 0) return GrpMoveOptionEnum::SHOW_RIGHT;
  return index == shown - 1 ? GrpMoveOptionEnum::SHOW_LEFT : GrpMoveOptionEnum::SHOW_BOTH;
}

GrpMoveOptionEnum ToggleMoveOption(GrpMoveOptionEnum option, GrpInfoShowEnum show) {
  return IsMoveEnabled(show) ? option : GrpMoveOptionEnum::HIDE_ALL;
}

void GroupLabel::SetInfoText(CardsCombination combination) {
  using enum CardsCombination;
  needsLife = combination == FIRST_LIFE_REQUIRED || combination == SECOND_LIFE_REQUIRED;
  // The two flags are never both true, and INVALID alone leaves both false.
  valid = !needsLife && combination != INVALID;
  switch (combination) {
    case NONE:
      text = "NONE";
      break;
    case FIRST_LIFE:
      text = "FIRST LIFE";
      break;
    case PURE_SEQUENCE:
      text = "PURE SEQUENCE";
      break;
    case SEQUENCE:
      text = "SEQUENCE";
      break;
    case SET:
      text = "SET";
      break;
    case FIRST_LIFE_REQUIRED:
      text = "FIRST LIFE REQUIRED";
      break;
    case SECOND_LIFE_REQUIRED:
      text = "SECOND LIFE REQUIRED";
      break;
    case JOKER_ONLY:
      text = "JOKER ONLY";
      break;
    case INVALID:
      text = "INVALID";
      break;
  }
}

void GroupLabel::ToggleInfoOption(GrpInfoOptionEnum option, GrpInfoShowEnum show, QRectF group) {
  // A hand-wide HIDE_ALL outranks the request. Hiding leaves the text itself alone, so a later
  // call can show it again.
  if (show == GrpInfoShowEnum::HIDE_ALL) option = GrpInfoOptionEnum::HIDE_ALL;
  switch (option) {
    case GrpInfoOptionEnum::HIDE_ALL:
      background = textShown = addHere = false;
      return;
    case GrpInfoOptionEnum::SHOW_ADD_HERE:
      UpdateInfoLayoutPosition(group);
      background = addHere = IsAddHereEnabled(show);
      // The text makes way only when the button does appear.
      if (addHere) textShown = false;
      return;
    case GrpInfoOptionEnum::SHOW_INFO_OPTION:
      UpdateInfoLayoutPosition(group);
      background = IsInfoEnabled(show);
      textShown = background;
      if (background) addHere = false;
      return;
  }
}

GroupLabel LabelOf(const GroupCardData& group, QRectF place) {
  GroupLabel label{place};
  const CardsCombination combination = group.cardsCombination;
  const bool labelled =
      combination != CardsCombination::NONE && combination != CardsCombination::JOKER_ONLY;
  // A group that fails either test keeps an empty text and false flags, but still has its place.
  if (group.cardDataArray.size() >= kSmallestMeld && labelled) label.SetInfoText(combination);
  return label;
}

}  // namespace rummy
