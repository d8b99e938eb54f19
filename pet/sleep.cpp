#include "pet/pet.h"

namespace zvrkotin {

// FIXME: not built yet.
void pet::Command7_Click() {}
void pet::tsleepremain_Timer() {}
void pet::tsleep_Timer() {}

}  // namespace zvrkotin
