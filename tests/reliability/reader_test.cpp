// Whatever the reader accepts loads, and the next save of it reads back: a pet is never lost to
// its own save. Cases here were found by fuzzing the reader (fuzz/).
#include <gtest/gtest.h>

#include "persist/savefile.h"
#include "runtime/error.h"
#include "tests/support/script.h"
#include "tests/support/workdir.h"

namespace zvrkotin {
namespace {

using test::readFile;
using test::saveBlock;
using test::WorkDir;
using test::writeFile;

std::string withLine(int number, const std::string& text) {
  std::string block = saveBlock(2000);
  std::size_t begin = 0;
  for (int i = 1; i < number; ++i) begin = block.find("\r\n", begin) + 2;
  return block.replace(begin, block.find("\r\n", begin) - begin, text);
}

// A bar or a height past single precision would be held as infinite and saved as a text that no
// reader takes back, so it is refused at reading.
TEST(SaveReader, ANumberPastSinglePrecisionIsRefused) {
  struct Case {
    int line;
    const char* text;
  } cases[] = {{2, " 1E+39 "}, {5, "4e38"}, {14, " 1E+39 "}};
  for (const Case& c : cases) {
    try {
      SaveFile::parse(withLine(c.line, c.text));
      ADD_FAILURE() << "accepted line " << c.line << " " << c.text;
    } catch (const forms::RuntimeError& e) {
      EXPECT_EQ(std::string(e.what()),
                "line " + std::to_string(c.line) + " is too large (overflow)");
    }
  }
}

TEST(SaveReader, LinesEndingInABareCarriageReturnAreNamedAsSuch) {
  std::string block = saveBlock(2000);
  for (std::size_t at; (at = block.find("\r\n")) != std::string::npos;) block.replace(at, 2, "\r");
  try {
    SaveFile::parse(block);
    ADD_FAILURE() << "accepted";
  } catch (const forms::RuntimeError& e) {
    EXPECT_STREQ(e.what(), "line 1 breaks its lines with bare carriage returns, not CR LF");
  }
}

TEST(SaveReader, LargeButHoldableNumbersSurviveTheNextSave) {
  for (const char* text : {" 3E+38 ", "1e-40", " 0 "}) {
    SCOPED_TRACE(text);
    WorkDir dir("reader");
    writeFile("Zvrkotin", withLine(2, text));
    const test::ScriptRun closed = test::runScript("start\nclose pet\n");
    ASSERT_EQ(closed.status, 0) << closed.output;
    std::string saved = readFile("Zvrkotin");
    EXPECT_NO_THROW(SaveFile::parse(saved)) << saved;
    const test::ScriptRun started = test::runScript("start\n");
    ASSERT_EQ(started.status, 0) << started.output;
  }
}

// No pet is younger than its birth or weighs less than nothing: such a file ends the start with
// the line named, and is left as it was.
TEST(SaveReader, ANegativeAgeOrWeightIsRefusedAndLeftAsItIs) {
  struct Case {
    int line;
    const char* text;
    const char* fault;
  } cases[] = {{6, "-7", "a negative age"},
               {6, "-0.5", "a negative age"},
               {7, "-0.1", "a negative weight"},
               {7, " -3 ", "a negative weight"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WorkDir dir("negative");
    const std::string save = withLine(c.line, c.text);
    writeFile("Zvrkotin", save);
    const test::ScriptRun run = test::runScript("start\nshown pet\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "error: The save file \"" + (dir.path() / "Zvrkotin").string() +
                              "\" cannot be read: line " + std::to_string(c.line) + " holds " +
                              c.fault + ", which no pet has. It was left as it is.\n");
    EXPECT_EQ(readFile("Zvrkotin"), save);
  }
}

TEST(SaveReader, AFileTooLargeToBeASaveIsRefusedAndLeftAsItIs) {
  WorkDir dir("large");
  std::string huge;
  while (huge.size() <= 16u << 20) huge += saveBlock(2000);
  writeFile("Zvrkotin", huge);
  const test::ScriptRun run = test::runScript("start\nshown pet\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "error: The save file \"" + (dir.path() / "Zvrkotin").string() +
                            "\" is too large to be a save file.\n");
  EXPECT_EQ(readFile("Zvrkotin").size(), huge.size());
}

}  // namespace
}  // namespace zvrkotin
