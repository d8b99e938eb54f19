#include "windows/about.h"

#include "game/game.h"
#include "pet/pet.h"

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
  setIcon(game(*this).pet().icon());
}

}  // namespace zvrkotin
