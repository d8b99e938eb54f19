#pragma once

#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace zvrkotin {

// The death notice: how and at what age the pet died or left home. Only the condition monitor
// shows it; closing it hands the game over to naming the newborn.
class rip : public forms::Form {
 public:
  explicit rip(forms::Application& app);

  forms::Label razlog{this,
                      {.name = "razlog",
                       .rect = {120, 360, 4335, 1095},
                       .caption = "a",
                       .foreColor = forms::colors::lightBlue,
                       .align = forms::Align::center,
                       .font = {.points = 12, .bold = true},
                       .tabIndex = 0}};

  void Form_Load() override;
  void Form_Unload() override;
};

}  // namespace zvrkotin
