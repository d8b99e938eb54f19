#include "runtime/qt/menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace forms::qt {

namespace {

// The positions that may carry the key, best first: the first letters of the words, then the
// other letters.
QList<qsizetype> keyPositions(const QString& caption) {
  QList<qsizetype> wordStarts, others;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (!caption[i].isLetterOrNumber()) continue;
    const bool startsWord = i == 0 || !caption[i - 1].isLetterOrNumber();
    (startsWord ? wordStarts : others).append(i);
  }
  return wordStarts + others;
}

// Qt's own move between the bar's menus marks the new menu's first item at once. The bar's entry
// and then the item take the focus within a millisecond, and a screen reader (Orca) that finds a
// newer focus change waiting drops the older one: the player heard the item, never which menu it
// is in.
class ArrowsBetweenMenus : public QObject {
 public:
  explicit ArrowsBetweenMenus(QMenuBar* bar) : QObject(bar), bar_(bar) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Right && key->key() != Qt::Key_Left) ||
        key->modifiers() != Qt::NoModifier) {
      return false;
    }
    // An item that opens a menu of its own takes Right, as Qt has it (the game has none).
    const QAction* chosen = static_cast<QMenu*>(watched)->activeAction();
    if (chosen && chosen->menu()) return false;
    QAction* next = neighbour(key->key() == Qt::Key_Right ? 1 : -1);
    if (!next) return false;
    bar_->setActiveAction(next);
    return true;
  }

 private:
  // The next menu of the bar that can open, going round at either end. An entry that is a
  // command (the language) is passed over: marked with the menus open, a further arrow would
  // open the menu after it with its first item chosen, as Qt does.
  QAction* neighbour(int step) const {
    const QList<QAction*> entries = bar_->actions();
    const qsizetype count = entries.size();
    const qsizetype from = entries.indexOf(bar_->activeAction());
    if (from < 0) return nullptr;
    for (qsizetype i = 1; i < count; ++i) {
      QAction* entry = entries[(from + step * i + count) % count];
      if (entry->menu() && entry->isVisible() && entry->isEnabled()) return entry;
    }
    return nullptr;
  }

  QMenuBar* bar_;
};

}  // namespace

QStringList withAccessKeys(const QStringList& captions) {
  QStringList shown;
  QString taken;
  for (const QString& caption : captions) {
    QString text = caption;
    text.replace('&', "&&");
    for (qsizetype position : keyPositions(caption)) {
      const QChar key = caption[position].toLower();
      if (taken.contains(key)) continue;
      taken.append(key);
      // Every "&" before the key was doubled.
      text.insert(position + caption.left(position).count('&'), '&');
      break;
    }
    shown.append(text);
  }
  return shown;
}

// F10 opens the first menu that can open, with the menu bar in the keyboard mode that Alt gives
// it: the bar takes the focus, so that a screen reader follows the arrows through the menus. A
// menu opened by setActiveAction alone leaves the focus, and the reader, on the control below.
void openMenusWithF10(QMenuBar* bar) {
  auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
  QObject::connect(shortcut, &QShortcut::activated, bar, [bar] {
    QWidget* window = bar->window();
    QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &altDown);
    QCoreApplication::sendEvent(window, &altUp);
    for (QAction* entry : bar->actions()) {
      if (entry->isVisible() && entry->isEnabled() && entry->menu()) {
        bar->setActiveAction(entry);
        return;
      }
    }
  });
}

void nameMenusOnArrows(QMenuBar* bar) {
  auto* arrows = new ArrowsBetweenMenus(bar);
  for (QAction* entry : bar->actions()) {
    if (QMenu* menu = entry->menu()) menu->installEventFilter(arrows);
  }
}

}  // namespace forms::qt
