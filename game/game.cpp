/*
 * Gives each registered window one slot, built in registration order when the Game is made. A
 * window is found by class through a dynamic_cast over those slots, or by name through its index
 * in registeredWindows(). The Game answers the main window's requests by showing the other
 * windows, by updating them, or by calling the optional handlers when they are set. Saving goes
 * through SaveFile::write: save() passes a failure to onSaveFailed when one is set, while
 * checkpoint() and saveAfterHarmlessError() let it be thrown.
 */
#include "game/game.h"

#include <stdexcept>
#include <vector>

#include "basket/basket.h"
#include "game/windows.h"
#include "pet/pet.h"
#include "windows/about.h"
#include "windows/freset.h"
#include "windows/pomoc.h"
#include "windows/pozadina.h"
#include "windows/rip.h"

namespace zvrkotin {

struct Game::Slots {
  // The Game passes itself as the Application. Slots are pushed in registration order, so form()
  // can pair registeredWindows()[i] with windows[i].
  explicit Slots(forms::Application& app) {
    for (const WindowRegistration& window : registeredWindows()) {
      windows.push_back(window.makeSlot(app));
    }
    // Kept so that pet() and language() skip the search; it throws logic_error at construction if
    // no window of class pet is registered.
    pet = &slot<::zvrkotin::pet>();
  }
  template <class F>
  forms::FormSlot<F>& slot() {
    for (const std::unique_ptr<WindowSlot>& window : windows) {
      // The cast succeeds only for the slot made for exactly F, and the first such slot wins.
      if (auto* typed = dynamic_cast<SlotOf<F>*>(window.get())) return typed->slot;
    }
    throw std::logic_error("a window that is not registered");
  }
  // In the order of registeredWindows().
  std::vector<std::unique_ptr<WindowSlot>> windows;
  forms::FormSlot<::zvrkotin::pet>* pet;
};

Game::Game() : slots_(std::make_unique<Slots>(*this)) {}
Game::~Game() = default;

::zvrkotin::pet& Game::pet() {
  return (*slots_->pet)();
}
::zvrkotin::rip& Game::rip() {
  return slots_->slot<::zvrkotin::rip>()();
}
::zvrkotin::basket& Game::basket() {
  return slots_->slot<::zvrkotin::basket>()();
}
::zvrkotin::freset& Game::freset() {
  return slots_->slot<::zvrkotin::freset>()();
}
::zvrkotin::pozadina& Game::pozadina() {
  return slots_->slot<::zvrkotin::pozadina>()();
}
::zvrkotin::pomoc& Game::pomoc() {
  return slots_->slot<::zvrkotin::pomoc>()();
}
::zvrkotin::about& Game::about() {
  return slots_->slot<::zvrkotin::about>()();
}

forms::Form* Game::form(std::string_view name, bool load) {
  const std::vector<WindowRegistration>& windows = registeredWindows();
  for (std::size_t i = 0; i < windows.size(); ++i) {
    // reach(false) answers null for a window that is not loaded. A name that is not registered
    // also gives null.
    if (windows[i].name == name) return slots_->windows[i]->reach(load);
  }
  return nullptr;
}

bool Game::isWindowName(std::string_view name) {
  for (const WindowRegistration& window : registeredWindows()) {
    if (window.name == name) return true;
  }
  return false;
}

void Game::describe(forms::Form& form) {
  for (const WindowRegistration& window : registeredWindows()) {
    // Runs the description of the registration whose name matches the form's name; a name with no
    // registration gets none.
    if (window.name == form.name()) window.describe(form);
  }
}

forms::Language Game::language() const {
  // get() rather than calling the slot, so that asking the language never creates the main window;
  // with none loaded it is Serbian.
  const ::zvrkotin::pet* main = slots_->pet->get();
  return main && main->inEnglish() ? forms::Language::english : forms::Language::serbian;
}

void Game::start() {
  dispatch([this] { pet().show(); });
}

void Game::openMiniGame() {
  basket().show();
}
void Game::openResetWindow() {
  freset().show();
}
void Game::openHabitats() {
  pozadina().show();
}
void Game::openHelp() {
  pomoc().show();
}
void Game::openAbout() {
  about().show();
}

void Game::openDiary() {
  if (onDiaryWanted) onDiaryWanted();
}

std::array<float, 5> Game::needs() {
  const ::zvrkotin::pet& main = pet();
  return {main.glad.width(), main.sreca.width(), main.higijena.width(), main.zdravlje.width(),
          main.disciplina.width()};
}

void Game::showDeathNotice(const std::string& text) {
  ::zvrkotin::rip& notice = rip();
  notice.razlog.setCaption(text);
  notice.show();
}

void Game::closeMiniGame() {
  // get() so that a mini game that is not open is not created only to be unloaded.
  if (::zvrkotin::basket* mini = slots_->slot<::zvrkotin::basket>().get()) mini->unload();
}

void Game::languageSwitched() {
  pozadina().followLanguage();
  if (onLanguageSwitched) onLanguageSwitched(pet().inEnglish());
}

void Game::startInEnglish() {
  ::zvrkotin::pet& main = pet();
  if (main.inEnglish()) return;
  dispatch([&main] { main.startInEnglish(); });
}

void Game::attentionWanted() {
  if (onAttentionWanted) onAttentionWanted();
}

bool Game::save(const SaveFile::Block& block) {
  try {
    SaveFile::write(block);
    return true;
  } catch (const forms::RuntimeError& e) {
    // With no handler the error leaves save(), and the caller never gets false.
    if (!onSaveFailed) throw;
    onSaveFailed(e.in(language()));
    return false;
  }
}

void Game::checkpoint() {
  // An ended game, or one whose main window never loaded (get() would be null), writes nothing.
  if (ended() || !slots_->pet->loaded()) return;
  SaveFile::write(slots_->pet->get()->saveBlock());
}

void Game::saveAfterHarmlessError() {
  ::zvrkotin::pet* main = slots_->pet->get();
  // A failed start has no pet of its own to save: its window holds design values.
  if (!errorLeftStateWhole() || !main || !main->visible()) return;
  SaveFile::write(main->saveBlock());
}

}  // namespace zvrkotin
