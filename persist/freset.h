#pragma once

#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace zvrkotin {

// FIXME: the window's controls and handlers are not built yet.
class freset : public forms::Form {
 public:
  explicit freset(forms::Application& app)
      : Form(app, {.name = "freset", .caption = "Potvrda", .clientWidth = 3120, .clientHeight = 1185}) {}
};

}  // namespace zvrkotin
