// A carousel whose scroll bar, once let go, snaps onto the nearest item. The centred item is full
// size and the others shrink. The bar runs from 0 at the first item to 1 at the last. The cards
// of modes snap once the row has come to rest; a row of stakes snaps as soon as it is let go, and
// also steps by arrows. A row of options follows the finger and, once at rest, glides back onto
// its first item.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <optional>

namespace rummy {

class ScrollSnapping : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(double value READ value NOTIFY Changed)
  Q_PROPERTY(QList<double> scales READ scales NOTIFY Changed)
  // The item nearest the scroll bar's value: the one that is centred at rest.
  Q_PROPERTY(int current READ current NOTIFY Changed)
  Q_PROPERTY(int count READ count NOTIFY Changed)

 public:
  enum class ScrollType { Selection, Value, Option };

  static constexpr double kSideScale = 0.9;
  // A row that moved further than this within one frame is still on its way.
  static constexpr double kMoving = 0.1;
  static constexpr double kTapSeconds = 0.1;
  static constexpr double kSnapValueSeconds = 0.2;

  explicit ScrollSnapping(ScrollType type) : Type(type) {}

  // `count` items, evenly spread along the bar; the first is chosen.
  void SetCount(int count);
  // Back to the first item, at once.
  void ResetData();

  // The player holds the row and has dragged the bar by `offset` since taking hold.
  Q_INVOKABLE void Drag(double offset);
  Q_INVOKABLE void Release();
  // Glides the bar onto `index`.
  Q_INVOKABLE void TapScroll(int index);
  // Steps the chosen item by `step`, -1 or +1; nothing past either end.
  Q_INVOKABLE void ArrowScroll(int step);
  // A row of stakes: the stake nearest the bar is chosen and grows, without waiting for the row
  // to rest. Other rows ignore it.
  Q_INVOKABLE void ValueScaleEffect();
  // A row of stakes glides onto its chosen stake. Other rows ignore it.
  Q_INVOKABLE void SnapValue();
  // What an option row does at a scroll position of each mode's stakes: nothing yet.
  Q_INVOKABLE void SelectPointOption(float /*x*/, float /*y*/) {}
  Q_INVOKABLE void SelectPoolOption(float /*x*/, float /*y*/) {}
  Q_INVOKABLE void SelectDealOption(float /*x*/, float /*y*/) {}

  // One frame of `seconds`: a glide goes on, and a row at rest snaps. Frames are wanted from
  // any change until the row is settled.
  void Step(double seconds);

  double value() const { return value_; }
  const QList<double>& scales() const { return scales_; }
  int current() const { return nearest_; }
  int count() const { return int(SnapPoints.size()); }
  bool held() const { return held_; }
  bool settled() const { return !tween_ && !pending_; }

 Q_SIGNALS:
  void Changed();
  // Another item became the nearest.
  void Chosen(int index);

 private:
  struct Tween {
    double from, to, seconds, elapsed = 0;
  };

  // `index` and the bar back to the first item, which is full size and the others shrunk.
  void SnapStart(double& scrollbar, int& index);
  void ScaleUpdate();
  // An option row only measures how far it is from its first item, and checks whether it rests.
  void OptionScaleEffect();
  void Choose(int index);
  void Glide(double to, double seconds);
  void StartCheck();

  const ScrollType Type;
  QList<double> SnapPoints;
  QList<double> scales_;
  double value_ = 0;
  double grabbed_ = 0;
  bool held_ = false;
  int nearest_ = 0;
  // The item an option row snaps back to, and the bar's distance from it.
  int option_index_ = 0;
  double option_distance_ = 0;
  // A snapping check waits for the next frame, with the value it saw.
  bool pending_ = false;
  double checked_ = 0;
  std::optional<Tween> tween_;
};

}  // namespace rummy
