#include "persist/savefile.h"

#include <algorithm>
#include <cmath>

#include "persist/files.h"
#include "persist/password.h"
#include "pet/pet.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace zvrkotin {

namespace {

constexpr int blockLines = 16;
constexpr std::size_t longestLine = 4096;
constexpr std::size_t largestFile = 16 * 1024 * 1024;

class LineError : public std::exception {
 public:
  explicit LineError(std::string what) : what_(std::move(what)) {}
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  std::string what_;
};

// Reads a file's content a line at a time: lines end in CR LF (or a bare LF), and a last line
// without a line break still counts. Nothing is copied, so a huge file costs no more memory.
class LineReader {
 public:
  explicit LineReader(std::string_view content) : content_(content) {}
  bool atEnd() const { return position_ >= content_.size(); }
  std::string_view next() {
    std::size_t end = content_.find('\n', position_);
    if (end == std::string_view::npos) end = content_.size();
    std::string_view line = content_.substr(position_, end - position_);
    position_ = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

 private:
  std::string_view content_;
  std::size_t position_ = 0;
};

void checkText(std::string_view line) {
  if (line.size() > longestLine) throw LineError("is too long to be part of a save");
  for (unsigned char c : line) {
    // A file whose lines end in a bare CR reads as one long line; say so rather than "binary".
    if (c == '\r') throw LineError("breaks its lines with bare carriage returns, not CR LF");
    if (c < 0x20 && c != '\t') throw LineError("holds binary data, not text");
  }
}

float barNumber(std::string_view line) {
  double value = 0;
  if (!forms::tryTextNumber(line, value)) {
    throw LineError("is not a number (type mismatch)");
  }
  float width = static_cast<float>(value);
  // Beyond single precision the width would be infinite, and the next save could not be read.
  if (std::isinf(width)) throw LineError("is too large (overflow)");
  if (!(width >= 0)) throw LineError("is negative (invalid property value)");
  return width;
}

std::string numberCaption(std::string_view line, const char* what) {
  double value = 0;
  if (!forms::tryTextNumber(line, value)) {
    throw LineError(std::string("is not a number, but it should hold the ") + what);
  }
  return std::string(line);
}

bool boolean(std::string_view line) {
  bool value = false;
  if (!forms::parseBool(line, value)) {
    throw LineError("is neither True nor False (type mismatch)");
  }
  return value;
}

// The number at the start of the text, as the old integer reader took it: blanks skipped, 0 when
// the text does not begin with a number.
double leadingNumber(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  std::size_t begin = i;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
  std::size_t digits = 0;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i, ++digits;
  if (i < line.size() && line[i] == '.') {
    ++i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return 0;
  double value = 0;
  forms::tryTextNumber(line.substr(begin, std::min<std::size_t>(i - begin, 64)), value);
  return value;
}

short highscore(std::string_view line) {
  double value = leadingNumber(line);
  if (!(value > -32768.5 && value < 32767.5) || forms::roundHalfEven(value) < -32768 ||
      forms::roundHalfEven(value) > 32767) {
    throw LineError("is outside -32768 to 32767 (overflow)");
  }
  return static_cast<short>(forms::roundHalfEven(value));
}

}  // namespace

std::vector<SaveFile::Block> SaveFile::parse(std::string_view content) {
  LineReader lines(content);
  std::vector<Block> blocks;
  std::size_t number = 0;
  try {
    while (!lines.atEnd()) {
      Block block{};
      for (int k = 0; k < blockLines; ++k) {
        ++number;
        if (lines.atEnd()) {
          throw LineError("is missing: the file ends inside a save block (input past end of file)");
        }
        std::string_view line = lines.next();
        checkText(line);
        switch (k + 1) {
          case 1:
          case 2:
          case 3:
          case 4:
          case 5:
            block.bars[k] = barNumber(line);
            break;
          case 6:
            block.age = numberCaption(line, "age");
            break;
          case 7:
            block.weight = numberCaption(line, "weight");
            break;
          case 8:
            block.ime = boolean(line);
            break;
          case 9:
            block.ime1 = boolean(line);
            break;
          case 10:
            block.ime2 = boolean(line);
            block.ime2Exactly = line == "True";
            break;
          case 11:
            block.passwd = boolean(line);
            break;
          case 12:
            block.name = std::string(line);
            break;
          case 13:
            block.problem = boolean(line);
            break;
          case 14:
            block.height = barNumber(line);
            break;
          case 15:
            block.pass = std::string(line);
            break;
          case 16:
            block.highscore = highscore(line);
            block.lastLine = std::string(line);
            break;
        }
      }
      blocks.push_back(std::move(block));
    }
  } catch (const LineError& e) {
    throw forms::RuntimeError("line " + std::to_string(number) + " " + e.what());
  }
  return blocks;
}

void SaveFile::read(pet& window) {
  std::string content = readWholeFile(fileName, largestFile);
  std::vector<Block> blocks;
  try {
    blocks = parse(content);
  } catch (const forms::RuntimeError& e) {
    throw forms::RuntimeError("The save file \"" + absolutePath(fileName) +
                              "\" cannot be read: " + e.what() + ". It was left as it is.");
  }
  // Each block is applied in turn, so the last one wins; only the disabling of reset by a pending
  // naming is never taken back by a later block.
  for (const Block& block : blocks) {
    forms::Shape* bars[] = {&window.glad, &window.sreca, &window.higijena, &window.zdravlje,
                            &window.disciplina};
    for (int i = 0; i < 5; ++i) bars[i]->setWidth(block.bars[i]);
    window.godine.setCaption(block.age);
    window.tezina.setCaption(block.weight);
    window.ime.setVisible(block.ime);
    window.ime1.setVisible(block.ime1);
    window.ime2.setVisible(block.ime2);
    if (block.ime2Exactly) window.reset.setEnabled(false);
    window.passwd.setVisible(block.passwd);
    window.setCaption(block.name);
    window.problem.setVisible(block.problem);
    window.setHeight(block.height);
    // An older file kept the password in the clear: it is hashed now and saved so next time.
    window.pass =
        block.pass.empty() || isPasswordHash(block.pass) ? block.pass : hashPassword(block.pass);
    window.highscore = block.highscore;
    window.temp = block.lastLine;
  }
}

std::string SaveFile::format(const pet& window) {
  auto line = [](std::string text) { return text + "\r\n"; };
  std::string out;
  for (const forms::Shape* bar :
       {&window.glad, &window.sreca, &window.higijena, &window.zdravlje, &window.disciplina}) {
    out += line(forms::saveNumber(bar->width()));
  }
  out += line(window.godine.caption());
  out += line(window.tezina.caption());
  out += line(forms::boolText(window.ime.visible()));
  out += line(forms::boolText(window.ime1.visible()));
  out += line(forms::boolText(window.ime2.visible()));
  out += line(forms::boolText(window.passwd.visible()));
  out += line(window.caption());
  out += line(forms::boolText(window.problem.visible()));
  out += line(forms::saveNumber(window.height() + 100));
  out += line(window.pass);
  out += line(forms::saveNumber(window.highscore));
  return out;
}

void SaveFile::write(pet& window) {
  // Sleep is not stored: a pet closed asleep is saved as if it had woken.
  if (window.tsleep.enabled()) {
    pet::lower(window.glad, 300);
    if (window.zdravlje.width() < 2095) window.zdravlje.setWidth(window.zdravlje.width() + 200);
  }
  replaceFile(fileName, format(window));
}

}  // namespace zvrkotin
