// The base of every page. A page is shown while it is enabled; it needs no window to work.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QUrl>

#include "platform/engine/scene.h"

namespace rummy {

class UIController;

class UIHandler : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Pages are made by the scene.")
  Q_PROPERTY(bool shown READ IsShown NOTIFY ShownChanged)
  Q_PROPERTY(int stacking READ stacking NOTIFY ShownChanged)
  // Drawn in front of every other page: what moves on a covered page would draw for nothing.
  Q_PROPERTY(bool front READ IsFront NOTIFY FrontChanged)
  Q_PROPERTY(QUrl view READ view CONSTANT)

 public:
  // From the back to the front. Within a layer, the page shown last is in front.
  enum class Layer { Page, Gate, Dialog, Loading, Alert };

  // `view` is the QML file that draws the page, as a path below the modules' root such as
  // "Rummy/Lobby/home/MainMenu.qml". Its root item declares `required property ThisClass page`.
  // A page without a view is drawn by the page that holds it. Pages start hidden.
  UIHandler(engine::Scene& scene, const QString& view, Layer layer = Layer::Page);

  // Unless overridden: onto the page stack and shown; off it and hidden; and `HideMe`.
  Q_INVOKABLE virtual void ShowMe();
  Q_INVOKABLE virtual void HideMe();
  Q_INVOKABLE virtual void OnBack();

  bool IsShown() const { return IsEnabled(); }
  bool IsFront() const;
  int stacking() const { return stacking_; }
  QUrl view() const;
  // Lets an edition draw the page its own way. Call it before the window opens.
  void SetView(const QString& view) { view_ = view; }

 Q_SIGNALS:
  void ShownChanged();
  void FrontChanged();
  // For the properties of derived pages.
  void Changed();

 protected:
  // A destroyed page leaves the shell at once, its view first.
  void OnDestroy() override;
  UIController& ui() const { return ui_; }
  // Shows or hides the page without touching the page stack.
  void SetActive(bool active);
  // For a page that comes and goes with `page` and lies over it, as a bar does: while this one is
  // in front, so is `page`, whose decorations still show around it.
  void DrawWith(UIHandler& page);

 private:
  UIController& ui_;
  QString view_;
  Layer layer_;
  int stacking_ = 0;
  bool front_ = false;
  QPointer<UIHandler> drawn_with_;
};

// Adds a page that others can then find with `scene.Get<Page>()`.
template <class Page, class... Args>
Page& AddPage(engine::Scene& scene, Args&&... args) {
  Page& page = scene.Add<Page>(std::forward<Args>(args)...);
  scene.Provide<Page>(page);
  return page;
}

}  // namespace rummy
