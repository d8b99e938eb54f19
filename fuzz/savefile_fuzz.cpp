// Any save file either loads or is refused with the reader's clear report: never a crash, a hang,
// a sanitizer report or runaway memory. A file that loads must also survive the next save.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "game/game.h"
#include "persist/password.h"
#include "persist/savefile.h"
#include "pet/pet.h"
#include "runtime/error.h"

namespace {

using zvrkotin::SaveFile;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

std::string readSave() {
  std::ifstream in(SaveFile::fileName, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game reads its file in the current directory: inputs are loaded in a directory of their own,
// and the fuzzer gets its own directory back after each, since it reads its corpus by relative
// path.
class OwnDirectory {
 public:
  OwnDirectory() : previous_(::open(".", O_RDONLY | O_DIRECTORY)) {
    static const std::string own = [] {
      char pattern[] = "/tmp/zvrkotin-fuzz-XXXXXX";
      if (!::mkdtemp(pattern)) fail("no working directory");
      return std::string(pattern);
    }();
    if (previous_ < 0 || ::chdir(own.c_str()) != 0) fail("cannot enter the working directory");
  }
  ~OwnDirectory() {
    if (::fchdir(previous_) != 0) fail("cannot go back to the fuzzer's directory");
    ::close(previous_);
  }

 private:
  int previous_;
};

// The whole start-up: the main window loads the file; then the program closes and saves again.
void startAndClose(const std::string& content, const std::vector<SaveFile::Block>& blocks) {
  std::ofstream(SaveFile::fileName, std::ios::binary | std::ios::trunc) << content;
  zvrkotin::Game game;
  game.start();
  if (game.ended()) fail("a file the reader accepts failed to load: " + game.error());
  if (readSave() != content) fail("loading changed the save file");
  zvrkotin::pet& main = game.pet();
  const SaveFile::Block& last = blocks.back();
  if (main.caption() != last.caption || main.godine.caption() != last.godine ||
      main.glad.width() != last.glad || main.highscore != last.highscore) {
    fail("the window does not hold the last block");
  }
  game.dispatch([&main] { main.unload(); });
  if (!game.error().empty()) fail("saving a loaded pet failed: " + game.error());
  std::vector<SaveFile::Block> saved = SaveFile::parse(readSave());
  if (saved.size() != 1 || saved[0].caption != last.caption || saved[0].godine != last.godine ||
      saved[0].tezina != last.tezina || saved[0].highscore != last.highscore) {
    fail("the saved pet differs from the loaded one");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string content(reinterpret_cast<const char*>(data), size);
  std::vector<SaveFile::Block> blocks;
  try {
    blocks = SaveFile::parse(content);
  } catch (const forms::RuntimeError& e) {
    if (std::string(e.what()).rfind("line ", 0) != 0)
      fail(std::string("unclear report: ") + e.what());
    return 0;
  }
  for (const SaveFile::Block& block : blocks) {
    for (float bar : {block.glad, block.sreca, block.higijena, block.zdravlje, block.disciplina}) {
      if (!(bar >= 0)) fail("a negative or not-a-number bar was accepted");
    }
  }
  // An older clear-text password is hashed on loading, far too slowly to fuzz through; such files
  // stop at the reader.
  bool fast = true;
  for (const SaveFile::Block& block : blocks) {
    fast = fast && (block.pass.empty() || zvrkotin::isPasswordHash(block.pass));
  }
  if (!blocks.empty() && fast) {
    OwnDirectory directory;
    startAndClose(content, blocks);
  }
  return 0;
}
