#include "runtime/qt/window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "runtime/application.h"
#include "runtime/qt/accessible.h"
#include "runtime/qt/controlview.h"
#include "runtime/qt/cover.h"
#include "runtime/qt/fixedsize.h"
#include "runtime/qt/menus.h"
#include "runtime/qt/metrics.h"
#include "runtime/qt/pictures.h"
#include "runtime/qt/placement.h"
#include "runtime/qt/speech.h"
#include "runtime/qt/view.h"
#include "runtime/qt/widgets.h"

namespace forms::qt {

namespace {

// A control as the script driver names it: "pet.Command1", "pet.Label1(0)".
std::string path(const Control& control) {
  std::string name = control.form().name() + '.' + control.name();
  if (control.index() >= 0) name += '(' + std::to_string(control.index()) + ')';
  return name;
}

// An owned window is of the dialog type: only that type tells the window manager whose window it
// is (WM_TRANSIENT_FOR), which keeps it above its owner. It stays modeless all the same.
Qt::WindowFlags flagsOf(const Form::Design& design, bool owned) {
  Qt::WindowFlags flags = (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  if (design.minButton) flags |= Qt::WindowMinimizeButtonHint;
  if (design.maxButton) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

constexpr unsigned bit(Prop what) {
  return 1u << static_cast<unsigned>(what);
}

bool takesInput(const Control& control) {
  return control.kind() == Kind::button || control.kind() == Kind::textBox;
}

}  // namespace

FormWindow::FormWindow(View& view, Form& form, QWidget* owner)
    : QWidget(owner, flagsOf(form.design(), owner)), view_(view), form_(&form) {
  setObjectName(QString::fromStdString(form.name()));
  if (form.design().menuBar) {
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    buildMenu();
    openMenusWithF10(menuBar_);
    nameMenusOnArrows(menuBar_);
  }
  client_ = new ClientArea(this);
  client_->setAttribute(Qt::WA_OpaquePaintEvent);
  focus_ = FocusKeeper(client_);
  applyGeometry();  // before the controls, which are fitted once they can be seen
  buildControls();
  setTabOrder();
  applyBackground();
  applyCaption();
  // Reading the icon brings up Qt's image readers, which the window's first sight can do without:
  // it is set once the event loop runs, just after the window is shown.
  QTimer::singleShot(0, this, [this] {
    if (form_) setWindowIcon(Pictures::shared().icon(form_->icon()));
  });
  speech_ = std::make_unique<WindowSpeech>(*this);
  bindKeys();
  form.setObserver(this);
}

FormWindow::~FormWindow() {
  if (watchingSight_) CoverWatch::shared().forget(this);
  detach();
}

QWidget* FormWindow::client() const {
  return client_;
}

void FormWindow::detach() {
  if (!form_) return;
  form_->setObserver(nullptr);
  speech_.reset();
  form_ = nullptr;
  widgets_.clear();
  controlOf_.clear();
  labelled_.clear();
  actions_.clear();
  waiting_.clear();
}

void FormWindow::buildControls() {
  for (Control* control : form_->zOrderList()) {  // back to front: later widgets lie on top
    const bool seen = inSight(*control);
    QWidget* widget = createWidget(*control, client_, seen);
    if (!widget) continue;
    if (!seen && control->kind() == Kind::label) waiting_[control] |= bit(Prop::caption);
    widgets_.insert(control, widget);
    controlOf_.insert(widget, control);
    describe(*control, widget);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      QObject::connect(button, &QAbstractButton::clicked, this,
                       [this, control] { click(*control); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      auto* box = static_cast<TextBox*>(control);
      QObject::connect(edit, &QLineEdit::textEdited, this, [this, box, edit](const QString& text) {
        if (!form_) return;
        view_.dispatch([this, box, value = text.toStdString()] {
          // A password box's text is never told, only that it was typed into.
          view_.heard(box->passwordChar() ? "secret " + path(*box)
                                          : "type " + path(*box) + ' ' + value);
          box->type(value);
        });
        // The box may have kept less than was pasted (one line, no control characters).
        if (form_ && text.toStdString() != box->text()) {
          edit->setText(QString::fromStdString(box->text()));
        }
      });
    } else {
      widget->installEventFilter(this);
    }
  }
  hidePicturesOutside();
  client_->controlsStacked();
}

// A picture that the client area does not hold is hidden to Qt until it comes into it.
void FormWindow::hidePicturesOutside() {
  for (Control* control : form_->controls()) {
    QWidget* widget = widgets_.value(control);
    if (control->kind() != Kind::image || !widget || widget->isHidden() || !outside(*control)) {
      continue;
    }
    widget->hide();
    waiting_[control] |= bit(Prop::visible);
  }
}

void FormWindow::describe(Control& control, QWidget* widget) {
  if (auto* image = dynamic_cast<ImageWidget*>(widget); image && control.onClick) {
    image->setActivation([this, c = &control] { click(*c); });
  }
  auto* shape = dynamic_cast<ShapeWidget*>(widget);
  if (shape) shape->setTrack(trackOf(static_cast<Shape&>(control)));
  // A control the window's speech names keeps that name.
  const bool named =
      (control.kind() == Kind::textBox || (shape && shape->track())) && control.speech.name.empty();
  if (const Label* label = named ? labelOf(control) : nullptr) {
    labelled_.insert(label, widget);
    widget->setAccessibleName(QString::fromStdString(label->caption()));
  }
}

void FormWindow::buildMenu() {
  const std::vector<Control*>& controls = form_->controls();
  auto hasItems = [&](const MenuItem* entry) {
    return std::any_of(controls.begin(), controls.end(), [entry](const Control* c) {
      return c->kind() == Kind::menu && static_cast<const MenuItem*>(c)->parent() == entry;
    });
  };
  QHash<const MenuItem*, QMenu*> menus;
  for (Control* control : controls) {
    if (control->kind() != Kind::menu) continue;
    auto* item = static_cast<MenuItem*>(control);
    const QString caption = QString::fromStdString(item->caption());
    QAction* action = nullptr;
    if (!item->parent() && hasItems(item)) {
      QMenu* menu = menuBar_->addMenu(caption);
      menus.insert(item, menu);
      action = menu->menuAction();
    } else {
      // An entry without items is itself a command on the bar.
      QMenu* menu = item->parent() ? menus.value(item->parent()) : nullptr;
      action = menu ? menu->addAction(caption) : menuBar_->addAction(caption);
      QObject::connect(action, &QAction::triggered, this, [this, item] { click(*item); });
    }
    action->setObjectName(QString::fromStdString(item->name()));
    action->setEnabled(item->enabled());
    action->setVisible(item->visible());
    actions_.insert(item, action);
  }
  captionMenu(nullptr);
  for (const MenuItem* entry : menus.keys()) captionMenu(entry);
}

// The captions of the items under ENTRY (of the bar's entries for none), with their access keys.
void FormWindow::captionMenu(const MenuItem* entry) {
  QList<QAction*> actions;
  QStringList captions;
  for (Control* control : form_->controls()) {
    if (control->kind() != Kind::menu) continue;
    auto* item = static_cast<MenuItem*>(control);
    if (item->parent() != entry) continue;
    actions.append(actions_.value(item));
    captions.append(QString::fromStdString(item->caption()));
  }
  const QStringList shown = withAccessKeys(captions);
  for (qsizetype i = 0; i < actions.size(); ++i) actions[i]->setText(shown[i]);
}

void FormWindow::setTabOrder() {
  std::vector<Control*> order;
  for (Control* control : form_->controls()) {
    if (takesInput(*control) && control->tabIndex() >= 0) order.push_back(control);
  }
  std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
    return a->tabIndex() < b->tabIndex();
  });
  // Pictures that take clicks come last, so that the keyboard reaches them too.
  for (Control* control : form_->zOrderList()) {
    auto* image = dynamic_cast<ImageWidget*>(widgets_.value(control));
    if (image && image->clickable()) order.push_back(control);
  }
  for (Control* control : order) tabOrder_.push_back(widgets_.value(control));
  for (size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(widgets_.value(order[i - 1]), widgets_.value(order[i]));
  }
}

void FormWindow::restack() {
  for (Control* control : form_->zOrderList()) {
    if (QWidget* widget = widgets_.value(control)) widget->raise();
  }
  client_->controlsStacked();
}

void FormWindow::applyGeometry() {
  const QSize size = windowSize(*form_);
  if (form_->design().border == Border::fixedSingle) {
    fixSize(this, size);
  } else {
    resize(size);
  }
  const int top = menuBar_ ? menuBarHeight : 0;
  if (menuBar_) menuBar_->setGeometry(0, 0, size.width(), menuBarHeight);
  client_->setGeometry(0, top, size.width(), size.height() - top);
  // The window follows the form only where the game itself moves it: the form also hears of
  // every move the window system makes (moveEvent), and answering such news with a move of its
  // own would chase a position Qt reported before the window manager had settled its frame.
  const QPoint position(pixels(form_->left()), pixels(form_->top()));
  if (placed_ && position != reported_) moveFrameTo(position);
  if (placed_ && isVisible()) keepOnScreen();
}

// Qt places a window either by its frame (QWidget::move) or by its client area (setGeometry),
// and tells the window manager which in the window's gravity, anew at every change of size or
// place. A window placed by its frame and then resized switches from the one to the other in
// the middle of a resize; openbox, now and then, applies the resize's position with the old
// gravity and moves the window by its frame (20 pixels up and 1 to the left). The game's windows
// are placed by their client area only, so the gravity never changes: the frame is put where
// asked from the frame margins the window manager draws (guessed for the very first window).
void FormWindow::moveFrameTo(QPoint frame) {
  const QMargins margins = frameMargins(isVisible() ? this : view_.mainWindow());
  setGeometry(QRect(frame + QPoint(margins.left(), margins.top()), size()));
  reported_ = frame;
}

void FormWindow::applyBackground() {
  background_ = color(form_->design().backColor);
  client_->setBackground(background_, Pictures::shared().pixmap(form_->picture()));
  update();
}

// A window the player makes larger than its design shows the design's colour beyond the client
// area, whose controls stay where they were designed. Painted, not set in the palette, which the
// menu bar would inherit: its text would vanish into a dark window's colour.
void FormWindow::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), background_);
}

void FormWindow::applyCaption() {
  const QString caption = QString::fromStdString(form_->caption());
  // Qt puts the program's name into an empty title; a blank keeps a window without caption (the
  // death notice) blank.
  setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
  setAccessibleName(caption);
}

void FormWindow::showForm() {
  if (!form_) return;
  if (!placed_) {
    placed_ = true;
    place();
    // The player can type at once into the first control of the tab order; typing replaces the
    // text it holds. With no control to take it, the focus rests on the window itself, so that
    // leaving the menu bar returns it there.
    QWidget* first = tabOrder_.empty() ? nullptr : tabOrder_.front();
    if (first && first->isVisibleTo(this) && first->isEnabled()) {
      first->setFocus();
      if (auto* edit = qobject_cast<QLineEdit*>(first)) edit->selectAll();
    } else {
      focus_.rest();
    }
  }
  show();
  raise();
  activateWindow();
  if (QWindow* handle = windowHandle(); handle && !watchingSight_) {
    handle->installEventFilter(this);
    CoverWatch::shared().watch(this, [this](bool covered) {
      covered_ = covered;
      sightChanged();
    });
    watchingSight_ = true;
  }
}

void FormWindow::sightChanged() {
  // Nothing is drawn while the window cannot be seen (unmapped, minimised, on another desktop,
  // covered whole by other windows), and the pictures do not even move or take turns; the first
  // sight of the window again brings them up to date and repaints it whole, once.
  const bool seen = windowHandle() && windowHandle()->isExposed() && !covered_;
  if (seen == updatesEnabled()) return;
  setUpdatesEnabled(seen);
  view_.sightChanged();
  catchUpAll();
}

// A window placed by the game keeps its place and the others open centred, on the screen of the
// window that owns them; either way the whole window stays on that screen.
void FormWindow::place() {
  const QSize outer = size().grownBy(frameMargins(view_.mainWindow()));
  QPoint position(pixels(form_->left()), pixels(form_->top()));
  QScreen* screen = nullptr;
  if (form_->design().centered && position.isNull()) {
    screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    position = screen->availableGeometry().center() -
               QPoint((outer.width() - 1) / 2, (outer.height() - 1) / 2);
  } else {
    position = besideMain(position);
    screen = screenFor(QRect(position, outer), parentWidget());
  }
  position = keptInside(QRect(position, outer), screen->availableGeometry());
  moveFrameTo(position);
  form_->movedTo(twips(position.x()), twips(position.y()));
}

// A window the game puts against the pet window's edge meets the frame the window manager drew
// around that window, whatever its width.
QPoint FormWindow::besideMain(QPoint position) const {
  const FormWindow* main = view_.mainWindow();
  if (!main || main == this || !main->isVisible() || !main->form()) return position;
  const Form& form = *main->form();
  const QRect nominal(
      QPoint(pixels(form.left()), pixels(form.top())),
      QPoint(pixels(form.left() + form.width()) - 1, pixels(form.top() + form.height()) - 1));
  const QRect real = main->geometry().marginsAdded(frameMargins(main));
  return besideRealFrame(position, nominal, real);
}

// A window that the game has grown past the edge of its screen moves back in.
void FormWindow::keepOnScreen() {
  const QRect frame = frameGeometry();
  const QPoint inside = keptInside(frame, screen()->availableGeometry());
  if (inside != frame.topLeft()) moveFrameTo(inside);
}

void FormWindow::click(Control& control) {
  if (!form_ || !form_->visible() || !control.visible() || !control.enabled()) return;
  if (auto* item = dynamic_cast<MenuItem*>(&control); item && item->parent()) {
    if (!item->parent()->enabled() || !item->parent()->visible()) return;
  }
  if (!control.onClick) return;
  // Ticks that fell due run first; one of them may have closed the window, and then the click
  // has nothing left to reach. The click's result is told at the end of its own event.
  view_.dispatch([this, &control] {
    if (!form_) return;
    view_.heard("click " + path(control));
    speech_->clicked(control);
    control.onClick();
  });
}

void FormWindow::controlChanged(Control& control, Prop what) {
  if (control.kind() == Kind::menu) {
    auto& item = static_cast<MenuItem&>(control);
    QAction* action = actions_.value(&item);
    if (!action) return;
    if (what == Prop::caption) {
      captionMenu(item.parent());
    } else if (what == Prop::enabled) {
      action->setEnabled(item.enabled());
    } else if (what == Prop::visible) {
      action->setVisible(item.visible());
    }
    return;
  }
  if (what == Prop::zorder) {
    restack();
    return;
  }
  QWidget* widget = widgets_.value(&control);
  if (!widget) return;
  // The first box of the tab order coming back (the naming entry of a newborn) takes the focus.
  const bool arriving =
      (what == Prop::visible && control.visible()) || (what == Prop::enabled && control.enabled());
  if (arriving && control.kind() == Kind::textBox && !tabOrder_.empty() &&
      tabOrder_.front() == widget) {
    firstArrived_ = true;
  }
  const bool leaving = (what == Prop::visible && !control.visible()) ||
                       (what == Prop::enabled && !control.enabled());
  if (leaving) focus_.leaving(widget);
  if (canWait(control, widget, what)) {
    waiting_[&control] |= bit(what);
  } else {
    catchUp(control);
    updateWidget(widget, control, what);
  }
  if (what == Prop::visible || what == Prop::enabled) focus_.returning(widget);
  speech_->controlChanged(control, what);
  if (what == Prop::caption && control.kind() == Kind::label) {
    const QString caption = QString::fromStdString(static_cast<Label&>(control).caption());
    for (QWidget* named : labelled_.values(&static_cast<Label&>(control))) {
      named->setAccessibleName(caption);
    }
  }
  view_.changed(control, what);
}

// A control shown within the window's client area, which is seen or may be read by a screen reader.
bool FormWindow::inSight(const Control& control) const {
  return shownWithin(control, client_->size()) && (updatesEnabled() || QAccessible::isActive());
}

// A control placed wholly outside the client area: the picture store's, the need panel's while
// the panel is closed. Qt walks every widget it shows at every repaint of the window, so a picture
// out there is shown to Qt only once it comes into the area.
bool FormWindow::outside(const Control& control) const {
  return !pixelRect(control.rect()).intersects(client_->rect());
}

// What need not reach a widget before the player can see it. While the window cannot be seen, a
// picture neither moves nor changes, nor does scenery show or hide. Out of sight, a label's caption
// is not fitted (which lays its text out), a picture outside the client area neither shows nor
// hides, and a control whose widget lies out of sight too does not move: the needs' bars below
// the closed panel, which change at every fall of a need.
bool FormWindow::canWait(const Control& control, const QWidget* widget, Prop what) const {
  if (!updatesEnabled() && control.kind() == Kind::image &&
      (what == Prop::geometry || what == Prop::picture ||
       (what == Prop::visible && isScenery(control)))) {
    return true;
  }
  if (inSight(control)) return false;
  if (what == Prop::caption) return control.kind() == Kind::label;
  if (what == Prop::visible) return control.kind() == Kind::image && outside(control);
  if (what == Prop::geometry) {
    return widget->isHidden() || !widget->geometry().intersects(client_->rect());
  }
  return false;
}

// Brings a control's widget up to date with the changes that can wait no longer: the place first,
// since a label resized has its caption fitted anew, and scenery shows or hides last, in place.
void FormWindow::catchUp(Control& control) {
  const unsigned waiting = waiting_.take(&control);
  if (!waiting) return;
  QWidget* widget = widgets_.value(&control);
  const QSize before = widget->size();
  unsigned left = 0;
  for (Prop what : {Prop::geometry, Prop::caption, Prop::picture, Prop::visible}) {
    if (!(waiting & bit(what))) continue;
    if (canWait(control, widget, what)) {
      left |= bit(what);
    } else if (what != Prop::caption || widget->size() == before) {
      updateWidget(widget, control, what);
    }
  }
  if (left) waiting_[&control] |= left;
}

// After the window's size or sight has changed.
void FormWindow::catchUpAll() {
  const QList<Control*> waiting = waiting_.keys();
  for (Control* control : waiting) catchUp(*control);
}

void FormWindow::formChanged(Form& form, Prop what) {
  switch (what) {
    case Prop::caption:
      applyCaption();
      break;
    case Prop::picture:
      setWindowIcon(Pictures::shared().icon(form.icon()));
      break;
    case Prop::geometry:
      applyGeometry();
      hidePicturesOutside();
      catchUpAll();
      speech_->windowResized();
      break;
    default:
      break;
  }
}

// Escape closes a window other than the main one, as its close button does; F1 tells the state
// of a window that has a summary.
void FormWindow::bindKeys() {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  QObject::connect(escape, &QShortcut::activated, this, [this] {
    if (form_ && form_->speech.role != WindowRole::main) close();
  });
  auto* summary = new QShortcut(QKeySequence(Qt::Key_F1), this);
  QObject::connect(summary, &QShortcut::activated, this, [this] {
    if (speech_) speech_->tellSummary();
  });
}

// At the end of each event of the game: a first box of the tab order that has come back takes
// the focus with its text selected, so that what the player types replaces it; then the news.
void FormWindow::eventEnded() {
  if (firstArrived_ && form_ && placed_) {
    QWidget* first = tabOrder_.front();
    if (first->isVisibleTo(this) && first->isEnabled()) {
      first->setFocus(Qt::OtherFocusReason);
      if (auto* edit = qobject_cast<QLineEdit*>(first)) edit->selectAll();
    }
  }
  firstArrived_ = false;
  if (speech_) speech_->eventEnded();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The game decides what closing means: its unload step runs, and closing the main window ends
  // the program.
  event->ignore();
  if (Form* form = form_) {
    view_.dispatch([this, form] {
      view_.heard("close " + form->name());
      form->unload();
    });
  }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (form_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    // While the focus rests on the window itself (its control went away), Enter runs nothing.
    if (focus_.resting()) return;
    // Enter clicks the focused button, or else the window's Default button.
    Control* focused = controlOf_.value(focusWidget());
    Control* target = focused && focused->kind() == Kind::button ? focused : form_->defaultButton();
    if (target) {
      click(*target);
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

// From its resting place the focus goes on as from before the first control of the tab order:
// Tab takes it to the first control that can take it, Shift+Tab to the last.
bool FormWindow::focusNextPrevChild(bool next) {
  if (!focus_.resting()) return QWidget::focusNextPrevChild(next);
  QWidget* target = nullptr;
  for (QWidget* widget : tabOrder_) {
    if (!widget->isVisibleTo(this) || !widget->isEnabled()) continue;
    target = widget;
    if (next) break;
  }
  if (!target) return false;
  target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (!form_ || !placed_) return;
  reported_ = pos();
  form_->movedTo(twips(reported_.x()), twips(reported_.y()));
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The menu bar runs the whole width of the window, however wide the player makes it.
  if (menuBar_) menuBar_->setGeometry(0, 0, width(), menuBarHeight);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  // The window system tells the window, before its widgets hear of it, whether it can be seen.
  if (watched == windowHandle()) {
    if (event->type() == QEvent::Expose) sightChanged();
    return false;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* widget = static_cast<QWidget*>(watched);
    Control* control = controlOf_.value(watched);
    if (control && mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->pos())) {
      click(*control);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace forms::qt
