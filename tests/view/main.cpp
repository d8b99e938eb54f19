#include <gtest/gtest.h>
#include <QApplication>

#include "runtime/qt/look.h"

// The view needs a QApplication for its whole run; the tests set QT_QPA_PLATFORM=offscreen.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (!forms::qt::installLook()) return 2;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
