#pragma once

#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace zvrkotin {

// FIXME: the window's controls and handlers are not built yet.
class basket : public forms::Form {
 public:
  explicit basket(forms::Application& app)
      : Form(app, {.name = "basket", .caption = "Basket", .clientWidth = 3690, .clientHeight = 4080}) {}
};

}  // namespace zvrkotin
