#include "bots/computer_players.h"

#include "bots/bot_behaviour.h"
#include "bots/bot_seating.h"
#include "table_core/server/table_server.h"

namespace rummy {
namespace {

class ComputerPlayers final : public TableBots {
 public:
  ComputerPlayers(TableFlow& flow, BotScript script, int cardCount)
      : seating_(flow.table, flow.seating, std::move(script)), behaviour_(flow, cardCount) {}

  void AddFirstBot() { seating_.AddFirstBot(); }
  void AddBotIfRequired() override { seating_.AddBotIfRequired(); }
  void CheckBotTurn() override { behaviour_.CheckBotTurn(); }

 private:
  BotSeating seating_;
  BotBehaviour behaviour_;
};

}  // namespace

void AddComputerPlayers(GameManager& table, BotScript script, int cardCount) {
  TableServer& server = table.server();
  auto bots = std::make_unique<ComputerPlayers>(server.flow(), std::move(script), cardCount);
  ComputerPlayers& players = *bots;
  server.SetBots(std::move(bots));
  players.AddFirstBot();
}

}  // namespace rummy
