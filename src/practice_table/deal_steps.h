// The practice table's deal as every client shows it after the toss, step by step. The master
// gives the first turn once the steps have run their course.
#pragma once

#include "table_core/rules/card.h"

namespace rummy::practice {

struct DealSteps {
  // Face-down cards stacked on the centre of the table while the hands are dealt.
  static constexpr int kBacks = 6;
  static constexpr double kBeforeDeal = 0.5;
  // Each card of the hand, from the centre into its place, turning face up on the way.
  static constexpr double kCardFlight = 1.2;
  static constexpr double kBetweenCards = 0.15;
  // The first open card, from the centre to the open pile; then the table waits.
  static constexpr double kOpenCardFlight = 1.2;
  static constexpr double kAfterOpenCard = 2;
  // The stack of the centre slides to the closed deck's place.
  static constexpr double kDeckFlight = 2;
  // The cut joker comes out beside the closed deck, turns up, waits, swells in and settles half
  // under the deck, askew.
  static constexpr double kJokerOut = 0.5;
  static constexpr double kJokerPause = 1;
  static constexpr double kJokerScaleFrom = 1.5;
  static constexpr double kJokerScaleIn = 0.25;
  static constexpr double kJokerIn = 0.5;
  static constexpr double kJokerTurn = 0.1;
  static constexpr double kJokerTilt = -11;  // Degrees, clockwise.
  static constexpr double kAfterJoker = 3;

  // Sorted into groups after the deal, the hand shows its cards one after another.
  static constexpr double kRegroupStep = 0.01;
  // The reshuffle: the stack gathered on the open pile slides to the closed deck's place.
  static constexpr double kShuffleFlight = 2.5;

  static constexpr double kHands = kCardCount * kBetweenCards;
  static constexpr double kJoker =
      kJokerOut + kJokerPause + kJokerScaleIn + kJokerIn + kJokerTurn + kAfterJoker;
  // From the end of the toss display to the first turn.
  static constexpr double kTotal =
      kBeforeDeal + kHands + kOpenCardFlight + kAfterOpenCard + kDeckFlight + kJoker;
};

}  // namespace rummy::practice
