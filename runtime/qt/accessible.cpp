#include "runtime/qt/accessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <cmath>
#include <limits>

#include "runtime/qt/widgets.h"

namespace forms::qt {

namespace {

float bottom(const Control& c) {
  return c.top() + c.height();
}
float right(const Control& c) {
  return c.left() + c.width();
}

// A stat bar: a read-only progress bar whose value is the need in percent.
class MeterAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit MeterAccessible(ShapeWidget* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return QString("%1%").arg(std::lround(bar()->percent()));
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return bar()->percent(); }
  void setCurrentValue(const QVariant&) override {}  // only the game moves a bar
  QVariant maximumValue() const override { return 100.0; }
  QVariant minimumValue() const override { return 0.0; }
  QVariant minimumStepSize() const override { return 0.0; }

 private:
  ShapeWidget* bar() const { return static_cast<ShapeWidget*>(widget()); }
};

// A password box: named and focusable, but it offers neither its text nor its length.
class SecretAccessible : public QAccessibleWidget {
 public:
  explicit SecretAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.passwordEdit = true;
    s.editable = !static_cast<QLineEdit*>(widget())->isReadOnly();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return {};
    return QAccessibleWidget::text(t);
  }
};

// A picture that takes clicks, such as the pet: a button named after its window, whose caption
// is the pet's name in the main window.
class PictureButtonAccessible : public QAccessibleWidget {
 public:
  explicit PictureButtonAccessible(ImageWidget* image)
      : QAccessibleWidget(image, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return widget()->window()->windowTitle();
    }
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == pressAction()) {
      static_cast<ImageWidget*>(widget())->activate();
    } else {
      QAccessibleWidget::doAction(name);
    }
  }
};

QAccessibleInterface* describe(const QString&, QObject* object) {
  if (auto* bar = dynamic_cast<ShapeWidget*>(object); bar && bar->track()) {
    return new MeterAccessible(bar);
  }
  if (auto* image = dynamic_cast<ImageWidget*>(object); image && image->clickable()) {
    return new PictureButtonAccessible(image);
  }
  if (auto* box = qobject_cast<QLineEdit*>(object); box && box->echoMode() != QLineEdit::Normal) {
    return new SecretAccessible(box);
  }
  return nullptr;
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

void meterChanged(QWidget* bar) {
  auto* meter = dynamic_cast<ShapeWidget*>(bar);
  if (!meter || !meter->track() || !QAccessible::isActive()) return;
  QAccessibleValueChangeEvent event(bar, meter->percent());
  QAccessible::updateAccessibility(&event);
}

}  // namespace forms::qt
