#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "basket/basket.h"
#include "game/game.h"
#include "pet/pet.h"
#include "runtime/sweep.h"
#include "tests/support/workdir.h"
#include "tools/aim/players.h"

namespace zvrkotin {
namespace {

struct ToneCase {
  float place;
  double frequency;
  float pan;
};

// Two octaves from the left end to the right, centred on the hoop; a step beyond an end sounds as
// the end.
TEST(SweepTone, PitchAndPlaceFollowTheMark) {
  const ToneCase cases[] = {
      {-1, 300, -1}, {-0.5f, 424.26, -0.5f}, {0, 600, 0},   {0.5f, 848.53, 0.5f},
      {1, 1200, 1},  {1.5f, 1200, 1},        {-3, 300, -1},
  };
  for (const ToneCase& c : cases) {
    const forms::SweepTone tone = forms::sweepTone({.place = c.place});
    EXPECT_NEAR(tone.frequency, c.frequency, 0.01) << c.place;
    EXPECT_FLOAT_EQ(tone.pan, c.pan) << c.place;
    EXPECT_FALSE(tone.onTarget);
    EXPECT_NEAR(forms::placeOfPitch(tone.frequency), c.pan, 1e-5) << "heard back";
  }
  EXPECT_TRUE(forms::sweepTone({.place = 0.2f, .onTarget = true}).onTarget);
}

// Records each step of the sweep with where the marker stood when it was told.
class Recorder : public forms::SweepListener {
 public:
  explicit Recorder(basket*& mini) : mini_(mini) {}
  void swept(const forms::SweepStep& step) override {
    steps.push_back(step);
    lefts.push_back(mini_->ver.left());
  }
  std::vector<forms::SweepStep> steps;
  std::vector<float> lefts;

 private:
  basket*& mini_;
};

class AimCue : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream("Zvrkotin");
    game_.start();
    ASSERT_FALSE(game_.ended()) << game_.error();
    game_.sweepListener = &recorder_;
    click(game_.pet().Command2);
    mini_ = &game_.basket();
  }
  void click(forms::Control& control) { game_.dispatch(control.onClick); }
  // Many throws would starve the pet and wear its weight down to its death, which closes the game.
  void keepWell() {
    pet& p = game_.pet();
    for (forms::Shape* bar : {&p.glad, &p.sreca, &p.disciplina}) bar->setWidth(2295);
    p.tezina.setCaption("2");
  }

  test::WorkDir dir_{"aimcue"};
  Game game_;
  basket* mini_ = nullptr;
  Recorder recorder_{mini_};
};

// Over a whole back-and-forth, one step is told per move of the marker, its place rising and
// falling with the marker's Left, and the target told at exactly the eight places inside the rim.
TEST_F(AimCue, EveryStepTellsWhereTheMarkerStands) {
  click(mini_->player);
  game_.scheduler().advance(80 * 30);
  ASSERT_EQ(recorder_.steps.size(), 80u);
  int onTarget = 0;
  for (size_t i = 0; i < recorder_.steps.size(); ++i) {
    const float left = recorder_.lefts[i];
    EXPECT_EQ(recorder_.steps[i].onTarget, left > 1670 && left < 1920) << "at " << left;
    onTarget += recorder_.steps[i].onTarget;
    EXPECT_GE(recorder_.steps[i].place, -1);
    EXPECT_LE(recorder_.steps[i].place, 1);
    if (i == 0) continue;
    const float moved = left - recorder_.lefts[i - 1];
    const float heard = recorder_.steps[i].place - recorder_.steps[i - 1].place;
    EXPECT_EQ(moved > 0, heard > 0) << "at " << left;
  }
  EXPECT_EQ(onTarget, 16) << "eight places, each passed both ways";
  // The sweep's ends sound at the ends of the scale; the hoop's centre in its middle.
  const auto [low, high] = std::minmax_element(
      recorder_.steps.begin(), recorder_.steps.end(),
      [](const forms::SweepStep& a, const forms::SweepStep& b) { return a.place < b.place; });
  EXPECT_LT(low->place, -0.95f);
  EXPECT_GT(high->place, 0.95f);
}

// The target tone is the truth: at whichever step the player throws, the throw scores exactly
// when the last tone was the target's. Also after hits have quickened the sweep.
TEST_F(AimCue, AThrowScoresExactlyWhenTheLastToneWasTheTarget) {
  for (int steps = 1; steps <= 80; ++steps) {
    keepWell();
    recorder_.steps.clear();
    click(mini_->player);
    game_.scheduler().advance(static_cast<std::int64_t>(steps) * mini_->tver.interval());
    ASSERT_TRUE(game_.form("basket", false)) << "the game is still open";
    ASSERT_EQ(recorder_.steps.size(), static_cast<size_t>(steps));
    const bool heard = recorder_.steps.back().onTarget;
    click(mini_->player);
    click(mini_->player);
    EXPECT_EQ(mini_->pogodak, heard) << "after " << steps << " steps";
    while (mini_->tball.enabled()) game_.scheduler().advance(10);
  }
  EXPECT_LT(mini_->tver.interval(), 30) << "some throws scored and quickened the sweep";
}

// Nothing is told while the marker stands still: during the upright sweep's rest and the flight.
TEST_F(AimCue, OnlyTheUprightSweepIsTold) {
  game_.scheduler().advance(500);
  EXPECT_TRUE(recorder_.steps.empty()) << "before the first click";
  click(mini_->player);
  game_.scheduler().advance(90);
  click(mini_->player);
  const size_t told = recorder_.steps.size();
  EXPECT_EQ(told, 3u);
  game_.scheduler().advance(600);  // the lying marker sweeps
  click(mini_->player);
  game_.scheduler().advance(1000);  // the flight
  EXPECT_EQ(recorder_.steps.size(), told);
}

// How often players score who aim by ear, by sight and at random, in the real game: the tones
// must serve as well as the screen, whatever the player's reaction time, and better than chance.
TEST(AimByEar, ScoresAsOftenAsBySight) {
  using namespace aim;
  test::WorkDir dir("aimbyear");
  constexpr int throws = 60;
  const Score random = play({.strategy = Strategy::random}, throws, 7);
  std::printf("%-32s %2d of %d\n", describe({.strategy = Strategy::random}).c_str(), random.hits,
              throws);
  double bestByEar = 0;
  for (Strategy strategy : {Strategy::reactive, Strategy::anticipating}) {
    for (std::int64_t reaction : {0, 150, 250}) {
      const Player seeing{.sense = Sense::sight, .strategy = strategy, .reactionMs = reaction};
      const Player hearing{.sense = Sense::hearing, .strategy = strategy, .reactionMs = reaction};
      const Score bySight = play(seeing, throws, 7);
      const Score byEar = play(hearing, throws, 7);
      std::printf("%-32s %2d of %d; by sight %2d\n", describe(hearing).c_str(), byEar.hits, throws,
                  bySight.hits);
      EXPECT_GE(byEar.hits, bySight.hits) << describe(hearing);
      bestByEar = std::max(bestByEar, byEar.rate());
    }
  }
  EXPECT_GT(bestByEar, random.rate() + 0.5) << "the tones tell more than chance";
}

}  // namespace
}  // namespace zvrkotin
