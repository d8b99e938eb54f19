#include "pet/pet.h"

namespace zvrkotin {

// FIXME: not built yet.
void pet::starost_Timer() {}

}  // namespace zvrkotin
