#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "pet/world.h"

namespace zvrkotin {

class pet;
class rip;
class basket;
class freset;
class pozadina;
class pomoc;
class about;

// The program: one single-instance slot per window, each made from the registration of its window
// (windows.cpp). Touching a window through its accessor creates and loads it when it is not
// loaded. It implements what the windows ask of the rest of the game.
class Game : public World {
 public:
  Game();
  ~Game() override;

  ::zvrkotin::pet& pet() override;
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

  // What the main window does to the other windows (pet/world.h). The pet reaches them only
  // through these, so pet/ needs none of their headers: they depend on the pet, never the pet on
  // them.
  void openMiniGame() override;
  void openResetWindow() override;
  void openHabitats() override;
  void openHelp() override;
  void openAbout() override;
  // Told to onDiaryWanted, when it is set.
  void openDiary() override;
  std::function<void()> onDiaryWanted;
  // The five needs as they stand, in the status panel's order: fed, happy, hygiene, health,
  // discipline (full at 2295).
  std::array<float, 5> needs();
  void showDeathNotice(const std::string& text) override;
  void closeMiniGame() override;
  // The habitat window says its caption in the new language; it is created hidden for this when
  // it is not loaded. Then onLanguageSwitched hears of the switch, when it is set.
  void languageSwitched() override;
  std::function<void(bool english)> onLanguageSwitched;
  // A start in English, as the player's switch makes it but for the reset, which stays as the
  // save left it. Nothing happens when the game already speaks English.
  void startInEnglish();
  // Told to onAttentionWanted, when it is set.
  void attentionWanted() override;
  std::function<void()> onAttentionWanted;
  // The save at the main window's close. A failure is a run-time error that ends the program,
  // unless onSaveFailed is set: the real program then keeps the window open and lets the player
  // try again or quit without saving, and save() answers false; it is told the failure in the
  // player's language.
  bool save(const SaveFile::Block& block) override;
  std::function<void(const std::string& message)> onSaveFailed;

  // Writes the save file exactly as a close at this instant would, changing nothing in the
  // running game, so that a crash costs only the play since. Throws RuntimeError when it fails.
  void checkpoint();
  // After an error that changed nothing (errorLeftStateWhole()), the program has ended with the
  // pet whole: writes what a close would have written. Throws RuntimeError when it fails.
  void saveAfterHarmlessError();

  // The language the player reads, which the main window's jezik records.
  forms::Language language() const override;

 protected:
  void describe(forms::Form& form) override;

 private:
  struct Slots;
  std::unique_ptr<Slots> slots_;
};

}  // namespace zvrkotin
