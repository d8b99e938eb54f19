#include "runtime/qt/menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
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

}  // namespace forms::qt
