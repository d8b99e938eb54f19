#include "pet/pet.h"

namespace zvrkotin {

// The button hides while the window slides, so a slide cannot be reversed half-way.
void pet::Command4_Click() {
  status.setEnabled(true);
  Command4.setVisible(false);
}

// Slides the window 100 twips a tick, the button riding on its lower edge. An opening overshoots
// to 6700 and the closing step of the same tick brings it back to 6600: the save file stores the
// height plus 100, and start-up takes exactly 6700 as the tall window.
void pet::status_Timer() {
  if (!statusShown) {
    setHeight(height() + 100);
    Command4.setTop(Command4.top() + 100);
    if (height() >= 6700) {
      setHeight(6700);
      Command4.setTop(5700);
      Command4.setVisible(true);
      status.setEnabled(false);
      statusShown = -1;
    }
  }
  if (statusShown) {
    setHeight(height() - 100);
    Command4.setTop(Command4.top() - 100);
    if (height() <= shortHeight) {
      status.setEnabled(false);
      setHeight(shortHeight);
      Command4.setVisible(true);
      Command4.setTop(2400);
      statusShown = 0;
    }
  }
}

// The two frames of the grass take turns every second.
void pet::Timer1_Timer() {
  if (grass.visible()) {
    grass2.setVisible(true);
    grass.setVisible(false);
  } else {
    grass2.setVisible(false);
    grass.setVisible(true);
  }
}

}  // namespace zvrkotin
