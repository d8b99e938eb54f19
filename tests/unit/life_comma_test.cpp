// The age and the weight under a comma decimal separator: captions are written with the comma
// and read back correctly by aging, the condition monitor and feeding.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/game.h"
#include "pet/pet.h"
#include "runtime/convert.h"
#include "tests/support/workdir.h"
#include "windows/rip.h"

namespace zvrkotin {
namespace {

class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream("Zvrkotin", std::ios::binary);  // a first start
    forms::setDecimalSeparator(",");
    game_.start();
    ASSERT_FALSE(game_.ended()) << game_.error();
    pet& main = game_.pet();
    for (forms::Timer* need :
         {&main.tglad, &main.tsreca, &main.tzdravlje, &main.thigijena, &main.tdisciplina}) {
      need->setEnabled(false);
    }
  }
  void TearDown() override { forms::setDecimalSeparator("."); }
  void minutes(int count) { game_.scheduler().advance(count * 60000); }

  test::WorkDir dir_{"life"};
  Game game_;
};

TEST_F(CommaLocale, TheAgeRunsInCommaStepsToABirthday) {
  pet& main = game_.pet();
  main.glad.setWidth(1500);
  const char* expected[] = {"0,05", "0,1",  "0,15", "0,2",  "0,25", "0,3",  "0,35",
                            "0,4",  "0,45", "0,5",  "0,55", "0,6",  "0,65", "0,7",
                            "0,75", "0,8",  "0,85", "0,9",  "0,95", "1"};
  for (const char* age : expected) {
    EXPECT_FALSE(main.birthday.visible()) << "before " << age;
    minutes(1);
    EXPECT_EQ(main.godine.caption(), age);
  }
  EXPECT_TRUE(main.birthday.visible());
  EXPECT_EQ(main.glad.width(), pet::fullBar);
  minutes(1);
  EXPECT_EQ(main.godine.caption(), "1,05");
  EXPECT_FALSE(main.birthday.visible());
}

TEST_F(CommaLocale, TheMonitorAndFeedingReadCommaCaptions) {
  pet& main = game_.pet();
  // At age 1,5 the warning band is 1,75 to 9 kg and the survival band 1 to 10 kg.
  main.godine.setCaption("1,5");
  main.tezina.setCaption("1,7");
  game_.scheduler().advance(1000);
  EXPECT_TRUE(main.warn.visible());
  main.tezina.setCaption("1,8");
  game_.scheduler().advance(1000);
  EXPECT_FALSE(main.warn.visible());

  main.glad.setWidth(1000);
  main.Command1_Click();
  EXPECT_EQ(main.tezina.caption(), "1,8375");

  main.tezina.setCaption("0,99");
  game_.scheduler().advance(1000);
  EXPECT_EQ(game_.rip().razlog.caption(),
            "Zvrkotin by Vedun je uginuo od neuhranjenosti. Imao je 1,5 god.");
}

}  // namespace
}  // namespace zvrkotin
