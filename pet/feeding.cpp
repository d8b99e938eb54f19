#include "pet/pet.h"

namespace zvrkotin {

// FIXME: not built yet.
void pet::Command1_Click() {}
void pet::hasremain_Timer() {}
void pet::thas_Timer() {}

}  // namespace zvrkotin
