#include "lobby/spin/spinner.h"

#include <array>
#include <cmath>

#include "foundation/log/logger_utils.h"

namespace rummy {
namespace {

constexpr int kSectors = 8;
constexpr double kSectorDegrees = 45;
// Five whole turns before the wheel reaches its sector.
constexpr double kWholeTurnsDegrees = 1800;
constexpr double kClaimSeconds = 1;
constexpr double kCoinsAddedSeconds = 0.25;

// The prize pictures in their order: no prize, five coin prizes, the extra spin, two more.
const std::array<SpinAward, kSectors> kAwards = {{
    {SpinAward::Kind::Nothing, 0, 0},
    {SpinAward::Kind::Coins, 5000, 1},
    {SpinAward::Kind::Coins, 15000, 2},
    {SpinAward::Kind::Coins, 30000, 3},
    {SpinAward::Kind::ExtraSpin, 0, 4},
    {SpinAward::Kind::Coins, 50000, 5},
    {SpinAward::Kind::Coins, 75000, 6},
    {SpinAward::Kind::Coins, 100000, 7},
}};

// The picture of each sector, clockwise from the pointer when the wheel rests at 0 degrees. The
// wheel turns backwards, so the sector at +45 k degrees is the one that a rest at -45 k shows.
constexpr std::array<int, kSectors> kSectorPictures = {1, 2, 3, 4, 5, 6, 7, 0};

}  // namespace

SpinAward SpinAward::At(double resting_angle) {
  const int whole = int(resting_angle);
  if (whole > 0 || whole % int(kSectorDegrees) != 0 || whole <= -360) return {};
  return kAwards[kSectorPictures[-whole / int(kSectorDegrees)]];
}

Spinner::Spinner(engine::Scene& scene, int turn_cost)
    : UIHandler(scene, "Rummy/Lobby/spin/WheelPage.qml"), TurnCost(turn_cost) {
  PreviousCoinsAmount = CurrentCoinsAmount;
  LogCoins();
  glow_ = "Glow";
}

QStringList Spinner::sectors() const {
  QStringList captions;
  for (int picture : kSectorPictures) captions << Caption(picture);
  return captions;
}

QString Spinner::Caption(int picture) {
  const SpinAward& award = kAwards[picture];
  switch (award.kind) {
    case SpinAward::Kind::Coins:
      return QLocale(QLocale::English).toString(award.coins);
    case SpinAward::Kind::ExtraSpin:
      return tr("Extra spin");
    default:
      return tr("No prize");
  }
}

void Spinner::TurnWheel() {
  if (turning_) return;
  if (CurrentCoinsAmount < TurnCost) return Q_EMIT refused();
  _currentLerpRotationTime = 0;
  for (int at = 0; at < kSectors; ++at) _sectorsAngles[at] = kSectorDegrees * (at + 1);
  const double sector = _sectorsAngles[scene().random().Below(kSectors)];
  _isStarted = true;
  PreviousCoinsAmount = CurrentCoinsAmount;
  CurrentCoinsAmount -= TurnCost;
  const double from = _startAngle;
  _finalAngle = -(sector + kWholeTurnsDegrees);
  LogCoins();
  glow_ = "Glow2";
  turn_button_ = false;
  close_ = false;
  turning_ = true;
  Q_EMIT Changed();
  Q_EMIT turned(from, _finalAngle);
  tasks().Start(Turn());
}

engine::Routine Spinner::Turn() {
  co_await engine::Seconds(kTurnSeconds);
  EndTurn();
}

void Spinner::EndTurn() {
  // At rest the wheel shows the same sector as at the end of its turn, less the whole turns.
  _currentLerpRotationTime = kTurnSeconds;
  _startAngle = std::fmod(_finalAngle, 360.0) + 0.0;
  turning_ = false;
  close_ = true;
  GiveAwardByAngle();
  Q_EMIT Changed();
}

void Spinner::OnDisable() {
  if (!turning_) return;
  EndTurn();
  // What the result's pause and flash would show next is shown at once: nothing runs while hidden.
  tasks().StopRoutines();
  popup_ = false;
  const SpinAward::Kind kind = SpinAward::At(_startAngle).kind;
  if (kind == SpinAward::Kind::ExtraSpin || kind == SpinAward::Kind::Nothing) {
    EndResult(kind == SpinAward::Kind::ExtraSpin);
  }
  Q_EMIT Changed();
}

void Spinner::GiveAwardByAngle() {
  const SpinAward award = SpinAward::At(_startAngle);
  switch (award.kind) {
    case SpinAward::Kind::Coins:
      RewardCoins(award.coins);
      amount_picture_ = award.picture;
      amount_ = true;
      // The top prize shows without the flash.
      if (award.coins < kAwards.back().coins) Flash();
      break;
    case SpinAward::Kind::ExtraSpin:
    case SpinAward::Kind::Nothing:
      tasks().Start(AfterResult(award.kind == SpinAward::Kind::ExtraSpin));
      turn_picture_ = award.picture;
      claim_ = won_ = amount_ = false;
      close_ = true;
      turn_display_ = turns_ = true;
      Flash();
      break;
    case SpinAward::Kind::Unknown:
      RewardCoins(0);
      break;
  }
  Q_EMIT Changed();
}

void Spinner::RewardCoins(int awardCoins) {
  CurrentCoinsAmount += awardCoins;
  LogCoins();
  turns_ = true;
  Q_EMIT Changed();
}

engine::Routine Spinner::AfterResult(bool extra_spin) {
  co_await engine::Seconds(kResultSeconds);
  EndResult(extra_spin);
}

void Spinner::EndResult(bool extra_spin) {
  turn_display_ = turns_ = false;
  turn_button_ = turn_button_ || extra_spin;
  info_ = info_ || !extra_spin;
  claim_ = won_ = amount_ = true;
  Q_EMIT Changed();
}

void Spinner::ClaimButton() {
  close_ = true;
  turns_ = turn_display_ = false;
  info_ = true;
  glow_ = "Glow1";
  Q_EMIT Changed();
  tasks().Start(Claim());
}

engine::Routine Spinner::Claim() {
  co_await engine::Seconds(kClaimSeconds);
  co_await engine::Seconds(kCoinsAddedSeconds);
  LoggerUtils::Log(scene(), "coin added " + QString::number(CurrentCoinsAmount));
}

void Spinner::LogCoins() {
  LoggerUtils::Log(scene(),
                   "CurrentCoinsAmount += awardCoins " + QString::number(CurrentCoinsAmount));
}

void Spinner::Flash() {
  tasks().Start(FlashPopup());
}

engine::Routine Spinner::FlashPopup() {
  co_await engine::NextFrame();
  popup_ = true;
  Q_EMIT Changed();
  Q_EMIT flashed();
  co_await engine::NextFrame();
  popup_ = false;
  Q_EMIT Changed();
}

}  // namespace rummy
