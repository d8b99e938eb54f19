// How fast the script driver's virtual clock plays the game: a whole day of a walking pet with
// every timer and the condition monitor, headless.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/game.h"

namespace {

// The game reads its save file from the current directory.
class Playground {
 public:
  Playground() {
    directory_ =
        std::filesystem::temp_directory_path() / ("zvrkotin-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(directory_);
    std::ofstream("Zvrkotin");
  }
  ~Playground() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(directory_);
  }

 private:
  std::filesystem::path directory_, previous_;
};

void DayOfPlay(benchmark::State& state) {
  Playground playground;
  constexpr std::int64_t day = 24LL * 60 * 60 * 1000;
  for (auto _ : state) {
    zvrkotin::Game game;
    game.start();
    game.scheduler().advance(day);
    benchmark::DoNotOptimize(game.ended());
    if (game.ended()) state.SkipWithError(game.error().c_str());
  }
  state.counters["simulated_hours"] = 24;
}
BENCHMARK(DayOfPlay)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
