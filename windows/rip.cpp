#include "windows/rip.h"

#include "game/game.h"
#include "pet/pet.h"

namespace zvrkotin {

rip::rip(forms::Application& app)
    : Form(app, {.name = "rip", .clientWidth = 4560, .clientHeight = 1695}) {}

void rip::Form_Load() {
  setIcon(game(*this).pet().icon());
}

// Closing the notice shows the newborn and starts the 31-second naming countdown.
void rip::Form_Unload() {
  pet& main = game(*this).pet();
  main.Image1.setVisible(true);
  main.timerime.setEnabled(true);
  main.timeime.setCaption("31");
  main.ime1.setEnabled(true);
  main.ime2.setEnabled(true);
}

}  // namespace zvrkotin
