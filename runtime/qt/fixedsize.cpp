#include "runtime/qt/fixedsize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace forms::qt {

namespace {

bool onWayland() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Brings a Wayland window back to its own size whenever the compositor or the player gives it
// another. While the compositor holds the window maximised (or full screen) every frame has to
// be of the compositor's size, so the window asks to leave that state and returns to its size
// only once the compositor has let it go: the state Qt reports for the QWindow is the
// compositor's, while the widget's turns normal as soon as it is asked to.
class SizeKeeper : public QObject {
 public:
  static constexpr const char* name = "sizeKeeper";

  explicit SizeKeeper(QWidget* window) : QObject(window), window_(window) {
    setObjectName(name);
    window->installEventFilter(this);
  }

  void keep(QSize size) {
    size_ = size;
    restore();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_) {
      watchHandle();
      if (event->type() == QEvent::Resize) restore();
      return false;
    }
    if (event->type() != QEvent::WindowStateChange) return false;
    held_ = window_->windowHandle()->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (held_) {
      // The frame of the compositor's size is drawn first: the state is left once the event
      // that brought it is over.
      QTimer::singleShot(0, this, [this] {
        if (held_) window_->showNormal();
      });
    } else {
      restore();
    }
    return false;
  }

 private:
  // The window's own QWindow exists once the window is shown.
  void watchHandle() {
    if (watching_ || !window_->windowHandle()) return;
    window_->windowHandle()->installEventFilter(this);
    watching_ = true;
  }

  void restore() {
    if (size_.isValid() && !held_ && !window_->isMinimized() && window_->size() != size_)
      window_->resize(size_);
  }

  QWidget* window_;
  QSize size_;
  bool held_ = false;  // maximised or full screen by the compositor
  bool watching_ = false;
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
