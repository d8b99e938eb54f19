#include <algorithm>

#include "persist/journal.h"
#include "pet/pet.h"
#include "runtime/convert.h"

namespace zvrkotin {

// One minute in bed, with the needs frozen. Going to bed again while the pet sleeps (possible after
// a treatment's end brought the walking pet back) only puts the night scene back.
void pet::Command7_Click() {
  akcija.setVisible(true);
  stan.setEnabled(false);
  poz.setPicture(slp.picture());
  budjenje.setVisible(true);
  budjenjeza.setVisible(true);
  tkretanje.setEnabled(false);
  tkretanje2.setEnabled(false);
  drvo.setVisible(false);
  tdrvo.setEnabled(false);
  if (asleep()) return;

  journal::life("asleep");
  for (Timer* need : {&tglad, &tzdravlje, &tsreca, &tdisciplina, &thigijena}) {
    need->setEnabled(false);
  }
  // Waking starts before the countdown, so the waking tick comes before the countdown's last one.
  tsleep.setEnabled(true);
  tsleepremain.setEnabled(true);
  Image1.setVisible(false);
  Timer1.setEnabled(false);
  grass.setVisible(false);
  grass2.setVisible(false);
  akcija.setPicture(krevet1.picture());
  krevet1.setVisible(true);
  blockActions();
}

// The countdown, and the bed frame that alternates every second; the visibility of krevet1 says
// that krevet2 is due next.
void pet::tsleepremain_Timer() {
  budjenje.setCaption(forms::numberText(number(budjenje) - 1));
  nextFrame(krevet1, krevet2);
}

// Waking costs 300 of fed and gives back 200 of health. The treat button is left to the monitor.
void pet::tsleep_Timer() {
  journal::life("awake");
  endSleepScene();
  wake();
  freeActions();
  lower(glad, 300);
  raise(zdravlje, 200);
}

// The sleep itself ends: the needs fall again, the countdown and the bed go, the pet is back.
// The needs restart in this order, which decides the order of their ticks due at one instant.
void pet::wake() {
  for (Timer* need : {&tglad, &tzdravlje, &tsreca, &tdisciplina, &thigijena}) {
    need->setEnabled(true);
  }
  tsleep.setEnabled(false);
  tsleepremain.setEnabled(false);
  budjenje.setVisible(false);
  budjenjeza.setVisible(false);
  budjenje.setCaption("60");
  Image1.setVisible(true);
  krevet1.setVisible(false);
  krevet2.setVisible(false);
  Timer1.setEnabled(true);
}

// Sleep is not stored: a pet closed asleep is saved as if it had woken, a little hungrier and
// rested.
void pet::wakeForSave(SaveFile::Block& block) const {
  if (!asleep()) return;
  block.glad = std::max(0.0f, block.glad - 300);
  if (block.zdravlje < 2095) block.zdravlje += 200;
}

}  // namespace zvrkotin
