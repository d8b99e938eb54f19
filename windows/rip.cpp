#include "windows/rip.h"

#include "game/game.h"
#include "pet/pet.h"

namespace zvrkotin {

rip::rip(forms::Application& app)
    : Form(app, {.name = "rip", .clientWidth = 4560, .clientHeight = 1695}) {}

void rip::Form_Load() {
  setIcon(game(*this).pet().icon());
}

// Closing the notice hands the game over to naming the newborn.
void rip::Form_Unload() {
  game(*this).pet().noticeClosed();
}

}  // namespace zvrkotin
