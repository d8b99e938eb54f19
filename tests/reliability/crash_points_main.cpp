// zvrkotin-crash-points [--short]: kills a save after each of its system calls in turn, on every
// way the game saves and with old and new saves of many lengths, and reads the save afterwards
// through every name. Prints each fault and ends with status 1 when there is one.
#include <cstring>
#include <iostream>

#include "tests/reliability/crash_point_paths.h"
#include "tests/reliability/crash_points.h"

int main(int argc, char* argv[]) {
  const bool shortForm = argc > 1 && std::strcmp(argv[1], "--short") == 0;
  if (!zvrkotin::test::tracingAllowed()) {
    std::cerr << "zvrkotin-crash-points: this system lets no process trace another\n";
    return 2;
  }
  int faults = 0, paths = 0;
  for (const auto& path : zvrkotin::test::savePaths(!shortForm)) {
    ++paths;
    for (const std::string& fault : zvrkotin::test::tryEveryCrashPoint(path, std::cout)) {
      std::cout << "FAULT: " << fault << "\n";
      ++faults;
    }
  }
  std::cout << paths << " save paths, " << faults << " faults\n";
  return faults ? 1 : 0;
}
