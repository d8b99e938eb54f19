#include "game/game.h"
#include "persist/freset.h"
#include "pet/pet.h"
#include "windows/about.h"
#include "windows/pomoc.h"
#include "windows/pozadina.h"

namespace zvrkotin {

// Each menu item shows its window modeless, creating it first when it is not loaded; a window
// already open only comes forward.
void pet::reset_Click() {
  game().freset().show();
}
void pet::stan_Click() {
  game().pozadina().show();
}
void pet::use_Click() {
  game().pomoc().show();
}
void pet::ab_Click() {
  game().about().show();
}

}  // namespace zvrkotin
