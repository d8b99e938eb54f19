#pragma once

#include <QHash>
#include <QMap>
#include <QPointer>
#include <functional>

#include "runtime/application.h"
#include "runtime/qt/clock.h"
#include "runtime/qt/window.h"

namespace forms::qt {

// The Qt view of a program: one window per form while the form exists, and the real clock.
// It holds no game logic: it shows the model and hands it the player's input.
class View : private ApplicationObserver {
 public:
  explicit View(Application& app);
  ~View() override;
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  Application& app() const { return app_; }
  Clock& clock() { return clock_; }
  FormWindow* window(const Form& form) const { return windows_.value(&form); }
  // The program's first window, which owns the others.
  FormWindow* mainWindow() const { return main_; }

  // Runs one input event of the player through the program, then re-arms the clock. The clock
  // first catches up with every tick due by now, so the input runs at a defined instant of the
  // scheduler: after the ticks due up to it, before any due later.
  void dispatch(const std::function<void()>& event);

  // An input event says what it is as it runs ("click pet.Command1", "type pet.ime1 Rex",
  // "close pet", in the script driver's words), and onInput hears it with its instant: the
  // journal's record, from which the session replays.
  void heard(const std::string& input) const;
  std::function<void(std::int64_t instant, const std::string& input)> onInput;

  // Calls REACT after each change of a property of CONTROL, once the window shows it: for what the
  // desktop is told beside the window (such as a window asking for attention). The watch ends
  // when the control's window is unloaded.
  void watch(const Control& control, std::function<void(Prop what)> react);
  void changed(const Control& control, Prop what) const;

  // The display is gone and the process is ending: the program may still run its last ticks and
  // save, but no window follows it any more, since what the widgets draw with (the picture store,
  // Qt's own objects) may already be destroyed by then.
  void stopMirroring();

  // After a window was shown, hidden or unmapped, or came into sight or went out of it: while no
  // window can be seen the clock may let ticks run late.
  void sightChanged();

 private:
  void formCreated(Form& form) override;
  void formShown(Form& form) override;
  void formHidden(Form& form) override;
  void formDestroyed(Form& form) override;
  void eventEnded() override;
  void programEnded() override;

  Application& app_;
  Clock clock_;
  // An owned window goes with its owner when Qt deletes that one, hence the guarded pointers. A
  // map: the few windows are walked at the end of every event, which a hash's buckets would slow.
  QMap<const Form*, QPointer<FormWindow>> windows_;
  QPointer<FormWindow> main_;
  QMultiHash<const Control*, std::function<void(Prop)>> watches_;
};

}  // namespace forms::qt
