#include <gtest/gtest.h>

#include <fstream>

#include "game/game.h"
#include "persist/savefile.h"
#include "pet/pet.h"
#include "tests/support/workdir.h"

namespace zvrkotin {
namespace {

// A pet closed in its sleep is saved as if it had woken: 300 less fed (down to 0 at most), and
// 200 more health below 2095, where health from 2095 up stays as it is. No bar is ever saved
// fuller than a full bar.
TEST(SleepingShutdown, SavesTheCostsOfWakingWithinTheBars) {
  struct Case {
    bool asleep;
    float fed, health;
    float savedFed, savedHealth;
  };
  const Case cases[] = {
      {true, 2295, 2295, 1995, 2295},      {true, 2000, 2200, 1700, 2200},
      {true, 1000, 2095.5f, 700, 2095.5f}, {true, 300, 2095, 0, 2095},
      {true, 299.5f, 2094.5f, 0, 2294.5f}, {true, 100, 2094, 0, 2294},
      {true, 2000, 450, 1700, 650},        {false, 2000, 2200, 2000, 2200},
      {false, 100, 450, 100, 450},
  };
  test::WorkDir dir("sleeping");
  for (const Case& c : cases) {
    std::ofstream(SaveFile::fileName);
    Game game;
    game.start();
    ASSERT_FALSE(game.ended()) << game.error();
    pet& window = game.pet();
    game.dispatch([&] {
      window.glad.setWidth(c.fed);
      window.zdravlje.setWidth(c.health);
    });
    if (c.asleep) game.dispatch(window.Command7.onClick);
    ASSERT_EQ(window.tsleep.enabled(), c.asleep);
    // The close, as the menu's "Zatvori", a logout or a closed terminal makes it.
    game.dispatch([&] { window.unload(); });
    ASSERT_TRUE(game.ended());
    const SaveFile::Block saved = SaveFile::read().back();
    EXPECT_EQ(saved.glad, c.savedFed) << c.fed << (c.asleep ? " asleep" : " awake");
    EXPECT_EQ(saved.zdravlje, c.savedHealth) << c.health << (c.asleep ? " asleep" : " awake");
    EXPECT_LE(saved.zdravlje, pet::fullBar) << c.health;
  }
}

}  // namespace
}  // namespace zvrkotin
