#include "app/failuredialog.h"

#include <QMessageBox>

namespace zvrkotin::app {

void showFailure(const QString& message) {
  QMessageBox box(QMessageBox::Critical, "Zvrkotin", message);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.exec();
}

}  // namespace zvrkotin::app
