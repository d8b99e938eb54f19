#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zvrkotin {

// The pet between runs: the text file "Zvrkotin" in the current directory, a block of 16 lines
// per save, each ending in CR LF. This is the file's text only; the main window makes its block
// and restores itself from one.
class SaveFile {
 public:
  static constexpr const char* fileName = "Zvrkotin";

  // One save, line by line.
  struct Block {
    float glad, sreca, higijena, zdravlje, disciplina;  // 1-5  bars, " 2295 "
    std::string godine, tezina;                         // 6-7  age and weight, "3.45", "2.5"
    bool ime, ime1, ime2, passwd;  // 8-11 the naming entry shown, "True"; a pending naming
                                   //      (ime2) also disables the menu item reset
    std::string caption;           // 12   the pet's name, blanks kept
    bool problem;                  // 13   the attention sign shown
    float height;          // 14   the window height plus 100, read back as the height: " 6700 "
    std::string pass;      // 15   the password's hash, empty for none
    short highscore;       // 16   the mini-game's best score, " 0 "
    std::string lastLine;  // line 16 as it stood
  };

  // Every block of a file's content, checked line by line. Throws RuntimeError naming the line
  // and what is wrong with it.
  static std::vector<Block> parse(std::string_view content);
  static std::string format(const Block& block);

  // Start-up: every block of the file, in order. A missing or bad file throws RuntimeError with
  // the file's path and the cause, and is left untouched. A clear-text password of an older file
  // comes back hashed.
  static std::vector<Block> read();
  // Replaces the file by one block, safely. A block that the reader would refuse is not written:
  // the previous save stays, and the RuntimeError says why.
  static void write(const Block& block);
};

}  // namespace zvrkotin
