#include <QApplication>
#include <QBackingStore>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QWindow>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "petview.h"
#include "runtime/qt/cached.h"
#include "runtime/qt/metrics.h"
#include "runtime/qt/pictures.h"
#include "runtime/qt/widgets.h"

namespace {

using forms::qt::Cached;

// The client area as the screen shows it.
QImage shot(QWidget* client) {
  return client->grab().toImage();
}

// The pixels of two equal-sized pictures that differ by more than rounding: a picture composed over
// its background differs from the same drawing made straight onto it by at most one or two levels,
// in the smoothed corners of a frame.
int unlike(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      const int most = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                 std::abs(p.blue() - q.blue())});
      count += most > 2;
    }
  }
  return count;
}

// Paints the client area, with the events of the window handled in between (its activation, the
// polish of its controls), until every control that keeps a picture of its look has taken it.
QImage settle(QWidget* client) {
  for (int i = 0; i < 4; ++i) {
    QCoreApplication::processEvents();
    shot(client);
  }
  return shot(client);
}

class Painting : public PetView {
 protected:
  // Pictures are reused, and marked opaque, at whole scales only.
  bool wholeScale() {
    const qreal scale = window().devicePixelRatioF();
    return scale == std::round(scale);
  }
  void SetUp() override {
    PetView::SetUp();
    blink_ = QApplication::cursorFlashTime();
    window().show();
    // Nothing changes on screen but what a test changes. The game's timers run on the real clock:
    // a tick (the pet's step every 70 ms) falling due within the pass of the event loop that a
    // test waits for would change the window after that pass has painted, and the screen would
    // lag the model by that tick. Once the window is active and the name box has the focus (which
    // sets its caret blinking), the caret rests, shown, as after ten seconds without a key, so
    // that its blink cannot either.
    change([&] {
      for (forms::Control* control : pet().controls()) {
        if (control->kind() == forms::Kind::timer) control->setEnabled(false);
      }
      // The pet stands under the password box and the OK button of the naming entry.
      pet().Image1.setLeft(1800);
    });
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    QApplication::setCursorFlashTime(0);
  }
  void TearDown() override {
    QApplication::setCursorFlashTime(blink_);
    PetView::TearDown();
  }
  Cached<QLineEdit>* box() { return dynamic_cast<Cached<QLineEdit>*>(widget(pet().passwd)); }
  Cached<QPushButton>* ok() { return dynamic_cast<Cached<QPushButton>*>(widget(pet().ime2)); }
  int blink_ = 0;  // the desktop's blink of the caret
};

TEST_F(Painting, TheNamingEntryLooksTheSameFromItsPictureAsDrawnAfresh) {
  ASSERT_TRUE(box() && ok());
  const QImage reused = settle(window().client());
  EXPECT_EQ(box()->pictured(), wholeScale());
  EXPECT_EQ(ok()->pictured(), wholeScale());
  box()->lookChanged();
  ok()->lookChanged();
  EXPECT_FALSE(box()->pictured());
  EXPECT_EQ(unlike(reused, shot(window().client())), 0);
  // The pet walks on beneath: the same pictures, and the same look as drawing everything anew.
  settle(window().client());
  change([&] { pet().Image1.setLeft(1770); });
  const QImage walked = shot(window().client());
  EXPECT_EQ(box()->pictured(), wholeScale());
  box()->lookChanged();
  ok()->lookChanged();
  EXPECT_EQ(unlike(shot(window().client()), walked), 0);
}

TEST_F(Painting, TheControlsOwnChangesAreDrawnDespiteTheirPictures) {
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"typing", [&] { QTest::keyClicks(box(), "tajna"); }},
      {"the focus", [&] { box()->setFocus(); }},
      {"a new text from the game", [&] { change([&] { pet().passwd.setText("x"); }); }},
      {"a new caption from the game", [&] { change([&] { pet().ime2.setCaption("Da"); }); }},
      {"disabling", [&] { change([&] { pet().ime2.setEnabled(false); }); }},
  };
  for (const Case& c : cases) {
    // Typing and the focus set the caret blinking, and each blink has a control draw itself
    // afresh: resting, it lets the pictures be taken however long the passes of the loop take.
    QApplication::setCursorFlashTime(0);
    const QImage before = settle(window().client());
    ASSERT_EQ(box()->pictured() && ok()->pictured(), wholeScale()) << c.what;
    c.act();
    const QImage after = shot(window().client());
    EXPECT_GT(unlike(after, before), 0) << c.what;
    // What shows is the control's new look, as drawn afresh.
    box()->lookChanged();
    ok()->lookChanged();
    EXPECT_EQ(unlike(shot(window().client()), after), 0) << c.what;
  }
}

TEST_F(Painting, TypingSetsTheRestingCaretBlinking) {
  ASSERT_GT(blink_, 0);
  ASSERT_EQ(QApplication::cursorFlashTime(), 0);  // as after ten seconds without a key
  QTest::keyClick(box(), Qt::Key_End);
  EXPECT_EQ(QApplication::cursorFlashTime(), blink_);
}

TEST_F(Painting, AnOpaquePictureHidesWhatLiesBeneath) {
  auto* scene = dynamic_cast<forms::qt::ImageWidget*>(widget(pet().poz));
  auto* sprite = dynamic_cast<forms::qt::ImageWidget*>(widget(pet().Image1));
  ASSERT_TRUE(scene && sprite);
  shot(window().client());
  EXPECT_EQ(scene->coversItself(), wholeScale());
  EXPECT_EQ(scene->testAttribute(Qt::WA_OpaquePaintEvent), wholeScale());
  EXPECT_FALSE(sprite->coversItself());  // the walking pet is cut out of its background
  EXPECT_FALSE(sprite->testAttribute(Qt::WA_OpaquePaintEvent));
}

// Pixel art enlarged by any factor, whole or not, stays pixel art: every screen pixel of the scene
// is one of its art's colours, none a blend of two neighbours (a soft edge). Wherever no other
// control lies over the scene.
TEST_F(Painting, EnlargedArtHoldsOnlyTheColoursOfItsPicture) {
  QWidget* scene = widget(pet().poz);
  ASSERT_TRUE(scene);
  const QImage art = forms::qt::Pictures::shared().pixmap(pet().poz.picture()).toImage();
  ASSERT_FALSE(art.isNull());
  QSet<QRgb> colours;
  for (int y = 0; y < art.height(); ++y) {
    for (int x = 0; x < art.width(); ++x) colours.insert(art.pixel(x, y) & RGB_MASK);
  }
  QRegion bare(scene->geometry() & QRect(scene->pos(), art.size()));
  for (forms::Control* control : pet().controls()) {
    QWidget* other = widget(*control);
    if (!other || other == scene || !other->isVisible()) continue;
    QRegion covered(other->geometry().adjusted(-1, -1, 1, 1));
    // The scene's frame is only an outline around it.
    auto* shape = dynamic_cast<forms::Shape*>(control);
    if (shape && !shape->filled()) covered -= other->geometry().adjusted(2, 2, -2, -2);
    bare -= covered;
  }
  const QImage screen = settle(window().client());
  const qreal scale = screen.devicePixelRatio();
  int blended = 0, seen = 0;
  for (const QRect& part : bare) {
    // The screen pixels wholly inside the part.
    const QRect inside(QPoint(std::ceil(part.left() * scale), std::ceil(part.top() * scale)),
                       QPoint(std::floor((part.right() + 1) * scale) - 1,
                              std::floor((part.bottom() + 1) * scale) - 1));
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      for (int x = inside.left(); x <= inside.right(); ++x) {
        ++seen;
        blended += !colours.contains(screen.pixel(x, y) & RGB_MASK);
      }
    }
  }
  EXPECT_GT(seen, 1000);
  EXPECT_EQ(blended, 0) << "of " << seen << " screen pixels at " << scale << "x";
}

// The grass's frames take turns every second. A hidden frame looks and takes clicks exactly as a
// hidden widget would, though Qt is not asked to hide it.
TEST_F(Painting, HiddenSceneryLooksAndClicksAsIfItWereGone) {
  QWidget* grass = widget(pet().grass);
  change([&] {
    pet().grass.setVisible(true);
    pet().grass2.setVisible(false);
  });
  const QImage before = settle(window().client());
  const QPoint middle = grass->geometry().center();
  for (int turn = 0; turn < 2; ++turn) {  // away and back: the frame once shown stays a widget
    change([&] {
      pet().grass.setVisible(false);
      pet().grass2.setVisible(true);
    });
    const QImage swapped = settle(window().client());
    EXPECT_FALSE(grass->isHidden());
    EXPECT_NE(window().client()->childAt(middle), grass);
    grass->hide();  // the same window with the frame's widget really hidden
    const QImage gone = settle(window().client());
    const QWidget* beneath = window().client()->childAt(middle);
    grass->show();
    EXPECT_EQ(unlike(swapped, gone), 0) << turn;
    EXPECT_EQ(window().client()->childAt(middle), beneath) << turn;
    change([&] {
      pet().grass.setVisible(true);
      pet().grass2.setVisible(false);
    });
    EXPECT_EQ(unlike(settle(window().client()), before), 0) << turn;
    EXPECT_EQ(window().client()->childAt(middle), grass) << turn;
  }
}

TEST_F(Painting, AWindowThatCannotBeSeenDrawsNothingAndCatchesUpWhenShown) {
  QWindow* handle = window().windowHandle();
  ASSERT_TRUE(handle);
  const QRect shown = widget(pet().Image1)->geometry();
  // Unmapped, as a minimised window or one on another desktop is.
  handle->hide();
  QCoreApplication::processEvents();
  ASSERT_FALSE(handle->isExposed());
  EXPECT_FALSE(window().updatesEnabled());
  // The pet walks and the grass's frames take turns, unseen; then the timers stop.
  const bool first = pet().grass.visible();
  change([&] {
    for (forms::Control* control : pet().controls()) {
      if (control->kind() == forms::Kind::timer) control->setEnabled(false);
    }
    pet().Image1.setLeft(600);
    pet().grass.setVisible(!first);
    pet().grass2.setVisible(first);
  });
  EXPECT_EQ(widget(pet().Image1)->geometry(), shown);
  handle->show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(handle->isExposed());
  EXPECT_TRUE(window().updatesEnabled());
  EXPECT_EQ(widget(pet().Image1)->geometry().x(), 40);
  const QPoint middle = forms::qt::pixelRect(pet().grass.rect()).center();
  EXPECT_EQ(window().client()->childAt(middle), widget(first ? pet().grass2 : pet().grass));
}

// What the window shows now: its backing store, which the screen gets, with every pending repaint
// made. Unlike a grab, which draws the window afresh, it keeps whatever a repaint left out. (Qt's
// offscreen platform paints into an image, kept between paints.)
QImage onScreen(QWidget* window) {
  QCoreApplication::processEvents();
  QPaintDevice* store = window->backingStore()->paintDevice();
  return store->devType() == QInternal::Image ? static_cast<QImage*>(store)->copy() : QImage();
}

// Counts the paints a widget gets.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      painted += static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }
};

TEST_F(Painting, APictureThatMovesOrChangesLeavesNoTrace) {
  forms::Image& sprite = pet().Image1;
  QWidget* spriteWidget = widget(sprite);
  onScreen(&window());
  // Each change painted on its own, as the clock paints a step, a gait, a turn, a jump.
  const std::function<void()> changes[] = {
      [&] { sprite.setLeft(sprite.left() + 30); },
      [&] { sprite.setPicture(pet().hod2.picture()); },
      [&] { sprite.setLeft(sprite.left() + 30); },
      [&] { sprite.setPicture(pet().hod3d.picture()); },
      [&] { sprite.setLeft(sprite.left() - 30); },
      [&] { sprite.setLeft(600); },
      [&] { sprite.setTop(sprite.top() + 300); },
      [&] { sprite.setVisible(false); },
      [&] { sprite.setLeft(1200); },
      [&] { sprite.setVisible(true); },
  };
  for (const auto& step : changes) {
    change(step);
    onScreen(&window());
  }
  // The keyboard's focus frame comes and goes with it.
  window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  const QImage unfocused = onScreen(&window());
  for (int key = 0; key < 20 && !spriteWidget->hasFocus(); ++key) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  ASSERT_TRUE(spriteWidget->hasFocus());
  ASSERT_GT(unlike(unfocused, onScreen(&window())), 0);
  change([&] { sprite.setLeft(sprite.left() + 30); });
  onScreen(&window());
  spriteWidget->clearFocus();
  // What the screen shows is what drawing the whole window afresh gives.
  const QImage shown = onScreen(&window());
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(unlike(shown, shot(&window())), 0);
}

// The pet's art leaves its rectangle's lowest rows transparent, and they reach past the scene: a
// step repaints only where the art was and is, not the window's background beneath those rows.
TEST_F(Painting, AStepOfThePetRepaintsOnlyWhereItsArtWasAndIs) {
  forms::Image& sprite = pet().Image1;
  QWidget* spriteWidget = widget(sprite);
  onScreen(&window());
  PaintCount background(window().client());
  PaintCount drawn(spriteWidget);
  change([&] { sprite.setLeft(sprite.left() + 30); });
  onScreen(&window());
  ASSERT_GT(drawn.paints, 0);
  const QRect art = forms::qt::Pictures::shared().inkedRect(sprite.picture());
  ASSERT_LT(art.bottom(), spriteWidget->height() - 2);
  // A step to the left of where it is; a pixel more at a fractional scale.
  const QRect step =
      art.united(art.translated(-2, 0)).adjusted(-1, -1, 1, 1).translated(spriteWidget->pos());
  EXPECT_TRUE(step.contains(drawn.painted.translated(spriteWidget->pos()).boundingRect()));
  EXPECT_TRUE(background.painted.isEmpty() || step.contains(background.painted.boundingRect()));
}

// Counts the update requests a window is sent: the event on which Qt paints what changed.
class UpdateRequests : public QObject {
 public:
  explicit UpdateRequests(QWidget* window) { window->installEventFilter(this); }
  int sent = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    sent += event->type() == QEvent::UpdateRequest;
    return false;
  }
};

// A step is painted as the event loop ends the wake-up that made it. Left to Qt, its repaint would
// wait in the event queue, and the process be woken once more to take it from there.
TEST_F(Painting, AStepOfThePetIsPaintedWithoutWakingTheEventLoopAgain) {
  forms::Image& sprite = pet().Image1;
  const QImage before = onScreen(&window());
  UpdateRequests requests(&window());
  change([&] { sprite.setLeft(sprite.left() + 30); });
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  EXPECT_EQ(requests.sent, 0) << "a repaint was queued";
  // One pass of the event loop paints it.
  QCoreApplication::processEvents();
  EXPECT_EQ(requests.sent, 1);
  const QImage shown = static_cast<QImage*>(window().backingStore()->paintDevice())->copy();
  EXPECT_GT(unlike(shown, before), 0);
  EXPECT_EQ(unlike(shown, shot(&window())), 0);
}

}  // namespace
