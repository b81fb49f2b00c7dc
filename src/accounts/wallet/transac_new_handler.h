// A plain page of the history's kind, with no logic of its own: its scene lays out the rows.
#pragma once

#include "foundation/pages/ui_handler.h"

namespace rummy {

class TransacNewHandler : public rummy::UIHandler {
  Q_OBJECT

 public:
  explicit TransacNewHandler(engine::Scene& scene, const QString& view = {})
      : UIHandler(scene, view) {}
};

}  // namespace rummy
