// Everything that runs in the practice app: the forms, the menu and the table, on the room
// service. Time and chance come with the scene; the device and the network are handed in.
#pragma once

#include "foundation/foundation.h"
#include "platform/net/link.h"
#include "practice_table/app/practice_controller.h"

class QWindow;

namespace rummy::practice {

// Leaves the scene unstarted and without a window.
void AssemblePractice(engine::Scene& scene, device::Device device, http::Client& web,
                      net::Dialer& rooms, const Deployment& deployment,
                      const PracticeSettings& settings);

// On a desktop the phone's pause is a window that is minimized or hidden, not one that has merely
// lost the focus to another: the scene hears of the pause and of the return, and of nothing else.
// Added after the window, it goes before it, so the window's end is no pause.
class WindowPauses : public engine::Component {
  Q_OBJECT

 public:
  WindowPauses(engine::Scene& scene, QWindow& window);

 private:
  bool IsPaused() const;

  QWindow& window_;
  bool paused_;
};

}  // namespace rummy::practice
