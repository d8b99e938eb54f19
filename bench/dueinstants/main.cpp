// How often the game's timers fall due: the game plays headless on the virtual clock from the save
// file of the current directory, and every distinct instant at which at least one tick runs is
// counted, from the settling time on. Timers due at the same instant share one wake-up of the real
// clock, so this is the fewest wake-ups a second the windowed game can have.
// Usage: dueinstants SECONDS [SETTLE_MS]   Prints the instants per second.
#include <cstdio>
#include <cstdlib>

#include "game/game.h"

int main(int argc, char* argv[]) {
  const long seconds = argc > 1 ? std::atol(argv[1]) : 60;
  const long settle = argc > 2 ? std::atol(argv[2]) : 3000;
  zvrkotin::Game game;
  game.start();
  forms::Scheduler& scheduler = game.scheduler();
  scheduler.advance(settle);
  const std::int64_t end = scheduler.now() + seconds * 1000;
  long instants = 0;
  // Each step lands on the next due instant and runs every tick due then.
  while (!game.ended()) {
    const std::optional<std::int64_t> next = scheduler.nextDue();
    if (!next || *next > end) break;
    scheduler.advance(*next - scheduler.now());
    ++instants;
  }
  if (game.ended()) {
    std::fprintf(stderr, "dueinstants: the game ended: %s\n", game.error().c_str());
    return 1;
  }
  std::printf("%.2f\n", double(instants) / double(seconds));
}
