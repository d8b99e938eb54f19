#include "windows/rip.h"

#include "pet/pet.h"
#include "pet/world.h"

namespace zvrkotin {

// The notice is shown without an owner, so unlike the pet's other windows it does not stay above
// the main window.
rip::rip(forms::Application& app)
    : Form(app, {.name = "rip", .clientWidth = 4560, .clientHeight = 1695, .owned = false}) {}

void rip::Form_Load() {
  setIcon(world(*this).pet().icon());
}

// Closing the notice hands the game over to naming the newborn.
void rip::Form_Unload() {
  world(*this).pet().noticeClosed();
}

}  // namespace zvrkotin
