// One game per pet, whatever name reaches the save: the same path, a symbolic link or a hard link
// in another folder. The locks live in a private folder of the player's, never beside the save.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "persist/files.h"
#include "persist/lock.h"
#include "tests/support/workdir.h"

namespace zvrkotin {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::saveBlock;
using test::WorkDir;
using test::writeFile;

const std::string save = saveBlock(1200, "Rex");

// Every file under the folder (links not followed), for "nothing else was touched".
std::set<std::string> filesUnder(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    names.insert(fs::relative(entry.path(), folder).string());
  }
  return names;
}

// A pet in "home" reached by many names, and a private lock folder beside it.
class SaveLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories("home/other");
    fs::create_directories("dotfiles");
    writeFile("dotfiles/pet.save", save);
    fs::create_symlink("../dotfiles/pet.save", "home/Zvrkotin");
    fs::create_hard_link("dotfiles/pet.save", "home/other/Zvrkotin");
    fs::create_symlink("../../dotfiles/pet.save", "home/other/link");
    writeFile("home/other/another-pet", saveBlock(2295, "Other"));
    ASSERT_EQ(::mkdir("locks", 0700), 0);
  }

  WorkDir dir_{"lock"};
  const std::string folder_ = (dir_.path() / "locks").string();
};

TEST_F(SaveLockTest, EveryNameOfTheSaveFindsItsGame) {
  struct Case {
    const char* held;
    const char* second;
  };
  const Case cases[] = {
      {"home/Zvrkotin", "home/Zvrkotin"},            // the same path
      {"home/Zvrkotin", "home/../home/Zvrkotin"},    // the same file, spelt otherwise
      {"home/Zvrkotin", "dotfiles/pet.save"},        // the target of the link
      {"home/Zvrkotin", "home/other/link"},          // a symbolic link in another folder
      {"home/Zvrkotin", "home/other/Zvrkotin"},      // a hard link in another folder
      {"home/other/Zvrkotin", "dotfiles/pet.save"},  // the hard link held, the first name
      {"home/other/Zvrkotin", "home/other/link"},    // ... a symbolic link to the first name
      {"dotfiles/pet.save", "home/other/Zvrkotin"},  // the plain name held, a hard link
  };
  const auto before = filesUnder("home");
  for (const Case& c : cases) {
    SaveLock first(c.held, folder_);
    ASSERT_EQ(first.state(), SaveLock::State::held) << c.held;
    SaveLock second(c.second, folder_);
    EXPECT_EQ(second.state(), SaveLock::State::busy) << c.held << " then " << c.second;
    EXPECT_TRUE(second.keys().empty());
    const auto keys = first.keys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), second.busyKey()), keys.end()) << c.second;
    // Another pet runs side by side.
    EXPECT_EQ(SaveLock("home/other/another-pet", folder_).state(), SaveLock::State::held);
  }
  // The game's end lets the pet go.
  EXPECT_EQ(SaveLock("home/other/Zvrkotin", folder_).state(), SaveLock::State::held);
  // Nothing was made or changed beside any name of the save.
  EXPECT_EQ(filesUnder("home"), before);
  EXPECT_EQ(readFile("dotfiles/pet.save"), save);
}

TEST_F(SaveLockTest, AGameFollowsItsSaveToTheNewFileOfEachSave) {
  writeFile("home/plain", save);
  SaveLock game("home/plain", folder_);
  ASSERT_EQ(game.state(), SaveLock::State::held);
  // A save with one name is a new file renamed over the old one: a new inode.
  const auto oldKeys = game.keys();
  replaceFile("home/plain", saveBlock(2295));
  EXPECT_EQ(SaveLock("home/plain", folder_).state(), SaveLock::State::busy);
  // Before the game has followed, a symbolic link finds it by the path its links lead to.
  fs::create_symlink("../plain", "home/other/plain-link");
  EXPECT_EQ(SaveLock("home/other/plain-link", folder_).state(), SaveLock::State::busy);
  EXPECT_TRUE(game.follow());
  EXPECT_NE(game.keys(), oldKeys);
  EXPECT_FALSE(game.follow());  // nothing changed since
  // A hard link made afterwards, in another folder, finds the game.
  fs::create_hard_link("home/plain", "home/other/plain");
  EXPECT_EQ(SaveLock("home/other/plain", folder_).state(), SaveLock::State::busy);
  EXPECT_EQ(SaveLock("home/plain", folder_).state(), SaveLock::State::busy);
}

TEST_F(SaveLockTest, ASaveRemovedByHandLetsItsFileGoAndKeepsItsPath) {
  writeFile("home/plain", save);
  SaveLock game("home/plain", folder_);
  ASSERT_EQ(game.state(), SaveLock::State::held);
  const auto held = game.keys();
  ASSERT_EQ(held.size(), 2u);
  // The removed file's inode number may come to name another pet's save, whose game must then
  // find its key free.
  fs::remove("home/plain");
  EXPECT_TRUE(game.follow());
  EXPECT_EQ(game.keys(), std::vector<std::string>{held[0]});
  EXPECT_FALSE(fs::exists(folder_ + "/" + held[1] + ".lock"));
  EXPECT_FALSE(game.follow());
  // A new file at the same path is still this game's, and its own inode is taken with it.
  writeFile("home/plain", save);
  EXPECT_EQ(SaveLock("home/plain", folder_).state(), SaveLock::State::busy);
  EXPECT_TRUE(game.follow());
  EXPECT_EQ(game.keys().size(), 2u);
}

TEST_F(SaveLockTest, LeftoversInTheLockFolderAreNeitherFollowedNorObeyed) {
  std::vector<std::string> keys;
  {
    SaveLock game("home/Zvrkotin", folder_);
    ASSERT_EQ(game.state(), SaveLock::State::held);
    keys = game.keys();
  }
  ASSERT_EQ(keys.size(), 2u);
  // A game killed outright leaves its lock files; one is a stale file with a process id in it,
  // the other a symbolic link to a file of the player's, which must not be written or truncated.
  writeFile("victim", "the player's own file\n");
  writeFile(folder_ + "/" + keys[0] + ".lock", "4242\n");
  fs::create_symlink(dir_.path() / "victim", folder_ + "/" + keys[1] + ".lock");
  {
    SaveLock game("home/other/link", folder_);
    EXPECT_EQ(game.state(), SaveLock::State::held);
    EXPECT_EQ(readFile("victim"), "the player's own file\n");
    EXPECT_FALSE(fs::is_symlink(folder_ + "/" + keys[1] + ".lock"));
  }
  // The game removes its lock files as it ends.
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(SaveLockTest, WithoutASaveThereIsNothingToHold) {
  SaveLock missing("home/none", folder_);
  EXPECT_EQ(missing.state(), SaveLock::State::unavailable);
  fs::create_symlink("nowhere", "home/dangling");
  EXPECT_EQ(SaveLock("home/dangling", folder_).state(), SaveLock::State::unavailable);
  EXPECT_EQ(SaveLock("home/Zvrkotin", (dir_.path() / "no-such-folder").string()).state(),
            SaveLock::State::unavailable);
}

// The environment variables of the lock folder, restored after each case.
class LockFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
      ::unsetenv(name);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }

  WorkDir dir_{"lockfolder"};
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(LockFolderTest, APrivateFolderOfThePlayersNeverASharedOne) {
  const std::string base = dir_.path().string();
  fs::create_directories(base + "/run-private");
  fs::create_directories(base + "/run-shared");
  fs::create_directories(base + "/home");
  ::chmod((base + "/run-private").c_str(), 0700);
  ::chmod((base + "/run-shared").c_str(), 01777);
  fs::create_symlink(base + "/run-private", base + "/run-link");
  struct Case {
    const char* runtime;  // XDG_RUNTIME_DIR, or null
    const char* cache;    // XDG_CACHE_HOME, or null
    const char* home;     // HOME, or null
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"/run-private", "/cache", "/home", base + "/run-private/zvrkotin"},
      {"/run-shared", nullptr, "/home", base + "/home/.cache/zvrkotin/running"},
      {"/run-link", nullptr, "/home", base + "/home/.cache/zvrkotin/running"},
      {"/run-missing", "/cache", "/home", base + "/cache/zvrkotin/running"},
      {nullptr, nullptr, "/home", base + "/home/.cache/zvrkotin/running"},
      {"relative", "relative", "relative", std::nullopt},
      {nullptr, nullptr, nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto set = [&](const char* name, const char* value) {
      if (!value) {
        ::unsetenv(name);
      } else {
        ::setenv(name, value[0] == '/' ? (base + value).c_str() : value, 1);
      }
    };
    set("XDG_RUNTIME_DIR", c.runtime);
    set("XDG_CACHE_HOME", c.cache);
    set("HOME", c.home);
    const auto folder = lockFolder();
    EXPECT_EQ(folder, c.expected) << (c.runtime ? c.runtime : "no runtime folder");
    if (folder) {
      struct stat info {};
      ASSERT_EQ(::lstat(folder->c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 0777, 0700u) << *folder;
    }
  }
  // A lock folder that another user can write is refused even where it is asked for.
  ::chmod((base + "/home/.cache/zvrkotin/running").c_str(), 0777);
  ::setenv("HOME", (base + "/home").c_str(), 1);
  ::unsetenv("XDG_RUNTIME_DIR");
  ::unsetenv("XDG_CACHE_HOME");
  EXPECT_EQ(lockFolder(), std::nullopt);
}

}  // namespace
}  // namespace zvrkotin
