// The password never shows: not in the save file, not in what the game prints, not in its boxes.
#include <gtest/gtest.h>

#include <sstream>

#include "persist/password.h"
#include "tests/support/script.h"
#include "tests/support/workdir.h"

namespace zvrkotin {
namespace {

using test::readFile;
using test::saveBlock;
using test::WorkDir;
using test::writeFile;

const std::string secret = " Tajna Lozinka ";

// What a run printed on either stream: neither may show the password.
struct Outcome {
  int status;
  std::string output;
};

Outcome play(const std::string& script) {
  const test::ScriptRun run = test::runScript(script);
  return {run.status, run.output + run.errors};
}

TEST(PasswordSecrecy, ACommittedPasswordLeavesTheBoxAndIsStoredOnlyAsItsHash) {
  struct Case {
    const char* how;
    const char* commit;
  } cases[] = {
      {"OK", "click pet.ime2\n"},
      {"Enter", "enter pet\n"},
      {"countdown", "set pet.timerime.Enabled True\nadvance 31000\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    WorkDir dir("password");
    writeFile("Zvrkotin", "");
    Outcome run =
        play("start\ntype pet.ime1 Rex\ntype pet.passwd" + (" " + secret) + "\n" + c.commit +
             "get pet.passwd.Text\nget pet.passwd.Visible\nget pet.pass\nclose pet\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("pet.passwd.Text = \n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Tajna"), std::string::npos) << run.output;

    std::string save = readFile("Zvrkotin");
    EXPECT_EQ(save.find("Tajna"), std::string::npos) << save;
    std::istringstream lines(save);
    std::string line;
    for (int i = 0; i < 15; ++i) std::getline(lines, line);
    line.pop_back();  // the CR of CR LF
    EXPECT_TRUE(isPasswordHash(line)) << line;
    EXPECT_TRUE(checkPassword(secret, line));
    EXPECT_FALSE(checkPassword("Tajna Lozinka", line)) << "the blanks around it count";
  }
}

// An older file kept the password in the clear; it must not survive the next save, nor be shown.
TEST(PasswordSecrecy, AnOlderClearTextPasswordIsNeitherShownNorSavedAgain) {
  WorkDir dir("oldpassword");
  std::string old = saveBlock(2000);
  old.replace(old.find("\r\n\r\n") + 2, 0, "staraTajna");  // line 15 was empty
  writeFile("Zvrkotin", old);
  Outcome run = play("start\nget pet.pass\nget pet.temp\nclose pet\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("staraTajna"), std::string::npos) << run.output;
  EXPECT_EQ(readFile("Zvrkotin").find("staraTajna"), std::string::npos);
}

// A bad file is reported by quoting its bad line; the password line beside it stays unquoted.
TEST(PasswordSecrecy, TheReportOfABadFileDoesNotQuoteThePassword) {
  WorkDir dir("badfile");
  std::string bad = saveBlock(2000);
  bad.replace(bad.find("\r\n\r\n") + 2, 0, "staraTajna");
  bad.replace(bad.rfind(" 12 "), 4, "40000");
  writeFile("Zvrkotin", bad);
  Outcome run = play("start\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("line 16"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("staraTajna"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace zvrkotin
