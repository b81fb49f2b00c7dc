#include "table_client/table_link.h"

#include "foundation/constants/table_constants.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/confirm_dialog.h"
#include "foundation/utils/common_functions.h"
#include "session/game_controller.h"

namespace rummy {
namespace {

constexpr double kWatchdogSeconds = 5;
constexpr auto kDropQuestion = "Are you sure you want to drop ?";

}  // namespace

TableLink::TableLink(engine::Scene& scene)
    : scene_(scene),
      tasks_(scene.scheduler()),
      screen_(scene, *this),
      keeper_(scene, screen_),
      director_(scene, screen_, keeper_),
      hand_(screen_.hand()) {
  connect(screen_.board.controls(), &HandControls::Changed, this, &TableLink::WithdrawDropQuestion);
  connect(screen_.board.controls(), &HandControls::CardPut, this,
          [this] { keeper_.RefreshOffer(); });
  connect(&hand_, &HandCardManager::Rearranged, this, [this] {
    if (table_) table_->phone().actions.UpdatePlayerDeckCards(hand_.judged().groups);
  });
  PoolOffer* offer = &screen_.pool_offer;
  connect(offer, &PoolOffer::RejoinAccepted, this, [this] { Send(&TableActions::RejoinYes); });
  connect(offer, &PoolOffer::RejoinRefused, this, [this] { Send(&TableActions::RejoinNo); });
  connect(offer, &PoolOffer::SplitAccepted, this,
          [this] { Send(&TableActions::SplitPriceAccept); });
}

TableLink::~TableLink() {
  if (table_) table_->phone().mirror.SetView(nullptr);
}

void TableLink::Follow(GameManager* table) {
  if (table_) table_->phone().mirror.SetView(nullptr);
  table_ = table;
  leaving_ = false;
  watchdog_.Stop();
  ClearTable();
  if (!table_) return;

  InitData();
  connect(table_, &QObject::destroyed, this, [this] { director_.StopAllCoroutineInGame(); });
  TablePhone& phone = table_->phone();
  phone.mirror.SetView(this);
  phone.mirror.UpdateGameState();
  phone.gate.isChall = !(screen_.table.phase() == TablePhase::Turns && phone.mirror.HasPicked());
  if (TableSeats* seats = director_.seats()) seats->LinkPlayerManagerToUI(true);
}

// Nothing of the last table stays on the screen.
void TableLink::ClearTable() {
  screen_.table = {};
  director_.Reset();
}

// A new stay at the table: the previous match is asked about, the hand may be dealt again at
// once, and the table's details show what the table has published so far.
void TableLink::InitData() {
  screen_.hud.GetPreviousGameData();
  keeper_.Forget();
  if (table_->gameState.gameController.CurrentGamePlayerCount == 0) return;
  TakeSnapshot();
  screen_.hud.setGameInfoData();
}

void TableLink::UpdateNetworkGame() {
  if (leaving_) return;
  TakeSnapshot();
  director_.UpdateNetworkGame();
  // The player's own view still shows them at a table that lists them nowhere.
  const PlayerUI& own = screen_.board.seats()[0];
  if (table_ && own.IsFull() && own.playerID() == screen_.table.my_id) {
    table_->phone().RefreshMyPlayerState();
  }
  watchdog_.Stop();
  watchdog_ = tasks_.Invoke(kWatchdogSeconds, [this] { RefreshGame(); });
}

// The hand goes at once, and does not come back while the table gives the seat up.
void TableLink::Exit() {
  leaving_ = true;
  keeper_.Forget();
  screen_.board.controls()->Offer({});
  screen_.board.RemoveHandCards();
  const bool listed =
      table_ && table_->gameState.FindPlayerInGame(table_->phone().mirror.myPlayerID);
  Q_EMIT ExitRequested(listed);
}

void TableLink::setTableNotification(const QString& message, double seconds) {
  screen_.notice().setTableNotification(message, seconds);
}

// The groups as the hand's evaluation gave them, pure sequences first: the table keeps them so.
GroupList TableLink::Arrangement() const {
  return hand_.judged().groups;
}

void TableLink::ResetCards() {
  TakeSnapshot();
  keeper_.ResetCards();
}

void TableLink::TakeOpenCardClient(const QString& playerId, const CardData& card,
                                   const CardData& next) {
  if (PlayerUI* seat = AnimatedSeat(playerId)) screen_.board.GetCardFromOpenDeck(*seat, card, next);
  keeper_.RefreshOffer();
}

void TableLink::TakeCloseCardClient(const QString& playerId, const CardData& card, bool intoHand) {
  if (PlayerUI* seat = AnimatedSeat(playerId)) {
    screen_.board.GetCardFromCloseDeck(*seat, card, intoHand);
  }
  keeper_.RefreshOffer();
}

void TableLink::PutCardClient(const QString& playerId, const CardData& card, SlotType slot,
                              bool isServer) {
  PlayerUI* seat = AnimatedSeat(playerId);
  // The local player's own throw flew when the card left the hand.
  if (!seat || (seat->isMine() && !isServer)) return;
  screen_.board.PutCardToOpenDeck(*seat, card, slot);
  keeper_.RefreshOffer();
}

void TableLink::Betamountanim(const QString& playerId, double amount) {
  if (PlayerUI* seat = AnimatedSeat(playerId)) seat->PlayerBetAmountMovement(amount);
}

void TableLink::PotAmountAnimeClient(const QString& playerId, double amount) {
  if (PlayerUI* seat = AnimatedSeat(playerId)) seat->PlayerPotAmountMovement(amount);
}

void TableLink::GetCardFromOpenDeck() {
  Send(&TableActions::GetCardFromOpenDeck, WhenSent());
}

void TableLink::GetCardFromClosedDeck() {
  Send(&TableActions::GetCardFromClosedDeck, WhenSent());
}

void TableLink::SetAsDiscardCard(const CardData& card, engine::Action on_complete) {
  if (RebuildsHandOutOfStep()) return;
  Send(&TableActions::SetAsDiscardCard, card, std::move(on_complete), /*delay=*/0);
}

void TableLink::SetAsFinishCard(const CardData& card, engine::Action on_complete) {
  if (RebuildsHandOutOfStep()) return;
  Send(&TableActions::SetAsFinishCardAndDeclareCards, card, std::move(on_complete));
}

// A discard or a show from a hand that holds other than a full hand and the taken card would hand
// the table a wrong arrangement: the hand is laid out again from the table instead, at once.
bool TableLink::RebuildsHandOutOfStep() {
  if (hand_.GetCardCountInHandCards() == hand_.cardCount() + 1) return false;
  ResetCards();
  return true;
}

void TableLink::AskToDrop(engine::Action confirm) {
  scene_.Get<AlertDialogPopupAction>().ShowMessageWithAction(kDropQuestion, std::move(confirm));
}

void TableLink::SetPlayerAsDrop(engine::Action on_complete) {
  Send(&TableActions::SetPlayerAsDrop, tasks_.Guard([this, on_complete = std::move(on_complete)] {
    on_complete();
    keeper_.NoteSent(Move::Out);
  }));
}

void TableLink::Declare() {
  Send(&TableActions::VerifyAndDeclard, WhenSent());
}

void TableLink::ReportProblem() {
  auto* common = scene_.Find<CommonFunctions>();
  if (common) common->testScreenShot(tasks_.Guard([this] { ReportProblemSuccess(); }));
}

void TableLink::ReportProblemSuccess() {
  if (!table_) return;
  const QString& token = table_->gameState.currentMatchToken;
  scene_.Get<GameController>().SetReportLogs(token, scene_.Get<CommonFunctions>().screenBase64, {},
                                             *table_->gameStateJson, *table_->openDeckJson,
                                             *table_->currentDeckJson, *table_->playerStateJson,
                                             *table_->WaitingplayerStateJson, token);
}

engine::Action TableLink::WhenSent() {
  return tasks_.Guard([this] { keeper_.NoteSent(); });
}

PlayerUI* TableLink::AnimatedSeat(const QString& player_id) {
  return IsDealing() ? nullptr : screen_.board.GetPlayerUI(player_id);
}

// A copy, so that the screen's routines run on undisturbed when the connection takes the table.
void TableLink::SetPresence(std::function<bool(const QString&)> connected) {
  connected_ = std::move(connected);
}

void TableLink::Redraw() {
  if (table_ && !leaving_ && !screen_.table.my_id.isEmpty()) director_.UpdateNetworkGame();
}

// Once the table is gone, the screen keeps the last state that it had.
void TableLink::TakeSnapshot() {
  if (!table_) return;
  const double offset = table_->GetCurrentTime() - scene_.Now();
  screen_.table = {table_->gameState, table_->phone().mirror.myPlayerID,
                   [this, offset] { return scene_.Now() + offset; }, connected_};
}

void TableLink::RefreshGame() {
  if (table_ && !table_->phone().gate.CheckNetwork()) ShowLastResortAlone();
  if (table_) table_->phone().mirror.UpdateGameState();
}

// The warnings before it would hide the offer to leave or connect again.
void TableLink::ShowLastResortAlone() {
  const auto& dialog = scene_.Get<AlertDialogPopupAction>();
  auto& alert = scene_.Get<AlertPopuphandler>();
  if (dialog.IsShown() && dialog.alertMessage() == StaticStrings::InternetCheck &&
      alert.IsShown() && alert.alertMessage().endsWith(StaticStrings::InternetCheck)) {
    alert.CloseAlert();
  }
}

void TableLink::WithdrawDropQuestion() {
  auto& dialog = scene_.Get<AlertDialogPopupAction>();
  const bool asking = dialog.IsShown() && dialog.alertMessage() == kDropQuestion;
  if (asking && !screen_.board.controls()->CanPick()) dialog.CloseAlert();
}

}  // namespace rummy
