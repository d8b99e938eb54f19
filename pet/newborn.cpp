#include "pet/pet.h"

namespace zvrkotin {

// The newborn that follows a death or a reset. A pet that was asleep wakes, and its whole sleep
// scene goes with it, so the newborn does not start under a night sky with its walking stopped.
void pet::newborn() {
  if (asleep()) {
    wake();
    freeActions();
    Command3.setEnabled(true);
    endSleepScene();
  }
  ime1.setText("");
  for (Shape* bar : {&glad, &sreca, &higijena, &zdravlje, &disciplina}) bar->setWidth(fullBar);
  godine.setCaption("0");
  tezina.setCaption("2");
  ime.setVisible(true);
  ime1.setVisible(true);
  ime2.setVisible(true);
  passwd.setVisible(true);
  setCaption(defaultName);
  problem.setVisible(false);
}

// What waking from sleep restores besides the timers: the bed frame goes, the habitat comes back,
// the tree is shown and updated, the pet walks, and the habitat can be chosen again.
void pet::endSleepScene() {
  akcija.setVisible(false);
  poz.setPicture(poz1.picture());
  drvo.setVisible(true);
  tdrvo.setEnabled(true);
  tkretanje.setEnabled(true);
  tkretanje2.setEnabled(true);
  stan.setEnabled(true);
  grass.setVisible(true);
}

}  // namespace zvrkotin
