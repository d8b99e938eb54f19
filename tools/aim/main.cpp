#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/aim/players.h"

// zvrkotin-aim [THROWS]: how often players who aim by sight, by ear and at random score in the
// mini-game, each playing THROWS throws (500 unless told) of the real game on the virtual clock.
int main(int argc, char** argv) {
  using namespace zvrkotin::aim;
  const int throws = argc > 1 ? std::atoi(argv[1]) : 500;
  if (argc > 2 || throws <= 0) {
    std::cerr << "usage: zvrkotin-aim [THROWS]\n";
    return 2;
  }
  // The game reads and writes its save file in the current directory: a fresh one of our own.
  std::string dir = (std::filesystem::temp_directory_path() / "zvrkotin-aim-XXXXXX").string();
  if (!::mkdtemp(dir.data())) {
    std::perror("zvrkotin-aim: mkdtemp");
    return 1;
  }
  std::filesystem::current_path(dir);

  std::printf("%-32s %7s %6s %6s\n", "player", "throws", "hits", "rate");
  auto report = [throws](const Player& player) {
    const Score score = play(player, throws, 1);
    std::printf("%-32s %7d %6d %5.1f%%\n", describe(player).c_str(), score.throws, score.hits,
                100 * score.rate());
  };
  report({.strategy = Strategy::random});
  for (Strategy strategy : {Strategy::reactive, Strategy::anticipating}) {
    for (std::int64_t reaction : {0, 150, 250}) {
      for (Sense sense : {Sense::sight, Sense::hearing}) {
        report({.sense = sense, .strategy = strategy, .reactionMs = reaction});
      }
    }
  }
  std::filesystem::current_path("/");
  std::filesystem::remove_all(dir);
  return 0;
}
