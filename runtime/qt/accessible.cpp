#include "runtime/qt/accessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <limits>

#include "runtime/application.h"
#include "runtime/qt/metrics.h"
#include "runtime/qt/secret.h"
#include "runtime/qt/speech.h"
#include "runtime/qt/widgets.h"
#include "runtime/qt/window.h"

namespace forms::qt {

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

// A window's client area: only the controls a screen reader finds, in reading order. It is also
// where the focus rests in a window none of whose controls takes it (help, about, the death
// notice) or whose focused control went away, so it is named: after its window, or, for a window
// without caption, after what the window says. A window of text alone gives its whole text as
// the description, which a reader reads as the window opens.
class ClientAccessible : public QAccessibleWidget {
 public:
  explicit ClientAccessible(ClientArea* client) : QAccessibleWidget(client, QAccessible::Client) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString caption = widget()->window()->accessibleName();
      return caption.trimmed().isEmpty() ? wholeText() : caption;
    }
    if (t == QAccessible::Description && !takesFocus()) return wholeText();
    return QAccessibleWidget::text(t);
  }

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
  // The captions of the labels it shows, in reading order.
  QString wholeText() const {
    QStringList lines;
    for (QWidget* shown : found()) {
      const Control* control = controlOf(shown);
      if (control && control->kind() == Kind::label) {
        const QString caption =
            QString::fromStdString(static_cast<const Label*>(control)->caption()).simplified();
        if (!caption.isEmpty()) lines << caption;
      }
    }
    return lines.join(' ');
  }
  bool takesFocus() const {
    const std::vector<QWidget*>& widgets = found();
    return std::any_of(widgets.begin(), widgets.end(), [](const QWidget* shown) {
      return shown->focusPolicy() != Qt::NoFocus && shown->isEnabled();
    });
  }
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

// A password box: named and focusable, but asked, it offers neither its text nor its length: its
// text, to a screen reader, is always empty, with the caret at its start. As the player types, a
// reader hears only mask characters (secret.h).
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
      QString spoken = spokenName(widget());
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
      QString spoken = spokenName(widget());
      if (!spoken.isEmpty() || !image()->clickable()) return spoken;
      return widget()->window()->windowTitle();
    }
    return QAccessibleWidget::text(t);
  }
  // Where the game has it, also while its window cannot be seen and the picture waits there to be
  // moved.
  QRect rect() const override {
    const Control* control = controlOf(widget());
    if (!control) return QAccessibleWidget::rect();
    const QRect place = pixelRect(control->rect());
    return {widget()->parentWidget()->mapToGlobal(place.topLeft()), place.size()};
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
  if (auto* box = qobject_cast<QLineEdit*>(object); isSecret(box)) {
    return new SecretAccessible(box);
  }
  // Only the game's own buttons: a window's client area holds them.
  if (auto* button = qobject_cast<QPushButton*>(object); button && windowOf(button)) {
    return new ButtonAccessible(button);
  }
  return nullptr;
}

}  // namespace

void installAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(describe);
    maskSecretChanges();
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

}  // namespace forms::qt
