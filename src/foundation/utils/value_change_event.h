// An event that carries one number, such as the index that a picker has moved to.
#pragma once

#include <QObject>

namespace rummy {

class OnValueChangeEvent : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  void Invoke(float value) { Q_EMIT Raised(value); }

 Q_SIGNALS:
  void Raised(float value);
};

}  // namespace rummy
