/*
 * Builds the about window with a fixed caption and size, sizable with minimize and maximize
 * buttons; loading it only sets the pet's icon.
 */
#include "windows/about.h"

#include "pet/pet.h"
#include "pet/world.h"

namespace zvrkotin {

about::about(forms::Application& app)
    : Form(app, {.name = "about",
                 .caption = "O autoru",
                 .clientWidth = 4065,
                 .clientHeight = 1485,
                 .border = forms::Border::sizable,
                 .minButton = true,
                 .maxButton = true}) {}

void about::Form_Load() {
  setIcon(world(*this).pet().icon());
}

}  // namespace zvrkotin
