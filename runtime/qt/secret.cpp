#include "runtime/qt/secret.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStyle>

namespace forms::qt {

namespace {

QAccessible::UpdateHandler nextHandler = nullptr;

void maskedChange(QAccessibleEvent* event);

// Hands an event on to where it went before the masking was installed: Qt's own route to the
// accessibility bus, which is taken only while no handler is installed.
void passOn(QAccessibleEvent* event) {
  if (nextHandler) {
    nextHandler(event);
    return;
  }
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(maskedChange);
}

void maskedChange(QAccessibleEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(event->object());
  if (!box || !isSecret(box)) {
    passOn(event);
    return;
  }
  switch (event->type()) {
    case QAccessible::TextInserted: {
      const auto* change = static_cast<QAccessibleTextInsertEvent*>(event);
      QAccessibleTextInsertEvent told(box, change->changePosition(),
                                      masked(*box, change->textInserted()));
      passOn(&told);
      return;
    }
    case QAccessible::TextRemoved: {
      const auto* change = static_cast<QAccessibleTextRemoveEvent*>(event);
      QAccessibleTextRemoveEvent told(box, change->changePosition(),
                                      masked(*box, change->textRemoved()));
      passOn(&told);
      return;
    }
    case QAccessible::TextUpdated: {
      const auto* change = static_cast<QAccessibleTextUpdateEvent*>(event);
      QAccessibleTextUpdateEvent told(box, change->changePosition(),
                                      masked(*box, change->textRemoved()),
                                      masked(*box, change->textInserted()));
      passOn(&told);
      return;
    }
    case QAccessible::ValueChanged:
      return;  // a password box has no value to tell
    default:
      passOn(event);  // focus, caret and selection offsets, states: no text in them
      return;
  }
}

}  // namespace

bool isSecret(const QLineEdit* box) {
  return box && box->echoMode() != QLineEdit::Normal;
}

QString masked(const QLineEdit& box, const QString& text) {
  if (box.echoMode() == QLineEdit::NoEcho) return {};
  const auto mask =
      char16_t(box.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &box));
  return {text.size(), QChar(mask)};
}

void maskSecretChanges() {
  static const bool installed = [] {
    nextHandler = QAccessible::installUpdateHandler(maskedChange);
    return true;
  }();
  (void)installed;
}

}  // namespace forms::qt
