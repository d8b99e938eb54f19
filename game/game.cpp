#include "game/game.h"

#include "basket/basket.h"
#include "pet/pet.h"
#include "windows/about.h"
#include "windows/freset.h"
#include "windows/pomoc.h"
#include "windows/pozadina.h"
#include "windows/rip.h"

namespace zvrkotin {

struct Game::Slots {
  explicit Slots(forms::Application& app)
      : pet(app), rip(app), basket(app), freset(app), pozadina(app), pomoc(app), about(app) {}
  forms::FormSlot<::zvrkotin::pet> pet;
  forms::FormSlot<::zvrkotin::rip> rip;
  forms::FormSlot<::zvrkotin::basket> basket;
  forms::FormSlot<::zvrkotin::freset> freset;
  forms::FormSlot<::zvrkotin::pozadina> pozadina;
  forms::FormSlot<::zvrkotin::pomoc> pomoc;
  forms::FormSlot<::zvrkotin::about> about;
};

Game::Game() : slots_(std::make_unique<Slots>(*this)) {}
Game::~Game() = default;

::zvrkotin::pet& Game::pet() {
  return slots_->pet();
}
::zvrkotin::rip& Game::rip() {
  return slots_->rip();
}
::zvrkotin::basket& Game::basket() {
  return slots_->basket();
}
::zvrkotin::freset& Game::freset() {
  return slots_->freset();
}
::zvrkotin::pozadina& Game::pozadina() {
  return slots_->pozadina();
}
::zvrkotin::pomoc& Game::pomoc() {
  return slots_->pomoc();
}
::zvrkotin::about& Game::about() {
  return slots_->about();
}

namespace {
template <class F>
forms::Form* reach(forms::FormSlot<F>& slot, bool load) {
  if (slot.loaded()) return slot.get();
  return load ? &slot() : nullptr;
}
}  // namespace

forms::Form* Game::form(std::string_view name, bool load) {
  if (name == "pet") return reach(slots_->pet, load);
  if (name == "rip") return reach(slots_->rip, load);
  if (name == "basket") return reach(slots_->basket, load);
  if (name == "freset") return reach(slots_->freset, load);
  if (name == "pozadina") return reach(slots_->pozadina, load);
  if (name == "pomoc") return reach(slots_->pomoc, load);
  if (name == "about") return reach(slots_->about, load);
  return nullptr;
}

bool Game::isWindowName(std::string_view name) {
  for (const char* window : {"pet", "rip", "basket", "freset", "pozadina", "pomoc", "about"}) {
    if (name == window) return true;
  }
  return false;
}

forms::Language Game::language() const {
  const ::zvrkotin::pet* main = slots_->pet.get();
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

void Game::showDeathNotice(const std::string& text) {
  ::zvrkotin::rip& notice = rip();
  notice.razlog.setCaption(text);
  notice.show();
}

void Game::closeMiniGame() {
  if (::zvrkotin::basket* mini = slots_->basket.get()) mini->unload();
}

void Game::languageSwitched() {
  pozadina().followLanguage();
}

bool Game::save(const SaveFile::Block& block) {
  try {
    SaveFile::write(block);
    return true;
  } catch (const forms::RuntimeError& e) {
    if (!onSaveFailed) throw;
    onSaveFailed(e.in(language()));
    return false;
  }
}

void Game::checkpoint() {
  if (ended() || !slots_->pet.loaded()) return;
  SaveFile::write(slots_->pet.get()->saveBlock());
}

Game& game(forms::Form& form) {
  return static_cast<Game&>(form.app());
}

}  // namespace zvrkotin
