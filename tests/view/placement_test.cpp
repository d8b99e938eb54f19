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

TEST(BesideRealFrame, APositionOnTheClassicEdgeMovesOntoTheDrawnOne) {
  struct Case {
    const char* what;
    QPoint position;
    QPoint expected;
  };
  // The classic frame ends at x 255 and y 199; the window manager's frame is 4 px narrower and
  // 10 px shorter.
  const QRect nominal(20, 40, 236, 160);
  const QRect real(20, 40, 232, 150);
  const Case cases[] = {
      {"against the right edge, tops level", {256, 40}, {252, 40}},
      {"against the right edge, lower down", {256, 199}, {252, 199}},
      {"right of the edge, below the window", {256, 200}, {256, 200}},
      {"right of the edge, above the window", {256, 39}, {256, 39}},
      {"against the bottom edge", {20, 200}, {20, 190}},
      {"under the window, past its right", {256, 200}, {256, 200}},
      {"a pixel off the right edge", {257, 40}, {257, 40}},
      {"over the window", {100, 100}, {100, 100}},
      {"centred elsewhere", {600, 300}, {600, 300}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(forms::qt::besideRealFrame(c.position, nominal, real), c.expected) << c.what;
  }
  // A wider frame than the classic one: the window moves right, off the overlap.
  EXPECT_EQ(forms::qt::besideRealFrame({256, 40}, nominal, QRect(20, 40, 240, 160)),
            QPoint(260, 40));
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
