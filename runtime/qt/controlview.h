#pragma once

#include <QWidget>

#include "runtime/controls.h"

namespace forms::qt {

// The widget that shows a control (none for timers and menu items), set up with all its
// properties; a label's caption only when FIT_CAPTION, since fitting it lays the text out, which
// a label out of sight can wait for.
QWidget* createWidget(Control& control, QWidget* client, bool fitCaption);

// A picture that takes no clicks and that no screen reader hears of, such as the grass.
bool isScenery(const Control& control);

// Brings one property of the widget up to date with its control.
void updateWidget(QWidget* widget, Control& control, Prop what);

}  // namespace forms::qt
