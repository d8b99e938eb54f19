/*
 * Builds the game's critical-error dialogs. failureBox makes a Critical box and passes it through
 * dressAsGame, and showFailure runs that box modally. rememberedLanguage reads the stored setting
 * and falls back to Serbian unless it says English.
 */
#include "app/failuredialog.h"

#include <QMessageBox>

#include "app/settings.h"
#include "runtime/qt/pictures.h"

namespace zvrkotin::app {

void dressAsGame(QMessageBox& box) {
  box.setWindowTitle(QStringLiteral("Zvrkotin"));
  box.setWindowIcon(forms::qt::Pictures::shared().icon(forms::Picture("pet.i1")));
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

std::unique_ptr<QMessageBox> failureBox(const QString& message) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, "Zvrkotin", message);
  dressAsGame(*box);
  return box;
}

void showFailure(const QString& message) {
  // The temporary pointer owns the box, so the box is destroyed as soon as exec returns.
  failureBox(message)->exec();
}

forms::Language rememberedLanguage() {
  return Settings().english() ? forms::Language::english : forms::Language::serbian;
}

}  // namespace zvrkotin::app
