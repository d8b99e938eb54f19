#include "pet/pet.h"

namespace zvrkotin {

// FIXME: not built yet.
void pet::Command6_Click() {}
void pet::bathremain_Timer() {}
void pet::bath_Timer() {}

}  // namespace zvrkotin
