#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/settings.h"
#include "game/game.h"
#include "pet/pet.h"
#include "runtime/qt/view.h"
#include "runtime/qt/window.h"
#include "tests/support/workdir.h"
#include "windows/pozadina.h"

namespace {

using zvrkotin::app::Settings;

// The save a start reads, by what it holds.
enum class Save { empty, named, namingPending };

std::string saveText(Save save) {
  if (save == Save::empty) return "";
  std::string block = zvrkotin::test::saveBlock(2000);
  // Lines 8 to 11 hold whether the naming entry is shown, as it was when the game closed.
  const std::string named = "False\r\nFalse\r\nFalse\r\nFalse\r\nRex";
  if (save == Save::namingPending) {
    block.replace(block.find(named), named.size(), "True\r\nTrue\r\nTrue\r\nTrue\r\nRex");
  }
  return block;
}

// The real game with its view, started from a save in a scratch directory, with its settings in
// a scratch file of their own.
class LanguageSetting : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(directory_.isValid());
    previous_ = QDir::currentPath();
    QDir::setCurrent(directory_.path());
  }
  void TearDown() override {
    games_.clear();
    QDir::setCurrent(previous_);
  }

  // A program start: the game loads the save and follows the remembered language.
  zvrkotin::Game& start(Save save) {
    zvrkotin::test::writeFile("Zvrkotin", saveText(save));
    auto& started = games_.emplace_back(std::make_unique<Started>());
    started->game.start();
    EXPECT_FALSE(started->game.ended()) << started->game.error();
    zvrkotin::app::followRememberedLanguage(started->game, settings());
    return started->game;
  }
  Settings settings() const { return Settings(directory_.filePath("config/zvrkotin.conf")); }
  QAction* language(zvrkotin::Game& game) {
    return games_.back()->view.window(game.pet())->action(game.pet().jezik);
  }

  struct Started {
    zvrkotin::Game game;
    forms::qt::View view{game};
  };
  QTemporaryDir directory_;
  QString previous_;
  std::vector<std::unique_ptr<Started>> games_;
};

TEST_F(LanguageSetting, WithoutAChoiceTheGameStartsInSerbianAndStoresNothing) {
  zvrkotin::pet& pet = start(Save::named).pet();
  EXPECT_EQ(pet.jezik.caption(), "English");
  EXPECT_EQ(pet.Command1.caption(), "Nahrani");
  EXPECT_FALSE(QFile::exists(directory_.filePath("config/zvrkotin.conf")));
}

// Each switch is stored as it is made: a later start, even after a crash, speaks the language
// chosen last.
TEST_F(LanguageSetting, EachSwitchIsRememberedAtOnce) {
  zvrkotin::Game& game = start(Save::named);
  language(game)->trigger();
  EXPECT_EQ(game.pet().Command1.caption(), "Feed");
  EXPECT_TRUE(settings().english());
  language(game)->trigger();
  EXPECT_EQ(game.pet().Command1.caption(), "Nahrani");
  EXPECT_FALSE(settings().english());
}

// Settings that cannot be written (here a file stands where their folder should be) cost the
// player only the memory of the choice.
TEST_F(LanguageSetting, ASwitchThatCannotBeRememberedStillSwitches) {
  zvrkotin::test::writeFile("config", "");
  zvrkotin::Game& game = start(Save::named);
  language(game)->trigger();
  EXPECT_EQ(game.pet().Command1.caption(), "Feed");
  EXPECT_FALSE(game.ended());
  EXPECT_FALSE(settings().english());
}

// A start in English is a start in Serbian with the captions switched: whatever else the
// player's switch does (it enables the reset, which a pending naming keeps disabled) stays as
// the start left it.
TEST_F(LanguageSetting, AStartInEnglishLeavesTheGameAsAStartInSerbianWould) {
  for (Save save : {Save::empty, Save::named, Save::namingPending}) {
    SCOPED_TRACE(static_cast<int>(save));
    settings().setEnglish(false);
    zvrkotin::pet& serbian = start(save).pet();
    settings().setEnglish(true);
    zvrkotin::Game& game = start(save);
    zvrkotin::pet& english = game.pet();

    EXPECT_EQ(english.jezik.caption(), "Srpski");
    EXPECT_EQ(english.Command1.caption(), "Feed");
    EXPECT_EQ(english.ime.caption(), "Pet name and pass:");
    EXPECT_EQ(game.pozadina().caption(), "Habitat");
    EXPECT_FALSE(game.pozadina().visible());
    EXPECT_EQ(english.reset.enabled(), serbian.reset.enabled());
    EXPECT_EQ(english.ime1.visible(), serbian.ime1.visible());
    EXPECT_EQ(english.caption(), serbian.caption());
    // The save is read, not rewritten, at a start.
    EXPECT_EQ(zvrkotin::test::readFile("Zvrkotin"), saveText(save));
  }
}

TEST_F(LanguageSetting, APendingNamingKeepsTheResetDisabledInEitherLanguage) {
  settings().setEnglish(true);
  zvrkotin::Game& game = start(Save::namingPending);
  EXPECT_FALSE(game.pet().reset.enabled());
  EXPECT_TRUE(game.pet().ime1.visible());
  // The player's own switch enables it, as in Serbian.
  language(game)->trigger();
  EXPECT_TRUE(game.pet().reset.enabled());
}

}  // namespace
