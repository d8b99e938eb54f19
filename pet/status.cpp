#include "pet/pet.h"

namespace zvrkotin {

// FIXME: not built yet.
void pet::Command4_Click() {}
void pet::status_Timer() {}
void pet::Timer1_Timer() {}

}  // namespace zvrkotin
