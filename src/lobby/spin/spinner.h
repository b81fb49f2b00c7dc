// The prize wheel: a spin costs coins of the page's own counter, and the sector on which the wheel
// comes to rest pays coins, another spin or nothing. The counter never reaches the player's money.
#pragma once

#include <array>

#include "foundation/pages/ui_handler.h"

namespace rummy {

// What a resting angle pays. `picture` indexes the prize pictures: 0 is no prize, 4 the extra spin.
struct SpinAward {
  enum class Kind { Coins, ExtraSpin, Nothing, Unknown };

  Kind kind = Kind::Unknown;
  int coins = 0;
  int picture = 0;

  // Keyed by the whole degrees of an angle between -360 and 0.
  static SpinAward At(double resting_angle);
};

class Spinner : public rummy::UIHandler {
  Q_OBJECT
  QML_NAMED_ELEMENT(SpinWheelPage)
  QML_UNCREATABLE("")
  Q_PROPERTY(int turnCost READ turnCost CONSTANT)
  // The page's own counter, which a spin spends and a prize fills.
  Q_PROPERTY(int coins READ coins NOTIFY Changed)
  Q_PROPERTY(double turnSeconds READ turnSeconds CONSTANT)
  // The sectors' captions, clockwise from the pointer at rest.
  Q_PROPERTY(QStringList sectors READ sectors CONSTANT)
  Q_PROPERTY(double restingAngle READ restingAngle NOTIFY Changed)
  Q_PROPERTY(QString glow READ glow NOTIFY Changed)
  Q_PROPERTY(QString prize READ prize NOTIFY Changed)
  Q_PROPERTY(QString turnResult READ turnResult NOTIFY Changed)
  Q_PROPERTY(bool turning READ turning NOTIFY Changed)
  Q_PROPERTY(bool turnButtonShown READ turnButtonShown NOTIFY Changed)
  Q_PROPERTY(bool turnsShown READ turnsShown NOTIFY Changed)
  Q_PROPERTY(bool turnDisplayShown READ turnDisplayShown NOTIFY Changed)
  Q_PROPERTY(bool claimShown READ claimShown NOTIFY Changed)
  Q_PROPERTY(bool wonShown READ wonShown NOTIFY Changed)
  Q_PROPERTY(bool amountShown READ amountShown NOTIFY Changed)
  Q_PROPERTY(bool infoShown READ infoShown NOTIFY Changed)
  Q_PROPERTY(bool popupShown READ popupShown NOTIFY Changed)
  Q_PROPERTY(bool closeEnabled READ closeEnabled NOTIFY Changed)

 public:
  static constexpr int kStartingCoins = 1000;
  static constexpr double kTurnSeconds = 4;
  static constexpr double kResultSeconds = 2;

  Spinner(engine::Scene& scene, int turn_cost);

  // The back key stays on the page: only its close button leaves it.
  void OnBack() override {}

  Q_INVOKABLE void TurnWheel();
  Q_INVOKABLE void ClaimButton();
  // Pays what the wheel's resting angle shows.
  void GiveAwardByAngle();
  void RewardCoins(int awardCoins);

  int turnCost() const { return TurnCost; }
  int coins() const { return CurrentCoinsAmount; }
  double turnSeconds() const { return kTurnSeconds; }
  QStringList sectors() const;
  double restingAngle() const { return _startAngle; }
  QString glow() const { return glow_; }
  QString prize() const { return Caption(amount_picture_); }
  QString turnResult() const { return Caption(turn_picture_); }
  bool turning() const { return turning_; }
  bool turnButtonShown() const { return turn_button_; }
  bool turnsShown() const { return turns_; }
  bool turnDisplayShown() const { return turn_display_; }
  bool claimShown() const { return claim_; }
  bool wonShown() const { return won_; }
  bool amountShown() const { return amount_; }
  bool infoShown() const { return info_; }
  bool popupShown() const { return popup_; }
  bool closeEnabled() const { return close_; }

  const int TurnCost;
  int CurrentCoinsAmount = kStartingCoins;
  int PreviousCoinsAmount = kStartingCoins;

 Q_SIGNALS:
  // The wheel turns from one angle to the other, in degrees, in `turnSeconds`.
  void turned(double from, double to);
  // The short pop-up over the wheel shows.
  void flashed();
  // A spin was asked for with too few coins, and nothing happened.
  void refused();

 private:
  static QString Caption(int picture);
  void LogCoins();
  void Flash();
  engine::Routine FlashPopup();
  engine::Routine Turn();
  // The wheel at rest where the turn was going, and its sector paid.
  void EndTurn();
  // A page hidden mid-turn ends the turn at once, so that the page can spin again when shown.
  void OnDisable() override;
  engine::Routine AfterResult(bool extra_spin);
  void EndResult(bool extra_spin);
  engine::Routine Claim();

  bool _isStarted = false;
  // The angles of the eight sectors, one of which each spin goes to.
  std::array<double, 8> _sectorsAngles{};
  // Seconds into the wheel's turn.
  double _currentLerpRotationTime = 0;
  double _finalAngle = 0;
  double _startAngle = 0;
  QString glow_;
  int amount_picture_ = 1;
  int turn_picture_ = 0;
  bool turn_button_ = true;
  bool turns_ = false;
  bool turn_display_ = false;
  bool claim_ = true;
  bool won_ = true;
  bool amount_ = true;
  bool info_ = true;
  bool popup_ = false;
  bool close_ = true;
  bool turning_ = false;
};

}  // namespace rummy
