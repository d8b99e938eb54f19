#include "pet/pet.h"

namespace zvrkotin {

// FIXME: not built yet.
void pet::newborn() {}
void pet::endSleepScene() {}

}  // namespace zvrkotin
