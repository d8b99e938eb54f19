/*
 * Builds the SavePath cases that the crash-point harness runs. The save under test is reached as a
 * plain file, through a symbolic link, through three hard links, after its removal, or inside a
 * read-only folder. Each setUp writes an old save as "Zvrkotin" in the fresh folder. Each prepare
 * starts a Game in the child, changes the pet and returns only the save call: unloading the pet at
 * the close, or Game::checkpoint. The names list every path to read back, and mode gives the
 * permissions the saved file must keep.
 */
#include "tests/reliability/crash_point_paths.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "game/game.h"
#include "pet/pet.h"
#include "tests/support/workdir.h"

namespace zvrkotin::test {

namespace {

namespace fs = std::filesystem;

// The game started on the save of the current folder, its pet renamed and fed, so that what it
// saves differs from what it read.
std::shared_ptr<Game> startedGame(const std::string& newName) {
  auto game = std::make_shared<Game>();
  game->start();
  // A game that ends at start throws, so the child exits with an error status and the harness
  // reports the path.
  if (game->ended()) throw std::runtime_error(game->error());
  // Renaming the pet and setting glad's width make the new save differ from the old one, which
  // tryEveryCrashPoint demands.
  game->dispatch([&main = game->pet(), newName] {
    main.setCaption(newName);
    main.glad.setWidth(1500);
  });
  return game;
}

std::function<void()> atClose(std::shared_ptr<Game> game) {
  // Capturing the shared_ptr keeps the game alive until the child runs the save. A non-empty error
  // after unloading counts as a failed save.
  return [game] {
    game->dispatch([&main = game->pet()] { main.unload(); });
    if (!game->error().empty()) throw std::runtime_error(game->error());
  };
}

std::function<void()> atCheckpoint(std::shared_ptr<Game> game) {
  return [game] { game->checkpoint(); };
}

enum class When { close, checkpoint };

std::string at(When when) {
  return when == When::close ? ", at the close" : ", at the checkpoint";
}

std::function<void()> saving(When when, const std::string& newName) {
  // The game starts here, in prepare, before the child asks to be traced, so only the save's own
  // system calls are counted and killed.
  auto game = startedGame(newName);
  return when == When::close ? atClose(game) : atCheckpoint(game);
}

// An old save of `blocks` blocks, the last one named `name`.
std::string oldSave(const std::string& name, int blocks = 1) {
  std::string text;
  // With blocks = 3 this writes "Earlier 1" (901) and "Earlier 2" (902), then the named block with
  // 1200.
  for (int i = 1; i < blocks; ++i) text += saveBlock(900 + i, "Earlier " + std::to_string(i));
  return text + saveBlock(1200, name);
}

// Gives up root for the player without privileges, so that permissions hold as for a player.
void becomeNobody() {
  if (::geteuid() != 0) return;
  // Groups and group id are dropped before the user id, because once the user id is no longer root
  // the process may not change them.
  if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
      ::setresuid(nobody, nobody, nobody) != 0) {
    throw std::runtime_error("cannot give up root");
  }
}

SavePath plain(When when, const std::string& oldName, const std::string& newName) {
  // Names are cut to 12 characters to keep the description short. The mode is set before the game
  // runs, and the saved file must keep 0640.
  return {"a plain file" + at(when) + ", \"" + oldName.substr(0, 12) + "\" to \"" +
              newName.substr(0, 12) + "\"",
          [oldName] {
            writeFile("Zvrkotin", oldSave(oldName));
            ::chmod("Zvrkotin", 0640);
          },
          [when, newName] { return saving(when, newName); },
          {"Zvrkotin"},
          0640};
}

SavePath symbolicLink(When when) {
  // Both the link and its target are read back, so they must read alike. No mode is checked.
  return {"a symbolic link into a dotfiles folder" + at(when),
          [] {
            fs::create_directories("dotfiles/games");
            writeFile("dotfiles/games/zvrkotin.save", oldSave("Linked"));
            fs::create_symlink("dotfiles/games/zvrkotin.save", "Zvrkotin");
          },
          [when] { return saving(when, "Followed the link"); },
          {"Zvrkotin", "dotfiles/games/zvrkotin.save"},
          std::nullopt};
}

SavePath hardLinks(When when, const std::string& oldName, int oldBlocks,
                   const std::string& newName) {
  // The description gives name lengths rather than names, since the long form uses names of up to
  // 255 characters.
  return {"three hard links" + at(when) + ", " + std::to_string(oldBlocks) +
              " old block(s) named " + std::to_string(oldName.size()) +
              " characters, a new name of " + std::to_string(newName.size()),
          [oldName, oldBlocks] {
            writeFile("Zvrkotin", oldSave(oldName, oldBlocks));
            ::chmod("Zvrkotin", 0604);
            fs::create_directory("backup");
            fs::create_hard_link("Zvrkotin", "Zvrkotin-backup");
            fs::create_hard_link("Zvrkotin", "backup/Zvrkotin");
          },
          [when, newName] { return saving(when, newName); },
          {"Zvrkotin", "Zvrkotin-backup", "backup/Zvrkotin"},
          0604};
}

SavePath created(When when) {
  return {"a save that must be created (the old one was removed while the game ran)" + at(when),
          [] { writeFile("Zvrkotin", oldSave("Removed")); },
          [when] {
            // The game reads "Removed" at start, then loses its file. A kill before the first
            // system call therefore leaves no file, so every crash point must leave either no file
            // or the new pet.
            auto save = saving(when, "Created anew");
            fs::remove("Zvrkotin");
            ::umask(027);
            return save;
          },
          {"Zvrkotin"},
          0640};
}

SavePath readOnlyFolder(When when, const std::string& oldName, const std::string& newName) {
  // The file stays writable by its owner while the folder (0555) takes no new entry, so the save
  // must happen within the existing file.
  return {"a writable file in a read-only folder" + at(when) + ", \"" + oldName.substr(0, 12) +
              "\" (" + std::to_string(oldName.size()) + ") to \"" + newName.substr(0, 12) + "\" (" +
              std::to_string(newName.size()) + ")",
          [oldName] {
            writeFile("Zvrkotin", oldSave(oldName));
            if (::geteuid() == 0 &&
                (::chown("Zvrkotin", nobody, nobody) != 0 || ::chown(".", nobody, nobody) != 0)) {
              throw std::runtime_error("cannot give the folder to the player");
            }
            ::chmod("Zvrkotin", 0620);
            ::chmod(".", 0555);
          },
          [when, newName] {
            // Root is dropped before the game starts, so the folder's permissions bind it as they
            // bind a player.
            becomeNobody();
            return saving(when, newName);
          },
          {"Zvrkotin"},
          0620};
}

}  // namespace

// The short form has 11 paths, covering each way of saving at both the close and the checkpoint.
std::vector<SavePath> savePaths(bool longForm) {
  const std::string shortName = "Ana", longName = "A pet with a much longer name than before";
  std::vector<SavePath> paths = {
      plain(When::close, shortName, longName),
      plain(When::checkpoint, longName, shortName),
      symbolicLink(When::close),
      symbolicLink(When::checkpoint),
      hardLinks(When::close, longName, 1, shortName),
      hardLinks(When::close, shortName, 1, longName),
      hardLinks(When::checkpoint, shortName, 3, longName),
      created(When::close),
      created(When::checkpoint),
      readOnlyFolder(When::close, longName, shortName),
      readOnlyFolder(When::checkpoint, shortName, longName),
  };
  if (longForm) {
    // Old and new texts of every relation in length: equal, one byte apart either way (an odd
    // padding), far apart, and an old file of several blocks.
    const std::vector<std::string> names = {
        "", "A", "Ab", "Abc", shortName + "x", longName, std::string(255, 'Z')};
    for (const std::string& before : names) {
      for (const std::string& after : names) {
        // Seven names give 42 ordered pairs of different names. Each pair adds seven paths, so the
        // long form adds 294 in all.
        if (before == after) continue;
        for (When when : {When::close, When::checkpoint}) {
          paths.push_back(hardLinks(when, before, 1, after));
          paths.push_back(readOnlyFolder(when, before, after));
          paths.push_back(plain(when, before, after));
        }
        // One old file of two blocks per pair, saved at the close only.
        paths.push_back(hardLinks(When::close, before, 2, after));
      }
    }
  }
  return paths;
}

}  // namespace zvrkotin::test
