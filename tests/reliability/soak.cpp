/*
 * Drives long random play of one Game on its virtual clock and records every broken rule as a
 * fault. start() builds the Game and routes each timer tick through afterTick(). step() picks one
 * player action, checks the pet, and advances the clock. If the game ended, step() checks the save
 * file on disk and starts again; otherwise it checks that the pet's save block formats and parses
 * back unchanged. All randomness comes from random_, so one seed repeats one run. The first fault
 * stops play, and lastAction_, tally_ and elapsed_ give each fault its context.
 */
#include "tests/reliability/soak.h"

#include <array>
#include <sstream>

#include "persist/files.h"
#include "persist/savefile.h"
#include "pet/pet.h"
#include "runtime/convert.h"

namespace zvrkotin {

namespace {

// The only windows the soak looks up: shownForms() and closeSomeWindow() never consider any other.
const char* const windowNames[] = {"pet", "rip", "basket", "freset", "pozadina", "pomoc", "about"};

// Plain concatenation; a count of zero or less gives an empty string. The last name uses it to
// build 1100 copies of a four-byte sequence, 4400 bytes in all.
std::string repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// What a player may type or paste as a name: blanks at the ends, letters beyond ASCII, nothing
// at all, a whole line copied with its line break, control characters, far too much.
const std::array<std::string, 12> names = {"Rex",
                                           "  Zvrko  ",
                                           "",
                                           "\xC5\xBDuti",
                                           "a b c",
                                           std::string(60, 'x'),
                                           "Pet 1",
                                           "Rex\r\n",
                                           "Rex\nTrue\n",
                                           "A\tB\x1b[31m\x7f\xc2\x85"
                                           "C",
                                           std::string(5000, 'y'),
                                           repeated("\xF0\x9F\xA6\x96", 1100)};

// The first line in which two save blocks differ, or nothing.
std::string firstDifference(const SaveFile::Block& a, const SaveFile::Block& b) {
  // Order matters, because the first unequal entry is returned; "ime" folds four fields into one
  // report.
  const std::pair<const char*, bool> lines[] = {
      {"glad", a.glad == b.glad},
      {"sreca", a.sreca == b.sreca},
      {"higijena", a.higijena == b.higijena},
      {"zdravlje", a.zdravlje == b.zdravlje},
      {"disciplina", a.disciplina == b.disciplina},
      {"godine", a.godine == b.godine},
      {"tezina", a.tezina == b.tezina},
      {"ime", a.ime == b.ime && a.ime1 == b.ime1 && a.ime2 == b.ime2 && a.passwd == b.passwd},
      {"the name", a.caption == b.caption},
      {"problem", a.problem == b.problem},
      {"the height", a.height == b.height},
      {"the password", a.pass == b.pass},
      {"highscore", a.highscore == b.highscore}};
  for (const auto& [name, same] : lines) {
    if (!same) return name;
  }
  // An empty string means every listed field matched, which step() tests with empty().
  return {};
}

// A player reaches a control only while it and its window are shown and it is enabled; a menu
// item also needs every menu above it.
bool reachable(const forms::Form& form, const forms::Control& control) {
  if (!form.visible() || !control.visible() || !control.enabled()) return false;
  // Only menu items walk their parents; the walk ends at the first null parent, so a top-level
  // item needs only its own checks.
  if (auto* item = dynamic_cast<const forms::MenuItem*>(&control)) {
    for (auto* parent = item->parent(); parent; parent = parent->parent()) {
      if (!parent->enabled() || !parent->visible()) return false;
    }
  }
  return true;
}

bool isNumber(const std::string& text) {
  // The parsed value is thrown away; only whether the text parses counts.
  double ignored = 0;
  return forms::tryTextNumber(text, ignored);
}

// Long play saves hundreds of times; it checks what is saved, not that it reaches the platter, so
// it skips the syncs that would make it crawl.
class UnsyncedDisk : public FileOps {
 public:
  // Returning 0 reports success without flushing anything, so saves take the rest of the real
  // path.
  int sync(int) override { return 0; }
  int syncDirectory(const std::string&) override { return 0; }
};
// A single instance whose address each Soak installs, so it must outlive every Soak.
UnsyncedDisk unsyncedDisk;

}  // namespace

// Counts the death notice's appearances, which are the deaths.
class Soak::Watcher : public forms::ApplicationObserver {
 public:
  void formCreated(forms::Form&) override {}
  void formShown(forms::Form& form) override {
    // The tick dispatch resets this count before each tick, so afterTick() sees the shows of that
    // one tick.
    if (form.name() == "rip") ++ripShows;
  }
  void formHidden(forms::Form&) override {}
  void formDestroyed(forms::Form&) override {}
  void programEnded() override {}
  int ripShows = 0;
};

// Only installs the unsynced disk; no Game exists until play() calls start().
Soak::Soak(std::uint32_t seed) : seed_(seed), random_(seed), watcher_(std::make_unique<Watcher>()) {
  setFileOps(&unsyncedDisk);
}

Soak::~Soak() {
  // The Game is destroyed while the unsynced disk is still installed, and only then are the file
  // operations reset.
  game_.reset();
  setFileOps(nullptr);
}

void Soak::fault(const std::string& what) {
  std::ostringstream text;
  text << "seed " << seed_ << ", step " << tally_.steps << ", " << elapsed_
       << " ms into play, after \"" << lastAction_ << "\": " << what;
  faults_.push_back(text.str());
}

std::string Soak::summary() const {
  std::ostringstream text;
  text << "seed " << seed_ << ": " << static_cast<double>(elapsed_) / 86400000.0
       << " simulated days, " << tally_.steps << " steps, " << tally_.ticks << " timer ticks, "
       << tally_.clicks << " clicks, " << tally_.typed << " texts typed, " << tally_.closes
       << " windows closed, " << tally_.restarts << " starts from the save file, " << tally_.deaths
       << " deaths, " << faults_.size() << " faults";
  return text.str();
}

void Soak::start() {
  // The old Game is destroyed before the new one is built, so two never live at once.
  game_.reset();
  game_ = std::make_unique<Game>();
  game_->onError = [this](const std::string& message) { fault("run-time error: " + message); };
  game_->setObserver(watcher_.get());
  // Every tick goes through here, so that the pet is judged after each one.
  game_->scheduler().setDispatch([this](forms::Timer& timer) {
    // Recorded before the tick: the pet counts as named when its window exists and the naming
    // entry is hidden.
    auto* main = static_cast<pet*>(game_->form("pet", false));
    bool named = main && !main->ime.visible();
    watcher_->ripShows = 0;
    // Named before the tick, which may unload the timer's own window.
    std::string tick = "tick of " + timer.form().name() + "." + timer.name();
    game_->dispatch([&timer] { timer.tick(); });
    ++tally_.ticks;
    // An ended game skips the per-tick checks; step() sees the end and restarts.
    if (game_->ended()) return;
    lastAction_ = std::move(tick);
    afterTick(named);
  });
  lastAction_ = "start";
  game_->start();
  // The first start counts too, so restarts is one more than the number of player closes that led
  // to a restart.
  ++tally_.restarts;
  checkState("at start");
}

void Soak::afterTick(bool wasNamed) {
  auto* main = static_cast<pet*>(game_->form("pet", false));
  // Returns the void result of fault(), so the checks below never see a null window.
  if (!main) return fault("the main window is gone while the program runs");
  if (watcher_->ripShows > 1) {
    fault("the death notice was shown " + std::to_string(watcher_->ripShows) +
          " times in one tick");
  } else if (watcher_->ripShows == 1) {
    ++tally_.deaths;
    // A newborn after a death must show age "0", weight "2", the naming entry and the default
    // caption, all in the same tick.
    if (main->godine.caption() != "0" || main->tezina.caption() != "2" || !main->ime.visible() ||
        main->caption() != pet::defaultName) {
      fault("a death without the restart of a newborn in the same tick (age \"" +
            main->godine.caption() + "\", weight \"" + main->tezina.caption() + "\")");
    }
  } else if (wasNamed && main->ime.visible()) {
    fault("the naming entry came back without a death");
  }
  checkState("after a tick");
}

void Soak::checkState(const char* when) {
  // Checks nothing once a fault exists, so only the first fault is reported in detail.
  if (!faults_.empty() || !game_ || game_->ended()) return;
  auto* main = static_cast<pet*>(game_->form("pet", false));
  if (!main) return;
  for (const forms::Shape* bar :
       {&main->glad, &main->sreca, &main->higijena, &main->zdravlje, &main->disciplina}) {
    // Written as a negated range test so that a NaN width, which fails every comparison, still
    // counts as a fault.
    if (!(bar->width() >= 0 && bar->width() <= pet::fullBar)) {
      fault(std::string(when) + ": the bar " + bar->name() + " is " +
            forms::singleText(bar->width()));
    }
  }
  if (!isNumber(main->godine.caption())) fault("the age is \"" + main->godine.caption() + "\"");
  if (!isNumber(main->tezina.caption())) fault("the weight is \"" + main->tezina.caption() + "\"");
}

void Soak::checkSaveFile() {
  std::string content;
  try {
    content = readWholeFile(SaveFile::fileName, 16 << 20);
    // An empty parse is a fault here, and a parse that throws lands in the catch below.
    if (SaveFile::parse(content).empty()) fault("the save file holds no block after a save");
  } catch (const forms::RuntimeError& e) {
    return fault(std::string("the save file cannot be read back: ") + e.what());
  }
  // A plain substring search: every password typed in any run must be absent from the raw file
  // text.
  for (const std::string& secret : secrets_) {
    if (content.find(secret) != std::string::npos) fault("a typed password is in the save file");
  }
}

std::vector<forms::Form*> Soak::shownForms() const {
  std::vector<forms::Form*> forms;
  for (const char* name : windowNames) {
    forms::Form* form = game_->form(name, false);
    // Windows that are not loaded come back null and are skipped, as are hidden ones.
    if (form && form->visible()) forms.push_back(form);
  }
  return forms;
}

bool Soak::clickSomething() {
  std::vector<forms::Control*> candidates;
  for (forms::Form* form : shownForms()) {
    for (forms::Control* control : form->controls()) {
      // Only controls with a click handler that a player could reach right now qualify.
      if (control->onClick && reachable(*form, *control)) candidates.push_back(control);
    }
  }
  // With nothing to click, step() simply does nothing this time.
  if (candidates.empty()) return false;
  forms::Control* control =
      candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random_)];
  // Set before dispatch, so a fault raised during the click names it.
  lastAction_ = "click " + control->form().name() + "." + control->path();
  ++tally_.clicks;
  game_->dispatch(control->onClick);
  return true;
}

bool Soak::typeSomething() {
  std::vector<forms::TextBox*> boxes;
  for (forms::Form* form : shownForms()) {
    for (forms::Control* control : form->controls()) {
      auto* box = dynamic_cast<forms::TextBox*>(control);
      if (box && reachable(*form, *box)) boxes.push_back(box);
    }
  }
  if (boxes.empty()) return false;
  forms::TextBox* box =
      boxes[std::uniform_int_distribution<std::size_t>(0, boxes.size() - 1)(random_)];
  std::string text;
  // Three picks in four leave the text empty, and the empty text is still typed.
  if (box->passwordChar() && random_() % 4 != 0) {
    // Mostly no password: hashing one takes far longer than the rest of a step.
  } else if (box->passwordChar()) {
    // A fresh secret, or now and then one typed before, as a player retyping it.
    if (secrets_.empty() || random_() % 2) {
      // Makes a text such as "tajna2-4711": the index keeps each new secret distinct from the
      // earlier ones.
      secrets_.push_back("tajna" + std::to_string(secrets_.size()) + "-" +
                         std::to_string(random_() % 100000));
    }
    text = secrets_[random_() % secrets_.size()];
  } else {
    text = names[random_() % names.size()];
  }
  lastAction_ = "type " + box->form().name() + "." + box->path() + " \"" + text + "\"";
  ++tally_.typed;
  game_->dispatch([box, &text] { box->type(text); });
  return true;
}

bool Soak::closeSomeWindow() {
  std::vector<forms::Form*> loaded;
  for (const char* name : windowNames) {
    forms::Form* form = game_->form(name, false);
    // The main window is left to closePet(), which step() chooses far more rarely.
    if (form && form->name() != "pet") loaded.push_back(form);
  }
  if (loaded.empty()) return false;
  forms::Form* form =
      loaded[std::uniform_int_distribution<std::size_t>(0, loaded.size() - 1)(random_)];
  lastAction_ = "close " + form->name();
  ++tally_.closes;
  game_->dispatch([form] { form->unload(); });
  return true;
}

void Soak::closePet() {
  forms::Form* main = game_->form("pet", false);
  lastAction_ = "close pet";
  game_->dispatch([main] { main->unload(); });
}

void Soak::advance(std::int64_t ms) {
  // Time is measured from the scheduler's own clock, so elapsed_ grows by what it really advanced.
  std::int64_t before = game_->scheduler().now();
  game_->scheduler().advance(ms);
  elapsed_ += game_->scheduler().now() - before;
}

void Soak::step() {
  ++tally_.steps;
  // Rolls 0–449 click (45%), 450–549 type (10%), 550–579 close a window (3%), 580–582 close the
  // pet (0.3%), and the remaining 41.7% take no action.
  int roll = std::uniform_int_distribution<int>(0, 999)(random_);
  if (roll < 450) {
    clickSomething();
  } else if (roll < 550) {
    typeSomething();
  } else if (roll < 580) {
    closeSomeWindow();
  } else if (roll < 583) {
    closePet();
  }
  checkState("after the player's action");
  // Mostly short pauses, now and then a long wait.
  int wait = std::uniform_int_distribution<int>(0, 9)(random_);
  if (!game_->ended()) {
    advance(wait < 6   ? std::uniform_int_distribution<std::int64_t>(0, 1000)(random_)
            : wait < 9 ? std::uniform_int_distribution<std::int64_t>(1000, 10000)(random_)
                       : std::uniform_int_distribution<std::int64_t>(10000, 120000)(random_));
  }
  if (game_->ended()) {
    // After a fault, play stops here with the game left ended.
    if (!faults_.empty()) return;
    // Closed by the player (the close box or the menu): the save must read back at the next start.
    checkSaveFile();
    if (faults_.empty()) start();
    return;
  }
  // Whatever state play reached, saving it now must give a file that reads back to it.
  if (auto* main = static_cast<pet*>(game_->form("pet", false))) {
    // Checks the block's format and parse in memory only; the save file on disk is checked only
    // after a close.
    const SaveFile::Block block = main->saveBlock();
    try {
      const std::vector<SaveFile::Block> back = SaveFile::parse(SaveFile::format(block));
      if (back.size() != 1) return fault("a save of one block read back as several");
      if (std::string field = firstDifference(block, back[0]); !field.empty()) {
        fault("the pet's " + field + " does not read back as it was saved");
      }
    } catch (const forms::RuntimeError& e) {
      fault(std::string("the pet as it stands would not read back: ") + e.what());
    }
  }
}

void Soak::play(std::int64_t ms) {
  if (!game_) start();
  // elapsed_ runs across calls and restarts, so each call continues where the last one stopped.
  // The last step can overshoot end by up to one long wait, and a step after the game ended adds
  // no time.
  std::int64_t end = elapsed_ + ms;
  while (elapsed_ < end && faults_.empty()) step();
}

}  // namespace zvrkotin
