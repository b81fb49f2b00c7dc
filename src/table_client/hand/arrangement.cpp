/*
 * Holds a hand's order as two lists in step: the groups, and the number each was opened under.
 * Whatever opens, closes or moves a group must change both lists at the same place. Cards are
 * moved by lifting them out of every group and then inserting them, so none is held twice. Lifting
 * can leave a group empty; it stays until CloseEmptyGroups or DisableGrp takes it out, which keeps
 * places steady in the middle of a change.
 */
#include "table_client/hand/arrangement.h"

#include <algorithm>

#include "foundation/constants/table_constants.h"

namespace rummy {

// The given groups are numbered by place, from 0 at the left.
Arrangement::Arrangement(std::vector<Group> groups) : groups_(std::move(groups)) {
  for (int number = 0; number < GroupCount(); ++number) opened_as_.push_back(number);
}

std::vector<CardId> Arrangement::Cards() const {
  std::vector<CardId> cards;
  for (const Group& group : groups_) cards.insert(cards.end(), group.begin(), group.end());
  return cards;
}

std::optional<RowPlace> Arrangement::Find(CardId card) const {
  for (int group = 0; group < GroupCount(); ++group) {
    const Group& cards = groups_[group];
    const auto found = std::ranges::find(cards, card);
    if (found != cards.end()) return RowPlace{group, static_cast<int>(found - cards.begin())};
  }
  return std::nullopt;
}

std::optional<int> Arrangement::PlaceOpenedAs(int number) const {
  const auto found = std::ranges::find(opened_as_, number);
  if (found == opened_as_.end()) return std::nullopt;
  return static_cast<int>(found - opened_as_.begin());
}

bool Arrangement::CanCreateGroup() const {
  return GroupCount() < StaticStrings::MAX_CARD_GROUPS;
}

std::optional<int> Arrangement::GetNewGroup() {
  if (!CanCreateGroup()) return std::nullopt;
  opened_as_.push_back(FreeNumber());
  groups_.emplace_back();
  return GroupCount() - 1;
}

std::optional<int> Arrangement::GetLastGroup() const {
  if (groups_.empty()) return std::nullopt;
  return GroupCount() - 1;
}

int Arrangement::GetNewOrLastGroup() {
  if (const auto added = GetNewGroup()) return *added;
  // With no new group free, the limit has been reached, so there is a last group as long as that
  // limit is at least one.
  return *GetLastGroup();
}

int Arrangement::GetGroupForDealing() {
  if (groups_.empty()) return *GetNewGroup();
  // With numbers 2, 0, 1 from left to right, the middle group is chosen.
  return static_cast<int>(std::ranges::min_element(opened_as_) - opened_as_.begin());
}

void Arrangement::AddToNewOrLastGroup(const Group& cards) {
  if (!cards.empty()) AddAllCardsToThisGroup(cards, GetNewOrLastGroup());
}

void Arrangement::AddCardToThisGroup(CardId card, int group) {
  // Lifted first, a card already in this group moves to its end instead of appearing twice.
  Lift(card);
  groups_[group].push_back(card);
}

void Arrangement::AddAllCardsToThisGroup(const Group& cards, int group) {
  for (const CardId card : cards) AddCardToThisGroup(card, group);
}

void Arrangement::ResetGroup(int group) {
  groups_[group].clear();
  DisableGrp(group);
}

void Arrangement::DisableGrp(int group) {
  groups_.erase(groups_.begin() + group);
  opened_as_.erase(opened_as_.begin() + group);
}

void Arrangement::Remove(CardId card) {
  Lift(card);
  CloseEmptyGroups();
}

void Arrangement::MergeLastTwoGroups() {
  if (GroupCount() < 2) return;
  const int last = GroupCount() - 1;
  // Passes a copy, because each card added is erased from the very group being read.
  AddAllCardsToThisGroup(Group(groups_[last]), last - 1);
  ResetGroup(last);
}

// The place is counted after the group is taken out: moving 0 to 2 turns A, B, C into B, C, A.
// Places outside the row change nothing.
void Arrangement::MoveGroup(int from, int to) {
  if (from < 0 || from >= GroupCount() || to < 0 || to >= GroupCount()) return;
  Group moved = std::move(groups_[from]);
  groups_.erase(groups_.begin() + from);
  groups_.insert(groups_.begin() + to, std::move(moved));
  const int number = opened_as_[from];
  opened_as_.erase(opened_as_.begin() + from);
  opened_as_.insert(opened_as_.begin() + to, number);
}

void Arrangement::GroupAtFront(const Group& cards) {
  for (const CardId card : cards) Lift(card);
  // Groups just emptied still hold their numbers here. If the cards were all of group 0 beside a
  // group 1, the new group opens as 2, and only then is 0 freed.
  opened_as_.insert(opened_as_.begin(), FreeNumber());
  groups_.insert(groups_.begin(), cards);
  CloseEmptyGroups();
}

Arrangement Arrangement::WithCardAt(CardId card, RowPlace place) const {
  Arrangement moved = *this;
  moved.Lift(card);
  if (place.group == GroupCount()) {
    moved.opened_as_.push_back(moved.FreeNumber());
    moved.groups_.emplace_back();
  }
  Group& group = moved.groups_[place.group];
  // The index counts the group without the card: in 4, 5, 6, putting 4 at index 2 gives 5, 6, 4.
  group.insert(group.begin() + place.index, card);
  return moved;
}

void Arrangement::CloseEmptyGroups() {
  // Runs from the right, since closing a group shifts only the places after it.
  for (int group = GroupCount() - 1; group >= 0; --group) {
    if (groups_[group].empty()) DisableGrp(group);
  }
}

int Arrangement::FreeNumber() const {
  // With 0 and 2 taken, this gives 1.
  int number = 0;
  while (std::ranges::find(opened_as_, number) != opened_as_.end()) ++number;
  return number;
}

void Arrangement::Lift(CardId card) {
  for (Group& group : groups_) std::erase(group, card);
}

}  // namespace rummy
