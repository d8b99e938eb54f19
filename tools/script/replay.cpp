/*
 * Replays a journal's last session against a fresh Game on its virtual clock. prepare gathers the
 * save lines, language, decimal separator, recorded password answers and life events, and writes
 * the save file before the game exists. run then starts the game and walks the entries through
 * step and input until the game ends, then matches the life events. The object answers the
 * password functions from queues of recorded answers, one per call in journal order, and differs
 * reports the first divergence.
 */
#include "tools/script/replay.h"

#include <fstream>
#include <ostream>

#include "game/game.h"
#include "game/needsample.h"
#include "persist/savefile.h"
#include "runtime/controls.h"
#include "runtime/convert.h"

namespace zvrkotin {

namespace {

// "pet.Command1", "pet.Label1(0)": the control of a loaded window, or none.
forms::Control* controlAt(Game& game, std::string_view path) {
  const std::size_t dot = path.find('.');
  if (dot == std::string_view::npos) return nullptr;
  forms::Form* form = game.form(path.substr(0, dot), false);
  if (!form) return nullptr;
  std::string_view name = path.substr(dot + 1);
  int index = -1;
  if (const std::size_t open = name.find('('); open != std::string_view::npos) {
    if (name.back() != ')') return nullptr;
    // "Label1(0)" gives name Label1 and index 0; without parentheses the index stays -1.
    index = std::stoi(std::string(name.substr(open + 1, name.size() - open - 2)));
    name = name.substr(0, open);
  }
  return form->control(name, index);
}

void advanceTo(Game& game, std::int64_t instant) {
  forms::Scheduler& scheduler = game.scheduler();
  // The clock only moves forward: with now at 5000, an instant of 6500 advances 1500, and 4000
  // runs nothing.
  if (instant > scheduler.now()) scheduler.advance(instant - scheduler.now());
}

}  // namespace

JournalReplay::JournalReplay(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

JournalReplay::~JournalReplay() {
  // Undoes the two registrations run makes, so neither hook keeps pointing at this object.
  setPasswordWitness(nullptr);
  journal::setListener(nullptr);
}

int JournalReplay::run(std::string_view journal) {
  const std::vector<JournalEntry> session = lastSession(parseJournal(journal));
  if (session.empty()) {
    err_ << "zvrkotin-script: the journal holds no session's start\n";
    return 2;
  }
  // The save file is written before the Game is built, since the game starts from it.
  if (!prepare(session)) return 2;

  Game game;
  game.onError = [this](const std::string& message) {
    failed_ = true;
    out_ << "error: " << message << "\n";
  };
  setPasswordWitness(this);
  // Life events are stamped with the virtual clock's time as they happen, for the comparison after
  // the loop.
  journal::setListener([this, &game](std::string_view kind, std::string_view text) {
    if (kind == "life")
      lifeReplayed_.push_back({game.scheduler().now(), "life", std::string(text)});
  });
  game.start();
  // The language is applied only after start, and not when start already ended the program.
  if (!game.ended() && english_) game.startInEnglish();
  for (const JournalEntry& entry : session) {
    if (game.ended()) break;
    step(game, entry);
  }
  if (!game.ended()) {
    err_ << "zvrkotin-script: the journal ends before the pet's close; no save was written\n";
  }
  // The life events the journal kept are the replay's, in order (a journal cut short by a full
  // disk has fewer).
  for (std::size_t i = 0; i < lifeRecorded_.size() && !different_; ++i) {
    const JournalEntry& recorded = lifeRecorded_[i];
    if (i >= lifeReplayed_.size()) {
      differs(recorded, "nothing");
    } else if (lifeReplayed_[i].instant != recorded.instant ||
               lifeReplayed_[i].text != recorded.text) {
      differs(recorded, std::to_string(lifeReplayed_[i].instant) + " " + lifeReplayed_[i].text);
    }
  }
  // A run-time error outranks a divergence.
  return failed_ ? 1 : different_ ? 3 : 0;
}

// The save file the session started from, the start's language and decimal separator, and the
// password functions' answers.
bool JournalReplay::prepare(const std::vector<JournalEntry>& session) {
  std::string save;
  for (const JournalEntry& entry : session) {
    if (entry.kind == "save") {
      // Save lines are rejoined with CRLF endings into one file text.
      save += entry.text + "\r\n";
    } else if (entry.kind == "language") {
      english_ = entry.text == "en";
    } else if (entry.kind == "separator") {
      forms::setDecimalSeparator(entry.text);
    } else if (entry.kind == "hash") {
      hashes_.push_back(entry.text);
    } else if (entry.kind == "check") {
      checks_.push_back(entry.text == "right");
    } else if (entry.kind == "life") {
      lifeRecorded_.push_back(entry);
    }
  }
  std::ofstream file(SaveFile::fileName, std::ios::binary | std::ios::trunc);
  file << save;
  file.close();
  if (!file) {
    err_ << "zvrkotin-script: cannot write the save file " << SaveFile::fileName << "\n";
    return false;
  }
  return true;
}

void JournalReplay::step(Game& game, const JournalEntry& entry) {
  if (entry.kind == "late") {
    game.scheduler().replayLateRun(entry.instant, std::stoll(entry.text));
  } else if (entry.kind == "click" || entry.kind == "type" || entry.kind == "secret" ||
             entry.kind == "close") {
    advanceTo(game, entry.instant);
    if (!game.ended()) input(game, entry);
  } else if (entry.kind == "needs") {
    advanceTo(game, entry.instant);
    if (game.ended()) return;
    const std::string replayed = needsText(game);
    // Needs are checked at the entry's instant, after the ticks due by then.
    if (replayed != entry.text) differs(entry, replayed);
  }
}

// The input as the real game's view ran it: its handler, once the ticks due by its instant ran.
void JournalReplay::input(Game& game, const JournalEntry& entry) {
  const std::size_t blank = entry.text.find(' ');
  // The text is the path, then a space and any typed text; with no space it is all path.
  const std::string path = entry.text.substr(0, blank);
  if (entry.kind == "close") {
    if (forms::Form* form = game.form(path, false)) game.dispatch([form] { form->unload(); });
    return;
  }
  forms::Control* control = controlAt(game, path);
  if (!control) return;
  if (entry.kind == "click") {
    // secret entries land here too but only move the clock, since neither branch takes them.
    if (control->onClick) game.dispatch(control->onClick);
  } else if (entry.kind == "type") {
    if (auto* box = dynamic_cast<forms::TextBox*>(control)) {
      const std::string text = blank == std::string::npos ? "" : entry.text.substr(blank + 1);
      game.dispatch([box, &text] { box->type(text); });
    }
  }
  // What was typed into a password box is not kept: the answers of the password functions stand
  // in for it.
}

void JournalReplay::differs(const JournalEntry& entry, const std::string& replayed) {
  // Only the first divergence is printed; later ones only keep the flag set.
  if (!different_) {
    err_ << "zvrkotin-script: the replay went another way at " << entry.instant
         << " ms: the journal has " << entry.kind << " " << entry.text << ", the replay "
         << replayed << "\n";
  }
  different_ = true;
}

std::optional<std::string> JournalReplay::replayHash() {
  // Once the recorded answers run out, a hash is an empty string and a check answers false.
  if (hashes_.empty()) return std::string();
  std::string hash = std::move(hashes_.front());
  hashes_.pop_front();
  return hash;
}

std::optional<bool> JournalReplay::replayCheck() {
  if (checks_.empty()) return false;
  const bool right = checks_.front();
  checks_.pop_front();
  return right;
}

}  // namespace zvrkotin
