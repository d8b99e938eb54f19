#include "persist/savefile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "persist/files.h"
#include "persist/password.h"
#include "runtime/controls.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace zvrkotin {

namespace {

constexpr int blockLines = 16;
constexpr std::size_t longestLine = 4096;
constexpr std::size_t largestFile = 16 * 1024 * 1024;

// What is wrong with one line, in both languages.
class LineError : public std::exception {
 public:
  LineError(std::string english, std::string serbian)
      : english_(std::move(english)), serbian_(std::move(serbian)) {}
  const char* what() const noexcept override { return english_.c_str(); }
  const std::string& serbian() const { return serbian_; }

 private:
  std::string english_, serbian_;
};

// Reads a file's content a line at a time: lines end in CR LF (or a bare LF), and a last line
// without a line break still counts. Nothing is copied, so a huge file costs no more memory.
class LineReader {
 public:
  explicit LineReader(std::string_view content) : content_(content) {}
  bool atEnd() const { return position_ >= content_.size(); }
  bool onlyBlankLinesLeft() const {
    return position_ >= content_.size() ||
           content_.find_first_not_of("\r\n", position_) == std::string_view::npos;
  }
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
  if (line.size() > longestLine)
    throw LineError("is too long to be part of a save", "je predugacak za snimak");
  for (unsigned char c : line) {
    // A file whose lines end in a bare CR reads as one long line; say so rather than "binary".
    if (c == '\r')
      throw LineError("breaks its lines with bare carriage returns, not CR LF",
                      "prelama redove samim CR, a ne sa CR LF");
    if (c < 0x20 && c != '\t')
      throw LineError("holds binary data, not text", "sadrzi binarne podatke, a ne tekst");
  }
}

float barNumber(std::string_view line) {
  double value = 0;
  if (!forms::tryTextNumber(line, value)) {
    throw LineError("is not a number (type mismatch)", "nije broj (neodgovarajuci tip podatka)");
  }
  float width = static_cast<float>(value);
  // Beyond single precision the width would be infinite, and the next save could not be read.
  if (std::isinf(width))
    throw LineError("is too large (overflow)", "je prevelik (prekoracenje opsega)");
  if (!(width >= 0)) {
    throw LineError("is negative (invalid property value)",
                    "je negativan (nedozvoljena vrednost svojstva)");
  }
  return width;
}

// No pet lives long enough, nor eats enough, to come near this; a number beyond it is no age or
// weight of play, and a feed could carry it past what a double holds.
constexpr double largestCaption = 1e9;

// The age or the weight, in both languages.
struct Quantity {
  const char* english;
  const char* serbian;
};
constexpr Quantity age{"age", "starost"};
constexpr Quantity weight{"weight", "tezinu"};

// An age or a weight: a number no pet's life could make negative (the pet saves a weight that
// went below nothing as 0) and none beyond largestCaption.
std::string numberCaption(std::string_view line, Quantity what) {
  double value = 0;
  if (!forms::tryTextNumber(line, value)) {
    throw LineError(std::string("is not a number, but it should hold the ") + what.english,
                    std::string("nije broj, a treba da sadrzi ") + what.serbian);
  }
  if (std::abs(value) > largestCaption) {
    throw LineError(std::string("holds an impossible ") + what.english + " (overflow)",
                    std::string("sadrzi nemogucu ") + what.serbian + " (prekoracenje opsega)");
  }
  if (value < 0) {
    throw LineError(
        std::string("holds a negative ") + what.english + ", which no pet has",
        std::string("sadrzi negativnu ") + what.serbian + ", kakvu nijedan ljubimac nema");
  }
  return std::string(line);
}

bool boolean(std::string_view line) {
  bool value = false;
  if (!forms::parseBool(line, value)) {
    throw LineError("is neither True nor False (type mismatch)",
                    "nije ni True ni False (neodgovarajuci tip podatka)");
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
  // An exponent belongs to the number: "1e10" is ten billion, not 1.
  if (i < line.size() && (line[i] == 'e' || line[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < line.size() && (line[j] == '-' || line[j] == '+')) ++j;
    if (j < line.size() && line[j] >= '0' && line[j] <= '9') {
      while (j < line.size() && line[j] >= '0' && line[j] <= '9') ++j;
      i = j;
    }
  }
  double value = 0;
  forms::tryTextNumber(line.substr(begin, std::min<std::size_t>(i - begin, 64)), value);
  return value;
}

std::string password(std::string_view line) {
  std::string stored(line);
  if (looksLikePasswordHash(stored) && !isPasswordHash(stored)) {
    throw LineError("holds a damaged password hash, which no password could match",
                    "sadrzi ostecen otisak sifre, kojem nijedna sifra ne odgovara");
  }
  return stored;
}

short highscore(std::string_view line) {
  double value = leadingNumber(line);
  if (!(value > -32768.5 && value < 32767.5) || forms::roundHalfEven(value) < -32768 ||
      forms::roundHalfEven(value) > 32767) {
    throw LineError("is outside -32768 to 32767 (overflow)",
                    "je van opsega od -32768 do 32767 (prekoracenje opsega)");
  }
  return static_cast<short>(forms::roundHalfEven(value));
}

}  // namespace

std::vector<SaveFile::Block> SaveFile::parse(std::string_view content) {
  // A byte-order mark that an editor put in front, and blank lines after the last block, carry
  // nothing; both are passed over.
  if (content.substr(0, 3) == "\xef\xbb\xbf") content.remove_prefix(3);
  LineReader lines(content);
  std::vector<Block> blocks;
  std::size_t number = 0;
  try {
    while (!lines.onlyBlankLinesLeft()) {
      Block block{};
      for (int k = 1; k <= blockLines; ++k) {
        ++number;
        if (lines.atEnd()) {
          throw LineError(
              "is missing: the file ends inside a save block (input past end of file)",
              "nedostaje: datoteka se zavrsava usred bloka snimka (citanje posle kraja datoteke)");
        }
        std::string_view line = lines.next();
        checkText(line);
        switch (k) {
          case 1:
            block.glad = barNumber(line);
            break;
          case 2:
            block.sreca = barNumber(line);
            break;
          case 3:
            block.higijena = barNumber(line);
            break;
          case 4:
            block.zdravlje = barNumber(line);
            break;
          case 5:
            block.disciplina = barNumber(line);
            break;
          case 6:
            block.godine = numberCaption(line, age);
            break;
          case 7:
            block.tezina = numberCaption(line, weight);
            break;
          case 8:
            block.ime = boolean(line);
            break;
          case 9:
            block.ime1 = boolean(line);
            break;
          case 10:
            block.ime2 = boolean(line);
            break;
          case 11:
            block.passwd = boolean(line);
            break;
          case 12:
            block.caption = std::string(line);
            break;
          case 13:
            block.problem = boolean(line);
            break;
          case 14:
            block.height = barNumber(line);
            break;
          case 15:
            block.pass = password(line);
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
    throw forms::RuntimeError("line " + std::to_string(number) + " " + e.what(),
                              "red " + std::to_string(number) + " " + e.serbian());
  }
  return blocks;
}

std::string SaveFile::format(const Block& block) {
  std::string out;
  auto line = [&out](std::string_view text) {
    out += text;
    out += "\r\n";
  };
  for (float bar : {block.glad, block.sreca, block.higijena, block.zdravlje, block.disciplina}) {
    line(forms::saveNumber(bar));
  }
  line(block.godine);
  line(block.tezina);
  for (bool shown : {block.ime, block.ime1, block.ime2, block.passwd}) line(forms::boolText(shown));
  line(block.caption);
  line(forms::boolText(block.problem));
  line(forms::saveNumber(block.height));
  line(block.pass);
  line(forms::saveNumber(block.highscore));
  return out;
}

std::vector<SaveFile::Block> SaveFile::read() {
  std::string content = readWholeFile(fileName, largestFile);
  std::vector<Block> blocks;
  try {
    blocks = parse(content);
  } catch (const forms::RuntimeError& e) {
    const std::string shown = absolutePath(fileName);
    throw forms::RuntimeError(
        "The save file \"" + shown + "\" cannot be read: " + e.what() + ". It was left as it is.",
        "Datoteka snimka \"" + shown + "\" ne moze da se procita: " +
            e.in(forms::Language::serbian) + ". Ostavljena je kakva je bila.");
  }
  // An older file kept the password in the clear: it is hashed now and saved so next time.
  for (Block& block : blocks) {
    if (!block.pass.empty() && !isPasswordHash(block.pass)) block.pass = hashPassword(block.pass);
  }
  return blocks;
}

void SaveFile::write(const Block& block) {
  std::string content = format(block);
  // What the next start could not read is never written over a good save.
  try {
    parse(content);
  } catch (const forms::RuntimeError& e) {
    // Nothing was written; whether a previous save is there is seen now, so the text is true.
    const bool kept = std::filesystem::exists(fileName);
    const std::string shown = absolutePath(fileName);
    throw forms::RuntimeError(
        "Could not save the pet to \"" + shown + "\": the next start could not read it back (its " +
            e.what() + "). " +
            (kept ? "The previous save is kept." : "There is no previous save there either."),
        "Ljubimac nije sacuvan u \"" + shown + "\": sledeci pocetak ne bi mogao da ga procita (" +
            e.in(forms::Language::serbian) + "). " +
            (kept ? "Prethodni snimak ostaje kakav je bio." : "Ni prethodnog snimka tamo nema."));
  }
  replaceFile(fileName, content);
}

}  // namespace zvrkotin
