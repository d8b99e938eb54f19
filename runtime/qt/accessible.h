#pragma once

#include <QHash>
#include <vector>

#include "runtime/controls.h"
#include "runtime/form.h"

class QWidget;

// What a screen reader is told about the windows, beyond what Qt describes by itself. The layout
// names most things, as it does for a sighted player: a text box or a stat bar is named by the
// label beside or above it, a filled shape lying on a wider grey track is a stat bar, a picture
// that takes clicks is a button. The windows' speech (runtime/speech.h) adds names for what has
// no caption, what each window is, and the news a screen reader is told without asking.
namespace forms::qt {

class FormWindow;
class Announcer;

// Installs the interfaces below into Qt's accessibility (once per process).
void installAccessibility();

// The label that names a control: the nearest one to its left in the same row, or else the
// nearest one above it over the same columns. Null when there is none.
const Label* labelOf(const Control& control);

// The track a stat bar lies on: a filled shape behind it, starting where it starts, as tall. Null
// for a shape that is no stat bar.
const Shape* trackOf(const Shape& bar);

// One window as a screen reader finds it: which controls it shows, in reading order, and what it
// tells without being asked. A control is found while it is visible inside the window, unless it
// is only decoration (lines, frames, the scenery, the picture store). News (a told label, a
// condition that begins) is read out once, at the end of the event that brought it, so that what
// a handler changes on its way is never told.
class WindowSpeech {
 public:
  explicit WindowSpeech(FormWindow& window);
  ~WindowSpeech();
  WindowSpeech(const WindowSpeech&) = delete;
  WindowSpeech& operator=(const WindowSpeech&) = delete;

  // The controls' widgets a screen reader finds, in reading order: by rows, then left to right.
  const std::vector<QWidget*>& found() const;

  void controlChanged(Control& control, Prop what);
  void windowResized();
  // A click of the player is about to run in the window.
  void clicked() { clicked_ = true; }
  void eventEnded();

 private:
  Form& form() const;
  bool inWindow(const Control& control) const;
  void follow(const Control& control, bool moved);
  void barMoved(const Shape& bar);
  QString told(const Label& label) const;
  void tellStates();
  void tellLanguage();

  FormWindow& window_;
  QHash<const Control*, bool> found_;  // every control that is more than decoration
  QHash<const Shape*, long> percent_;  // the whole percent of each stat bar, as last told
  QHash<const Control*, bool> expanded_;
  std::vector<const Label*> changed_;  // told labels changed in this event
  std::vector<bool> held_;             // the window's conditions at the last event's end
  bool clicked_ = false;
  Language language_;
  Announcer* announcer_ = nullptr;
  mutable std::vector<QWidget*> order_;
  mutable bool orderStale_ = true;
};

}  // namespace forms::qt
