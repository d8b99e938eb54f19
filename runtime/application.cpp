/*
 * Runs each click, tick or close as one event through dispatch. A RuntimeError in an event ends
 * the program, and windows unloaded during an event are freed only when the outermost event
 * returns. The observer hears of windows, of each event's end and of the program's end.
 */
#include "runtime/application.h"

namespace forms {

Application::Application() {
  // Every scheduled tick goes through dispatch, so ticks after end() are dropped and a tick's
  // error ends the program just as a click's does.
  scheduler_.setDispatch([this](Timer& timer) { dispatch([&timer] { timer.tick(); }); });
}

Application::~Application() {
  // Windows go before the scheduler their timers belong to.
  unloadedForms_.clear();
}

void Application::dispatch(const std::function<void()>& event) {
  if (ended_) return;
  if (depth_ > 0) {  // an event inside an event (a window loaded while a handler runs)
    // A nested event runs without its own catch: its RuntimeError reaches the outer dispatch.
    event();
    return;
  }
  ++depth_;
  try {
    event();
  } catch (const RuntimeError& e) {
    error_ = e.what();
    errorSerbian_ = e.in(Language::serbian);
    errorLeftStateWhole_ = dynamic_cast<const FailureBeforeChange*>(&e) != nullptr;
    end();
    if (onError) onError(error_);
  }
  --depth_;
  unloadedForms_.clear();
  if (observer_ && !ended_) observer_->eventEnded();
}

void Application::end() {
  if (ended_) return;
  ended_ = true;
  scheduler_.halt();
  if (observer_) observer_->programEnded();
}

void Application::created(Form& form) {
  describe(form);
  if (observer_) observer_->formCreated(form);
}

void Application::shown(Form& form) {
  if (observer_) observer_->formShown(form);
}

void Application::hidden(Form& form) {
  if (observer_) observer_->formHidden(form);
}

void Application::unloaded(Form& form, std::unique_ptr<Form> instance) {
  if (observer_) observer_->formDestroyed(form);
  if (instance) unloadedForms_.push_back(std::move(instance));
}

}  // namespace forms
