// The deal, with the random source that the server ships, favours no seat, card or cut.
#include <gmock/gmock.h>

#include <cmath>

#include "table_core/server/dealer.h"

namespace rummy::test {
namespace {

constexpr int kDeals = 20000;
// The Wilson-Hilferty quantile of chi-square for one chance in a million: a fair deal fails this
// test about once in a hundred thousand runs.
constexpr double kNormalQuantile = 4.75;

// Ace to King of the four suits, then the printed joker.
constexpr int kFaces = 4 * 13 + 1;

int FaceOf(const CardData& card) {
  if (card.suitCard == CardSuit::Joker) return kFaces - 1;
  return (static_cast<int>(card.suitCard) - 1) * 13 + card.rankCard - 1;
}

double ChiSquareLimit(int degrees) {
  const double k = 2.0 / (9.0 * degrees);
  return degrees * std::pow(1 - k + kNormalQuantile * std::sqrt(k), 3);
}

// How far counts of faces lie from what a deck with this many copies of each face predicts.
double ChiSquare(const std::array<long, kFaces>& counts, int decks) {
  const double cards = decks * 54.0;
  long total = 0;
  for (long count : counts) total += count;
  double sum = 0;
  for (int face = 0; face < kFaces; ++face) {
    const double copies = face == kFaces - 1 ? 2.0 * decks : decks;
    const double expected = total * copies / cards;
    sum += (counts[face] - expected) * (counts[face] - expected) / expected;
  }
  return sum;
}

GameState TableWith(int seats) {
  GameState state;
  state.gameController.CurrentGamePlayerCount = seats;
  state.players.resize(seats);
  return state;
}

TEST(DealFairness, NoSeatCutOrOpenCardFavoursAnyCard) {
  engine::SecureRandom random;
  for (const int seats : {2, 6}) {
    const int decks = seats == 2 ? 1 : 2;
    std::vector<std::array<long, kFaces>> hands(seats);
    std::array<long, kFaces> cuts{}, open_cards{}, closed_tops{};
    for (int deal = 0; deal < kDeals; ++deal) {
      GameState state = TableWith(seats);
      Dealer::Deal(state, random);
      for (int seat = 0; seat < seats; ++seat) {
        for (const CardData& card : state.players[seat].Hand()) ++hands[seat][FaceOf(card)];
      }
      ++cuts[FaceOf(state.jockerCard)];
      ++open_cards[FaceOf(state.opencard.front())];
      ++closed_tops[FaceOf(state.currentDeck.front())];
    }
    const double limit = ChiSquareLimit(kFaces - 1);
    for (int seat = 0; seat < seats; ++seat) {
      EXPECT_LT(ChiSquare(hands[seat], decks), limit) << seats << " seats, seat " << seat;
    }
    EXPECT_LT(ChiSquare(cuts, decks), limit) << seats << " seats, the cut";
    EXPECT_LT(ChiSquare(open_cards, decks), limit) << seats << " seats, the open card";
    EXPECT_LT(ChiSquare(closed_tops, decks), limit) << seats << " seats, the closed deck's top";
  }
}

// The measure itself must notice a deck that is only slightly stacked.
TEST(DealFairness, TheMeasureNoticesASlightFavour) {
  constexpr long kEach = 10000;
  std::array<long, kFaces> counts;
  counts.fill(kEach);
  counts[kFaces - 1] = 2 * kEach;
  EXPECT_LT(ChiSquare(counts, 1), 1e-9);
  // One card dealt a tenth more often than the others, and another a tenth less.
  counts[0] += kEach / 10;
  counts[1] -= kEach / 10;
  EXPECT_GT(ChiSquare(counts, 1), ChiSquareLimit(kFaces - 1));
}

}  // namespace
}  // namespace rummy::test
