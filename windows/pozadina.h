#pragma once

#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace zvrkotin {

// The habitat chooser: a click on a thumbnail makes it the main window's scene at once, together
// with its ground strip. It stands against the main window's right edge.
class pozadina : public forms::Form {
 public:
  explicit pozadina(forms::Application& app);

  using Image = forms::Image;

  forms::Label Label2_0{this,
                        {.name = "Label2",
                         .index = 0,
                         .rect = {240, 120, 4335, 255},
                         .caption = "Trenutno su Vam dostupna sledeca stanista:",
                         .foreColor = forms::colors::lightBlue,
                         .font = {.bold = true}}};

  static Image::Design thumbnail(const char* name, float left, float top) {
    return {.name = name,
            .rect = {left, top, 1245, 885},
            .picture = true,
            .stretch = true,
            .border = true};
  }
  Image Image1{this, thumbnail("Image1", 240, 480)};
  Image Image2{this, thumbnail("Image2", 1560, 480)};
  Image Image3{this, thumbnail("Image3", 2880, 480)};
  Image Image4{this, thumbnail("Image4", 240, 1440)};

  // Ground strips, below the client area: never seen, only the pictures' store.
  static Image::Design strip(const char* name, float top) {
    return {.name = name, .rect = {240, top, 3225, 345}, .picture = true};
  }
  Image grdark1{this, strip("grdark1", 3000)};
  Image grdark2{this, strip("grdark2", 3000)};
  Image tr1{this, strip("tr1", 3240)};
  Image tr2{this, strip("tr2", 3240)};
  Image sp1{this, strip("sp1", 3720)};
  Image sp2{this, strip("sp2", 3840)};

  void Form_Load() override;
  void Image1_Click();
  void Image2_Click();
  void Image3_Click();
  void Image4_Click();

  // The caption in the language the main window speaks.
  void followLanguage();

 private:
  void choose(const Image& scene, const Image& ground1, const Image& ground2);
};

}  // namespace zvrkotin
