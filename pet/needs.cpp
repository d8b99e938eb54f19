#include "pet/pet.h"
#include "runtime/convert.h"

namespace zvrkotin {

namespace {

// One tick of a need timer: the label shows the bar as it stood when the tick began, then the bar
// falls by 5.
void decay(forms::Shape& bar, forms::Label& percent) {
  float share = static_cast<float>(bar.width() * 100.0 / pet::fullBar);
  percent.setCaption(forms::singleText(share));
  pet::lower(bar, 5);
}

}  // namespace

void pet::tglad_Timer() {
  decay(glad, gladproc);
}
void pet::tsreca_Timer() {
  decay(sreca, srecaproc);
}
void pet::tzdravlje_Timer() {
  decay(zdravlje, zdravljeproc);
}
void pet::tdisciplina_Timer() {
  decay(disciplina, discipproc);
}

// Hygiene decays only down to 10; there the bar and its label stay as they are.
void pet::thigijena_Timer() {
  if (higijena.width() > 10) decay(higijena, higijenaproc);
}

}  // namespace zvrkotin
