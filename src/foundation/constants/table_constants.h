// Texts, sizes and timings of the card table.
#pragma once

namespace rummy::StaticStrings {

// The caller replaces "xxx" and "yyy" by a name, points, an amount or seconds.
inline constexpr auto RejoinSplitScreenContent1 =
    "Click on the Yes button below to split the prize money.";
inline constexpr auto RejoinSplitScreenContent2 = "Waiting for all players to accept request...";
// The text breaks off after "and", so it reads as a whole sentence only with a further text behind
// it. Here "xxx" is the points.
inline constexpr auto Rejoin = "Do you want to rejoin the game at xxx points and";
inline constexpr auto RejoinOpponent =
    "Waiting some player try to rejoin... xxx Second(s) remaining";
inline constexpr auto Elimination = "You have been eliminated from the game.";
inline constexpr auto EliminationPreviousGame = "You have been removed from the previous game.";
inline constexpr auto WinnerMsg =
    "Congratulations! You are the winner of this game. Your account will be credited with xxx "
    "shortly.";
// Fill in "yyy" before "xxx". QString::replace() changes every occurrence, so a player's name that
// contains "yyy" would be altered if it were put in first.
inline constexpr auto TossNoti = "xxx Won the toss. Wait till yyy sec.";
inline constexpr auto OpponentDeclare = "xxx declare the card wait for yyy sec.";
// This text has no placeholder. It starts with a space because the player's name goes directly in
// front of it.
inline constexpr auto DeclareNoti =
    " has shown their card. Please arrange your cards into valid Sequences or Sets.";
inline constexpr auto ArangeCardNoti = "Please arrange your cards into valid Sequences or Sets.";
inline constexpr auto WaitOpponentDeclareNoti = "Waiting for opponent to declare. xxx Sec";
inline constexpr auto InsufficientBalance = "You need a minimum of xxx to play this game.";
inline constexpr auto Pick_a_card = "Your turn to pick a card";
inline constexpr auto Discard_a_card = "Please discard a card";
inline constexpr auto ExitErrorMsg =
    "Unfortunately you cannot exit the table as your buy-in amount has been locked for this round.";
inline constexpr auto DragCanvasName = "DragCanvas";
inline constexpr auto InternetCheck = "Your internet connection is too poor.";
inline constexpr auto InternetWarning = "Check your internet connection.";
inline constexpr auto Reconnectalert = "Click here for Reconnection to server.";
inline constexpr auto WaitingForPlayers = "Waiting for players to join";
inline constexpr auto NetworkIssue =
    "Your internet is highly unstable. Connect to a better internet for participating.";

// Win labels.
inline constexpr auto NOLimit = "UNLIMITED";
// These labels are texts, not numbers, so a calculation has to convert them first.
inline constexpr auto NormalWin = "4";
inline constexpr auto BigWin = "50";

// Keys of the widget pools.
inline constexpr auto POOL_KEY_CARDS = "Cards";
// A key is a plain character pointer. Comparing two of them with == compares addresses, so turn
// one into a QString to compare the letters.
inline constexpr auto POOL_KEY_CARDDESIGN = "CardDesign";
inline constexpr auto POOL_KEY_GRP_LAYOUT = "GrpLayout";
inline constexpr auto POOL_KEY_GRP_INFO_LAYOUT = "GrpInfoLayout";
inline constexpr auto POOL_KEY_SCORE_CARD_ROW = "ScoreCardRow";

// Room properties of the practice table.
inline constexpr auto ROOM_GAME_STATE = "GameState";
inline constexpr auto ROOM_GAME_COINTYPE = "CT";
inline constexpr auto ROOM_GAME_GAMEMODE = "GM";
inline constexpr auto ROOM_GAME_GAMETABLE = "GT";

// Sizes, in stage units.
inline constexpr int CARD_WIDTH = 200;
inline constexpr int CARD_HEIGHT = 288;
// The three card sizes differ slightly in shape: 200 by 288 is 0.69, 164 by 232 is 0.71 and 80 by
// 112 is 0.71. Change width and height together.
inline constexpr int SLOT_CARD_WIDTH = 164;
inline constexpr int SLOT_CARD_HEIGHT = 232;
inline constexpr int OPPONENT_CARD_WIDTH = 80;
inline constexpr int OPPONENT_CARD_HEIGHT = 112;
inline constexpr int DRAG_YMIN_OFFSET_OVERLAY = 220;
inline constexpr int DRAG_YMIN_OFFSET_CAMERA = 4;
// Negative, so neighbours overlap where a layout adds it between cards. A card of 200 then
// advances by 134, and 13 cards take 12 * 134 + 200 = 1808 units.
inline constexpr double CARD_SPACING = -66.0;
inline constexpr double CARD_SELECTION_YOFFSET = 32.0;

inline constexpr int MAX_CARD_GROUPS = 5;
inline constexpr int CARD_SUFFELE_RANGE = 100;
inline constexpr int OpenSlotOffsetAngle = 15;  // Degrees that a discard may tilt.
// This one counts seconds and maxPing counts milliseconds, so convert before using them together:
// 12 seconds are 12000 milliseconds.
inline constexpr int GAMETIMER = 12;            // Seconds of the start countdown.
inline constexpr int maxPing = 2000;            // Milliseconds.

}  // namespace rummy::StaticStrings
