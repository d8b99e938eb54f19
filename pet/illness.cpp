#include "persist/journal.h"
#include "pet/pet.h"
#include "runtime/convert.h"

namespace zvrkotin {

pet::Scene pet::treatmentScene() {
  return {haspoz, {&bol1, &bol2, &bol3, &bol4, &bol5}, tbol, bolremain, true};
}

// Full health at the price of 2 kg. A pet that is not ill only gets the scene; the weight has no
// floor here, since the condition monitor judges it against the age.
void pet::Command3_Click() {
  journal::life("treated");
  if (ill()) {
    zdravlje.setWidth(fullBar);
    tezina.setCaption(forms::numberText(number(tezina) - 2));
  }
  sceneStart(treatmentScene());
}

void pet::bolremain_Timer() {
  frameTick(treatmentScene());
}

// Feeding and play come back even when another scene's end has not yet run.
void pet::tbol_Timer() {
  sceneEnd(treatmentScene());
  Command3.setEnabled(false);
  Command1.setEnabled(true);
  Command2.setEnabled(true);
}

}  // namespace zvrkotin
