#include "runtime/qt/view.h"

#include <QAccessible>
#include <QCoreApplication>

#include "runtime/qt/accessible.h"
#include "runtime/qt/speech.h"
#include "runtime/qt/window.h"

namespace forms::qt {

namespace {

// How late a tick may run while no window can be seen. A window that shows up meanwhile (a notice)
// comes at most this late, and nothing else of the program can be told from outside.
constexpr std::int64_t unseenLateness = 1000;

}  // namespace

View::View(Application& app) : app_(app), clock_(app.scheduler()) {
  installAccessibility();
  app_.setObserver(this);
}

View::~View() {
  stopMirroring();
  // Owned windows first, then their owner, so that nothing is deleted twice.
  for (FormWindow* window : std::as_const(windows_)) {
    if (window && window != main_) delete window;
  }
  delete main_;
}

void View::stopMirroring() {
  app_.setObserver(nullptr);
  for (FormWindow* window : std::as_const(windows_)) {
    if (window) window->detach();
  }
  watches_.clear();
}

void View::dispatch(const std::function<void()>& event) {
  clock_.catchUp();
  app_.dispatch(event);
  clock_.rearm();
}

void View::heard(const std::string& input) const {
  if (onInput) onInput(app_.scheduler().now(), input);
}

void View::watch(const Control& control, std::function<void(Prop what)> react) {
  watches_.emplace(&control, std::move(react));
}

void View::changed(const Control& control, Prop what) const {
  for (auto it = watches_.constFind(&control); it != watches_.constEnd() && it.key() == &control;
       ++it) {
    it.value()(what);
  }
}

void View::sightChanged() {
  bool seen = false;
  for (FormWindow* window : std::as_const(windows_)) {
    if (window && window->isVisible() && window->updatesEnabled()) seen = true;
  }
  // A screen reader may read what no one sees.
  clock_.setLateness(seen || QAccessible::isActive() ? 0 : unseenLateness);
}

void View::formCreated(Form& form) {
  FormWindow* owner = form.design().owned ? main_.data() : nullptr;
  auto* window = new FormWindow(*this, form, owner);
  if (!main_) main_ = window;
  windows_.insert(&form, window);
  clock_.rearm();
}

void View::formShown(Form& form) {
  if (FormWindow* window = windows_.value(&form)) window->showForm();
  sightChanged();
  clock_.rearm();
}

void View::formHidden(Form& form) {
  if (FormWindow* window = windows_.value(&form)) window->hide();
  sightChanged();
}

void View::formDestroyed(Form& form) {
  for (const Control* control : form.controls()) watches_.remove(control);
  FormWindow* window = windows_.take(&form);
  if (!window) return;
  window->detach();
  // The event that unloads a window may come from one of its own widgets.
  window->deleteLater();
  sightChanged();
}

void View::eventEnded() {
  for (FormWindow* window : std::as_const(windows_)) {
    window->eventEnded();
  }
}

void View::programEnded() {
  for (FormWindow* window : std::as_const(windows_)) {
    if (window) window->hide();
  }
  // After a run-time error the application reports it first, then ends the event loop itself.
  if (app_.error().empty()) QCoreApplication::exit(0);
}

}  // namespace forms::qt
