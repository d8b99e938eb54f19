#include "pet/pet.h"

namespace zvrkotin {

// FIXME: not built yet.
void pet::Command5_Click() {}
void pet::Image1_Click() {}
void pet::Command2_Click() {}

}  // namespace zvrkotin
