#pragma once

#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace zvrkotin {

// FIXME: the window's controls and handlers are not built yet.
class pomoc : public forms::Form {
 public:
  explicit pomoc(forms::Application& app)
      : Form(app, {.name = "pomoc", .caption = "Pomoc", .clientWidth = 4680, .clientHeight = 4500}) {}
};

}  // namespace zvrkotin
