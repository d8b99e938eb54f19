#pragma once

class QWidget;

namespace forms::qt {

// Asks for the player's attention the ways desktops read it: Qt's alert sets the window state
// that full desktops follow (_NET_WM_STATE_DEMANDS_ATTENTION); tiling and lighter window managers
// and task bars that follow the older conventions read the urgency flag of WM_HINTS instead,
// which is set beside it. Both are cleared when the window is active again.
void askForAttention(QWidget* window);

}  // namespace forms::qt
