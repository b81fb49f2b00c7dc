// The card that ends a round: a row for each player, with their hand and what it cost or won.
#pragma once

#include "foundation/utils/card_assets.h"
#include "table_client/round/table_snapshot.h"

namespace rummy {

struct PlayerScore {
  Q_GADGET
  QML_ANONYMOUS
  Q_PROPERTY(rummy::Portrait player MEMBER player)
  Q_PROPERTY(bool winner MEMBER winner)
  Q_PROPERTY(QString status MEMBER status)
  Q_PROPERTY(int points MEMBER points)
  Q_PROPERTY(int total MEMBER total)
  Q_PROPERTY(QString amount MEMBER amount)
  Q_PROPERTY(QVariantList groups MEMBER groups)
  // The mark of the table's money: practice chips, or cash.
  Q_PROPERTY(QString chipIcon MEMBER chipIcon)

 public:
  Portrait player{};
  bool winner = false;
  QString status{};
  int points = 0;
  int total = 0;
  QString amount{};
  QVariantList groups{};  // Each a list of faces.
  QString chipIcon{};
  // How the row draws its cards.
  int wild_rank = kNoWildRank;
  const CardAssets* theme = nullptr;
  CashType amount_type = CashType::CASH;

  // Fills the row from one player's result. `status` is the player's state; `total` shows only
  // outside Points rummy; `showOnlyBackImage` changes nothing.
  void SetPlayerScoreAs(const QString& playerName, int avatarIndex, const QString& profilePicURL,
                        const QString& point, double amountVal, const GroupList& declaredDeck,
                        int status, int total, bool isPointrummy, bool showOnlyBackImage);
};

// Each group a strip of faces, the wild ones marked; past the hand's thirteenth card none is drawn.
QVariantList FaceStrips(const GroupList& groups, int wild_rank, const CardAssets& theme);
// The seat's groups as it declared them, or its hand as one group when it declared none.
QVariantList FacesOf(const PlayerState& seat, int wild_rank, const CardAssets& theme);

// The winner, then those who declared by their points, then drops and wrong shows.
std::vector<PlayerScore> ScoreRows(const TableSnapshot& table, const CardAssets& theme);

class ScoreCard : public rummy::ViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(bool shown READ IsShown NOTIFY Changed)
  Q_PROPERTY(bool hasTotals MEMBER has_totals_ NOTIFY Changed)
  Q_PROPERTY(bool canLeave MEMBER can_leave_ NOTIFY Changed)
  Q_PROPERTY(QString scoreTimer MEMBER timer_ NOTIFY Changed)
  Q_PROPERTY(QVariantList rows MEMBER rows_ NOTIFY RowsChanged)

 public:
  using ViewModel::ViewModel;

  void Show(const TableSnapshot& table);
  // For a table that works its rows out itself.
  void ShowRows(std::vector<PlayerScore> rows, bool has_totals = false);
  void Hide() { Set(shown_, false); }
  // The running-total columns, which Pool and Deals tables keep.
  void SetScorredBoardAdditionalHeader(bool shown) { Set(has_totals_, shown); }
  bool IsShown() const { return shown_; }
  void SetTimer(const QString& text) { Set(timer_, text); }
  void OfferLeaving() { Set(can_leave_, true); }

 Q_SIGNALS:
  void RowsChanged();

 private:
  QVariantList rows_;
  QString timer_;
  bool shown_ = false;
  bool has_totals_ = false;
  bool can_leave_ = false;
};

}  // namespace rummy
