// The save at its edges: a failure says truly what is left, a folder that takes no new file still
// takes the save in place, a new file takes the player's umask, and a save that cannot be
// written is known before any is tried.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "persist/files.h"
#include "runtime/error.h"
#include "tests/support/workdir.h"

namespace zvrkotin {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::saveBlock;
using test::WorkDir;
using test::writeFile;

const std::string oldSave = saveBlock(1200, "A pet of old with a long name");
const std::string newSave = saveBlock(2295, "New");

// Every write fails as on a full disk.
class FullDisk : public FileOps {
 public:
  // Restoring the default operations here means that a case ending early still leaves later writes
  // going to disk.
  ~FullDisk() override { setFileOps(nullptr); }
  long write(int, const char*, std::size_t) override {
    errno = ENOSPC;
    return -1;
  }
};

// The message of a save that fails, in English and in Serbian.
std::pair<std::string, std::string> failureOf(const std::string& path) {
  // When nothing is thrown, ADD_FAILURE records a failure that does not end the test, and the
  // empty pair makes the later checks fail too.
  try {
    replaceFile(path, newSave);
  } catch (const forms::RuntimeError& e) {
    return {e.what(), e.in(forms::Language::serbian)};
  }
  ADD_FAILURE() << "the save did not fail";
  return {};
}

TEST(SaveEdges, AFailedSaveSaysTrulyWhatIsLeftAndNamesThePathInFull) {
  struct Case {
    const char* what;
    std::function<void()> setUp;
    const char* path;
    std::string english, serbian;  // what each message must end with
  } cases[] = {
      {"an old save on a full disk", [] { writeFile("Zvrkotin", oldSave); }, "Zvrkotin",
       "(writing: No space left on device). The previous save is kept.",
       "(pisanje: na disku nema mesta). Prethodni snimak ostaje kakav je bio."},
      {"the old save removed, on a full disk", [] {}, "Zvrkotin",
       "(writing: No space left on device). There is no previous save there either.",
       "(pisanje: na disku nema mesta). Ni prethodnog snimka tamo nema."},
      {"the save's folder deleted",
       [] {
         fs::create_directory("gone");
         writeFile("gone/Zvrkotin", oldSave);
         fs::remove_all("gone");
       },
       "gone/Zvrkotin", "no longer exists, so there is no previous save either.",
       "vise ne postoji, pa nema ni prethodnog snimka."},
  };
  // Each case gets a fresh working folder. The full-disk hook is installed only after setUp has
  // run, and it is taken away by its destructor at the end of the iteration.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorkDir dir("edges");
    c.setUp();
    FullDisk disk;
    setFileOps(&disk);
    const auto [english, serbian] = failureOf(c.path);
    // Both messages must name the absolute path under the working folder, not the relative path
    // the save was given.
    const std::string full = (dir.path() / c.path).string();
    EXPECT_TRUE(english.starts_with("Could not save the pet to \"" + full + "\" (")) << english;
    EXPECT_TRUE(serbian.starts_with("Ljubimac nije sacuvan u \"" + full + "\" (")) << serbian;
    EXPECT_TRUE(english.ends_with(c.english)) << english;
    EXPECT_TRUE(serbian.ends_with(c.serbian)) << serbian;
  }
  {
    // Without the full-disk hook, the missing folder alone makes the save fail. The message must
    // name that folder and must not say the previous save is kept.
    WorkDir dir("edges");
    fs::create_directory("gone");
    fs::remove_all("gone");
    const auto [english, serbian] = failureOf("gone/Zvrkotin");
    EXPECT_NE(english.find("Its folder \"" + (dir.path() / "gone").string() + "\" no longer"),
              std::string::npos)
        << english;
    EXPECT_EQ(english.find("previous save is kept"), std::string::npos) << english;
  }
}

TEST(SaveEdges, ANewFileTakesTheUmaskAndARewrittenOneKeepsItsMode) {
  // A new file gets 0666 with the umask's bits taken off: 022 gives 0644, 077 gives 0600 and 002
  // gives 0664. A file that already existed keeps its 0604 under any umask.
  struct Case {
    mode_t umask;
    bool existed;
    unsigned mode;  // of the saved file
  } cases[] = {{022, false, 0644},
               {077, false, 0600},
               {002, false, 0664},
               {077, true, 0604},
               {0, true, 0604}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.umask) + (c.existed ? " rewritten" : " new"));
    WorkDir dir("umask");
    if (c.existed) {
      writeFile("Zvrkotin", oldSave);
      ::chmod("Zvrkotin", 0604);
    }
    // umask returns the previous mask, which is restored right after the save so later cases start
    // from it.
    const mode_t before = ::umask(c.umask);
    replaceFile("Zvrkotin", newSave);
    ::umask(before);
    struct stat info {};
    ASSERT_EQ(::stat("Zvrkotin", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.mode);
    EXPECT_EQ(readFile("Zvrkotin"), newSave);
  }
}

// Runs `body` in a child process as a player without privileges (when the tests run as root,
// whom no permission stops) and returns its exit status.
int asPlayer(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    constexpr uid_t nobody = 65534;
    // Supplementary groups and the group id are dropped before the user id, because once root is
    // given up the process can no longer change its groups. Exit code 90 marks a failed drop.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) ||
                             ::setresuid(nobody, nobody, nobody))) {
      std::_Exit(90);
    }
    // _Exit skips atexit handlers and static destructors, so the child does not run the test
    // framework's shutdown.
    std::_Exit(body());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child killed by a signal returns 100 plus the signal number, which keeps it apart from the
  // body's own small codes.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// The folder and the save given to the player without privileges, with these permissions.
void handOver(unsigned folderMode, unsigned fileMode) {
  if (::geteuid() == 0) {
    // The player must own the folder and the file for their mode bits to decide what the player
    // may do.
    ASSERT_EQ(::chown(".", 65534, 65534), 0);
    ASSERT_EQ(::chown("Zvrkotin", 65534, 65534), 0);
  }
  ::chmod("Zvrkotin", fileMode);
  ::chmod(".", folderMode);
}

TEST(SaveEdges, AWritableSaveInAReadOnlyFolderIsRewrittenInPlace) {
  // The second text is longer than the first. With the folder at 0555 no temporary file can be
  // made, so both texts must be written into the existing file.
  for (const std::string& text : {newSave, newSave + saveBlock(7, "A second, longer block")}) {
    WorkDir dir("readonly");
    ::chmod(dir.path().c_str(), 0755);
    writeFile("Zvrkotin", oldSave);
    handOver(0555, 0600);
    const int status = asPlayer([&text] {
      // The forecast must agree with the save itself. Code 1 means it predicted a failure, and
      // code 2 means the save then threw.
      if (whySaveWouldFail("Zvrkotin")) return 1;
      try {
        replaceFile("Zvrkotin", text);
      } catch (const forms::RuntimeError&) {
        return 2;
      }
      return 0;
    });
    ::chmod(".", 0755);
    EXPECT_EQ(status, 0) << "1: a save was foreseen to fail, 2: it failed";
    EXPECT_EQ(readFile("Zvrkotin"), text);
    // Only the save is left in the folder, with no temporary file.
    EXPECT_EQ(dir.files(), std::vector<std::string>{"Zvrkotin"});
  }
}

TEST(SaveEdges, ASaveThatCannotBeWrittenIsKnownBeforeAnyIsTried) {
  struct Case {
    const char* what;
    unsigned folderMode, fileMode;
    bool linked;
    const char* cause;  // in the English text; nullptr when the save can be written
  } cases[] = {
      {"all writable", 0755, 0644, false, nullptr},
      {"a read-only file in a writable folder: replaced", 0755, 0444, false, nullptr},
      {"a writable file in a read-only folder: in place", 0555, 0644, false, nullptr},
      {"both read-only", 0555, 0444, false, "nor the file can be written (Permission denied)"},
      {"a read-only file with two names", 0755, 0444, true,
       "several names and so is rewritten in place, is read-only (Permission denied)"},
      {"a writable file with two names in a read-only folder", 0555, 0644, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorkDir dir("foresee");
    ::chmod(dir.path().c_str(), 0755);
    writeFile("Zvrkotin", oldSave);
    // A second name in another folder makes the save be rewritten in place. The file's own
    // permission then decides, whatever the save's folder allows.
    if (c.linked) {
      fs::create_directory("other");
      ::chmod("other", 0777);
      ASSERT_EQ(::link("Zvrkotin", "other/Zvrkotin"), 0);
    }
    handOver(c.folderMode, c.fileMode);
    const std::string path = (dir.path() / "Zvrkotin").string();
    const int status = asPlayer([&c, &path] {
      const auto problem = whySaveWouldFail("Zvrkotin");
      // When no cause is expected, any problem found is code 1. When one is expected, finding none
      // is code 2, and text that does not match is code 3.
      if (!c.cause) return problem ? 1 : 0;
      if (!problem) return 2;
      const std::string english = problem->what(), serbian = problem->in(forms::Language::serbian);
      return english.starts_with("The pet cannot be saved to \"" + path + "\": ") &&
                     english.find(c.cause) != std::string::npos &&
                     serbian.starts_with("Ljubimac ne moze da se sacuva u \"" + path + "\": ")
                 ? 0
                 : 3;
    });
    ::chmod(".", 0755);
    EXPECT_EQ(status, 0) << "1: a problem where there is none, 2: none found, 3: wrong words";
  }
}

}  // namespace
}  // namespace zvrkotin
