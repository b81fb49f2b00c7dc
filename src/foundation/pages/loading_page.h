// Covers the screen during a wait. It never enters the page stack.
#pragma once

#include "foundation/pages/ui_handler.h"

namespace rummy {

class LodingHandiler : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString textval READ textval NOTIFY Changed)

 public:
  enum class Kind { Spinner, Reconnection };

  LodingHandiler(engine::Scene& scene, Kind kind);

  void ShowMe() override;
  void HideMe() override { SetActive(false); }
  void OnBack() override {}

  // Empty for the plain spinner.
  const QString& textval() const { return textval_; }

 private:
  void ChangeText();

  Kind kind_;
  QString textval_;
};

}  // namespace rummy
