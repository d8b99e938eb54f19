/*
 * Checks that SaveFile::parse reads save text built by the test helpers block, goodLines and
 * withLine, and that SaveFile::format writes text parse reads back. The tests cover what each kind
 * of line reads as, how many blocks a file yields, which padding is passed over and how a bad line
 * is reported in English and in Serbian. Most cases change one line of a good block through
 * withLine and expect parse either to read it or to throw forms::RuntimeError.
 */
#include "persist/savefile.h"

#include <gtest/gtest.h>

#include "persist/password.h"
#include "runtime/error.h"
#include "tests/support/savelines.h"

namespace zvrkotin {
namespace {

using test::block;
using test::goodLines;
using test::withLine;

TEST(SaveFileParse, ReadsEveryKindOfLine) {
  auto blocks = SaveFile::parse(block(goodLines()));
  ASSERT_EQ(blocks.size(), 1u);
  const auto& b = blocks[0];
  EXPECT_EQ(b.sreca, 1500);
  // An exact float comparison holds here because 99.5 is exactly representable in binary.
  EXPECT_EQ(b.zdravlje, 99.5f);
  EXPECT_EQ(b.godine, "3.45");
  EXPECT_EQ(b.tezina, "2.5");
  // Text lines are kept as written: the blanks around the caption survive parsing.
  EXPECT_EQ(b.caption, "  Rex  ");
  EXPECT_TRUE(b.problem);
  EXPECT_FALSE(b.ime2);
  EXPECT_EQ(b.height, 6700);
  EXPECT_EQ(b.highscore, 12);
}

TEST(SaveFileParse, AnEmptyFileHoldsNoBlockAndSeveralBlocksAreAllRead) {
  EXPECT_TRUE(SaveFile::parse("").empty());
  EXPECT_EQ(SaveFile::parse(block(goodLines()) + withLine(12, "Second")).size(), 2u);
  // Bare line feeds are read as well.
  std::string unix = block(goodLines());
  // std::erase removes every CR, so each line ends in a bare LF.
  std::erase(unix, '\r');
  EXPECT_EQ(SaveFile::parse(unix).size(), 1u);
}

// What an editor adds around a save carries nothing and costs the pet nothing.
TEST(SaveFileParse, AByteOrderMarkAndBlankLinesAfterTheLastBlockArePassedOver) {
  // Two blocks, so that padding must neither merge them nor add a third.
  const std::string two = block(goodLines()) + withLine(12, "Second");
  for (const std::string& content :
       {"\xef\xbb\xbf" + two, two + "\r\n", two + "\r\n\r\n\n", "\xef\xbb\xbf" + two + "\n"}) {
    auto blocks = SaveFile::parse(content);
    ASSERT_EQ(blocks.size(), 2u);
    // The first block's value is still read correctly with the byte order mark in front of it.
    EXPECT_EQ(blocks[0].glad, 2295);
    EXPECT_EQ(blocks[1].caption, "Second");
  }
  // An empty high score line is still a line of the block, not a blank after it.
  EXPECT_EQ(SaveFile::parse(withLine(16, "") + "\r\n").size(), 1u);
}

// A pet saved in one block comes back whole, the hash of its password too.
TEST(SaveFileParse, AFormattedBlockReadsBackToTheSameValues) {
  SaveFile::Block b = SaveFile::parse(block(goodLines()))[0];
  // Setting a real hash makes the round trip cover the password line as well.
  b.pass = hashPassword("tajna");
  SaveFile::Block back = SaveFile::parse(SaveFile::format(b))[0];
  EXPECT_EQ(back.sreca, b.sreca);
  EXPECT_EQ(back.zdravlje, b.zdravlje);
  EXPECT_EQ(back.godine, b.godine);
  EXPECT_EQ(back.caption, b.caption);
  EXPECT_EQ(back.height, b.height);
  EXPECT_EQ(back.pass, b.pass);
  EXPECT_EQ(back.highscore, b.highscore);
}

TEST(SaveFileParse, HighScoreTakesTheLeadingNumberRoundedHalfToEven) {
  struct Case {
    const char* line;
    short score;
  } cases[] = {{" 7 ", 7},    {"2.5", 2},  {"3.5", 4},         {"12abc", 12},
               {"abc", 0},    {"", 0},     {"-32768", -32768}, {" 32767 ", 32767},
               {"1e3", 1000}, {"2E-1", 0}, {"12e", 12},        {"5e+1x", 50}};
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
      {withLine(16, "1e10"), "line 16 is outside -32768 to 32767 (overflow)"},
      {withLine(6, "1E+308"), "line 6 holds an impossible age (overflow)"},
      {withLine(7, "-1.7E+308"), "line 7 holds an impossible weight (overflow)"},
      {withLine(6, "-7"), "line 6 holds a negative age, which no pet has"},
      {withLine(6, " -0.01 "), "line 6 holds a negative age, which no pet has"},
      {withLine(7, "-2.5"), "line 7 holds a negative weight, which no pet has"},
      {withLine(7, "-1E-30"), "line 7 holds a negative weight, which no pet has"},
      {withLine(15, "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$broken"),
       "line 15 holds a damaged password hash, which no password could match"},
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
      // rfind with position 0 matches only at the start, so the expected message must begin
      // e.what() and may be followed by more text.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

// The smallest age and weight there are still load.
TEST(SaveFileParse, AnAgeAndAWeightOfNothingAreRead) {
  for (const char* nothing : {"0", " 0 ", "-0", "0.0"}) {
    for (int line : {6, 7}) {
      EXPECT_NO_THROW(SaveFile::parse(withLine(line, nothing))) << line << ": " << nothing;
    }
  }
}

// The player reads what is wrong in the game's language: every part of it in Serbian too.
TEST(SaveFileParse, ABadLineIsToldInSerbianToo) {
  struct Case {
    std::string content;
    const char* serbian;
  } cases[] = {
      {withLine(1, "full"), "red 1 nije broj (neodgovarajuci tip podatka)"},
      {withLine(6, "-7"), "red 6 sadrzi negativnu starost, kakvu nijedan ljubimac nema"},
      {withLine(7, "-2.5"), "red 7 sadrzi negativnu tezinu, kakvu nijedan ljubimac nema"},
      {withLine(6, "1E+308"), "red 6 sadrzi nemogucu starost (prekoracenje opsega)"},
      {withLine(16, "40000"), "red 16 je van opsega od -32768 do 32767 (prekoracenje opsega)"},
      {block(goodLines()) + block({" 2295 "}),
       "red 18 nedostaje: datoteka se zavrsava usred bloka snimka (citanje posle kraja "
       "datoteke)"},
  };
  for (const Case& c : cases) {
    try {
      SaveFile::parse(c.content);
      ADD_FAILURE() << "accepted: " << c.serbian;
    } catch (const forms::RuntimeError& e) {
      // Unlike the English check, the Serbian text must match the whole message.
      EXPECT_EQ(e.in(forms::Language::serbian), c.serbian);
    }
  }
}

}  // namespace
}  // namespace zvrkotin
