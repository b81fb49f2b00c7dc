// Joins the table screen to the phone's half of a table: states and calls come in, moves go out.
#pragma once

#include "table_client/round/round_director.h"
#include "table_core/phone/table_phone.h"

namespace rummy {

class TableLink final : public QObject, public TableView, public HandTable {
  Q_OBJECT

 public:
  explicit TableLink(engine::Scene& scene);
  ~TableLink() override;

  // Starts afresh from the state of `table`; null leaves the screen empty.
  void Follow(GameManager* table);
  // Tells whose connection to the room is up; the seats of the others show them offline.
  void SetPresence(std::function<bool(const QString&)> connected);
  // Draws the last state again, for what has changed outside it.
  void Redraw();
  TableScreen& screen() { return screen_; }
  RoundDirector& director() { return director_; }

  void UpdateNetworkGame() override;
  void setTableNotification(const QString& message, double seconds) override;
  void Exit() override;
  GroupList Arrangement() const override;
  bool IsDealing() const override { return screen_.board.IsDealing(); }
  int CardCount() const override { return hand_.cardCount(); }
  void ResetCards() override;
  void OnRemoveExtraCard() override { ResetCards(); }
  void TakeOpenCardClient(const QString& playerId, const CardData& card,
                          const CardData& next) override;
  void TakeCloseCardClient(const QString& playerId, const CardData& card, bool intoHand) override;
  void PutCardClient(const QString& playerId, const CardData& card, SlotType slot,
                     bool isServer) override;
  void DeclareFailedClient() override { screen_.board.piles()->finishSlot().ResetGroup(); }
  void Betamountanim(const QString& playerId, double amount) override;
  void PotAmountAnimeClient(const QString& playerId, double amount) override;
  void SuffleCards() override { screen_.board.SuffleCards(screen_.table.piles()); }

  void GetCardFromOpenDeck() override;
  void GetCardFromClosedDeck() override;
  void SetAsDiscardCard(const CardData& card, engine::Action on_complete) override;
  void SetAsFinishCard(const CardData& card, engine::Action on_complete) override;
  void AskToDrop(engine::Action confirm) override;
  void SetPlayerAsDrop(engine::Action on_complete) override;
  void Declare() override;

  // Takes a picture of the screen, then hands it with the table's published texts to the
  // application's problem report.
  void ReportProblem();
  void ReportProblemSuccess();

  // The table's own chat entries. The chat lives in `TableTalk`; these have nothing to do.
  void ChatSenderScroll(const QString&) {}
  void ChatReceiverScroll(const QString&) {}
  void InputFieldController() {}
  void Input() {}
  void SendCustomMessage() {}
  void destroyAllChats() {}
  void SendChatMessage(int) {}
  void SendChatMessage(const QString&) {}

 Q_SIGNALS:
  // `listed`: the table holds a seat or a waiting place of the local player, to be given up.
  void ExitRequested(bool listed);

 private:
  void ClearTable();
  void InitData();
  // Does nothing once the connection, and the table with it, has gone.
  template <class Operation, class... Args>
  void Send(Operation operation, Args... args) {
    if (table_) (table_->phone().actions.*operation)(std::move(args)...);
  }
  engine::Action WhenSent();
  bool RebuildsHandOutOfStep();
  PlayerUI* AnimatedSeat(const QString& player_id);
  void TakeSnapshot();
  void RefreshGame();
  void ShowLastResortAlone();
  void WithdrawDropQuestion();

  engine::Scene& scene_;
  engine::Tasks tasks_;
  TableScreen screen_;
  HandKeeper keeper_;
  RoundDirector director_;
  QPointer<GameManager> table_;
  std::function<bool(const QString&)> connected_ = [](const QString&) { return true; };
  engine::TaskHandle watchdog_;
  bool leaving_ = false;
  const HandCardManager& hand_;
};

}  // namespace rummy
