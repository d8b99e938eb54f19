#pragma once

class QSize;
class QWidget;

namespace forms::qt {

// Gives a window the one size of its design. Under X11 the window manager is told so (the
// same minimum and maximum) and offers neither maximising nor resizing. A Wayland compositor may
// maximise any window all the same (Qt draws its own title bar there, with a maximise button on
// every window, and weston maximises the focused window on Super+Shift+M), and it cuts off with
// a protocol error a client whose next frame is not of the maximised size, which Qt, held to the
// window's maximum, cannot draw. There the window declares its size as a minimum only, takes the
// whole size the compositor gives it (its background fills it) and asks at once to return to its
// own size; a size dragged at its edge goes back the same way.
void fixSize(QWidget* window, QSize size);

}  // namespace forms::qt
