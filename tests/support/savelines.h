#pragma once

#include <string>
#include <vector>

namespace zvrkotin::test {

// A save block made of the given lines, each ended by CR LF.
inline std::string block(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// A block with a line of every kind, most of them not at their new-pet values: a tall window,
// the attention sign, blanks around the name.
inline std::vector<std::string> goodLines() {
  return {" 2295 ", " 1500 ", " 10 ",  " 99.5 ",  " 2295 ", "3.45",   "2.5", "False",
          "False",  "False",  "False", "  Rex  ", "True",   " 6700 ", "",    " 12 "};
}

// goodLines() with line `number` (from 1) replaced.
inline std::string withLine(int number, const std::string& text) {
  auto lines = goodLines();
  lines[number - 1] = text;
  return block(lines);
}

}  // namespace zvrkotin::test
