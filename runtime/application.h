#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/error.h"
#include "runtime/form.h"
#include "runtime/scheduler.h"
#include "runtime/sweep.h"

namespace forms {

// The view's interest in the program: windows that come and go, the end of each event, and the
// program's end.
class ApplicationObserver {
 public:
  virtual ~ApplicationObserver() = default;
  virtual void formCreated(Form& form) = 0;
  virtual void formShown(Form& form) = 0;
  virtual void formHidden(Form& form) = 0;
  virtual void formDestroyed(Form& form) = 0;
  // A click, a tick or a close has run to its end, with every window it touched.
  virtual void eventEnded() {}
  virtual void programEnded() = 0;
};

// The program: its scheduler, its single-instance windows and its end. The game derives from it
// and holds one FormSlot per window.
class Application {
 public:
  Application();
  virtual ~Application();

  Scheduler& scheduler() { return scheduler_; }

  // The window of that name; `load` creates it (running Form_Load) when it is not loaded.
  virtual Form* form(std::string_view name, bool load) = 0;

  // The language the player reads the game in, for the words of screen readers.
  virtual Language language() const { return Language::serbian; }

  // Runs one event (a click, a tick, a close) to completion. A RuntimeError ends the program and
  // is reported; events after the end are ignored.
  void dispatch(const std::function<void()>& event);

  // Program end: everything stops at once, no further event, no other window's Form_Unload.
  void end();
  bool ended() const { return ended_; }
  const std::string& error() const { return error_; }
  // The error that ended the program in the given language (error() is its English text).
  std::string error(Language language) const {
    return language == Language::serbian && !errorSerbian_.empty() ? errorSerbian_ : error_;
  }
  // The error was a FailureBeforeChange: the windows are as the event before it left them.
  bool errorLeftStateWhole() const { return errorLeftStateWhole_; }

  // Hears each step of a sweeping mark that a player may follow by ear (the mini-game's aim):
  // the sound of it in the game, none in the script driver.
  SweepListener* sweepListener = nullptr;

  void setObserver(ApplicationObserver* observer) { observer_ = observer; }
  ApplicationObserver* observer() const { return observer_; }
  std::function<void(const std::string& message)> onError;

  // Used by FormSlot and Form.
  void created(Form& form);
  void shown(Form& form);
  void hidden(Form& form);
  void unloaded(Form& form, std::unique_ptr<Form> instance);

 protected:
  // Gives a new window what screen readers get of it (its speech), before its load step runs.
  virtual void describe(Form& form) { (void)form; }

 private:
  Scheduler scheduler_;
  bool ended_ = false;
  int depth_ = 0;
  std::string error_, errorSerbian_;
  bool errorLeftStateWhole_ = false;
  ApplicationObserver* observer_ = nullptr;
  // Unloaded windows live until the event that unloaded them is over, since that event may be
  // one of their own handlers.
  std::vector<std::unique_ptr<Form>> unloadedForms_;
};

// One single-instance window: created with its design values and loaded on first reference.
template <class F>
class FormSlot {
 public:
  explicit FormSlot(Application& app) : app_(app) {}

  F& operator()() {
    if (!instance_) {
      instance_ = std::make_unique<F>(app_);
      F& form = *instance_;
      form.release = [this] { return std::unique_ptr<Form>(instance_.release()); };
      app_.created(form);
      form.Form_Load();
      return form;
    }
    return *instance_;
  }
  bool loaded() const { return instance_ != nullptr; }
  F* get() const { return instance_.get(); }

 private:
  Application& app_;
  std::unique_ptr<F> instance_;
};

}  // namespace forms
