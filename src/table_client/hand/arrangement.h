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

  // The cards form a new group at the right end, or join the last one when no group is free.
  void AddToNewOrLastGroup(const Group& cards);
  void Remove(CardId card);
  void MergeLastTwoGroups();
  // The group at `from` goes to place `to`, the others keeping their order.
  void MoveGroup(int from, int to);
  // The cards leave their groups for a new one at the left end. Needs a free group.
  void GroupAtFront(const Group& cards);
  // An empty group at the right end, which gives its place. Needs a free group.
  int OpenGroup();
  // The cards leave their groups for the end of this one, in their order. A group left empty
  // keeps its place until the empty groups are closed.
  void AddToGroup(const Group& cards, int group);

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
