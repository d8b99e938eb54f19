#include "game/game.h"
#include "pet/pet.h"

namespace zvrkotin {

// Each help item shows its window modeless, creating it first when it is not loaded; a window
// already open only comes forward.
void pet::use_Click() {
  game().openHelp();
}
void pet::ab_Click() {
  game().openAbout();
}

}  // namespace zvrkotin
