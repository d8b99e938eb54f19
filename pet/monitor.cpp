#include "pet/pet.h"

namespace zvrkotin {

// FIXME: not built yet.
void pet::tproblem_Timer() {}

}  // namespace zvrkotin
