/*
 * Passes the table's moves on as commands of the phone's own player object. The moves go through
 * Send, which asks the session for that object at the moment of the call, so a move made while
 * there is none is dropped without a report. Ping and shutdown go to the TableSession instead.
 */
#include "session/phone/player_channel.h"

#include "foundation/log/logger_utils.h"
#include "session/phone/match_requests.h"
#include "session/phone/signed_in_player.h"
#include "session/phone/table_session.h"

namespace rummy {

// Arguments are passed on by position, so their order must match that of the PlayerManager member
// named in the call.
template <class Command, class... Args>
void PlayerChannel::Send(Command PlayerManager::*command, const Args&... args) {
  if (PlayerManager* player = session_.localPlayer()) (player->*command)(args...);
}

int PlayerChannel::GetPing() const {
  return session_.GetPing();
}

// The same limit from the player's record that TableConnection measures the round trip against
// before it asks for a table.
int PlayerChannel::MaxPing() const {
  return session_.scene().Get<SignedInPlayer>().Record().MaxPing;
}

void PlayerChannel::ShutdownClient() {
  session_.ShutdownClient();
}

// The requests object lives only as long as the player object, so it is asked for only when that
// exists.
void PlayerChannel::WaitForPlayerInGameState() {
  if (session_.localPlayer()) session_.requests().WaitForPlayerInGameState();
}

// `after` comes before `before`, here and in the command; both are byte arrays, so the compiler
// would not notice a swap.
void PlayerChannel::TakeOpenCard(int rank, int suit, int rank1, int suit1, const QByteArray& after,
                                 const QByteArray& before, const QString& id, double time) {
  Send(&PlayerManager::TakeOpenCard, rank, suit, rank1, suit1, after, before, id, time);
}

void PlayerChannel::TakeCloseCard(int rank, int suit, const QByteArray& after,
                                  const QByteArray& before, const QString& id, double time) {
  Send(&PlayerManager::TakeCloseCard, rank, suit, after, before, id, time);
}

void PlayerChannel::PutCardServer(int rank, int suit, int slot, const QString& id, double time,
                                  int delay, const QByteArray& groups) {
  Send(&PlayerManager::PutCard, rank, suit, slot, id, time, delay, groups);
}

void PlayerChannel::PlayerDrop(double amount, const QString& id, double time) {
  Send(&PlayerManager::PlayerDrop, amount, id, time);
}

void PlayerChannel::DeclareWinner(const QByteArray& groups, const QString& id, double time) {
  Send(&PlayerManager::DeclareWinner, groups, id, time);
}

void PlayerChannel::DeclareFailed(const QByteArray& groups, const QString& id, double time) {
  Send(&PlayerManager::DeclareFailed, groups, id, time);
}

void PlayerChannel::DeclareLoss(int points, const QByteArray& groups, const QString& id,
                                double time) {
  Send(&PlayerManager::DeclareLoss, points, groups, id, time);
}

void PlayerChannel::Rejoin(const QString& id, double time) {
  Send(&PlayerManager::Rejoin, id, time);
}

void PlayerChannel::AcceptSplit(const QString& id, double time) {
  Send(&PlayerManager::AcceptSplit, id, time);
}

void PlayerChannel::CMD_PlayerActive() {
  Send(&PlayerManager::CMD_PlayerActive);
}

void PlayerChannel::ResetCards() {
  Send(&PlayerManager::ResetCards);
}

}  // namespace rummy
