// The order of a hand: groups from left to right, each a run of cards. Cards are known by number,
// because two decks hold every face twice. Each group also keeps the number it was opened under:
// the lowest that no other group holds, whatever its place on the screen.
#pragma once

#include <optional>
#include <vector>

namespace rummy {

using CardId = int;

struct RowPlace {
  int group = 0;
  int index = 0;

  bool operator==(const RowPlace&) const = default;
};

class Arrangement {
 public:
  using Group = std::vector<CardId>;

  Arrangement() = default;
  explicit Arrangement(std::vector<Group> groups);
  bool operator==(const Arrangement&) const = default;

  const std::vector<Group>& groups() const { return groups_; }
  int GroupCount() const { return static_cast<int>(groups_.size()); }
  int SizeOf(int group) const { return static_cast<int>(groups_[group].size()); }
  // The number that the group at this place was opened under.
  int OpenedAs(int group) const { return opened_as_[group]; }
  // Where the group opened under this number lies, if it is open.
  std::optional<int> PlaceOpenedAs(int number) const;
  // From left to right.
  std::vector<CardId> Cards() const;
  std::optional<RowPlace> Find(CardId card) const;
  bool CanCreateGroup() const;

  // Groups are given by their place in the row.
  // A newly opened group at the right end, while one is free.
  std::optional<int> GetNewGroup();
  // The right-most group, if any is open.
  std::optional<int> GetLastGroup() const;
  // A new group while one is free, else the right-most.
  int GetNewOrLastGroup();
  // The group opened under the lowest number, or a newly opened one when none is open.
  int GetGroupForDealing();
  // The cards form a new group at the right end, or join the last one when no group is free.
  void AddToNewOrLastGroup(const Group& cards);
  // The card leaves its group, if it has one, for the right end of this one.
  void AddCardToThisGroup(CardId card, int group);
  // The cards leave their groups for the end of this one, in their order. A group left empty
  // keeps its place until the empty groups are closed.
  void AddAllCardsToThisGroup(const Group& cards, int group);
  const Group& GetCardsInThisGroup(int group) const { return groups_[group]; }
  // Its cards leave the hand, and the group closes.
  void ResetGroup(int group);
  // Closes the group, whatever it holds: the groups to its right move up, and its number is free
  // again.
  void DisableGrp(int group);
  void Remove(CardId card);
  // The right-most group's cards join the group before it, which is left with its own.
  void MergeLastTwoGroups();
  // The group at `from` goes to place `to`, the others keeping their order.
  void MoveGroup(int from, int to);
  // The cards leave their groups for a new one at the left end. Needs a free group.
  void GroupAtFront(const Group& cards);

  // With the card at `place`, counted without it; one group past the last opens a new one. The
  // group that it leaves stays, even if empty, so that the row holds still under a drag.
  Arrangement WithCardAt(CardId card, RowPlace place) const;
  void CloseEmptyGroups();

 private:
  void Lift(CardId card);
  int FreeNumber() const;

  std::vector<Group> groups_;
  std::vector<int> opened_as_;  // Beside `groups_`.
};

}  // namespace rummy
