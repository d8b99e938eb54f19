#include "pet/pet.h"

namespace zvrkotin {

// FIXME: not built yet.
void pet::jezik_Click() {}

}  // namespace zvrkotin
