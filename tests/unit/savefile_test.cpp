#include "persist/savefile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/game.h"
#include "persist/password.h"
#include "pet/pet.h"
#include "runtime/error.h"
#include "tests/support/workdir.h"

namespace zvrkotin {
namespace {

std::string block(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

std::vector<std::string> goodLines() {
  return {" 2295 ", " 1500 ", " 10 ",  " 99.5 ",  " 2295 ", "3.45",   "2.5", "False",
          "False",  "False",  "False", "  Rex  ", "True",   " 6700 ", "",    " 12 "};
}

std::string withLine(int number, const std::string& text) {
  auto lines = goodLines();
  lines[number - 1] = text;
  return block(lines);
}

TEST(SaveFileParse, ReadsEveryKindOfLine) {
  auto blocks = SaveFile::parse(block(goodLines()));
  ASSERT_EQ(blocks.size(), 1u);
  const auto& b = blocks[0];
  EXPECT_EQ(b.bars[1], 1500);
  EXPECT_EQ(b.bars[3], 99.5f);
  EXPECT_EQ(b.age, "3.45");
  EXPECT_EQ(b.weight, "2.5");
  EXPECT_EQ(b.name, "  Rex  ");
  EXPECT_TRUE(b.problem);
  EXPECT_FALSE(b.ime2Exactly);
  EXPECT_EQ(b.height, 6700);
  EXPECT_EQ(b.highscore, 12);
}

TEST(SaveFileParse, AnEmptyFileHoldsNoBlockAndSeveralBlocksAreAllRead) {
  EXPECT_TRUE(SaveFile::parse("").empty());
  EXPECT_EQ(SaveFile::parse(block(goodLines()) + withLine(12, "Second")).size(), 2u);
  // Bare line feeds are read as well.
  std::string unix = block(goodLines());
  std::erase(unix, '\r');
  EXPECT_EQ(SaveFile::parse(unix).size(), 1u);
}

TEST(SaveFileParse, HighScoreTakesTheLeadingNumberRoundedHalfToEven) {
  struct Case {
    const char* line;
    short score;
  } cases[] = {{" 7 ", 7}, {"2.5", 2}, {"3.5", 4},         {"12abc", 12},
               {"abc", 0}, {"", 0},    {"-32768", -32768}, {" 32767 ", 32767}};
  for (const Case& c : cases) {
    EXPECT_EQ(SaveFile::parse(withLine(16, c.line))[0].highscore, c.score) << c.line;
  }
}

TEST(SaveFileParse, EveryBadLineIsReportedWithItsNumberAndFault) {
  struct Case {
    std::string content;
    const char* message;
  } cases[] = {
      {withLine(1, "full"), "line 1 is not a number (type mismatch)"},
      {withLine(3, "-5"), "line 3 is negative (invalid property value)"},
      {withLine(6, "three"), "line 6 is not a number, but it should hold the age"},
      {withLine(7, ""), "line 7 is not a number, but it should hold the weight"},
      {withLine(9, "true"), "line 9 is neither True nor False (type mismatch)"},
      {withLine(16, "40000"), "line 16 is outside -32768 to 32767 (overflow)"},
      {withLine(12, std::string("A\0B", 3)), "line 12 holds binary data, not text"},
      {withLine(12, std::string(1 << 20, 'x')), "line 12 is too long"},
      {block(goodLines()) + block({" 2295 ", " 2295 "}),
       "line 19 is missing: the file ends inside a save block (input past end of file)"},
  };
  for (const Case& c : cases) {
    try {
      SaveFile::parse(c.content);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const forms::RuntimeError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

// A game started in a directory of its own, as the program starts in the current directory.
class SaveFileGame : public ::testing::Test {
 protected:
  void writeSave(const std::string& content) { test::writeFile("Zvrkotin", content); }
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
    EXPECT_EQ(saved[0].bars[0], c.savedGlad);
    EXPECT_EQ(saved[0].bars[3], c.savedHealth);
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

TEST_F(SaveFileGame, ASaveClearsTheLeftoversOfSavesKilledHalfWay) {
  writeSave("");
  std::ofstream("Zvrkotin.a1B2c3") << "half a save";
  std::ofstream("Zvrkotin.notes") << "the player's own file";
  Game game;
  game.start();
  game.dispatch([&] { game.pet().unload(); });
  EXPECT_FALSE(std::filesystem::exists("Zvrkotin.a1B2c3"));
  EXPECT_TRUE(std::filesystem::exists("Zvrkotin.notes"));
  EXPECT_EQ(SaveFile::parse(readSave()).size(), 1u);
}

TEST_F(SaveFileGame, AFolderInPlaceOfTheSaveIsReported) {
  std::filesystem::create_directory("Zvrkotin");
  Game game;
  game.start();
  EXPECT_TRUE(game.ended());
  EXPECT_NE(game.error().find("is not a file"), std::string::npos) << game.error();
}

}  // namespace
}  // namespace zvrkotin
