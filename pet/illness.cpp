#include "pet/pet.h"

namespace zvrkotin {

// FIXME: not built yet.
void pet::Command3_Click() {}
void pet::bolremain_Timer() {}
void pet::tbol_Timer() {}

}  // namespace zvrkotin
