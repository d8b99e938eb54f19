#pragma once

#include "pet/pet.h"
#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace zvrkotin {

// The confirmation of a reset: the pet's password must be typed before a new pet replaces it. A
// pet without password is reset as soon as the window opens, and the window closes itself. Its
// texts are Serbian, but for the wrong-password message, which follows the language.
class freset : public forms::Form {
 public:
  explicit freset(forms::Application& app);

  forms::Label Label1{this,
                      {.name = "Label1",
                       .rect = {120, 120, 2895, 255},
                       .caption = "Unesite sifru:",
                       .foreColor = forms::colors::lightBlue,
                       .align = forms::Align::center}};
  forms::TextBox Text1{this,
                       {.name = "Text1",
                        .rect = {120, 360, 2895, 285},
                        .backColor = forms::colors::lightBlue,
                        .passwordChar = '*',
                        .align = forms::Align::center,
                        .tabIndex = 1,
                        // As long as the password box of the naming, so the same paste matches.
                        .maxLength = pet::longestName}};
  forms::CommandButton Command1{this,
                                {.name = "Command1",
                                 .rect = {720, 720, 1695, 255},
                                 .caption = "Resetuj ljubimca",
                                 .tabIndex = 2,
                                 .isDefault = true}};
  forms::Timer Timer1{this, {.name = "Timer1", .interval = 200}};

  void Form_Load() override;
  void Form_Unload() override;
  void Command1_Click();
  void Timer1_Timer();
};

}  // namespace zvrkotin
