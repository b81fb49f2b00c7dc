// How the sign-in screens report: in a label that empties itself.
#pragma once

#include "foundation/pages/ui_handler.h"

namespace rummy {

inline constexpr double kErrorSeconds = 2.5;
inline constexpr auto kFetchingLocation = "Fetching location, Please wait!";

// `label` and `clearing` are members of `page`.
inline void ShowForAMoment(UIHandler& page, QString& label, engine::TaskHandle& clearing,
                           const QString& message, double seconds = kErrorSeconds) {
  label = message;
  Q_EMIT page.Changed();
  clearing.Stop();
  clearing = page.tasks().Invoke(seconds, [&page, &label] {
    label.clear();
    Q_EMIT page.Changed();
  });
}

}  // namespace rummy
