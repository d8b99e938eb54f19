#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace forms::qt {

// The caret blinks while the player types, and rests, shown, after ten seconds without input, as
// on most desktops: a text box left with the focus (the naming entry of a new pet, for as long
// as the player leaves it) wakes the program no more.
class CaretRest : public QObject {
 public:
  // The one of the application, which owns it.
  static CaretRest& shared();
  // Input to this text box, or the focus coming to it, sets its caret blinking again.
  void watch(QWidget* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit CaretRest(QObject* parent);
  void wake();

  QTimer rest_;
  int blinkTime_;  // the desktop's own
};

}  // namespace forms::qt
