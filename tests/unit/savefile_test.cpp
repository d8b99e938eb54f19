#include "persist/savefile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "game/game.h"
#include "persist/password.h"
#include "pet/pet.h"
#include "runtime/error.h"
#include "tests/support/savelines.h"
#include "tests/support/workdir.h"

namespace zvrkotin {
namespace {

using test::block;
using test::goodLines;
using test::withLine;

// A game started in a directory of its own, as the program starts in the current directory.
class SaveFileGame : public ::testing::Test {
 protected:
  void writeSave(const std::string& content) { writeFile("Zvrkotin", content); }
  static void writeFile(const std::string& name, const std::string& content) {
    test::writeFile(name, content);
  }
  std::string readSave() { return test::readFile("Zvrkotin"); }
  test::WorkDir dir_{"save"};
};

TEST_F(SaveFileGame, AWrittenBlockComesBackWhole) {
  writeSave(block(goodLines()));
  {
    Game game;
    game.start();
    ASSERT_FALSE(game.ended()) << game.error();
    EXPECT_EQ(game.pet().caption(), "  Rex  ");
    EXPECT_EQ(game.pet().height(), 6700);  // stays tall
    game.dispatch([&] { game.pet().unload(); });
  }
  // 6700 is written as 6800, which comes back short; everything else is as it was.
  EXPECT_EQ(readSave(), withLine(14, " 6800 "));
}

TEST_F(SaveFileGame, AnOlderClearTextPasswordIsHashedAndNeverWrittenAgain) {
  writeSave(withLine(15, " secret "));
  Game game;
  game.start();
  EXPECT_TRUE(isPasswordHash(game.pet().pass));
  EXPECT_TRUE(checkPassword(" secret ", game.pet().pass));
  EXPECT_FALSE(checkPassword("secret", game.pet().pass));
  game.dispatch([&] { game.pet().unload(); });
  EXPECT_EQ(readSave().find("secret"), std::string::npos);
}

TEST_F(SaveFileGame, SleepIsSavedAsIfThePetHadWoken) {
  struct Case {
    float glad, health, savedGlad, savedHealth;
  } cases[] = {{2000, 1500, 1700, 1700}, {2000, 2200, 1700, 2200}, {200, 2094, 0, 2294}};
  for (const Case& c : cases) {
    writeSave("");
    Game game;
    game.start();
    pet& window = game.pet();
    window.glad.setWidth(c.glad);
    window.zdravlje.setWidth(c.health);
    window.tsleep.setEnabled(true);
    game.dispatch([&] { window.unload(); });
    auto saved = SaveFile::parse(readSave());
    EXPECT_EQ(saved[0].glad, c.savedGlad);
    EXPECT_EQ(saved[0].zdravlje, c.savedHealth);
  }
}

TEST_F(SaveFileGame, AMissingFileEndsTheProgramAndIsNotCreated) {
  Game game;
  game.start();
  EXPECT_TRUE(game.ended());
  EXPECT_NE(game.error().find("(file not found)"), std::string::npos) << game.error();
  EXPECT_FALSE(std::filesystem::exists("Zvrkotin"));
}

TEST_F(SaveFileGame, ABadFileIsReportedWithItsPathAndLineAndLeftAsItIs) {
  std::string content = withLine(2, "lots");
  writeSave(content);
  Game game;
  game.start();
  EXPECT_TRUE(game.ended());
  EXPECT_NE(game.error().find((dir_.path() / "Zvrkotin").string()), std::string::npos);
  EXPECT_NE(game.error().find("line 2"), std::string::npos) << game.error();
  EXPECT_EQ(readSave(), content);
}

// A save killed half-way leaves its temporary file, marked with the game's name and its process;
// the next save removes it, and nothing else: not the player's own files beside the save, and
// not the file of a save that another process has under way.
TEST_F(SaveFileGame, ASaveClearsOnlyTheLeftoversOfSavesKilledHalfWay) {
  writeSave("");
  const std::string killed = ".Zvrkotin.saving.999999999.a1B2c3";  // no such process
  const std::string underWay = ".Zvrkotin.saving." + std::to_string(::getppid()) + ".x9Y8z7";
  const std::string players[] = {"Zvrkotin.a1B2c3", "Zvrkotin.backup", "Zvrkotin.old123",
                                 "Zvrkotin.notes", ".Zvrkotin.saving.notes"};
  for (const std::string& name : {killed, underWay}) writeFile(name, "half a save");
  for (const std::string& name : players) writeFile(name, "the player's own file");
  Game game;
  game.start();
  game.dispatch([&] { game.pet().unload(); });
  EXPECT_FALSE(std::filesystem::exists(killed));
  EXPECT_TRUE(std::filesystem::exists(underWay));
  for (const std::string& name : players) EXPECT_TRUE(std::filesystem::exists(name)) << name;
  EXPECT_EQ(SaveFile::parse(readSave()).size(), 1u);
}

// A close that cannot save leaves the pet in the player's hands: the real program keeps the
// window and says why; without that (the script driver) it is the run-time error it always was.
// A pet whose save the next start could not read is such a failure, and the old save stays.
TEST_F(SaveFileGame, ASaveThatWouldNotReadBackIsNotWritten) {
  const std::string old = block(goodLines());
  writeSave(old);
  for (bool keepOpen : {false, true}) {
    Game game;
    std::vector<std::string> told;
    if (keepOpen) game.onSaveFailed = [&told](const std::string& why) { told.push_back(why); };
    game.start();
    game.pet().setCaption("Rex\r\nTrue");  // no longer typeable, but set as a test would
    game.dispatch([&] { game.pet().unload(); });
    EXPECT_EQ(readSave(), old);
    // The player is told in the game's language, Serbian here; the driver prints English.
    const std::string why = keepOpen ? (told.empty() ? "" : told[0]) : game.error();
    EXPECT_NE(why.find(keepOpen ? "ne bi mogao da ga procita" : "could not read it back"),
              std::string::npos)
        << why;
    EXPECT_NE(
        why.find(keepOpen ? "Prethodni snimak ostaje kakav je bio" : "The previous save is kept"),
        std::string::npos)
        << why;
    EXPECT_EQ(game.ended(), !keepOpen);
    if (!keepOpen) continue;
    // Still there to be tried again, and nothing of the pet was touched by the attempt.
    ASSERT_TRUE(game.form("pet", false));
    EXPECT_TRUE(game.pet().visible());
    game.pet().setCaption("Rex");
    game.dispatch([&] { game.pet().unload(); });
    EXPECT_TRUE(game.ended());
    EXPECT_TRUE(game.error().empty()) << game.error();
    EXPECT_EQ(SaveFile::parse(readSave())[0].caption, "Rex");
  }
}

// The checkpoint writes what a close would, the sleeping adjustment included, and leaves the
// running pet exactly as it was.
TEST_F(SaveFileGame, ACheckpointSavesAsACloseWouldAndChangesNothing) {
  writeSave(block(goodLines()));
  Game game;
  game.start();
  pet& window = game.pet();
  window.glad.setWidth(2000);
  window.zdravlje.setWidth(1500);
  window.tsleep.setEnabled(true);
  game.checkpoint();
  const std::string checkpointed = readSave();
  EXPECT_EQ(window.glad.width(), 2000);
  EXPECT_EQ(window.zdravlje.width(), 1500);
  EXPECT_TRUE(window.tsleep.enabled());
  EXPECT_FALSE(game.ended());
  game.dispatch([&] { window.unload(); });
  EXPECT_EQ(readSave(), checkpointed);
  EXPECT_EQ(SaveFile::parse(checkpointed)[0].glad, 1700);
}

// A save that cannot be opened is reported with its cause, not as missing.
TEST_F(SaveFileGame, ASaveThatCannotBeOpenedIsReportedWithItsCause) {
  struct Case {
    std::function<void()> make;
    const char* cause;
  } cases[] = {
      {[] { std::filesystem::create_directory("Zvrkotin"); }, "is not a file"},
      {[] { std::filesystem::create_symlink("Zvrkotin", "Zvrkotin"); },
       "cannot be opened (Too many levels of symbolic links)"},
      {[] { ::mkfifo("Zvrkotin", 0644); }, "is not a file"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all("Zvrkotin");
    c.make();
    Game game;
    game.start();
    EXPECT_TRUE(game.ended());
    EXPECT_NE(game.error().find(c.cause), std::string::npos) << game.error();
    EXPECT_EQ(game.error().find("not found"), std::string::npos) << game.error();
  }
}

}  // namespace
}  // namespace zvrkotin
