#include "runtime/qt/fixedsize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSize>
#include <QTimer>
#include <QWidget>

namespace forms::qt {

namespace {

bool onWayland() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Brings a Wayland window back to its own size when the compositor maximises it or makes it full
// screen. Only then: the window's state turns normal as soon as it is asked to, while the
// compositor holds it to the maximised size until it has answered, and a frame of the window's
// own size drawn in between would be the very protocol error this spares.
class SizeKeeper : public QObject {
 public:
  static constexpr const char* name = "sizeKeeper";

  explicit SizeKeeper(QWidget* window) : QObject(window), window_(window) {
    setObjectName(name);
    window->installEventFilter(this);
  }

  // The compositor's answer brings back the size the window had before; a size the game gave
  // it meanwhile is held by the minimum, or set here.
  void keep(QSize size) {
    if (!enlarged(window_) && !window_->isMinimized()) window_->resize(size);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::WindowStateChange || !enlarged(window_)) return false;
    // The frame of the compositor's size is drawn first: the state is left once the event
    // that brought it is over.
    QTimer::singleShot(0, window_, [window = window_] {
      if (enlarged(window)) window->showNormal();
    });
    return false;
  }

 private:
  static bool enlarged(const QWidget* window) {
    return window->isMaximized() || window->isFullScreen();
  }

  QWidget* window_;
};

}  // namespace

void fixSize(QWidget* window, QSize size) {
  if (!onWayland()) {
    window->setFixedSize(size);
    return;
  }
  auto* keeper = window->findChild<SizeKeeper*>(SizeKeeper::name, Qt::FindDirectChildrenOnly);
  if (!keeper) keeper = new SizeKeeper(window);
  window->setMinimumSize(size);
  window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  keeper->keep(size);
}

}  // namespace forms::qt
