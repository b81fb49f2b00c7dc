#include "table_client/hand/arrangement.h"

#include <algorithm>

#include "foundation/constants/table_constants.h"

namespace rummy {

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

bool Arrangement::CanCreateGroup() const {
  return GroupCount() < StaticStrings::MAX_CARD_GROUPS;
}

void Arrangement::AddToNewOrLastGroup(const Group& cards) {
  if (cards.empty()) return;
  if (CanCreateGroup()) groups_.emplace_back();
  groups_.back().insert(groups_.back().end(), cards.begin(), cards.end());
}

void Arrangement::Remove(CardId card) {
  Lift(card);
  CloseEmptyGroups();
}

void Arrangement::MergeLastTwoGroups() {
  if (GroupCount() < 2) return;
  const Group last = std::move(groups_.back());
  groups_.pop_back();
  groups_.back().insert(groups_.back().end(), last.begin(), last.end());
}

void Arrangement::MoveGroup(int from, int to) {
  if (from < 0 || from >= GroupCount() || to < 0 || to >= GroupCount()) return;
  Group moved = std::move(groups_[from]);
  groups_.erase(groups_.begin() + from);
  groups_.insert(groups_.begin() + to, std::move(moved));
}

void Arrangement::GroupAtFront(const Group& cards) {
  for (const CardId card : cards) Lift(card);
  groups_.insert(groups_.begin(), cards);
  CloseEmptyGroups();
}

Arrangement Arrangement::WithCardAt(CardId card, RowPlace place) const {
  Arrangement moved = *this;
  moved.Lift(card);
  if (place.group == GroupCount()) moved.groups_.emplace_back();
  Group& group = moved.groups_[place.group];
  group.insert(group.begin() + place.index, card);
  return moved;
}

void Arrangement::CloseEmptyGroups() {
  std::erase_if(groups_, [](const Group& group) { return group.empty(); });
}

void Arrangement::Lift(CardId card) {
  for (Group& group : groups_) std::erase(group, card);
}

}  // namespace rummy
