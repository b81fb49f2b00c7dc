/*
 * Splits a hand into melds, pairs and loose cards at the least total cost, by exhaustive search
 * with a memo. Search first lists the pieces worth considering, as bit masks over the hand, and
 * Best then picks a set of them that covers each card once. PlanHand uses Best to choose the card
 * to discard, then follows the remembered choices to rebuild the groups. A hand may have at most
 * fourteen cards, since pieces_ has one slot for each possible first card.
 */
#include "table_sim/melder.h"

#include <bit>

#include "table_core/rules/rummy_rules.h"

namespace rummy::sim {
namespace {

using Cards = unsigned;  // One bit for each card of the hand.
using Lives = int;       // The sequences found so far.

constexpr Lives kHasSequence = 1, kHasTwoSequences = 2, kHasPure = 4;
constexpr int kLooseCardCost = 10, kPairCost = 13, kMissingLifeCost = 25;
constexpr int kLongestMeld = 5;  // A longer one is two shorter ones.

struct Piece {
  Cards cards = 0;
  CardsCombination kind = CardsCombination::INVALID;
  int cost = 0;
};

// A first pure sequence turns 0 into 5 (one sequence, pure), and any second sequence makes that 7.
// Two impure ones give only 3, which still pays for the missing pure one.
Lives LivesWith(Lives lives, CardsCombination kind) {
  const bool pure = kind == CardsCombination::PURE_SEQUENCE;
  if (!pure && kind != CardsCombination::SEQUENCE) return lives;
  return lives | (lives & kHasSequence ? kHasTwoSequences : kHasSequence) | (pure ? kHasPure : 0);
}

class Search {
 public:
  Search(const CardList& hand, int wild_rank) : hand_(hand), wild_rank_(wild_rank) {
    for (std::size_t first = 0; first < hand.size(); ++first) Grow(1u << first);
  }

  // The least cost of `cards`, and the piece in which the first of them then lies.
  std::pair<int, Piece> Best(Cards cards, Lives lives) {
    if (!cards) return {kMissingLifeCost * (!(lives & kHasPure) + !(lives & kHasTwoSequences)), {}};
    const unsigned key = cards << 3 | lives;
    if (const auto known = best_.find(key); known != best_.end()) return known->second;
    std::pair<int, Piece> best{std::numeric_limits<int>::max(), {}};
    // The lowest card must lie in some piece, so trying only the pieces that begin with it reaches
    // each split once. Grow keeps every single card as a piece, so something fits and the cost
    // never stays at the maximum.
    for (const Piece& piece : pieces_[std::countr_zero(cards)]) {
      if (piece.cards & ~cards) continue;
      const int cost = piece.cost + Best(cards ^ piece.cards, LivesWith(lives, piece.kind)).first;
      if (cost < best.first) best = {cost, piece};
    }
    return best_[key] = best;
  }

  CardList ListOf(Cards cards) const {
    CardList list;
    for (; cards; cards &= cards - 1) list.push_back(hand_[std::countr_zero(cards)]);
    return list;
  }

 private:
  // Notes `cards`, and all that later cards can make of them, as far as they are worth keeping.
  void Grow(Cards cards) {
    const CardList list = ListOf(cards);
    const CardList plain = RummyRules::RemoveAllJoker(list, wild_rank_);
    const auto all_share = [&](auto field) {
      return std::ranges::all_of(plain, [&](auto& card) { return card.*field == plain[0].*field; });
    };
    // Plain cards that share neither suit nor rank cannot be mended by adding more, so the branch
    // ends here. A mere refusal by Judge does not end it: 5 and 8 of a suit are no pair, yet 6 and
    // 7 can still join them.
    if (!all_share(&CardData::suitCard) && !all_share(&CardData::rankCard)) return;
    if (const auto piece = Judge(cards, list, plain.size())) {
      pieces_[std::countr_zero(cards)].push_back(*piece);
    }
    if (list.size() == kLongestMeld) return;
    for (std::size_t next = std::bit_width(cards); next < hand_.size(); ++next) {
      Grow(cards | 1u << next);
    }
  }

  std::optional<Piece> Judge(Cards cards, const CardList& list, std::size_t plain_count) const {
    // An unused joker earns one point, so the search spends it only where that saves more. A
    // complete hand with a joker to spare therefore costs less than 0.
    if (list.size() == 1) return Piece{.cards = cards, .cost = plain_count ? kLooseCardCost : -1};
    if (list.size() == 2) {
      const bool near = std::abs(list[0].rankCard - list[1].rankCard) <= 2;
      if (plain_count < 2 || !near || list[0].HasFaceOf(list[1])) return std::nullopt;
      return Piece{.cards = cards, .cost = kPairCost};
    }
    const CardsCombination kind = RummyRules::findGroupCombination(list, wild_rank_);
    if (kind == CardsCombination::INVALID) return std::nullopt;
    return Piece{cards, kind};
  }

  const CardList& hand_;
  const int wild_rank_;
  std::array<std::vector<Piece>, kCardCount + 1> pieces_;  // By their first card.
  std::unordered_map<unsigned, std::pair<int, Piece>> best_;
};

}  // namespace

Plan PlanHand(const CardList& hand, int wild_rank) {
  Search search(hand, wild_rank);
  const Cards all = (1u << hand.size()) - 1;
  Plan plan{.cost = std::numeric_limits<int>::max()};
  Cards kept = all;
  for (std::size_t spare = 0; hand.size() > kCardCount && spare < hand.size(); ++spare) {
    const int cost = search.Best(all ^ 1u << spare, 0).first;
    if (cost >= plan.cost) continue;
    plan = {.spare = hand[spare], .cost = cost};
    kept = all ^ 1u << spare;
  }
  plan.cost = search.Best(kept, 0).first;

  Cards loose = 0;
  // The lives must be carried forward just as Best does it, because they are part of the memo's
  // key. Pairs and single cards are gathered into one last group.
  for (Lives lives = 0; kept;) {
    const Piece piece = search.Best(kept, lives).second;
    kept ^= piece.cards;
    lives = LivesWith(lives, piece.kind);
    if (piece.kind == CardsCombination::INVALID) {
      loose |= piece.cards;
    } else {
      plan.groups.push_back({.cardDataArray = search.ListOf(piece.cards)});
    }
  }
  if (loose) plan.groups.push_back({.cardDataArray = search.ListOf(loose)});
  return plan;
}

}  // namespace rummy::sim
