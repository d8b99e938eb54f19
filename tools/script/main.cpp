#include <clocale>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/script/driver.h"
#include "tools/script/replay.h"

namespace {

constexpr const char* usage =
    "usage: zvrkotin-script [SCRIPT]\n       zvrkotin-script --replay JOURNAL\n";

int replay(const char* path) {
  std::ifstream journal(path, std::ios::binary);
  if (!journal) {
    std::cerr << "zvrkotin-script: cannot open " << path << "\n";
    return 2;
  }
  std::ostringstream content;
  content << journal.rdbuf();
  zvrkotin::JournalReplay replay(std::cout, std::cerr);
  return replay.run(content.str());
}

}  // namespace

// zvrkotin-script [SCRIPT]: runs the game headless on a virtual clock (see the README).
// zvrkotin-script --replay JOURNAL: replays the last session of a game's journal.
int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  if (argc == 3 && std::strcmp(argv[1], "--replay") == 0) return replay(argv[2]);
  if (argc > 2 || (argc == 2 && std::strcmp(argv[1], "--replay") == 0)) {
    std::cerr << usage;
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
