// The base of the table screen's parts: something that QML draws and that runs timed routines.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantList>

#include "platform/engine/scene.h"

namespace rummy {

class ViewModel : public QObject {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  explicit ViewModel(engine::Scene& scene) : scene_(scene), tasks_(scene.scheduler()) {}

 Q_SIGNALS:
  void Changed();

 protected:
  engine::Scene& scene() const { return scene_; }
  engine::Tasks& tasks() { return tasks_; }

  // Most redraws change nothing, and then the screen should hear nothing.
  template <class T>
  void Set(T& property, std::type_identity_t<T> value) {
    if (property == value) return;
    property = std::move(value);
    Q_EMIT Changed();
  }

 private:
  engine::Scene& scene_;
  engine::Tasks tasks_;
};

// Records, as a model for a QML view.
template <class Records>
QVariantList AsModel(const Records& records) {
  QVariantList model;
  for (const auto& record : records) model.append(QVariant::fromValue(record));
  return model;
}

// A fixed set of objects, as a model for a QML view.
template <class Objects>
QList<QObject*> AsObjectModel(Objects& objects) {
  QList<QObject*> model;
  for (QObject& object : objects) model.append(&object);
  return model;
}

}  // namespace rummy
