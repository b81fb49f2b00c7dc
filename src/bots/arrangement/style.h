// The habits in which one kind of computer player arranges a hand differently from another.
#pragma once

namespace rummy {

struct ArrangementStyle {
  // A player below full strength makes no sets.
  bool fullStrength = true;
  // One pass of each search looks at the Ace above the King.
  bool triesAceHigh = true;
  // The searches may take a window that ends on the last loose card.
  bool reachesLastCard = true;
  // A pure run gives back a wild end card only when three cards remain.
  bool keepsShortRunsWhole = true;
  // Sequences are tried with an imagined wild card, and not with the first loose card.
  bool imaginesWildCard = true;
  // A sequence that still waits for its wild card counts as a life when wild cards are plenty.
  bool countsWaitingSequences = true;
  // Wild cards go only to melds that cost points, and spare ones form a sequence of their own.
  bool savesWildCards = true;
  // Once it has seen an Ace, the discard choice takes no other rank.
  bool throwsAcesFirst = true;
  // The melds are checked against the rules once more before their points are summed.
  bool rechecksMelds = true;
};

inline constexpr ArrangementStyle kPracticeTableStyle{.triesAceHigh = false,
                                                      .reachesLastCard = false,
                                                      .keepsShortRunsWhole = false,
                                                      .imaginesWildCard = false,
                                                      .countsWaitingSequences = false,
                                                      .savesWildCards = false,
                                                      .throwsAcesFirst = false,
                                                      .rechecksMelds = false};

}  // namespace rummy
