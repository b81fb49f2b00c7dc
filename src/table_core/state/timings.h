// The times, in seconds, that the table server and the phones must agree on. A phone's limit is
// always a little shorter than the server's, so that a last-moment action still arrives in time.
#pragma once

namespace rummy::timings {

// From `gameStartTime`.
inline constexpr double kCountdown = 12;
inline constexpr double kLastSeating = 3;  // Nobody is let in during the countdown's last seconds.
inline constexpr double kReshuffle = 7;
inline constexpr double kLoserDeclaresOnPhone = 30;
inline constexpr double kLoserDeclares = 33;
inline constexpr double kOffer = 19;

// From `gameEndTime`, the last declaration of a round.
inline constexpr double kScoreCardOnPhone = 7.5;
inline constexpr double kLeavingOfferedOnPhone = kScoreCardOnPhone + 4;
// A Deals match that is over sends its players away only once the phones have shown the score card
// of its last deal for a while, and offered to leave it, as after a Points round.
inline constexpr double kMatchFarewells = 20;

// From the seat's `myTurnTime`.
inline constexpr double kTurnOnPhone = 40;
inline constexpr double kTurn = 43;
inline constexpr double kShowerDeclaresOnPhone = 30;
inline constexpr double kShowerDeclares = 32;

}  // namespace rummy::timings
