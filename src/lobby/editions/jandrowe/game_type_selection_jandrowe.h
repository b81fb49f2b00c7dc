// The card lobby's table choice: a carousel of mode cards (practice, Points, Pool, Deals) over a
// carousel of that mode's stakes. Tapping a side card brings it to the centre; tapping the centred
// card plays the centred stake. On the practice card three toggles choose the mode.
#pragma once

#include "foundation/pages/ui_handler.h"
#include "lobby/tables/scroll_snapping.h"
#include "lobby/tables/table_offer.h"
#include "table_core/rules/rummy_rules.h"

namespace rummy {

class GameTypeSelectionJandrowe : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(rummy::ScrollSnapping* cards READ cards CONSTANT)
  Q_PROPERTY(rummy::ScrollSnapping* stakes READ stakes NOTIFY Changed)
  // The block of seats and pool points, which a finger can pull aside and which glides back.
  Q_PROPERTY(rummy::ScrollSnapping* options READ options CONSTANT)
  Q_PROPERTY(QStringList stakeTexts READ stakeTexts NOTIFY Changed)
  Q_PROPERTY(int mode READ mode NOTIFY Changed)
  Q_PROPERTY(int option READ option NOTIFY Changed)
  Q_PROPERTY(QString pointValue READ pointValue NOTIFY Changed)
  Q_PROPERTY(int entry READ entry NOTIFY Changed)
  // The stake display, which the Points stakes have and the Pool and Deals buy-ins do not.
  Q_PROPERTY(bool valueShown READ valueShown NOTIFY Changed)
  Q_PROPERTY(QString stakeValue READ stakeValue NOTIFY Changed)
  Q_PROPERTY(int pointPrice READ pointPrice NOTIFY Changed)
  Q_PROPERTY(bool cash READ cash NOTIFY Changed)
  Q_PROPERTY(int seats READ seats WRITE SetSeats NOTIFY Changed)
  Q_PROPERTY(int poolPoint READ poolPoint WRITE SetPoolPoint NOTIFY Changed)
  Q_PROPERTY(bool poolOptions READ poolOptions NOTIFY Changed)
  Q_PROPERTY(int optionsY READ optionsY NOTIFY Changed)
  Q_PROPERTY(int restingY READ restingY CONSTANT)
  Q_PROPERTY(double slideSeconds READ slideSeconds CONSTANT)

 public:
  // The cards, in the order of the carousel.
  enum CardType { Practice, Point, Pool, Deal };
  Q_ENUM(CardType)

  static constexpr int kPoolY = -425;
  static constexpr int kOtherY = -185;
  static constexpr double kSlideSeconds = 0.25;

  // Enabled while `home` is shown.
  GameTypeSelectionJandrowe(engine::Scene& scene, UIHandler& home);

  // A card is pressed: a side card comes to the centre, the centred one plays.
  Q_INVOKABLE void ButtonStateCheck(int card);
  // The practice card's mode toggles: Points, Pool and Deals.
  Q_INVOKABLE void onClickToggle1() { onClickToggle(0); }
  Q_INVOKABLE void onClickToggle2() { onClickToggle(1); }
  Q_INVOKABLE void onClickToggle3() { onClickToggle(2); }
  // Back to the first mode toggle, as the practice card shows it.
  void RestToggle();
  // The practice card comes to the centre: a mode is always chosen, and it is the first.
  void ResetToggleShowMe();
  // The lobby goes: the next visit starts again from 2 seats and 101 points.
  void ResetToggleHideMe();
  // Points below 2, Pool for 2, Deals from 3.
  void ToggleHandler(int value);
  void OptionsManager(CardType type);

  ScrollSnapping* cards() { return &cards_; }
  ScrollSnapping* options() { return &options_; }
  ScrollSnapping* stakes() { return &rows_[RowOf(mode_)]; }
  QStringList stakeTexts() const { return Offer().StakeTexts(); }
  int mode() const { return int(mode_); }
  int option() const { return option_; }
  const QString& pointValue() const { return pointValue_; }
  // What the centred stake costs to sit down.
  int entry() const { return Offer().RequiredBalance(); }
  bool cash() const { return cards_.current() != Practice; }
  bool valueShown() const { return mode_ == GameMode::POINTRUMMY; }
  // The text of the chosen stake, and what a whole game at it costs.
  QString stakeValue() const { return stakeTexts().value(rows_[RowOf(mode_)].current()); }
  int pointPrice() const { return stakeValue().toInt() * kMaxPoints; }
  int seats() const { return seats_; }
  int poolPoint() const { return pool_points_; }
  bool poolOptions() const { return pool_options_; }
  int optionsY() const { return options_y_; }
  int restingY() const { return kOtherY; }
  double slideSeconds() const { return kSlideSeconds; }
  // The table that the centred card and stake stand for.
  TableOffer Offer() const;
  void SetSeats(int seats);
  void SetPoolPoint(int points);

 private:
  void OnEnable() override;
  void OnDisable() override { ResetToggleHideMe(); }
  void Update(double seconds) override;
  static int RowOf(GameMode mode);
  // The mode toggle at `index`, from 0, is chosen.
  void onClickToggle(int index);
  void Play();

  ScrollSnapping cards_{ScrollSnapping::ScrollType::Selection};
  ScrollSnapping options_{ScrollSnapping::ScrollType::Option};
  // The stakes of Points, Pool and Deals.
  std::array<ScrollSnapping, 3> rows_{ScrollSnapping(ScrollSnapping::ScrollType::Value),
                                      ScrollSnapping(ScrollSnapping::ScrollType::Value),
                                      ScrollSnapping(ScrollSnapping::ScrollType::Value)};
  GameMode mode_ = GameMode::POINTRUMMY;
  int option_ = 0;
  QString pointValue_;
  int seats_ = 2;
  int pool_points_ = 101;
  bool pool_options_ = false;
  int options_y_ = kOtherY;
  engine::TaskHandle slide_;
};

}  // namespace rummy
