#include <clocale>
#include <fstream>
#include <iostream>

#include "tools/script/driver.h"

// zvrkotin-script [SCRIPT]: runs the game headless on a virtual clock (see the README).
int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  if (argc > 2) {
    std::cerr << "usage: zvrkotin-script [SCRIPT]\n";
    return 2;
  }
  zvrkotin::ScriptDriver driver(std::cout, std::cerr);
  if (argc == 2) {
    std::ifstream script(argv[1]);
    if (!script) {
      std::cerr << "zvrkotin-script: cannot open " << argv[1] << "\n";
      return 2;
    }
    return driver.run(script);
  }
  return driver.run(std::cin);
}
