#include "windows/pomoc.h"

#include "game/game.h"
#include "pet/pet.h"

namespace zvrkotin {

pomoc::pomoc(forms::Application& app)
    : Form(app, {.name = "pomoc", .caption = "Pomoc", .clientWidth = 4680, .clientHeight = 4500}) {}

void pomoc::Form_Load() {
  setIcon(game(*this).pet().icon());
}

}  // namespace zvrkotin
