#pragma once

#include <QString>

namespace zvrkotin::app {

// Shows a failure in a dialog titled "Zvrkotin" and waits until the player closes it. Its text
// can be selected and copied, to look up or to report.
void showFailure(const QString& message);

}  // namespace zvrkotin::app
