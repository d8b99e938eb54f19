// zvrkotin-soak [DAYS] [SEED]: random play for DAYS simulated days (default 30) in the current
// directory, which must hold a save file. Prints what was played; exits 1 at the first fault.
#include <iostream>
#include <string>

#include "tests/reliability/soak.h"

int main(int argc, char** argv) {
  double days = argc > 1 ? std::stod(argv[1]) : 30;
  auto seed = static_cast<std::uint32_t>(argc > 2 ? std::stoul(argv[2]) : 1);
  zvrkotin::Soak soak(seed);
  // A day at a time, so that a long run shows its progress.
  for (int day = 0; day < days && soak.faults().empty(); ++day) {
    soak.play(static_cast<std::int64_t>(std::min(1.0, days - day) * 86400000));
    std::cout << "day " << day + 1 << ": " << soak.summary() << std::endl;
  }
  for (const std::string& fault : soak.faults()) std::cout << "FAULT: " << fault << "\n";
  return soak.faults().empty() ? 0 : 1;
}
