#pragma once

#include <deque>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persist/journal.h"
#include "persist/password.h"

namespace zvrkotin {

class Game;

// Replays the last session of a journal headless on the virtual clock: the save blocks its start
// loaded become the save file "Zvrkotin" of the current directory, the game starts from it in the
// recorded language, and each input runs at its recorded instant, after the ticks due by then;
// the late wake-ups of the real clock run as they ran. Closing the pet writes the save file, as
// the real game did. The needs of each minute and the life events are checked against the
// journal on the way.
class JournalReplay : private PasswordWitness {
 public:
  JournalReplay(std::ostream& out, std::ostream& err);
  ~JournalReplay() override;

  // 0: the session replayed (to the pet's close, or to the journal's last entry); 1: a run-time
  // error ended the program; 2: no session to replay, or its start cannot be written; 3: the
  // replayed pet went another way than the journal says.
  int run(std::string_view journal);

 private:
  bool prepare(const std::vector<JournalEntry>& session);
  void step(Game& game, const JournalEntry& entry);
  void input(Game& game, const JournalEntry& entry);
  void differs(const JournalEntry& entry, const std::string& replayed);
  std::optional<std::string> replayHash() override;
  std::optional<bool> replayCheck() override;

  std::ostream& out_;
  std::ostream& err_;
  std::deque<std::string> hashes_;
  std::deque<bool> checks_;
  std::vector<JournalEntry> lifeRecorded_;
  std::vector<JournalEntry> lifeReplayed_;
  bool english_ = false;
  bool failed_ = false;
  bool different_ = false;
};

}  // namespace zvrkotin
