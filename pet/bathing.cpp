/*
 * A bath raises hygiene by 300 and plays the bath scene; its frame timer and end timer share one
 * scene description.
 */
#include "persist/journal.h"
#include "pet/pet.h"

namespace zvrkotin {

pet::Scene pet::bathScene() {
  return {pozkup, {&bath1, &bath2}, bath, bathremain, false};
}

// A bath adds 300 of hygiene.
void pet::Command6_Click() {
  journal::life("bathed");
  raise(higijena, 300);
  sceneStart(bathScene());
}

void pet::bathremain_Timer() {
  frameTick(bathScene());
}
void pet::bath_Timer() {
  sceneEnd(bathScene());
}

}  // namespace zvrkotin
