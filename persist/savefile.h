#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zvrkotin {

class pet;

// The pet between runs: the text file "Zvrkotin" in the current directory, a block of 16 lines
// per save, each ending in CR LF.
//
//  1-5  bars glad, sreca, higijena, zdravlje, disciplina  " 2295 "
//  6-7  age and weight captions                           "3.45", "2.5"
//  8-11 visibility of ime, ime1, ime2, passwd             "True" / "False"
//  12   the pet's name (window caption)                   text, blanks kept
//  13   visibility of the attention sign problem          "True" / "False"
//  14   window height plus 100                            " 6700 "
//  15   the password's hash, empty for none               text
//  16   the mini-game's high score                        " 0 "
class SaveFile {
 public:
  static constexpr const char* fileName = "Zvrkotin";

  struct Block {
    float bars[5];
    std::string age, weight;
    bool ime, ime1, ime2, passwd;
    bool ime2Exactly;  // line 10 was "True" itself, which also disables the menu item reset
    std::string name;
    bool problem;
    float height;
    std::string pass;
    short highscore;
    std::string lastLine;  // line 16 as it stood
  };

  // Every block of a file's content, checked line by line. Throws RuntimeError naming the line
  // and what is wrong with it.
  static std::vector<Block> parse(std::string_view content);

  // Start-up: reads the file into the window; a missing or bad file throws before the window
  // shows, and leaves the file untouched.
  static void read(pet& window);
  // Shutdown: writes the window's state as one block, replacing the file safely.
  static void write(pet& window);
  static std::string format(const pet& window);
};

}  // namespace zvrkotin
