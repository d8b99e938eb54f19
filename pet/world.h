#pragma once

#include <string>

#include "persist/savefile.h"
#include "runtime/application.h"

namespace zvrkotin {

class pet;

// What the windows ask of the rest of the game: the program that creates them (game/) implements
// this, so every window depends only on the pet and the runtime, and nothing here knows which
// other windows exist. Opening a window creates it when it is not loaded and shows it modeless;
// one already open comes forward.
class World : public forms::Application {
 public:
  // The main window, loaded on its first touch: the other windows reach the pet through this.
  virtual ::zvrkotin::pet& pet() = 0;

  virtual void openMiniGame() = 0;
  virtual void openResetWindow() = 0;
  virtual void openHabitats() = 0;
  virtual void openHelp() = 0;
  virtual void openAbout() = 0;
  // The diary of the pet's life, drawn from the journal by the desktop side; headless, nothing.
  virtual void openDiary() = 0;
  // The death notice: its first touch loads it, a later death only replaces its text.
  virtual void showDeathNotice(const std::string& text) = 0;
  // A death ends a game of basketball that is under way; without one nothing happens.
  virtual void closeMiniGame() = 0;
  // The pet switched the game's language: the windows that show it follow.
  virtual void languageSwitched() = 0;
  // The attention sign has just appeared: the desktop may be told beside the window.
  virtual void attentionWanted() = 0;
  // The save at the main window's close; false when it failed and the game goes on.
  virtual bool save(const SaveFile::Block& block) = 0;
};

// The World a window belongs to.
World& world(forms::Form& form);

}  // namespace zvrkotin
