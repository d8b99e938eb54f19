#include "app/instance.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

namespace zvrkotin {

int handOverToRunningGame(const SaveLock& lock) {
  // The running game writes its process into the lock just after taking it, so a start in the
  // same instant may have to wait a moment for it.
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (pid_t running = lock.holder(); running > 0 && ::kill(running, SIGUSR1) == 0) {
      std::cerr << "zvrkotin: the pet of this save is already running (process " << running
                << "); its window comes to the front.\n";
      return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::cerr << "zvrkotin: another game holds this save.\n";
  return 0;
}

}  // namespace zvrkotin
