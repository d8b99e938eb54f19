#include "persist/journal.h"
#include "pet/pet.h"
#include "runtime/convert.h"

namespace zvrkotin {

// A twentieth of a year a minute. The caption is parsed and written again on every tick, so the
// 15-digit conversion keeps the sum's rounding noise out of it (0.15, never 0.15000000000000002).
void pet::starost_Timer() {
  birthday.setVisible(false);
  godine.setCaption(forms::numberText(number(godine) + 0.05));
  if (asleep()) return;  // a birthday in bed is not celebrated

  if (forms::roundHalfEven(number(godine) * 20) % 20 == 0) {
    birthday.setVisible(true);
    journal::life("birthday " + godine.caption());
    glad.setWidth(fullBar);
    tdrvo.setInterval(100);
    tdrvo.setEnabled(true);
  }
}

}  // namespace zvrkotin
