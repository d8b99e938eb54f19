#include <QGuiApplication>
#include <QScreen>

#include "petview.h"
#include "runtime/qt/metrics.h"
#include "runtime/qt/placement.h"

namespace {

using forms::qt::keptInside;

TEST(KeptInside, MovesAWindowWhollyOntoItsScreenAsLittleAsPossible) {
  struct Case {
    const char* what;
    QRect frame;
    QRect area;
    QPoint expected;
  };
  const QRect screen(0, 0, 1024, 768);
  const Case cases[] = {
      {"inside", {100, 100, 200, 150}, screen, {100, 100}},
      {"touching the far corner", {824, 618, 200, 150}, screen, {824, 618}},
      {"past the right edge", {900, 100, 200, 150}, screen, {824, 100}},
      {"past the bottom edge", {100, 700, 200, 150}, screen, {100, 618}},
      {"past the top-left corner", {-50, -20, 200, 150}, screen, {0, 0}},
      {"past both far edges", {1000, 700, 200, 150}, screen, {824, 618}},
      {"taller than the screen: the title bar stays", {100, 300, 200, 900}, screen, {100, 0}},
      {"wider than the screen", {500, 100, 1200, 150}, screen, {0, 100}},
      {"on a second screen", {1900, 100, 200, 150}, {1024, 0, 1024, 768}, {1848, 100}},
      {"below a top panel", {100, 10, 200, 150}, {0, 24, 1024, 744}, {100, 24}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keptInside(c.frame, c.area), c.expected) << c.what;
  }
}

// The need panel grows the window downwards; at the bottom of the screen it moves up instead.
TEST_F(PetView, TheGrowingPetWindowMovesUpToStayOnItsScreen) {
  window().show();
  const QRect area = window().screen()->availableGeometry();
  change([&] { pet().setTop(forms::qt::twips(area.bottom() - 300)); });
  change([&] { pet().setHeight(zvrkotin::pet::tallHeight); });
  const QRect frame = window().frameGeometry();
  if (frame.height() <= area.height()) {
    EXPECT_LE(frame.bottom(), area.bottom());
    EXPECT_GE(frame.top(), area.top());
  } else {
    EXPECT_EQ(frame.top(), area.top()) << "too tall for the screen: its top stays on it";
  }
  // The model follows the move, and the window keeps its size.
  EXPECT_EQ(forms::qt::pixels(pet().top()), window().pos().y());
  EXPECT_EQ(window().height(), 403 + 19);
}

}  // namespace
