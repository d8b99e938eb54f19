// The save file as players keep it: behind a symbolic link in a dotfiles folder, with a second
// hard-linked name, owned by the player while the game runs as root.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

#include "persist/files.h"
#include "persist/savefile.h"
#include "tests/support/workdir.h"

namespace zvrkotin {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::saveBlock;
using test::WorkDir;
using test::writeFile;

const std::string oldSave = saveBlock(1200, "Old");
const std::string newSave = saveBlock(2295, "New");

struct stat statOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info;
}

TEST(SaveLinks, ASymbolicLinkStaysALinkAndItsTargetTakesTheSave) {
  WorkDir dir("symlink");
  fs::create_directories("dotfiles/games");
  writeFile("dotfiles/games/zvrkotin.save", oldSave);
  fs::create_symlink("dotfiles/games/zvrkotin.save", "Zvrkotin");
  replaceFile("Zvrkotin", newSave);
  EXPECT_TRUE(fs::is_symlink("Zvrkotin"));
  EXPECT_EQ(fs::read_symlink("Zvrkotin"), "dotfiles/games/zvrkotin.save");
  EXPECT_EQ(readFile("dotfiles/games/zvrkotin.save"), newSave);
  // The temporary file was made beside the target and is gone.
  EXPECT_EQ(std::distance(fs::directory_iterator("dotfiles/games"), fs::directory_iterator()), 1);
}

TEST(SaveLinks, HardLinkedNamesAllTakeTheSave) {
  WorkDir dir("hardlink");
  writeFile("Zvrkotin", oldSave);
  fs::create_hard_link("Zvrkotin", "Zvrkotin-backup");
  replaceFile("Zvrkotin", newSave + saveBlock(2000, "Longer than before"));
  const std::string expected = newSave + saveBlock(2000, "Longer than before");
  EXPECT_EQ(readFile("Zvrkotin"), expected);
  EXPECT_EQ(readFile("Zvrkotin-backup"), expected);
  EXPECT_EQ(statOf("Zvrkotin").st_ino, statOf("Zvrkotin-backup").st_ino);
  // A shorter save leaves nothing of the longer one behind.
  replaceFile("Zvrkotin", newSave);
  EXPECT_EQ(readFile("Zvrkotin-backup"), newSave);
  EXPECT_EQ(dir.files().size(), 2u);
}

TEST(SaveLinks, TheSaveKeepsItsPermissionsAndOwner) {
  WorkDir dir("owner");
  writeFile("Zvrkotin", oldSave);
  ASSERT_EQ(::chmod("Zvrkotin", 0640), 0);
  // Only root can give a file away; a player's own game keeps its own files anyway.
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown("Zvrkotin", 4321, 4322), 0);
  }
  replaceFile("Zvrkotin", newSave);
  const struct stat info = statOf("Zvrkotin");
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4322u);
  }
  EXPECT_EQ(readFile("Zvrkotin"), newSave);
}

}  // namespace
}  // namespace zvrkotin
