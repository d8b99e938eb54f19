#include "pet/pet.h"

namespace zvrkotin {

// FIXME: not built yet.
void pet::tkretanje_Timer() {}
void pet::tkretanje2_Timer() {}
void pet::thod_Timer() {}
void pet::hodp_Timer() {}
void pet::tdrvo_Timer() {}

}  // namespace zvrkotin
