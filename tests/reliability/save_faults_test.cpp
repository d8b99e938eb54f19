// A save that fails half-way must keep the previous save whole and say what went wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "persist/files.h"
#include "runtime/error.h"
#include "tests/support/script.h"
#include "tests/support/workdir.h"

namespace zvrkotin {
namespace {

using test::readFile;
using test::saveBlock;
using test::WorkDir;
using test::writeFile;

enum class Step { createTemp, write, sync, close, rename };

const char* stepName(Step step) {
  switch (step) {
    case Step::createTemp:
      return "createTemp";
    case Step::write:
      return "write";
    case Step::sync:
      return "sync";
    case Step::close:
      return "close";
    case Step::rename:
      return "rename";
  }
  return "?";
}

// The real calls, except that the `failing`-th call of one step fails with `error`. Writes go
// out a few bytes at a time, so that a save makes many of them and each can be the one to fail.
class FaultyDisk : public FileOps {
 public:
  FaultyDisk(Step step, int failing, int error) : step_(step), failing_(failing), error_(error) {}
  ~FaultyDisk() override { setFileOps(nullptr); }

  int calls(Step step) const { return counts_[static_cast<int>(step)]; }

  int createTemp(std::string& path) override {
    return fails(Step::createTemp) ? -1 : FileOps::createTemp(path);
  }
  long write(int fd, const char* data, std::size_t size) override {
    return fails(Step::write) ? -1 : FileOps::write(fd, data, std::min<std::size_t>(size, 7));
  }
  int sync(int fd) override { return fails(Step::sync) ? -1 : FileOps::sync(fd); }
  int close(int fd) override {
    // A failed close still releases the descriptor, as on Linux.
    if (fails(Step::close)) return FileOps::close(fd), errno = error_, -1;
    return FileOps::close(fd);
  }
  int rename(const std::string& from, const std::string& to) override {
    return fails(Step::rename) ? -1 : FileOps::rename(from, to);
  }

 private:
  bool fails(Step step) {
    int count = ++counts_[static_cast<int>(step)];
    if (step != step_ || count != failing_) return false;
    errno = error_;
    return true;
  }
  Step step_;
  int failing_;
  int error_;
  int counts_[5] = {};
};

const std::string oldSave = saveBlock(1200, "Old");
const std::string newSave = saveBlock(2295, "New") + saveBlock(2000, "Newer");

// How many calls of each step one save makes, so that every single one can be made to fail.
int callsPerSave(Step step) {
  WorkDir dir("calls");
  writeFile("Zvrkotin", oldSave);
  FaultyDisk counting(Step::createTemp, 0, 0);
  setFileOps(&counting);
  replaceFile("Zvrkotin", newSave);
  return counting.calls(step);
}

TEST(SaveFaults, EveryFailingCallKeepsTheOldSaveWholeAndNamesFileAndCause) {
  struct Error {
    int code;
    const char* text;
  } errors[] = {{ENOSPC, "No space left on device"}, {EIO, "Input/output error"}};
  for (Step step : {Step::createTemp, Step::write, Step::sync, Step::close, Step::rename}) {
    int calls = callsPerSave(step);
    ASSERT_GE(calls, 1) << stepName(step);
    for (int failing = 1; failing <= calls; ++failing) {
      for (const Error& error : errors) {
        SCOPED_TRACE(std::string(stepName(step)) + " call " + std::to_string(failing) + ": " +
                     error.text);
        WorkDir dir("faults");
        writeFile("Zvrkotin", oldSave);
        FaultyDisk disk(step, failing, error.code);
        setFileOps(&disk);
        try {
          replaceFile("Zvrkotin", newSave);
          ADD_FAILURE() << "the failure was passed over";
        } catch (const forms::RuntimeError& e) {
          std::string message = e.what();
          EXPECT_NE(message.find((dir.path() / "Zvrkotin").string()), std::string::npos) << message;
          EXPECT_NE(message.find(error.text), std::string::npos) << message;
        }
        EXPECT_EQ(readFile("Zvrkotin"), oldSave);
        EXPECT_EQ(dir.files(), std::vector<std::string>{"Zvrkotin"}) << "a temporary file is left";
      }
    }
  }
}

TEST(SaveFaults, ShortWritesStillGiveTheWholeNewSave) {
  WorkDir dir("short");
  writeFile("Zvrkotin", oldSave);
  FaultyDisk disk(Step::write, 0, 0);
  setFileOps(&disk);
  replaceFile("Zvrkotin", newSave);
  EXPECT_GT(disk.calls(Step::write), 1);
  EXPECT_EQ(readFile("Zvrkotin"), newSave);
  EXPECT_EQ(dir.files(), std::vector<std::string>{"Zvrkotin"});
}

// A save with several names is rewritten in place after its temporary copy; a call that fails
// there, at any point of the rewrite, leaves the old text in every name and says so truly.
TEST(SaveFaults, AFailingRewriteInPlacePutsTheOldSaveBack) {
  for (Step step : {Step::write, Step::sync}) {
    int calls = 0;
    {
      WorkDir dir("linked-calls");
      writeFile("Zvrkotin", newSave);
      ::link("Zvrkotin", "Zvrkotin-backup");
      FaultyDisk counting(Step::createTemp, 0, 0);
      setFileOps(&counting);
      replaceFile("Zvrkotin", oldSave);  // a shorter text, so the rewrite is padded and cut
      calls = counting.calls(step);
    }
    for (int failing = 1; failing <= calls; ++failing) {
      SCOPED_TRACE(std::string(stepName(step)) + " call " + std::to_string(failing));
      WorkDir dir("linked-faults");
      writeFile("Zvrkotin", newSave);
      ::link("Zvrkotin", "Zvrkotin-backup");
      FaultyDisk disk(step, failing, EIO);
      setFileOps(&disk);
      try {
        replaceFile("Zvrkotin", oldSave);
        ADD_FAILURE() << "the failure was passed over";
      } catch (const forms::RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find("Input/output error). The previous save is kept."),
                  std::string::npos)
            << e.what();
      }
      EXPECT_EQ(readFile("Zvrkotin"), newSave);
      EXPECT_EQ(readFile("Zvrkotin-backup"), newSave);
      EXPECT_EQ(dir.files().size(), 2u) << "a temporary file is left";
    }
  }
}

// Closing the pet on a full disk, as the player does: the driver reports the game's message and
// the run ends with status 1, while the old save stays.
TEST(SaveFaults, ClosingThePetOnAFullDiskIsReportedAndKeepsTheOldSave) {
  for (Step step : {Step::write, Step::sync, Step::rename}) {
    SCOPED_TRACE(stepName(step));
    WorkDir dir("close");
    writeFile("Zvrkotin", oldSave);
    FaultyDisk disk(step, 1, ENOSPC);
    setFileOps(&disk);
    const test::ScriptRun run =
        test::runScript("start\nset pet.glad.Width 100\nclose pet\nshown pet\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "error: Could not save the pet to \"" +
                              (dir.path() / "Zvrkotin").string() + "\" (" +
                              (step == Step::write  ? "writing"
                               : step == Step::sync ? "flushing to disk"
                                                    : "replacing the old save") +
                              ": No space left on device). The previous save is kept.\n");
    EXPECT_EQ(readFile("Zvrkotin"), oldSave);
    EXPECT_EQ(dir.files(), std::vector<std::string>{"Zvrkotin"});
  }
}

}  // namespace
}  // namespace zvrkotin
