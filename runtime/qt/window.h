#pragma once

#include <QColor>
#include <QHash>
#include <QWidget>
#include <memory>
#include <vector>

#include "runtime/form.h"
#include "runtime/qt/focus.h"

class QAction;
class QMenuBar;

namespace forms::qt {

class ClientArea;
class View;
class WindowSpeech;

// The Qt window of one form: its menu bar above a client area holding one child widget per
// control. It follows the form's changes and hands the player's input to the form.
class FormWindow : public QWidget, private FormObserver {
 public:
  // An owned window stays above its owner on the desktop and goes with it; it stays modeless.
  FormWindow(View& view, Form& form, QWidget* owner = nullptr);
  ~FormWindow() override;

  // Null once the form is gone; the window only waits for its deletion then.
  Form* form() const { return form_; }
  QWidget* client() const;
  QMenuBar* menuBar() const { return menuBar_; }
  QWidget* widget(const Control& control) const { return widgets_.value(&control); }
  Control* control(const QWidget* widget) const {
    return controlOf_.value(const_cast<QWidget*>(widget));
  }
  QAction* action(const MenuItem& item) const { return actions_.value(&item); }
  // What screen readers find of the window and are told by it; null once the form is gone.
  WindowSpeech* speech() const { return speech_.get(); }
  void eventEnded();

  void showForm();
  void detach();

  // A player's click on a control, which reaches it only while it can be clicked.
  void click(Control& control);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void controlChanged(Control& control, Prop what) override;
  void formChanged(Form& form, Prop what) override;
  void bindKeys();
  void buildControls();
  // Names a widget for screen readers and lets a picture that takes clicks take them by keyboard.
  void describe(Control& control, QWidget* widget);
  void buildMenu();
  void captionMenu(const MenuItem* entry);
  void setTabOrder();
  void restack();
  void applyGeometry();
  void place();
  void moveFrameTo(QPoint frame);
  QPoint besideMain(QPoint position) const;
  void keepOnScreen();
  void applyBackground();
  void applyCaption();
  void sightChanged();
  bool inSight(const Control& control) const;
  bool outside(const Control& control) const;
  void hidePicturesOutside();
  bool canWait(const Control& control, const QWidget* widget, Prop what) const;
  void catchUp(Control& control);
  void catchUpAll();

  View& view_;
  Form* form_;
  QMenuBar* menuBar_ = nullptr;
  // The design's colour, shown wherever the window is larger than its client area.
  QColor background_;
  ClientArea* client_;
  QHash<const Control*, QWidget*> widgets_;
  QHash<QObject*, Control*> controlOf_;
  QHash<const MenuItem*, QAction*> actions_;
  QMultiHash<const Label*, QWidget*> labelled_;  // the widgets each label names
  std::vector<QWidget*> tabOrder_;
  FocusKeeper focus_{nullptr};
  // The changes of each control that wait until the player can see them, one bit per Prop.
  QHash<Control*, unsigned> waiting_;
  bool placed_ = false;
  QPoint reported_;  // where the window's frame was last put or found, as the form knows it
  bool firstArrived_ = false;  // the first box of the tab order came back in this event
  bool watchingSight_ = false;
  bool covered_ = false;  // by other windows, whole
  std::unique_ptr<WindowSpeech> speech_;
};

}  // namespace forms::qt
