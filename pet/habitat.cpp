#include "pet/pet.h"
#include "pet/world.h"

namespace zvrkotin {

void pet::stan_Click() {
  world().openHabitats();
}

// poz1 keeps the habitat for the scenes and sleep that borrow poz for a while and put it back
// from there.
void pet::habitatChosen(const forms::Picture& scene, const forms::Picture& ground1,
                        const forms::Picture& ground2) {
  poz1.setPicture(scene);
  poz.setPicture(scene);
  grass.setPicture(ground1);
  grass2.setPicture(ground2);
}

}  // namespace zvrkotin
