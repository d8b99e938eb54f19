#pragma once

#include <QHash>
#include <QWidget>
#include <deque>
#include <utility>
#include <vector>

#include "runtime/controls.h"
#include "runtime/form.h"

class QLabel;

// What a window tells a screen reader without being asked, and which of its controls a screen
// reader finds at all (the interfaces it asks are in accessible.h).
namespace forms::qt {

class FormWindow;
class ShapeWidget;

// What a screen reader hears of a stat bar: its need in whole percent.
long wholePercent(const ShapeWidget& bar);

// Reads one piece of a window's news out the way a desktop notification is read: a notification
// that holds the news in a label and shows, which screen readers speak as it shows (and keep in
// their list of notifications). It stands for screen readers beside the windows, not inside one
// (see accessible.cpp), so that a reader does not first read out the dialog it comes from.
// Nothing of it is seen: it has no size.
class Announcer : public QWidget {
 public:
  Announcer(QWidget* window, const QString& news);
  QString news() const;

 private:
  QLabel* text_;
};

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
  // A click of the player on a control is about to run in the window.
  void clicked(const Control& control) {
    clicked_ = true;
    clickedControl_ = &control;
  }
  void eventEnded();
  // Tells the window's summary at once, when the player asks for it; false if it has none.
  bool tellSummary();
  // Tells news of the view's own about the window (what the player switched in it) at once.
  void announce(const QString& news);

 private:
  Form& form() const;
  bool inWindow(const Control& control) const;
  void follow(const Control& control, bool moved);
  void barMoved(const Shape& bar);
  QString told(const Label& label) const;
  void tellStates();
  void tellLanguage();
  QString barNews(const Shape& bar) const;

  FormWindow& window_;
  QHash<const Control*, bool> found_;  // every control that is more than decoration
  QHash<const Shape*, long> percent_;  // the whole percent of each stat bar, as last told
  QHash<const Control*, int> band_;    // how many of a stat bar's levels lay above it, as last told
  std::vector<const Shape*> moved_;    // bars with levels that moved in this event
  // The controls that open and close something, each with its state as last told; a list, since
  // it is walked at the end of every event and holds a control or two.
  std::vector<std::pair<const Control*, bool>> expanded_;
  std::vector<const Label*> changed_;  // told labels changed in this event
  std::vector<bool> held_;             // the window's conditions at the last event's end
  bool clicked_ = false;
  const Control* clickedControl_ = nullptr;
  Language language_;
  // The latest news, oldest first, each still shown and holding its own text: a screen reader
  // reads a notification when it gets round to the event, which may be seconds later, and by then
  // newer news may have come.
  std::deque<Announcer*> news_;
  mutable std::vector<QWidget*> order_;
  mutable bool orderStale_ = true;
};

}  // namespace forms::qt
