#include "runtime/qt/accessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/application.h"
#include "runtime/qt/widgets.h"
#include "runtime/qt/window.h"

namespace forms::qt {

// Reads a window's news out the way a desktop notification is read: a notification that holds the
// news in a label and shows, which screen readers speak as it shows (and keep in their list of
// notifications). It stays shown with the last news, so that a reader can go back to it. It stands
// for screen readers beside the windows, not inside one, so that a reader does not first read out
// the dialog it comes from. Nothing of it is seen: it has no size.
class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* window) : QWidget(window), text_(new QLabel(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
    hide();
    // Made in a live window, it may have been given a plain interface while only its QWidget was
    // built; a screen reader must find a notification.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(this);
    if (face && face->role() != QAccessible::Notification) {
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    }
  }
  void announce(const QString& news) {
    hide();
    text_->setText(news);
    show();
  }

 private:
  QLabel* text_;
};

namespace {

float bottom(const Control& c) {
  return c.top() + c.height();
}
float right(const Control& c) {
  return c.left() + c.width();
}

FormWindow* windowOf(const QWidget* widget) {
  return dynamic_cast<FormWindow*>(widget->window());
}

// The control a widget shows, while its window still has its form.
const Control* controlOf(const QWidget* widget) {
  const FormWindow* window = windowOf(widget);
  return window ? window->control(widget) : nullptr;
}

QString inLanguage(const Control& control, const Words& words) {
  return QString::fromStdString(words.in(control.form().app().language()));
}

// The name the window's speech gives a control without caption; empty when it gives none.
QString spokenName(const QWidget* widget) {
  const Control* control = controlOf(widget);
  if (!control || control->speech.name.empty()) return {};
  return inLanguage(*control, control->speech.name);
}

long wholePercent(const ShapeWidget& bar) {
  return std::lround(bar.percent());
}

bool isDecoration(const Control& control, const QWidget* widget) {
  switch (control.kind()) {
    case Kind::label:
    case Kind::button:
    case Kind::textBox:
      return false;
    case Kind::shape: {
      const auto* shape = dynamic_cast<const ShapeWidget*>(widget);
      return !shape || !shape->track();
    }
    case Kind::image: {
      const auto* image = dynamic_cast<const ImageWidget*>(widget);
      return !image || (!image->clickable() && control.speech.name.empty());
    }
    case Kind::line:
    case Kind::timer:
    case Kind::menu:
      break;
  }
  return true;
}

void notify(QWidget* widget, QAccessible::Event type) {
  QAccessibleEvent event(widget, type);
  QAccessible::updateAccessibility(&event);
}

// A window: the program's main window is a frame, the others dialogs, and a notice an alert. Its
// name is its caption, so a window without caption has none (its blank title is only for the
// window manager).
class WindowAccessible : public QAccessibleWidget {
 public:
  WindowAccessible(FormWindow* window, QAccessible::Role role) : QAccessibleWidget(window, role) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return widget()->accessibleName();
    return QAccessibleWidget::text(t);
  }
  // Its menu bar and client area; its news stand beside it (see Announcer).
  int childCount() const override { return int(parts().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> widgets = parts();
    if (index < 0 || index >= int(widgets.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(widgets[size_t(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<QWidget*> widgets = parts();
    auto it = std::find(widgets.begin(), widgets.end(), child ? child->object() : nullptr);
    return it == widgets.end() ? -1 : int(it - widgets.begin());
  }

 private:
  std::vector<QWidget*> parts() const {
    std::vector<QWidget*> widgets;
    for (QObject* object : widget()->children()) {
      auto* part = qobject_cast<QWidget*>(object);
      if (part && !part->isWindow() && !dynamic_cast<Announcer*>(part)) widgets.push_back(part);
    }
    return widgets;
  }
};

class NewsAccessible : public QAccessibleWidget {
 public:
  explicit NewsAccessible(Announcer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(qApp);
  }
};

QAccessible::Role roleOf(const FormWindow& window) {
  switch (window.form() ? window.form()->speech.role : WindowRole::dialog) {
    case WindowRole::main:
      return QAccessible::Window;
    case WindowRole::alert:
      return QAccessible::AlertMessage;
    case WindowRole::dialog:
      break;
  }
  return QAccessible::Dialog;
}

// A window's client area: only the controls a screen reader finds, in reading order.
class ClientAccessible : public QAccessibleWidget {
 public:
  explicit ClientAccessible(ClientArea* client) : QAccessibleWidget(client, QAccessible::Client) {}

  int childCount() const override { return int(found().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*>& widgets = found();
    if (index < 0 || index >= int(widgets.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(widgets[size_t(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    const std::vector<QWidget*>& widgets = found();
    auto it = std::find(widgets.begin(), widgets.end(), child->object());
    return it == widgets.end() ? -1 : int(it - widgets.begin());
  }

 private:
  const std::vector<QWidget*>& found() const {
    static const std::vector<QWidget*> none;
    const FormWindow* window = windowOf(widget());
    return window && window->speech() ? window->speech()->found() : none;
  }
};

// A shape: a stat bar is a read-only progress bar whose value is the need in whole percent, as
// it is told; any other shape is decoration. A window may ask for the interface of a widget while
// it is still setting it up, so each interface decides what it is when it is asked, not when it
// is made.
class ShapeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ShapeAccessible(ShapeWidget* shape) : QAccessibleWidget(shape, QAccessible::Client) {}

  QAccessible::Role role() const override {
    return shape()->track() ? QAccessible::ProgressBar : QAccessible::Client;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface && shape()->track()) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value && shape()->track()) {
      return QString("%1%").arg(wholePercent(*shape()));
    }
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return double(wholePercent(*shape())); }
  void setCurrentValue(const QVariant&) override {}  // only the game moves a bar
  QVariant maximumValue() const override { return 100.0; }
  QVariant minimumValue() const override { return 0.0; }
  QVariant minimumStepSize() const override { return 1.0; }

 private:
  ShapeWidget* shape() const { return static_cast<ShapeWidget*>(widget()); }
};

// A password box: named and focusable, but it offers neither its text nor its length: its text,
// to a screen reader, is always empty, with the caret at its start.
class SecretAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit SecretAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int, int) const override { return {}; }
  int characterCount() const override { return 0; }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = *end = 0;
    return {};
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.passwordEdit = true;
    s.editable = !static_cast<QLineEdit*>(widget())->isReadOnly();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return {};
    if (t == QAccessible::Name) {
      const QString spoken = spokenName(widget());
      if (!spoken.isEmpty()) return spoken;
    }
    return QAccessibleWidget::text(t);
  }
};

// A picture. One that takes clicks, such as the pet, is a button, named by the window's speech or
// else after its window, whose caption is the pet's name in the main window. One that the speech
// names, such as a sign or a marker, is a graphic, where it stands. Any other is decoration.
class PictureAccessible : public QAccessibleWidget {
 public:
  explicit PictureAccessible(ImageWidget* image) : QAccessibleWidget(image, QAccessible::Client) {}

  QAccessible::Role role() const override {
    if (image()->clickable()) return QAccessible::Button;
    return spokenName(widget()).isEmpty() ? QAccessible::Client : QAccessible::Graphic;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      const QString spoken = spokenName(widget());
      if (!spoken.isEmpty() || !image()->clickable()) return spoken;
      return widget()->window()->windowTitle();
    }
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    if (!image()->clickable()) return QAccessibleWidget::actionNames();
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == pressAction()) {
      image()->activate();
    } else {
      QAccessibleWidget::doAction(name);
    }
  }

 private:
  ImageWidget* image() const { return static_cast<ImageWidget*>(widget()); }
};

// A command button; one that opens and closes a part of its window, such as "Status", tells
// whether that part is open.
class ButtonAccessible : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return button()->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.defaultButton = button()->isDefault();
    const Control* control = controlOf(widget());
    if (control && control->speech.expanded) {
      s.expandable = true;
      s.expanded = control->speech.expanded();
      s.collapsed = !s.expanded;
    }
    return s;
  }
  QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == pressAction()) {
      button()->click();
    } else {
      QAccessibleWidget::doAction(name);
    }
  }

 private:
  QPushButton* button() const { return static_cast<QPushButton*>(widget()); }
};

QAccessibleInterface* describe(const QString&, QObject* object) {
  if (auto* window = dynamic_cast<FormWindow*>(object)) {
    return new WindowAccessible(window, roleOf(*window));
  }
  if (auto* client = dynamic_cast<ClientArea*>(object)) return new ClientAccessible(client);
  if (auto* announcer = dynamic_cast<Announcer*>(object)) return new NewsAccessible(announcer);
  if (auto* shape = dynamic_cast<ShapeWidget*>(object)) return new ShapeAccessible(shape);
  if (auto* image = dynamic_cast<ImageWidget*>(object)) return new PictureAccessible(image);
  if (auto* box = qobject_cast<QLineEdit*>(object); box && box->echoMode() != QLineEdit::Normal) {
    return new SecretAccessible(box);
  }
  // Only the game's own buttons: a window's client area holds them.
  if (auto* button = qobject_cast<QPushButton*>(object); button && windowOf(button)) {
    return new ButtonAccessible(button);
  }
  return nullptr;
}

// Sentences told together: each keeps its own closing mark, or gets a full stop.
QString joined(const QStringList& news) {
  QString text;
  for (const QString& sentence : news) {
    if (!text.isEmpty()) text += ' ';
    text += sentence;
    if (!sentence.endsWith('.') && !sentence.endsWith('!') && !sentence.endsWith('?')) text += '.';
  }
  return text;
}

}  // namespace

void installAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(describe);
    return true;
  }();
  (void)installed;
}

const Label* labelOf(const Control& control) {
  const Label* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  auto consider = [&](const Label* label, float distance) {
    if (distance >= 0 && distance < bestDistance) {
      best = label;
      bestDistance = distance;
    }
  };
  // A row label wins over one above: its distance counts only the gap.
  const float rowMiddle = control.top() + control.height() / 2;
  for (const Control* c : control.form().controls()) {
    if (c->kind() != Kind::label || c == &control) continue;
    const auto* label = static_cast<const Label*>(c);
    const bool sameRow = label->top() <= rowMiddle && rowMiddle < bottom(*label);
    const bool sameColumns = label->left() < right(control) && control.left() < right(*label);
    if (sameRow && right(*label) <= control.left()) {
      consider(label, control.left() - right(*label));
    } else if (sameColumns && label->top() < control.top() && !sameRow) {
      consider(label, 1e6f + control.top() - label->top());
    }
  }
  return best;
}

const Shape* trackOf(const Shape& bar) {
  if (!bar.filled()) return nullptr;
  for (const Control* c : bar.form().zOrderList()) {  // back to front: only those behind it
    if (c == &bar) break;
    if (c->kind() != Kind::shape || !static_cast<const Shape*>(c)->filled()) continue;
    if (c->left() == bar.left() && c->top() == bar.top() && c->height() == bar.height()) {
      return static_cast<const Shape*>(c);
    }
  }
  return nullptr;
}

WindowSpeech::WindowSpeech(FormWindow& window)
    : window_(window), language_(form().app().language()) {
  for (const Control* control : form().controls()) {
    const QWidget* widget = window_.widget(*control);
    if (!widget || isDecoration(*control, widget)) continue;
    found_.insert(control, inWindow(*control));
    if (const auto* bar = dynamic_cast<const ShapeWidget*>(widget)) {
      percent_.insert(static_cast<const Shape*>(control), wholePercent(*bar));
    }
    if (control->speech.expanded) expanded_.insert(control, control->speech.expanded());
  }
  held_.assign(form().speech.conditions.size(), false);
}

WindowSpeech::~WindowSpeech() {
  delete announcer_;
}

Form& WindowSpeech::form() const {
  return *window_.form();
}

bool WindowSpeech::inWindow(const Control& control) const {
  const QWidget* widget = window_.widget(control);
  return control.visible() && widget->geometry().intersects(window_.client()->rect());
}

const std::vector<QWidget*>& WindowSpeech::found() const {
  if (!orderStale_) return order_;
  std::vector<const Control*> shown;
  for (const Control* control : form().controls()) {
    if (found_.value(control)) shown.push_back(control);
  }
  std::stable_sort(shown.begin(), shown.end(), [](const Control* a, const Control* b) {
    return a->top() != b->top() ? a->top() < b->top() : a->left() < b->left();
  });
  order_.clear();
  for (const Control* control : shown) order_.push_back(window_.widget(*control));
  orderStale_ = false;
  return order_;
}

// A control that comes into view or goes out of it enters or leaves the tree. Qt says itself
// when a control is shown or hidden; a control that moves into the window or out of it, or that
// the window's edge reaches, is told here.
void WindowSpeech::follow(const Control& control, bool moved) {
  auto it = found_.find(&control);
  if (it == found_.end()) return;
  const bool now = inWindow(control);
  if (now || it.value()) orderStale_ = true;  // it may also have moved within the reading order
  if (now == it.value()) return;
  it.value() = now;
  QWidget* widget = window_.widget(control);
  if (auto* bar = dynamic_cast<ShapeWidget*>(widget)) {
    percent_.insert(static_cast<const Shape*>(&control), wholePercent(*bar));
  }
  if (!QAccessible::isActive()) return;
  if (now) {
    notify(widget, QAccessible::ObjectCreated);
    if (moved) notify(widget, QAccessible::ObjectShow);
  } else {
    if (moved) notify(widget, QAccessible::ObjectHide);
    notify(widget, QAccessible::ObjectDestroyed);
  }
}

// A bar in view tells its value when its whole percent changes; out of view it says nothing.
void WindowSpeech::barMoved(const Shape& bar) {
  auto it = percent_.find(&bar);
  if (it == percent_.end() || !found_.value(&bar)) return;
  auto* widget = static_cast<ShapeWidget*>(window_.widget(bar));
  const long percent = wholePercent(*widget);
  if (percent == it.value()) return;
  it.value() = percent;
  if (!QAccessible::isActive()) return;
  QAccessibleValueChangeEvent event(widget, double(percent));
  QAccessible::updateAccessibility(&event);
}

void WindowSpeech::controlChanged(Control& control, Prop what) {
  if (what == Prop::visible || what == Prop::geometry) follow(control, what == Prop::geometry);
  if (what == Prop::geometry && control.kind() == Kind::shape) {
    barMoved(static_cast<const Shape&>(control));
  }
  // A label changed while its window loads or stays hidden has no news in it.
  if (what == Prop::caption && control.speech.told == Told::onChange && form().visible() &&
      std::find(changed_.begin(), changed_.end(), &control) == changed_.end()) {
    changed_.push_back(static_cast<const Label*>(&control));
  }
}

void WindowSpeech::windowResized() {
  for (auto it = found_.cbegin(); it != found_.cend(); ++it) follow(*it.key(), true);
}

// What a told label says now: its caption in its sentence, or nothing for a hidden label or a
// number it is not told at.
QString WindowSpeech::told(const Label& label) const {
  if (!label.visible()) return {};
  const QString caption = QString::fromStdString(label.caption());
  const std::vector<int>& at = label.speech.toldAt;
  if (!at.empty()) {
    bool isNumber = false;
    const int number = caption.toInt(&isNumber);
    if (!isNumber || std::find(at.begin(), at.end(), number) == at.end()) return {};
  }
  if (label.speech.name.empty()) return caption;
  return inLanguage(label, label.speech.name).replace("{}", caption);
}

void WindowSpeech::tellLanguage() {
  const Language now = form().app().language();
  if (now == language_) return;
  language_ = now;
  if (!QAccessible::isActive()) return;
  for (auto it = found_.cbegin(); it != found_.cend(); ++it) {
    if (!it.key()->speech.name.empty()) notify(window_.widget(*it.key()), QAccessible::NameChanged);
  }
}

void WindowSpeech::tellStates() {
  for (auto it = expanded_.begin(); it != expanded_.end(); ++it) {
    const bool now = it.key()->speech.expanded();
    if (now == it.value()) continue;
    it.value() = now;
    if (!QAccessible::isActive()) continue;
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(window_.widget(*it.key()), changed);
    QAccessible::updateAccessibility(&event);
  }
}

void WindowSpeech::eventEnded() {
  tellLanguage();
  tellStates();
  QStringList news;
  auto add = [&news](const QString& text) {
    if (!text.isEmpty() && !news.contains(text)) news << text;
  };
  const bool shown = form().visible();
  if (shown) {
    for (const Label* label : changed_) add(told(*label));
    if (clicked_) {
      for (const Control* control : form().controls()) {
        if (control->kind() == Kind::label && control->speech.told == Told::afterClick) {
          add(told(*static_cast<const Label*>(control)));
        }
      }
    }
  }
  changed_.clear();
  clicked_ = false;
  // A condition is told when it begins; one that began while the window was hidden is not news.
  const std::vector<FormSpeech::Condition>& conditions = form().speech.conditions;
  for (size_t i = 0; i < conditions.size(); ++i) {
    const bool holds = conditions[i].holds();
    if (holds && !held_[i] && shown) {
      add(QString::fromStdString(conditions[i].words.in(language_)));
    }
    held_[i] = holds;
  }
  if (news.isEmpty() || !QAccessible::isActive()) return;
  if (!announcer_) announcer_ = new Announcer(&window_);  // most windows never have news
  announcer_->announce(joined(news));
}

}  // namespace forms::qt
