#pragma once

#include <memory>
#include <string_view>

#include "runtime/application.h"

namespace zvrkotin {

class pet;
class rip;
class basket;
class freset;
class pozadina;
class pomoc;
class about;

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

 private:
  struct Slots;
  std::unique_ptr<Slots> slots_;
};

// The Game a window belongs to.
Game& game(forms::Form& form);

}  // namespace zvrkotin
