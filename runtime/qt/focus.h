#pragma once

#include <QPointer>
#include <QWidget>

namespace forms::qt {

// Where the keyboard focus goes when the control that holds it hides or is disabled: to a resting
// place of the window (its client area), where Enter and Space run nothing, rather than on to the
// next control, where the key the player meant for the vanished one would run an action they did
// not aim at. The focus comes back when that control can take it again, unless the player has
// moved it meanwhile.
class FocusKeeper {
 public:
  explicit FocusKeeper(QWidget* rest) : rest_(rest) {}

  // Before WIDGET hides or is disabled.
  void leaving(QWidget* widget);
  // After WIDGET has shown or been enabled.
  void returning(QWidget* widget);

  // Puts the focus on the resting place, for a window none of whose controls takes it.
  void rest() { rest_->setFocus(Qt::OtherFocusReason); }
  bool resting() const { return rest_->window()->focusWidget() == rest_; }

 private:
  QWidget* rest_;
  QPointer<QWidget> away_;  // the control that had the focus when it went to rest
};

}  // namespace forms::qt
