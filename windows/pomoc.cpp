/*
 * Builds the fixed-size help window; loading it only sets the window's icon to the pet's.
 */
#include "windows/pomoc.h"

#include "pet/pet.h"
#include "pet/world.h"

namespace zvrkotin {

pomoc::pomoc(forms::Application& app)
    : Form(app, {.name = "pomoc", .caption = "Pomoc", .clientWidth = 4680, .clientHeight = 4500}) {}

void pomoc::Form_Load() {
  setIcon(world(*this).pet().icon());
}

}  // namespace zvrkotin
