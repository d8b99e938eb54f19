#include "persist/journal.h"
#include "pet/pet.h"
#include "runtime/convert.h"

namespace zvrkotin {

pet::Scene pet::eatingScene() {
  return {haspoz, {&has1, &has2, &has3, &has4, &has5, &has6}, thas, hasremain, true};
}

// A meal adds 100 of fed and weight by age (none for a newborn); one that only fills the bar adds
// no weight.
void pet::Command1_Click() {
  journal::life("fed");
  hh = 1;
  if (raise(glad, 100)) {
    const double age = number(godine);
    const double weight = number(tezina);
    tezina.setCaption(forms::numberText(weight + (age / 2 * 0.05)));
  }
  sceneStart(eatingScene());
}

void pet::hasremain_Timer() {
  frameTick(eatingScene());
}
void pet::thas_Timer() {
  sceneEnd(eatingScene());
}

}  // namespace zvrkotin
