/*
 * Sends a player's action the right way for the side it runs on: a phone issues a command, while
 * the table server acts directly.
 */
#include "session/player_manager.h"

#include "foundation/log/logger_utils.h"
#include "table_core/phone/table_phone.h"
#include "table_core/server/table_server.h"

namespace rummy {

void PlayerManager::PutCard(int rank, int suit, int slotType, const QString& userId,
                            double serverTime, int delay, const QByteArray& data) {
  if (!IsClient()) {
    return PutCardActionServer(rank, suit, slotType, userId, serverTime, delay, data, true);
  }
  LoggerUtils::Log(scene(), "Discard Card");
  PutCardServer(rank, suit, slotType, userId, serverTime, delay, data);
}

void PlayerManager::PutCardActionServer(int rank, int suit, int slotType, const QString& userId,
                                        double serverTime, int /*delay*/, const QByteArray& data,
                                        bool /*isServer*/) {
  // Without a table the card is dropped silently. The table takes player and time ahead of the
  // card, and `delay` goes no further.
  if (gameManager)
    gameManager->server().PutCardServer(userId, serverTime, rank, suit, slotType, data);
}

void PlayerManager::ResetCards() {
  if (!gameManager) return;
  // The view can be missing even when the table exists, so both are checked.
  if (TableView* view = gameManager->phone().mirror.view()) view->ResetCards();
}

void PlayerManager::potAmountanim(double amount, const QString& playerid) {
  // An id of blanks only, such as "  ", counts as empty too.
  if (playerid.trimmed().isEmpty()) {
    LoggerUtils::Log(scene(),
                     "potAmountanim error : " + QString::number(amount) + " -- " + *playerID);
    return;
  }
  IsClient() ? PotAmountAnimServer(amount, playerid) : PotAmountAnimeClient(amount, playerid);
}

}  // namespace rummy
