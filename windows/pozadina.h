#pragma once

#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace zvrkotin {

// FIXME: the window's controls and handlers are not built yet.
class pozadina : public forms::Form {
 public:
  explicit pozadina(forms::Application& app)
      : Form(app, {.name = "pozadina", .caption = "Staniste", .clientWidth = 4320, .clientHeight = 2580}) {}
};

}  // namespace zvrkotin
