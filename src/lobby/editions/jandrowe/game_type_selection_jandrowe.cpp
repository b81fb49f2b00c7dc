/*
 * Turns the centred card, the mode toggle and the centred stake into one TableOffer, which feeds
 * both the texts on show and the table that Play enters. A card or a toggle leads to
 * OptionsManager, which sets mode_ and with it the row of stakes in use. Money follows the centred
 * card instead, so a toggle on the practice card changes the mode but keeps the play to silver.
 * Frames are asked for when a row changes and given up once the rows in use have settled.
 */
#include "lobby/editions/jandrowe/game_type_selection_jandrowe.h"

namespace rummy {
namespace {

// The order ties three things together: the index of a mode here is also that of its row in rows_
// and of its practice toggle.
constexpr std::array kModes = {GameMode::POINTRUMMY, GameMode::POOLRUMMY, GameMode::DEALRUMMY};
constexpr auto kPointPrompt = "Select Point Value";
constexpr auto kBuyInPrompt = "Select Your Buy in Amount";

}  // namespace

GameTypeSelectionJandrowe::GameTypeSelectionJandrowe(engine::Scene& scene, UIHandler& home)
    : UIHandler(scene, {}) {
  cards_.SetCount(4);
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    rows_[row].SetCount(int(OfferIn(scene, {.mode = kModes[row]}).Stakes().size()));
    // The stake texts, the entry and the point price are worked out from the centred stake, so a
    // moving row must announce them too.
    connect(&rows_[row], &ScrollSnapping::Changed, this, &UIHandler::Changed);
    connect(&rows_[row], &ScrollSnapping::Changed, this, [this] { WantFrames(true); });
  }
  options_.SetCount(1);
  for (ScrollSnapping* row : {&cards_, &options_}) {
    connect(row, &ScrollSnapping::Changed, this, [this] { WantFrames(true); });
  }
  connect(&cards_, &ScrollSnapping::Chosen, this, [this](int card) {
    // OptionsManager sets the prompt for the practice card itself, through RestToggle; the other
    // cards get theirs below, and the second Changed announces it.
    OptionsManager(CardType(card));
    if (card == Point) pointValue_ = kPointPrompt;
    if (card == Pool || card == Deal) pointValue_ = kBuyInPrompt;
    Q_EMIT Changed();
  });
  connect(&home, &UIHandler::ShownChanged, this, [this, &home] { SetActive(home.IsShown()); });
}

void GameTypeSelectionJandrowe::OnEnable() {
  cards_.ResetData();
  options_.ResetData();
  onClickToggle1();
}

void GameTypeSelectionJandrowe::Update(double seconds) {
  cards_.Step(seconds);
  stakes()->Step(seconds);
  options_.Step(seconds);
  // At rest the lobby sleeps until the player moves a row again.
  if (cards_.settled() && stakes()->settled() && options_.settled()) WantFrames(false);
}

// The mode must be in kModes: any other gives 3, past the end of rows_. OptionsManager sets mode_
// to nothing else.
int GameTypeSelectionJandrowe::RowOf(GameMode mode) {
  return int(std::ranges::find(kModes, mode) - kModes.begin());
}

void GameTypeSelectionJandrowe::ButtonStateCheck(int card) {
  // A side card is drawn shrunk until it is centred.
  if (cards_.scales().value(card, 1) < 1) return cards_.TapScroll(card);
  Play();
}

void GameTypeSelectionJandrowe::onClickToggle(int index) {
  if (index < 0 || index >= int(kModes.size())) return;
  option_ = index;
  pointValue_ = index == 0 ? kPointPrompt : kBuyInPrompt;
  // Index 1 becomes 2 and so Pool. The result is never Practice, which would set option_ back to
  // 0.
  ToggleHandler(index + 1);
}

void GameTypeSelectionJandrowe::RestToggle() {
  option_ = 0;
  pointValue_ = kPointPrompt;
  Q_EMIT Changed();
}

void GameTypeSelectionJandrowe::ResetToggleShowMe() {
  RestToggle();
}

void GameTypeSelectionJandrowe::ResetToggleHideMe() {
  seats_ = 2;
  pool_points_ = 101;
  Q_EMIT Changed();
}

void GameTypeSelectionJandrowe::ToggleHandler(int value) {
  OptionsManager(value < 2 ? Point : value == 2 ? Pool : Deal);
}

void GameTypeSelectionJandrowe::OptionsManager(CardType type) {
  // Cancels a reveal still waiting; otherwise going from Pool to Deal within kSlideSeconds would
  // bring up the pool choice on the Deal card.
  slide_.Stop();
  options_y_ = type == Pool ? kPoolY : kOtherY;
  // The 101 and 201 choice shows once the options have slid down to make room for it.
  pool_options_ = false;
  if (type == Pool) {
    slide_ = tasks().Invoke(kSlideSeconds, [this] {
      pool_options_ = true;
      Q_EMIT Changed();
    });
  }
  if (type == Practice) ResetToggleShowMe();
  mode_ = type == Pool   ? GameMode::POOLRUMMY
          : type == Deal ? GameMode::DEALRUMMY
                         : GameMode::POINTRUMMY;
  // Just the Points row is reset here; the Pool and Deal rows keep their stake when their card is
  // chosen.
  if (type == Practice || type == Point) rows_[RowOf(GameMode::POINTRUMMY)].ResetData();
  Q_EMIT Changed();
}

TableOffer GameTypeSelectionJandrowe::Offer() const {
  TableOffer offer = OfferIn(scene(), {.mode = mode_,
                                       .money = cash() ? CashType::CASH : CashType::SILVER,
                                       .seats = seats_,
                                       .pool_points = pool_points_});
  offer.Choose(rows_[RowOf(mode_)].current());
  return offer;
}

void GameTypeSelectionJandrowe::SetSeats(int seats) {
  // Any number but 6 becomes 2, so 4 gives 2; SetPoolPoint likewise turns all but 201 into 101.
  seats_ = seats == 6 ? 6 : 2;
  Q_EMIT Changed();
}

void GameTypeSelectionJandrowe::SetPoolPoint(int points) {
  pool_points_ = points == 201 ? 201 : 101;
  Q_EMIT Changed();
}

void GameTypeSelectionJandrowe::Play() {
  EnterTable(scene(), Offer());
}

}  // namespace rummy
