/*
 * Declares the help window as a form holding only fixed labels: six entries all named Label2 and
 * told apart by index, plus a lone Label1. The text lines alternate between two blues, while entry
 * 3 is the white heading at the top in a larger font, with Label1 just below it. Nothing here
 * reacts to input.
 */
#pragma once

#include <array>

#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace zvrkotin {

// The help window: a few words about the game, in Serbian whatever the language. It changes
// nothing in the game.
class pomoc : public forms::Form {
 public:
  explicit pomoc(forms::Application& app);

  using Label = forms::Label;
  // Short aliases keep the array entries below within one line each.
  static constexpr forms::Color lightBlue = forms::colors::lightBlue;
  static constexpr forms::Color paleBlue = forms::colors::paleBlue;

  // Every line shares the left edge 240 and width 4095, so only its top, height, colour and text
  // vary; the shared name Label2 with distinct indexes makes the six a control array.
  static Label::Design line(int index, float top, float height, forms::Color color,
                            const char* text) {
    return {.name = "Label2",
            .index = index,
            .rect = {240, top, 4095, height},
            .caption = text,
            .foreColor = color};
  }

  // The last line reaches past the bottom of the window and is cut there.
  std::array<Label, 6> Label2{{
      {this, line(0, 1320, 615, lightBlue,
                  "> Cilj je da odrzavate vaseg ljubimca: da ga hranite, igrate se sa njim, "
                  "saljete ga na spavanje i ako zatreba lecite. Kada mu nesto bude potrebno "
                  "pojavice se znak \"!\".")},
      {this, line(1, 2040, 495, paleBlue,
                  "> Kada je ljubimac mladji potrebno mu je vise sna i hrane a manje igre.")},
      {this, line(2, 2520, 615, lightBlue,
                  "> Napretkom kroz igru (starenjem ljubimca) menja se i samo okruzenje. Neka od "
                  "stanista su dostupna jos dok je ljubimac mali...")},
      {this,
       {.name = "Label2",
        .index = 3,
        .rect = {240, 240, 4215, 495},
        .caption = "Par reci o igri...",
        .foreColor = forms::colors::white,
        .font = {.points = 13.5f}}},
      {this, line(4, 3240, 615, paleBlue,
                  "> Budite pazljivi jer ljubimac moze da ugine od gojaznosti ili neuhranjenosti, "
                  "a ne samo zbog tuge, starosti, gladi ili bolesti... Sve utice na sve ;)")},
      {this, line(5, 3960, 615, lightBlue, "> U prozoru za igru, sve se radi klikom na ljubimca")},
  }};
  Label Label1{this,
               {.name = "Label1",
                .rect = {240, 720, 4215, 495},
                .caption = "Zvrkotin je mali dinosaurus koji zivi u vasem racunaru.",
                .foreColor = paleBlue}};

  void Form_Load() override;
};

}  // namespace zvrkotin
