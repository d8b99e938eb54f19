#include "pet/pet.h"
#include "pet/world.h"

namespace zvrkotin {

// Each help item shows its window modeless, creating it first when it is not loaded; a window
// already open only comes forward.
void pet::use_Click() {
  world().openHelp();
}
void pet::ab_Click() {
  world().openAbout();
}

}  // namespace zvrkotin
