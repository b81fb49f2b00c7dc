#include "table_client/hud/game_hud.h"

#include "foundation/utils/formatting.h"

namespace rummy {

void GameHUD::Refresh() {
  if (table_.phase() != TablePhase::Result) setGameInfoData();
  Set(discards_offered_, table_.phase() == TablePhase::Turns ||
                             table_.phase() == TablePhase::Reshuffle ||
                             table_.phase() == TablePhase::Show);
  onPlayerChange(discards_offered_ ? discard_tab_ : -1);
}

void GameHUD::ShowDeclarePanel(const QString& message, double seconds_left) {
  Set(declare_seconds_, std::max(static_cast<int>(seconds_left), 0));
  Set(declare_message_, message);
}

void GameHUD::onPlayerChange(int tab) {
  Set(discard_tab_, tab);
  RefreshDiscardCards();
}

void GameHUD::setGameInfoData() {
  const RummyGameData& choice = table_.choice();
  const QString boot = GetAmountAbreviation(choice.Boot());
  const QString max_win = GetAmountAbreviation(choice.Entry() * choice.CurrentGamePlayerCount);
  QString deal = QString::number(table_.state.currentDeal);
  if (choice.IsDeals()) deal += QString(" / %1").arg(table_.state.dealCount);

  QStringList info{choice.IsPoints() ? "Per Point" : "Amount", boot, "Max Win Amount", max_win};
  QStringList details{choice.IsPoints() ? "Per Point Value" : "Game Amount", boot};
  details << "Number Of Decks" << (choice.HasTwoSeats() ? "1" : "2") << "Max Winnings" << max_win;
  if (!choice.IsPoints()) {
    info << (choice.IsDeals() ? "Round :" : "Round") << deal;
    details << "Current Round" << deal;
  }
  Set(title_, choice._GameModeModel.Name);
  Set(game_info_, info);
  Set(game_details_, details);
}

void GameHUD::RefreshDiscardCards() {
  std::vector<const PlayerState*> seats;
  for (const PlayerState& seat : table_.state.players) {
    seats.insert(seat.Id() == table_.my_id ? seats.begin() : seats.end(), &seat);
  }
  QStringList names;
  for (const PlayerState* seat : seats) names.append(table_.PortraitOf(*seat).name);
  Set(discard_names_, names);

  std::vector<CardFace> faces;
  if (discard_tab_ >= 0 && discard_tab_ < std::ssize(seats)) {
    for (const CardData& card : table_.state.opencard) {
      if (!card.playerid.isEmpty() && card.playerid != seats[discard_tab_]->Id()) continue;
      faces.push_back(FaceOf(card, table_.state.WildRank()));
    }
  }
  if (std::exchange(discards_, faces) != faces) Q_EMIT DiscardsChanged();
}

}  // namespace rummy
