/*
 * Converts journal entries to escaped lines and back, and keeps the journal file of a running
 * game. JournalFile trims the file once when built, then holds it open for appending. Append
 * writes one line per entry and, when a life begins past the cap, closes, trims and reopens the
 * file. Open and write failures go through fail, which closes the file and complains only the
 * first time. The journal namespace hands the game's notes to one listener set from outside.
 */
#include "persist/journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "persist/files.h"
#include "runtime/error.h"

namespace zvrkotin {

namespace {

// The whole lines of a content, each without its line end; a last line without one is left out.
template <class F>
void forEachWholeLine(std::string_view content, F&& use) {
  std::size_t begin = 0;
  for (std::size_t end; (end = content.find('\n', begin)) != std::string_view::npos;
       begin = end + 1) {
    use(begin, content.substr(begin, end - begin));
  }
}

// Reads "INSTANT KIND[ TEXT]". from_chars takes a leading minus, hence the sign check. Two blanks
// in a row leave the kind empty and reject the line. With no blank after the kind the text is
// empty, so "5 fed" gives 5, "fed", "".
bool parseLine(std::string_view line, JournalEntry& entry) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos || blank == 0) return false;
  const std::string_view digits = line.substr(0, blank);
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), entry.instant);
  if (error != std::errc() || end != digits.end() || entry.instant < 0) return false;
  std::string_view rest = line.substr(blank + 1);
  const std::size_t kindEnd = rest.find(' ');
  entry.kind = std::string(rest.substr(0, kindEnd));
  if (entry.kind.empty()) return false;
  entry.text.clear();
  return kindEnd == std::string_view::npos || journalUnescape(rest.substr(kindEnd + 1), entry.text);
}

constexpr char hexDigits[] = "0123456789abcdef";

}  // namespace

// Bytes of 0x80 and up pass as they are; a control byte such as 0x1b becomes \x1b in lowercase
// hex.
std::string journalEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (byte < 0x20 || byte == 0x7f) {
      out += "\\x";
      out += hexDigits[byte >> 4];
      out += hexDigits[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

bool journalUnescape(std::string_view escaped, std::string& text) {
  text.clear();
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '\\') {
      text += escaped[i];
      continue;
    }
    if (++i == escaped.size()) return false;
    switch (escaped[i]) {
      case '\\':
        text += '\\';
        break;
      case 'n':
        text += '\n';
        break;
      case 'r':
        text += '\r';
        break;
      case 'x': {
        // With the x at i, its two digits sit at i+1 and i+2; uppercase hex is accepted too.
        if (i + 2 >= escaped.size()) return false;
        unsigned value = 0;
        const char* first = escaped.data() + i + 1;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        if (error != std::errc() || end != first + 2) return false;
        text += static_cast<char>(value);
        i += 2;
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

std::string journalLine(const JournalEntry& entry) {
  std::string line = std::to_string(entry.instant) + ' ' + entry.kind;
  if (!entry.text.empty()) line += ' ' + journalEscape(entry.text);
  line += '\n';
  return line;
}

std::vector<JournalEntry> parseJournal(std::string_view content) {
  std::vector<JournalEntry> entries;
  forEachWholeLine(content, [&](std::size_t, std::string_view line) {
    JournalEntry entry;
    if (parseLine(line, entry)) entries.push_back(std::move(entry));
  });
  return entries;
}

std::vector<JournalEntry> lastSession(const std::vector<JournalEntry>& entries) {
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (it->kind == "start") return {std::prev(it.base()), entries.end()};
  }
  return {};
}

bool startsLife(const JournalEntry& entry) {
  // "named Rex" and a bare "named" count; "namedX" does not.
  return entry.kind == "life" && entry.text.rfind("named", 0) == 0 &&
         (entry.text.size() == 5 || entry.text[5] == ' ');
}

std::string trimJournal(std::string_view content, std::size_t cap) {
  if (content.size() <= cap) return std::string(content);
  std::vector<std::size_t> lives;
  forEachWholeLine(content, [&](std::size_t offset, std::string_view line) {
    JournalEntry entry;
    if (parseLine(line, entry) && startsLife(entry)) lives.push_back(offset);
  });
  // Without a life start there is nowhere to cut, so an oversized content stays whole.
  if (lives.empty()) return std::string(content);
  // The oldest lives go first; the last one stays even when it alone is over the cap.
  std::size_t cut = lives.back();
  for (std::size_t start : lives) {
    // The first life start whose tail fits wins. For 12000 bytes, cap 5000 and starts at 0, 4000
    // and 9000, the tails are 12000, 8000 and 3000, so 3000 bytes stay. With starts only at 0 and
    // 4000 none fits, and 8000 stay.
    if (content.size() - start <= cap) {
      cut = start;
      break;
    }
  }
  return std::string(content.substr(cut));
}

JournalFile::JournalFile(std::string path, std::size_t cap,
                         std::function<void(const std::string&)> complain)
    : path_(std::move(path)), cap_(cap), complain_(std::move(complain)) {
  // Opened only after trimming: replaceFile may put a new file at the path, which a descriptor
  // opened before would not reach.
  trim();
  if (!failed_) open();
}

JournalFile::~JournalFile() {
  if (fd_ >= 0) ::close(fd_);
}

void JournalFile::open() {
  fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) return fail("cannot be opened", errno);
  struct stat status {};
  size_ = ::fstat(fd_, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
}

// A regular file only: a journal that names a device or a pipe is written to as it is. A last
// line that a crash cut short is taken off, so the next entry starts a line of its own.
void JournalFile::trim() {
  struct stat status {};
  if (::stat(path_.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
  std::string content;
  try {
    // With defaultCap the limit is 84 MiB, room for a journal well past its cap.
    content = readWholeFile(path_, 4 * cap_ + (64 << 20));
  } catch (const forms::RuntimeError& e) {
    complain_("the journal \"" + absolutePath(path_) + "\" cannot be read: " + e.what() +
              "; the game goes on without it");
    failed_ = true;
    return;
  }
  // whole ends after the last line end, or is 0 with none. For "1 start\n2 li" it is 8, and the
  // cut-short "2 li" is dropped.
  const std::size_t whole = content.rfind('\n') == std::string::npos ? 0 : content.rfind('\n') + 1;
  std::string kept = trimJournal(std::string_view(content).substr(0, whole), cap_);
  // The same size means no partial line and nothing over the cap, so the file is not rewritten.
  if (kept.size() == content.size()) return;
  try {
    replaceFile(path_, kept);
  } catch (const forms::RuntimeError& e) {
    complain_(std::string(e.what()) + "; the game goes on without its journal");
    failed_ = true;
  }
}

void JournalFile::append(const JournalEntry& entry) {
  if (fd_ < 0) return;
  const std::string line = journalLine(entry);
  const ssize_t written = fileOps().write(fd_, line.data(), line.size());
  if (written != static_cast<ssize_t>(line.size())) {
    // A short count carries no error code, so it is reported as ENOSPC.
    return fail("cannot be written", written < 0 ? errno : ENOSPC);
  }
  size_ += line.size();
  // Once a new life has begun, the oldest lives may go.
  if (startsLife(entry) && size_ > cap_) {
    ::close(fd_);
    fd_ = -1;
    // Only a life start trims, since trimJournal cuts only at life starts and keeps the last life.
    // The descriptor is closed first for the reason given in the constructor, and open then reads
    // the new size.
    trim();
    if (!failed_) open();
  }
}

void JournalFile::fail(const std::string& what, int error) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (failed_) return;
  failed_ = true;
  complain_("the journal \"" + absolutePath(path_) + "\" " + what + " (" + std::strerror(error) +
            "); the game goes on without it");
}

namespace journal {

namespace {
Listener& listener() {
  static Listener current;
  return current;
}
}  // namespace

void setListener(Listener listener) {
  journal::listener() = std::move(listener);
}

void note(std::string_view kind, std::string_view text) {
  // With no listener set, the note is dropped.
  if (const Listener& current = listener()) current(kind, text);
}

}  // namespace journal

}  // namespace zvrkotin
