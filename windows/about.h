#pragma once

#include <array>

#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace zvrkotin {

// The about window: who made the game, and his portrait. It changes nothing in the game.
class about : public forms::Form {
 public:
  explicit about(forms::Application& app);

  using Label = forms::Label;

  static Label::Design credit(int index, forms::Rect rect, const char* text) {
    return {.name = "Label2",
            .index = index,
            .rect = rect,
            .caption = text,
            .foreColor = forms::colors::lightBlue};
  }

  // The e-mail and web lines are kept short enough for one line of their labels.
  std::array<Label, 4> Label2{{
      {this, credit(0, {120, 120, 2655, 255}, "Autor: Vedun")},
      {this, credit(1, {120, 960, 2295, 255}, "E-mail: vedun@zvrk.example")},
      {this, credit(2, {120, 1200, 2415, 255}, "Web: zvrk.example")},
      {this, credit(3, {120, 360, 2655, 615}, "Kod i grafiku za Zvrkotina uradio je Vedun.")},
  }};
  // Unstretched, it runs past the top and bottom edges of the window.
  forms::Image Image1{this, {.name = "Image1", .rect = {2760, -120, 1350, 1665}, .picture = true}};

  void Form_Load() override;
};

}  // namespace zvrkotin
