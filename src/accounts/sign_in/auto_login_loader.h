// The splash with which the app opens. It never enters the page stack.
#pragma once

#include "foundation/pages/ui_handler.h"

namespace rummy {

class AutoLoginLoader : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(int value MEMBER value_ NOTIFY Changed)

 public:
  explicit AutoLoginLoader(engine::Scene& scene);

  void ShowMe() override;
  void HideMe() override { SetActive(false); }
  void OnBack() override {}

 private:
  engine::Routine RunProgress();

  int value_ = 0;  // Percent.
  engine::TaskHandle run_;
};

}  // namespace rummy
