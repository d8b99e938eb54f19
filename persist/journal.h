#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zvrkotin {

// The pet's journal: a text file beside the save ("Zvrkotin.journal"), one entry a line,
//
//     INSTANT KIND TEXT
//
// INSTANT is the scheduler's time of the session in milliseconds, KIND one word, TEXT the rest of
// the line with backslashes, line ends and other control characters escaped (\\, \r, \n, \xHH).
// A session begins with a "start" entry; a life begins with the "life named" entry of its naming.
// What each kind means is in the README.
struct JournalEntry {
  std::int64_t instant = 0;
  std::string kind;
  std::string text;
};

std::string journalEscape(std::string_view text);
// False for a text that no escaping makes (a lone backslash, a bad \x).
bool journalUnescape(std::string_view escaped, std::string& text);
std::string journalLine(const JournalEntry& entry);

// Every entry of a journal's content. Only whole lines count: a last line without its line end,
// cut by a crash or a full disk, is left out, and so is a line that is no entry.
std::vector<JournalEntry> parseJournal(std::string_view content);
// The entries of the last session, from its start entry on; empty when none is kept.
std::vector<JournalEntry> lastSession(const std::vector<JournalEntry>& entries);
bool startsLife(const JournalEntry& entry);

// The content kept when the journal outgrows `cap` bytes: the oldest whole lives go, one at a
// time, until the rest fits; the current (last) life always stays, whatever its size.
std::string trimJournal(std::string_view content, std::size_t cap);

// The journal of a running game, appended to as the game goes. Each entry is one write of one
// whole line to a file opened for appending, so a crash loses at most the entries not yet
// written and never leaves a line half-way inside the file. A journal that cannot be written
// never stops the game: the first failure is told once through `complain`, and nothing more is
// written in this session.
class JournalFile {
 public:
  static constexpr std::size_t defaultCap = 5 * 1024 * 1024;

  JournalFile(std::string path, std::size_t cap, std::function<void(const std::string&)> complain);
  ~JournalFile();
  JournalFile(const JournalFile&) = delete;
  JournalFile& operator=(const JournalFile&) = delete;

  void append(const JournalEntry& entry);
  bool working() const { return fd_ >= 0; }

 private:
  void open();
  void trim();
  void fail(const std::string& what, int error);

  std::string path_;
  std::size_t cap_;
  std::function<void(const std::string&)> complain_;
  int fd_ = -1;
  bool failed_ = false;
  std::size_t size_ = 0;
};

// What the pet's own code tells the journal (its life events, the save blocks it loaded). Nothing
// is kept while no journal listens, as in the script driver. A program keeps one journal at most.
namespace journal {

using Listener = std::function<void(std::string_view kind, std::string_view text)>;
void setListener(Listener listener);
void note(std::string_view kind, std::string_view text = {});
// An event of the pet's life: "fed", "ill", "died hunger 3.45"...
inline void life(std::string_view event) {
  note("life", event);
}

}  // namespace journal

}  // namespace zvrkotin
