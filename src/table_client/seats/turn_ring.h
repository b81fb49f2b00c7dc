// The ring around an avatar that empties, or fills, as a player's time runs out.
#pragma once

#include <QColor>
#include <functional>

#include "table_client/view_model.h"

namespace rummy {

class TurnRing : public rummy::ViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(bool running READ IsRunning NOTIFY Changed)
  Q_PROPERTY(double fill READ fill NOTIFY Changed)
  // Calm until half the time is gone, then fading to urgent, which it is from four fifths on.
  Q_PROPERTY(QColor color READ color NOTIFY Changed)
  // The two ends of that fade, which the screen takes from its theme.
  Q_PROPERTY(QColor calm MEMBER calm_ NOTIFY Changed)
  Q_PROPERTY(QColor urgent MEMBER urgent_ NOTIFY Changed)
  Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY Changed)

 public:
  enum class Warning { Silent, Audible };
  enum class Direction { Empties, Fills };
  // Given the seconds gone, whether the ring must stand still for now: it counts nothing then.
  using Hold = std::function<bool(double elapsed)>;

  using ViewModel::ViewModel;

  // The default ring empties and never stands still.
  void SetStyle(Direction direction, Hold hold = {});

  // `elapsed` of `length` seconds are gone. A ring that is running only has its time corrected.
  void Run(double elapsed, double length, Warning warning = Warning::Silent);
  void Stop();

  bool IsRunning() const { return spent_ < 1; }
  double fill() const { return direction_ == Direction::Fills ? spent_ : 1 - spent_; }
  QColor color() const;
  int secondsLeft() const { return static_cast<int>((1 - spent_) * length_); }

 Q_SIGNALS:
  // The time has run out by itself.
  void RanOut();

 private:
  engine::Routine Count(Warning warning);

  engine::TaskHandle counting_;
  double started_ = 0;
  double length_ = 1;
  double spent_ = 1;
  Direction direction_ = Direction::Empties;
  Hold hold_;
  QColor calm_ = Qt::green;
  QColor urgent_ = Qt::red;
};

}  // namespace rummy
