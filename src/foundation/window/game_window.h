// The window that draws a scene's pages. Add it last, so that it goes before the pages do.
#pragma once

#include <QImage>
#include <QTouchEvent>
#include <map>
#include <memory>
#include <optional>

#include "foundation/pages/ui_controller.h"

class QQuickItem;
class QQuickView;

namespace rummy {

class GameWindow : public engine::SceneSingleton<GameWindow> {
 public:
  explicit GameWindow(engine::Scene& scene);
  ~GameWindow() override;

  // Opens the window as large as fits into `room`, in the shape of the stage.
  void Open(QSize room);
  QQuickView& view() const { return *view_; }
  QImage Grab() const;
  // Frees the graphics resources and compiled components that nothing shown uses, and collects
  // the screens' unreachable script objects.
  void UnloadUnusedAssets();
  // Off: the window follows the first finger down alone, until it lifts.
  bool multiTouchEnabled = true;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool KeepFirstFinger(QObject* watched, QTouchEvent& touch);
  void FitToStage();
  void TellSafeArea();
  void Watch(UIHandler* page);
  enum class Shown { Now, Ahead };
  void Host(UIHandler& page, Shown shown = Shown::Now);
  void Unhost(const UIHandler* page);
  QQuickItem* FrontItem() const;
  void MoveFocus(bool forward);

  UIController& ui_;
  std::unique_ptr<QQuickView> view_;
  std::map<const UIHandler*, QQuickItem*> hosts_;
  QSize room_;
  std::optional<int> first_finger_;
};

}  // namespace rummy
