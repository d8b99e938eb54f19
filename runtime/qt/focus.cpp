#include "runtime/qt/focus.h"

namespace forms::qt {

// The window's focus widget counts, also while the window is not active: the focus it keeps
// there is where the keys go when the player comes back to it.
void FocusKeeper::leaving(QWidget* widget) {
  if (widget->window()->focusWidget() != widget) return;
  away_ = widget;
  rest();
}

void FocusKeeper::returning(QWidget* widget) {
  if (widget != away_ || !resting()) return;
  if (!widget->isVisibleTo(widget->window()) || !widget->isEnabled()) return;
  away_ = nullptr;
  widget->setFocus(Qt::OtherFocusReason);
}

}  // namespace forms::qt
