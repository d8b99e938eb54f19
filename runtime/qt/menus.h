#pragma once

#include <QStringList>

class QMenuBar;

// The menus from the keyboard, the desktop's way: Alt or F10 opens the menu bar, and every entry
// shows an access key (Alt with the underlined letter on the bar, the letter alone in an open
// menu). The game's captions stay as they are; only what the menu shows carries the key.
namespace forms::qt {

// The captions of one menu (or of the bar) as shown, each with its access key marked by "&": the
// first letter of the caption, or else of one of its later words, or else any of its letters,
// that no earlier caption of the menu has taken. An "&" of the caption itself shows as it is.
QStringList withAccessKeys(const QStringList& captions);

// F10 in the bar's window opens its first menu that can be opened.
void openMenusWithF10(QMenuBar* bar);

// Right and Left in an open menu of the bar move to the next or previous entry of the bar the way
// F10 opens the first: its menu open, no item of it chosen yet (Down or Up chooses one). A screen
// reader then names the menu, as it names the first after F10. Call once the bar has its menus.
void nameMenusOnArrows(QMenuBar* bar);

}  // namespace forms::qt
