// The stake strip: a row of stakes stepped by plus and minus, with the chosen one in the middle.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace rummy {

class AmountSelectionSlider : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(int index READ index NOTIFY Changed)
  Q_PROPERTY(bool plusEnabled READ plusEnabled NOTIFY Changed)
  Q_PROPERTY(bool minusEnabled READ minusEnabled NOTIFY Changed)
  // Seconds that a label takes to grow or shrink.
  Q_PROPERTY(double time READ time CONSTANT)

 public:
  static constexpr double kLabelSeconds = 0.25;

  // Back to the first of `count` labels; raises `OnvalueChnage` with 0 unless there are none.
  void Reset(int count);
  // Follows a choice made elsewhere, without raising `OnvalueChnage`.
  void Follow(int index);
  void SetButtons(bool plus, bool minus);

  Q_INVOKABLE void OnPlusButtonPressed();
  Q_INVOKABLE void OnMinusButtonPressed();

  int index() const { return index_; }
  bool plusEnabled() const { return plus_; }
  bool minusEnabled() const { return minus_; }
  double time() const { return kLabelSeconds; }

 Q_SIGNALS:
  void Changed();
  // The new 0-based index.
  void OnvalueChnage(float index);

 private:
  void SetText();

  int count_ = 0;
  int index_ = 0;
  bool plus_ = true;
  bool minus_ = false;
};

}  // namespace rummy
