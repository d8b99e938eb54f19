#pragma once

#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace zvrkotin {

// FIXME: the window's controls and handlers are not built yet.
class about : public forms::Form {
 public:
  explicit about(forms::Application& app)
      : Form(app, {.name = "about", .caption = "O autoru", .clientWidth = 4065, .clientHeight = 1485}) {}
};

}  // namespace zvrkotin
