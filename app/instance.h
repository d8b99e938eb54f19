#pragma once

#include "persist/lock.h"

namespace zvrkotin {

// A second start on a save that a running game holds: that game's window comes to the front
// (it is sent SIGUSR1), and this start ends. Returns the exit status.
int handOverToRunningGame(const SaveLock& lock);

}  // namespace zvrkotin
