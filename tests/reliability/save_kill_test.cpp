// A program killed at any moment of a save leaves the old save or the new one, never less.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "persist/files.h"
#include "persist/savefile.h"
#include "tests/support/workdir.h"

namespace zvrkotin {
namespace {

using test::readFile;
using test::saveBlock;
using test::WorkDir;
using test::writeFile;

// Many blocks, so that a save takes many writes and a kill can land in the middle of one.
std::string bigSave(int glad) {
  std::string content;
  for (int i = 0; i < 2000; ++i) content += saveBlock(glad, "Pet " + std::to_string(i));
  return content;
}

TEST(SaveKill, AKillAtAnyMomentLeavesTheOldOrTheNewSave) {
  WorkDir dir("kill");
  const std::string saves[] = {bigSave(1000), bigSave(2000)};
  writeFile("Zvrkotin", saves[0]);
  // Kills land within the time of about three saves on this disk, whatever its speed.
  auto begin = std::chrono::steady_clock::now();
  replaceFile("Zvrkotin", saves[0]);
  auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::steady_clock::now() - begin)
                      .count();
  std::uniform_int_distribution<long> delay(0, 3 * saveTime + 100);
  std::mt19937 random(7);
  int old = 0, fresh = 0;
  for (int round = 0; round < 200; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves the other content over and over until killed.
      for (int i = 1;; ++i) replaceFile("Zvrkotin", saves[i % 2]);
    }
    ::usleep(static_cast<useconds_t>(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself";

    std::string content = readFile("Zvrkotin");
    ASSERT_TRUE(content == saves[0] || content == saves[1])
        << "round " << round << ": a save of " << content.size() << " bytes is neither";
    (content == saves[0] ? old : fresh)++;
    EXPECT_EQ(SaveFile::parse(content).size(), 2000u);
    // A killed save may leave its temporary file; it never stands in for the save itself.
    for (const std::string& name : dir.files()) {
      if (name != "Zvrkotin") std::filesystem::remove(name);
    }
  }
  // Both outcomes happened, so the kills did land while saves were under way.
  EXPECT_GT(old, 0);
  EXPECT_GT(fresh, 0);
}

}  // namespace
}  // namespace zvrkotin
