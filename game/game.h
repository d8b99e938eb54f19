#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "persist/savefile.h"
#include "runtime/application.h"

namespace zvrkotin {

class pet;
class rip;
class basket;
class freset;
class pozadina;
class pomoc;
class about;
class AimListener;

// The program: one single-instance slot per window. Touching a window through its accessor
// creates and loads it when it is not loaded.
class Game : public forms::Application {
 public:
  Game();
  ~Game() override;

  ::zvrkotin::pet& pet();
  ::zvrkotin::rip& rip();
  ::zvrkotin::basket& basket();
  ::zvrkotin::freset& freset();
  ::zvrkotin::pozadina& pozadina();
  ::zvrkotin::pomoc& pomoc();
  ::zvrkotin::about& about();

  forms::Form* form(std::string_view name, bool load) override;
  static bool isWindowName(std::string_view name);

  // Program start: the main window loads (reading the save file) and is shown.
  void start();

  // What the main window does to the other windows. The pet reaches them only through these, so
  // pet/ needs none of their headers: they depend on the pet, never the pet on them. Opening a
  // window creates it when it is not loaded and shows it modeless; one already open comes forward.
  void openMiniGame();
  void openResetWindow();
  void openHabitats();
  void openHelp();
  void openAbout();
  // The death notice: its first touch loads it, a later death only replaces its text.
  void showDeathNotice(const std::string& text);
  // A death ends a game of basketball that is under way; without one nothing happens.
  void closeMiniGame();
  // The habitat window says its caption in the new language; it is created hidden for this when
  // it is not loaded.
  void languageSwitched();
  // The save at the main window's close. A failure is a run-time error that ends the program,
  // unless onSaveFailed is set: the real program then keeps the window open and lets the player
  // try again or quit without saving, and save() answers false.
  bool save(const SaveFile::Block& block);
  std::function<void(const std::string& message)> onSaveFailed;

  // Writes the save file exactly as a close at this instant would, changing nothing in the
  // running game, so that a crash costs only the play since. Throws RuntimeError when it fails.
  void checkpoint();

  // Hears each step of the mini-game's upright marker: the sound of the aim in the real game,
  // none in the script driver.
  AimListener* aimListener = nullptr;

  // The language the player reads, which the main window's jezik records.
  forms::Language language() const override;

 protected:
  void describe(forms::Form& form) override;

 private:
  struct Slots;
  std::unique_ptr<Slots> slots_;
};

// The Game a window belongs to.
Game& game(forms::Form& form);

}  // namespace zvrkotin
