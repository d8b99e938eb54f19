#include "pet/pet.h"

namespace zvrkotin {

// FIXME: not built yet.
void pet::reset_Click() {}
void pet::stan_Click() {}
void pet::use_Click() {}
void pet::ab_Click() {}

}  // namespace zvrkotin
