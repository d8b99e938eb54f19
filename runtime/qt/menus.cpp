#include "runtime/qt/menus.h"

#include <QAction>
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

void openMenusWithF10(QMenuBar* bar) {
  auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
  QObject::connect(shortcut, &QShortcut::activated, bar, [bar] {
    for (QAction* entry : bar->actions()) {
      if (entry->isVisible() && entry->isEnabled() && entry->menu()) {
        bar->setActiveAction(entry);
        return;
      }
    }
  });
}

}  // namespace forms::qt
