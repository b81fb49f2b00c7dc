/*
 * Shows the game's pages in one Quick view and keeps that view in step with the UI controller. The
 * constructor loads the stage and connects the controller's signals; Open then sizes the window,
 * takes in the pages that exist already and shows it. Host asks the stage's QML to build an item
 * for a page, and hosts_ maps each page to that item until Unhost deletes it. Touch and key events
 * pass through the event filter before the view handles them.
 */
#include "foundation/window/game_window.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickView>

#include "foundation/constants/static_strings.h"
#include "foundation/utils/common_functions.h"
#include "foundation/web/image_cache_utils.h"
#include "platform/device/device.h"
#include "theme/fonts.h"
#include "theme/tinted_pictures.h"

namespace rummy {
namespace {

// The last screenshot, under "image://screenshot/" and a number that each new one changes.
class ScreenShotPicture : public QQuickImageProvider {
 public:
  explicit ScreenShotPicture(const CommonFunctions& common)
      : QQuickImageProvider(QQuickImageProvider::Image), common_(&common) {}

  QImage requestImage(const QString& /*id*/, QSize* size, const QSize& /*requested*/) override {
    const QImage picture = common_ ? common_->screenShot : QImage();
    *size = picture.size();
    return picture;
  }

 private:
  // The QML engine owns the provider and may ask for a picture after the source object is gone,
  // when this pointer reads as null.
  QPointer<const CommonFunctions> common_;
};

}  // namespace

GameWindow::GameWindow(engine::Scene& scene)
    : SceneSingleton(scene), ui_(scene.Get<UIController>()), view_(std::make_unique<QQuickView>()) {
  theme::UseFontFallbacks();
  view_->setTitle(StaticStrings::AppName);
  view_->setResizeMode(QQuickView::SizeRootObjectToView);
  view_->engine()->addImportPath("qrc:/qt/qml");
  // The engine takes ownership of the provider, so nothing here deletes it.
  view_->engine()->addImageProvider(theme::kTintedPictures, new theme::TintedPictures);
  // Initial properties take effect when the root object is created, so they must be set before
  // setSource.
  view_->setInitialProperties({{"portrait", ui_.IsPortrait()}});
  view_->setSource(QUrl("qrc:/qt/qml/Rummy/Foundation/window/Stage.qml"));
  // The rest of the class uses the root object without checking it, so a failed load has to stop
  // here.
  if (!view_->rootObject()) qFatal("The screens cannot be loaded. Is a QML package missing?");
  view_->installEventFilter(this);

  connect(&ui_, &UIController::NotificationChanged, this,
          [this] { view_->rootObject()->setProperty("notification", ui_.notiText()); });
  connect(&ui_, &UIController::OrientationChanged, this, &GameWindow::FitToStage);
  connect(&ui_, &UIController::FrontChanged, this, [this] {
    if (QQuickItem* front = FrontItem()) front->forceActiveFocus();
  });
  connect(&ui_, &UIController::PageAdded, this, &GameWindow::Watch);
  connect(&ui_, &UIController::PageRemoved, this, &GameWindow::Unhost);
  // A page made after the window is freed before it, and must not be drawn meanwhile.
  connect(&scene, &engine::Scene::Closing, this, [this] {
    while (!hosts_.empty()) Unhost(hosts_.begin()->first);
  });
  // A parent that has been set already is kept.
  if (!ui_.gameSceanParent)
    ui_.gameSceanParent = view_->rootObject()->findChild<QQuickItem*>("pages");
  if (auto* common = CommonFunctions::Instance(scene)) {
    view_->engine()->addImageProvider("screenshot", new ScreenShotPicture(*common));
    connect(common, &CommonFunctions::ImageChanged, this, [this, common, taken = 0]() mutable {
      QQuickItem& root = *view_->rootObject();
      const bool shown = common->ImageShown();
      // The address changes from ".../1" to ".../2" with each shot, so QML fetches the new picture
      // instead of reusing the one it cached.
      if (shown) root.setProperty("screenShot", "image://screenshot/" + QString::number(++taken));
      root.setProperty("screenShotShown", shown);
    });
  }
  if (auto* cache = ImageCacheUtils::Instance(scene)) {
    connect(cache, &ImageCacheUtils::UnloadUnusedAssets, this, &GameWindow::UnloadUnusedAssets);
  }
  connect(view_.get(), &QWindow::widthChanged, this, &GameWindow::TellSafeArea);
  connect(view_.get(), &QWindow::heightChanged, this, &GameWindow::TellSafeArea);
  // Later, so that the one who asked goes on first.
  connect(&ui_, &UIController::PrepareRequested, this, [this](UIHandler* page) {
    QMetaObject::invokeMethod(
        this,
        [this, page = QPointer(page)] {
          if (page) Host(*page, Shown::Ahead);
        },
        Qt::QueuedConnection);
  });
}

GameWindow::~GameWindow() {
  // Events sent while the view is torn down must not reach a window that is partly destroyed.
  view_->removeEventFilter(this);
}

void GameWindow::Open(QSize room) {
  room_ = room;
  FitToStage();
  // PageAdded does not report pages from before the connection was made. Host gives a page one
  // view, even if the page is watched twice.
  for (UIHandler* page : ui_.pages()) Watch(page);
  view_->show();
  if (QQuickItem* front = FrontItem()) front->forceActiveFocus();
}

QImage GameWindow::Grab() const {
  return view_->grabWindow();
}

void GameWindow::UnloadUnusedAssets() {
  view_->releaseResources();
  view_->engine()->trimComponentCache();
  view_->engine()->collectGarbage();
}

bool GameWindow::KeepFirstFinger(QObject* watched, QTouchEvent& touch) {
  if (touch.type() == QEvent::TouchBegin) first_finger_ = touch.points().first().id();
  // The first finger on its own passes through untouched. With two fingers down, the view gets a
  // copy holding just the first, and the original is swallowed; an event without the first finger
  // is swallowed with no copy.
  if (touch.pointCount() == 1 && touch.points().first().id() == first_finger_) return false;
  const auto first = std::ranges::find(touch.points(), first_finger_, &QEventPoint::id);
  if (first != touch.points().end()) {
    QTouchEvent alone(touch.type(), touch.pointingDevice(), touch.modifiers(), {*first});
    // The copy comes back through the event filter, where its single point matches first_finger_
    // and is let through.
    QCoreApplication::sendEvent(watched, &alone);
  }
  return true;
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool touch = event->type() == QEvent::TouchBegin || event->type() == QEvent::TouchUpdate ||
                     event->type() == QEvent::TouchEnd;
  if (touch && !multiTouchEnabled)
    return KeepFirstFinger(watched, *static_cast<QTouchEvent*>(event));
  if (event->type() != QEvent::KeyPress) return false;
  const auto& press = *static_cast<QKeyEvent*>(event);
  switch (press.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
      // Holding the key goes back once, yet its repeats are still consumed.
      if (!press.isAutoRepeat()) ui_.OnBackKey();
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      MoveFocus(press.key() == Qt::Key_Tab);
      return true;
    default:
      return false;
  }
}

void GameWindow::FitToStage() {
  QQuickItem& root = *view_->rootObject();
  root.setProperty("portrait", ui_.IsPortrait());
  // The stage keeps its proportions inside the room: 1000 by 500 in a room of 800 by 800 becomes
  // 800 by 400. The orientation is set first, so that a stage size that depends on it is up to
  // date.
  const QSize size = root.property("stageSize").toSize().scaled(room_, Qt::KeepAspectRatio);
  view_->resize(size);
  // Set directly, so the root has its new size without waiting for the window's resize event.
  root.setSize(size);
  TellSafeArea();
}

void GameWindow::TellSafeArea() {
  view_->rootObject()->setProperty("safeRect",
                                   QRectF(scene().Get<device::Device>().system.SafeArea(*view_)));
}

// A page's QML is loaded when the page is first shown, unless it was prepared before.
void GameWindow::Watch(UIHandler* page) {
  if (!page) return;
  connect(page, &UIHandler::ShownChanged, this, [this, page] { Host(*page); });
  // The page may be shown already, in which case ShownChanged would come too late.
  Host(*page);
}

void GameWindow::Host(UIHandler& page, Shown shown) {
  const bool wanted = page.IsShown() || shown == Shown::Ahead;
  // A page without a view has nothing to load, and one already hosted keeps its item even while
  // hidden.
  if (!wanted || page.view().isEmpty() || hosts_.contains(&page)) return;
  // A parentless object handed to QML could otherwise be claimed and deleted by the JavaScript
  // garbage collector.
  QQmlEngine::setObjectOwnership(&page, QQmlEngine::CppOwnership);
  QVariant host;
  // The game page is placed under the scene parent; other pages pass null and leave the place to
  // the stage.
  QObject* under = &page == ui_.rummygame ? ui_.gameSceanParent.data() : nullptr;
  QMetaObject::invokeMethod(view_->rootObject(), "host", Q_RETURN_ARG(QVariant, host),
                            Q_ARG(QVariant, QVariant::fromValue(&page)),
                            Q_ARG(QVariant, QVariant::fromValue(under)));
  hosts_[&page] = host.value<QQuickItem*>();
  // By the time `destroyed` arrives the page is no longer a whole UIHandler, so its address serves
  // purely as a key.
  connect(&page, &QObject::destroyed, this, [this, gone = &page] { Unhost(gone); });
}

// Before the page goes: its view's bindings would read it while it is taken apart.
void GameWindow::Unhost(const UIHandler* page) {
  auto hosted = hosts_.extract(page);
  // Removal and destruction can both be reported for one page, and the second finds no entry.
  if (hosted.empty()) return;
  delete hosted.mapped();
}

QQuickItem* GameWindow::FrontItem() const {
  const auto found = hosts_.find(ui_.FrontPage());
  return found == hosts_.end() ? nullptr : found->second;
}

// Keeps the keyboard on the front page: the pages that it covers are still visible items.
void GameWindow::MoveFocus(bool forward) {
  QQuickItem* front = FrontItem();
  if (!front) return;
  // The focus chain is a ring, so meeting an item twice means that no item inside the front page
  // was found, and the focus stays where it is.
  std::set<QQuickItem*> seen;
  // With no focused item the search starts from the front page itself.
  QQuickItem* item = view_->activeFocusItem() ? view_->activeFocusItem() : front;
  while ((item = item->nextItemInFocusChain(forward)) && seen.insert(item).second) {
    if (front->isAncestorOf(item)) {
      return item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
  }
}

}  // namespace rummy
