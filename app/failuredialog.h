#pragma once

#include <QString>
#include <memory>

#include "runtime/speech.h"

class QMessageBox;

namespace zvrkotin::app {

// Makes a message box the game's own: titled "Zvrkotin", with the pet's window icon, so that a
// taskbar or a window list shows whose it is, and with text that can be selected and copied, to
// look up or to report.
void dressAsGame(QMessageBox& box);

// A failure in such a dialog, and the same shown until the player closes it.
std::unique_ptr<QMessageBox> failureBox(const QString& message);
void showFailure(const QString& message);

// The language the player chose last (the remembered setting), for what is said before the pet's
// window exists.
forms::Language rememberedLanguage();

}  // namespace zvrkotin::app
