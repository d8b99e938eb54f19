#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "basket/basket.h"
#include "game/game.h"
#include "pet/pet.h"
#include "tests/support/workdir.h"

namespace zvrkotin {
namespace {

// The mini-game opened from a fresh pet, in a directory of its own.
class BasketStacking : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream("Zvrkotin");
    game_.start();
    ASSERT_FALSE(game_.ended()) << game_.error();
    click(game_.pet().Command2);
  }
  void click(forms::Control& control) { game_.dispatch(control.onClick); }
  basket& mini() { return game_.basket(); }

  // The visible kinds of control, front to back.
  std::vector<std::string> frontToBack() {
    std::vector<std::string> names;
    for (forms::Control* control : mini().zOrderList()) {
      if (control->kind() != forms::Kind::timer) names.insert(names.begin(), control->name());
    }
    return names;
  }
  int depth(const std::string& name) {
    auto names = frontToBack();
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
  }

  // A hit from the upright marker's start, leaving the ball at the start of its flight.
  void throwBall() {
    click(mini().player);
    game_.scheduler().advance(120);
    click(mini().player);
    click(mini().player);
    ASSERT_TRUE(mini().tball.enabled());
  }

  test::WorkDir dir_{"basket"};
  Game game_;
};

TEST_F(BasketStacking, TheDesignStacksThePlayerInFrontAndTheScoreBehind) {
  EXPECT_EQ(frontToBack(),
            (std::vector<std::string>{"player", "ball", "kos", "glad2", "glad1", "sreca", "ver",
                                      "hor", "hs", "Label2", "pt", "Label1"}));
}

// Above the rim the ball passes behind the hoop yet in front of the score labels; the flight's
// end brings the ball and then the player back to the front.
TEST_F(BasketStacking, TheBallFallsBehindTheHoopOnlyAboveTheRim) {
  throwBall();
  game_.scheduler().advance(290);
  EXPECT_LT(depth("ball"), depth("kos")) << "still below the rim on tick 29";

  game_.scheduler().advance(10);
  EXPECT_GT(depth("ball"), depth("kos"));
  EXPECT_GT(depth("ball"), depth("player"));
  for (const char* label : {"Label1", "Label2", "pt", "hs"}) {
    EXPECT_LT(depth("ball"), depth(label)) << label;
  }
  EXPECT_EQ(frontToBack().back(), "hs");

  game_.scheduler().advance(640);
  ASSERT_FALSE(mini().tball.enabled());
  EXPECT_EQ(depth("player"), 0);
  EXPECT_EQ(depth("ball"), 1);
}

}  // namespace
}  // namespace zvrkotin
