#pragma once

namespace forms::qt {

// Settings of the Qt platform that take effect only when made before the QApplication exists.
// A value the user has set in the environment is kept.
void configurePlatform();

}  // namespace forms::qt
