#include "persist/journal.h"
#include "pet/pet.h"
#include "pet/world.h"

namespace zvrkotin {

// "Resetuj" asks for the password in its own window; the pet is replaced only when it matches.
void pet::reset_Click() {
  world().openResetWindow();
}

// Until the new pet is named (or the language switches), no second reset can start.
void pet::resetWindowOpened() {
  reset.setEnabled(false);
}

// A newborn to be named, with the countdown running; the best score and the old password stay
// until the naming commit.
void pet::resetConfirmed() {
  journal::life("reset");
  timerime.setEnabled(true);
  newborn();
  ime2.setEnabled(true);
}

}  // namespace zvrkotin
