#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/application.h"

namespace zvrkotin {

// One window's single-instance slot, whatever its class.
class WindowSlot {
 public:
  virtual ~WindowSlot() = default;
  // The window; `load` creates it (running Form_Load) when it is not loaded, otherwise a window
  // that is not loaded is null.
  virtual forms::Form* reach(bool load) = 0;
};

template <class F>
class SlotOf : public WindowSlot {
 public:
  explicit SlotOf(forms::Application& app) : slot(app) {}
  forms::Form* reach(bool load) override {
    if (slot.loaded()) return slot.get();
    return load ? &slot() : nullptr;
  }
  forms::FormSlot<F> slot;
};

// A window of the game: its name, how its slot is made, and what screen readers get of it beyond
// its captions, given before its Form_Load runs.
struct WindowRegistration {
  std::string_view name;
  std::function<std::unique_ptr<WindowSlot>(forms::Application& app)> makeSlot;
  std::function<void(forms::Form& form)> describe;
};

template <class F>
WindowRegistration registration(std::string_view name, void (*describe)(F& form) = nullptr) {
  return {name, [](forms::Application& app) { return std::make_unique<SlotOf<F>>(app); },
          [describe](forms::Form& form) {
            if (describe) describe(static_cast<F&>(form));
          }};
}

// Every window of the game, one registration each (windows.cpp).
const std::vector<WindowRegistration>& registeredWindows();

}  // namespace zvrkotin
