// The journal's text and file: what a crash, a full disk or a long life leave of it.
#include "persist/journal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "persist/files.h"
#include "tests/support/workdir.h"

namespace zvrkotin {
namespace {

using test::readFile;
using test::WorkDir;
using test::writeFile;

// Each sample tests a different case for the escaping: an empty text, blanks at both ends, a lone
// backslash, a backslash before a letter that is not a line end, real CR and LF, control bytes,
// multi-byte UTF-8, and text shaped like a hex escape. The explicit length 9 keeps the embedded
// NUL, which a plain C string would end at.
TEST(JournalText, EveryTextComesBackFromItsEscapedForm) {
  for (const std::string& text :
       {std::string(""), std::string("Rex"), std::string("  blanks kept  "), std::string("a\\b"),
        std::string("\\n is not a line end"), std::string("two\r\nlines\n"),
        std::string("nul\0and\x1f\x7f", 9), std::string("Živko ćevap 🦕"),
        std::string("\\x41")}) {
    const std::string escaped = journalEscape(text);
    // The journal is read one line per entry, so a raw CR or LF left in the escaped form would
    // split one entry into two.
    EXPECT_EQ(escaped.find_first_of("\r\n"), std::string::npos) << escaped;
    std::string back;
    // ASSERT ends the whole test at the first refusal, so `back` is never compared after a failed
    // unescape.
    ASSERT_TRUE(journalUnescape(escaped, back)) << escaped;
    EXPECT_EQ(back, text);
  }
}

TEST(JournalText, AnEscapeNoTextMakesIsRefused) {
  std::string text;
  // The refused forms are a backslash with nothing after it, an unknown escape letter, a hex
  // escape with one digit, a digit that is not hex, and a sign where a digit should be.
  for (const char* bad : {"\\", "end\\", "\\q", "\\x4", "\\xg1", "\\x+1"}) {
    EXPECT_FALSE(journalUnescape(bad, text)) << bad;
  }
}

TEST(JournalText, OnlyWholeEntriesAreRead) {
  const std::string content =
      "0 start 1.0 2026-01-01T00:00:00Z\n"
      "0 save  2295 \n"
      "not an entry\n"
      "-5 click pet.Command1\n"
      "12x click pet.Command1\n"
      "1500 click pet.Command1\n"
      "1600 type pet.ime1 Rex\\\\Dino\n"
      "1700 type pet.ime1 bad\\q\n"
      "1800 close pet";  // cut by a crash: no line end
  // Only the start, the save, the click at 1500 and the type at 1600 survive. The others are
  // refused: one is not an entry at all, two have a negative instant or one with a letter after
  // it, one has a bad escape, and the last has no line end.
  const std::vector<JournalEntry> entries = parseJournal(content);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[1].text, " 2295 ");  // blanks at both ends are the save line's own
  EXPECT_EQ(entries[2].instant, 1500);
  EXPECT_EQ(entries[2].kind, "click");
  // The journal line holds two backslashes, which unescape to one.
  EXPECT_EQ(entries[3].text, "pet.ime1 Rex\\Dino");
}

TEST(JournalText, TheLastSessionStartsAtTheLastStart) {
  const std::vector<JournalEntry> entries = parseJournal(
      "0 start 1.0 a\n5 click pet.Command1\n0 start 1.0 b\n7 click pet.Command5\n9 close pet\n");
  // The session takes the last start entry and everything after it: start b, the click at 7 and
  // the close. With no start at all there is no session.
  const std::vector<JournalEntry> session = lastSession(entries);
  ASSERT_EQ(session.size(), 3u);
  EXPECT_EQ(session[0].text, "1.0 b");
  EXPECT_EQ(session[2].kind, "close");
  EXPECT_TRUE(lastSession(parseJournal("5 click pet.Command1\n")).empty());
}

TEST(JournalText, ALifeStartsAtItsNaming) {
  // A life begins only with kind "life" and a text that is "named" alone or "named" followed by a
  // space.
  EXPECT_TRUE(startsLife({0, "life", "named Rex"}));
  EXPECT_TRUE(startsLife({0, "life", "named"}));
  EXPECT_FALSE(startsLife({0, "life", "namedRex"}));
  EXPECT_FALSE(startsLife({0, "type", "named Rex"}));
  EXPECT_FALSE(startsLife({0, "life", "fed"}));
}

std::string life(const std::string& name, int entries) {
  // Every line ends with a line end, so the byte size of a block is exact and cases can use it as
  // a cap.
  std::string text = "10 life named " + name + "\n";
  for (int i = 0; i < entries; ++i) text += "20 click pet.Command1\n";
  return text;
}

TEST(JournalTrim, TheOldestWholeLivesGoUntilTheRestFits) {
  const std::string before = "0 start 1.0 x\n5 click pet.ime2\n";
  const std::string one = life("One", 10), two = life("Two", 10), three = life("Three", 40);
  const std::string all = before + one + two + three;
  struct Case {
    std::size_t cap;
    std::string kept;
  } cases[] = {
      {all.size(), all},                    // fits: nothing goes
      {all.size() - 1, one + two + three},  // the part before the first life goes first
      {(two + three).size(), two + three},  // exactly fits after the first life
      {(two + three).size() - 1, three},    //
      {three.size() / 2, three},            // the current life stays, whatever its size
  };
  // Trimming cuts only at a naming line. One byte over the cap drops the whole prefix before the
  // first life. One byte less than two plus three drops both One and Two. The last life is never
  // cut.
  for (const Case& c : cases) EXPECT_EQ(trimJournal(all, c.cap), c.kept) << c.cap;
  // Without a life's start there is no whole life to drop.
  EXPECT_EQ(trimJournal(before, 10), before);
}

struct JournalFileTest : ::testing::Test {
  WorkDir dir{"journal"};
  std::vector<std::string> complaints;
  // Every message the journal reports is kept, so tests can count how often a failure was told.
  std::function<void(const std::string&)> complain = [this](const std::string& message) {
    complaints.push_back(message);
  };
};

TEST_F(JournalFileTest, EntriesAreAppendedOneLineEach) {
  {
    // The inner scopes close the file before it is opened again, and the second opening adds to
    // the file without emptying it.
    JournalFile file("Zvrkotin.journal", 1 << 20, complain);
    file.append({0, "start", "1.0 x"});
    file.append({1500, "type", "pet.ime1 two\nlines"});
  }
  {
    JournalFile file("Zvrkotin.journal", 1 << 20, complain);
    file.append({0, "start", "1.0 y"});
  }
  EXPECT_EQ(readFile("Zvrkotin.journal"),
            "0 start 1.0 x\n1500 type pet.ime1 two\\nlines\n0 start 1.0 y\n");
  EXPECT_TRUE(complaints.empty());
}

TEST_F(JournalFileTest, ALineACrashCutShortIsTakenOffBeforeTheNextSession) {
  // The crash left "1500 click pet.Comm" with no line end. Opening removes it, so the next start
  // is not glued onto its tail.
  writeFile("Zvrkotin.journal", "0 start 1.0 x\n1500 click pet.Comm");
  {
    JournalFile file("Zvrkotin.journal", 1 << 20, complain);
    file.append({0, "start", "1.0 y"});
  }
  EXPECT_EQ(readFile("Zvrkotin.journal"), "0 start 1.0 x\n0 start 1.0 y\n");
}

TEST_F(JournalFileTest, AJournalOverItsCapLosesItsOldestLivesAtStartAndAtANewLife) {
  const std::string old = life("One", 30) + life("Two", 30);
  writeFile("Zvrkotin.journal", old);
  // The journal is over this cap as it opens, so One's life goes and exactly Two's is left. The 10
  // clicks that follow are 22 bytes each, 220 in all, which is more than the 100 spare bytes. So
  // naming Three trims Two away, along with the start and the clicks.
  const std::size_t cap = life("Two", 30).size() + 100;
  JournalFile file("Zvrkotin.journal", cap, complain);
  EXPECT_EQ(readFile("Zvrkotin.journal"), life("Two", 30));
  file.append({0, "start", "1.0 y"});
  for (int i = 0; i < 10; ++i) file.append({20, "click", "pet.Command1"});
  file.append({30, "life", "named Three"});
  const std::string kept = readFile("Zvrkotin.journal");
  // `rfind(x, 0)` matches only at position 0, so this checks what the journal begins with.
  EXPECT_EQ(kept.rfind("10 life named", 0), std::string::npos) << "the life of Two stayed";
  EXPECT_EQ(kept.rfind("30 life named Three\n", 0), 0u) << kept.substr(0, 40);
  EXPECT_TRUE(complaints.empty());
}

// The journal could not be opened, or a write failed: said once, and nothing more is tried.
struct FullDisk : FileOps {
  // Each write through this hook fails with errno set to ENOSPC, so the complaint can carry the
  // system's text for a full disk.
  long write(int, const char*, std::size_t) override {
    errno = ENOSPC;
    return -1;
  }
};

TEST_F(JournalFileTest, AJournalThatCannotBeOpenedIsToldOnceAndLeftAlone) {
  // "file" is a regular file, so no journal can be made under it. Two appends still give only one
  // complaint, and the file keeps its text.
  writeFile("file", "not a folder");
  {
    JournalFile file("file/Zvrkotin.journal", 1 << 20, complain);
    file.append({0, "start", "1.0 x"});
    file.append({5, "click", "pet.Command1"});
    EXPECT_FALSE(file.working());
  }
  ASSERT_EQ(complaints.size(), 1u);
  EXPECT_NE(complaints[0].find("file/Zvrkotin.journal"), std::string::npos) << complaints[0];
  EXPECT_EQ(readFile("file"), "not a folder");
}

TEST_F(JournalFileTest, AFullDiskIsToldOnceAndTheRestOfTheSessionWritesNothing) {
  FullDisk full;
  JournalFile file("Zvrkotin.journal", 1 << 20, complain);
  file.append({0, "start", "1.0 x"});
  // The first append has already succeeded. After this, the first failing write stops the journal,
  // and putting the real operations back at 178 does not start it again.
  setFileOps(&full);
  file.append({5, "click", "pet.Command1"});
  file.append({6, "click", "pet.Command2"});
  setFileOps(nullptr);
  file.append({7, "click", "pet.Command5"});
  EXPECT_FALSE(file.working());
  ASSERT_EQ(complaints.size(), 1u);
  EXPECT_NE(complaints[0].find("No space left"), std::string::npos) << complaints[0];
  EXPECT_EQ(readFile("Zvrkotin.journal"), "0 start 1.0 x\n");
}

TEST_F(JournalFileTest, ADeviceInPlaceOfTheJournalIsWrittenToAsItIs) {
  // /dev/full opens normally but fails every write with ENOSPC. The link is followed to the
  // device, not replaced by a regular file.
  std::filesystem::create_symlink("/dev/full", "Zvrkotin.journal");
  JournalFile file("Zvrkotin.journal", 1 << 20, complain);
  file.append({0, "start", "1.0 x"});
  file.append({5, "click", "pet.Command1"});
  EXPECT_FALSE(file.working());
  EXPECT_EQ(complaints.size(), 1u);
}

}  // namespace
}  // namespace zvrkotin
