#include "runtime/qt/caret.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace forms::qt {

namespace {
// As long as the blink of the usual desktop settings lasts after the last key.
constexpr int blinkLasts = 10000;
}  // namespace

CaretRest& CaretRest::shared() {
  static CaretRest* rest = new CaretRest(qApp);
  return *rest;
}

CaretRest::CaretRest(QObject* parent)
    : QObject(parent), blinkTime_(QApplication::cursorFlashTime()) {
  rest_.setSingleShot(true);
  rest_.setInterval(blinkLasts);
  QObject::connect(&rest_, &QTimer::timeout, this, [] { QApplication::setCursorFlashTime(0); });
}

void CaretRest::watch(QWidget* box) {
  box->installEventFilter(this);
}

bool CaretRest::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
      wake();
      break;
    default:
      break;
  }
  return false;
}

// Before the text box handles the event, so that it starts blinking with the desktop's time.
void CaretRest::wake() {
  if (QApplication::cursorFlashTime() != blinkTime_) QApplication::setCursorFlashTime(blinkTime_);
  rest_.start();
}

}  // namespace forms::qt
