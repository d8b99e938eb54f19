#include <gtest/gtest.h>
#include <QImage>
#include <QPixmap>

#include "runtime/qt/artscale.h"

namespace {

using forms::qt::evenlyEnlarged;

// Art of one-pixel stripes, dark and light in turn.
QPixmap stripes(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) image.setPixel(x, y, x % 2 ? 0xffffffu : 0xff000000u);
  }
  return QPixmap::fromImage(image);
}

// How much screen each dark stripe covers, in screen pixels, across one row of the enlarged art.
// A screen pixel spans at most two stripes, one dark and one light, so its darkness is the dark
// one's.
std::vector<double> darkCoverage(const QImage& shown, int stripesAcross) {
  std::vector<double> coverage(stripesAcross, 0);
  const double perStripe = double(shown.width()) / stripesAcross;
  for (int x = 0; x < shown.width(); ++x) {
    const int first = int(x / perStripe);
    const int last = std::min(stripesAcross - 1, int((x + 0.999) / perStripe));
    const int dark = first % 2 == 0 ? first : last;
    if (dark % 2 == 0) coverage[dark] += 1 - qGray(shown.pixel(x, 0)) / 255.0;
  }
  return coverage;
}

TEST(EvenlyEnlarged, EveryPixelOfTheArtCoversTheSameScreenAtFractionalScales) {
  const QPixmap art = stripes(40, 4);
  for (qreal scale : {1.25, 1.5, 1.75, 2.5}) {
    const QSize target = (QSizeF(art.size()) * scale).toSize();
    const QPixmap shown = evenlyEnlarged(art, target, scale);
    ASSERT_FALSE(shown.isNull()) << scale;
    EXPECT_EQ(shown.size(), target);
    EXPECT_EQ(shown.devicePixelRatio(), scale);
    // Stripes at the borders of the picture may lose their soft edge; the inner ones may not.
    const std::vector<double> coverage = darkCoverage(shown.toImage(), art.width());
    for (int stripe = 2; stripe < art.width() - 2; stripe += 2) {
      EXPECT_NEAR(coverage[stripe], scale, 0.15) << "stripe " << stripe << " at " << scale << "x";
    }
  }
}

TEST(EvenlyEnlarged, LeavesWholeFactorsAndShrinkingToPlainScaling) {
  const QPixmap art = stripes(40, 4);
  EXPECT_TRUE(evenlyEnlarged(art, art.size(), 1).isNull());
  EXPECT_TRUE(evenlyEnlarged(art, art.size() * 2, 2).isNull());
  EXPECT_TRUE(evenlyEnlarged(art, art.size() * 3, 3).isNull());
  EXPECT_TRUE(evenlyEnlarged(art, QSize(20, 2), 1.25).isNull());
  EXPECT_TRUE(evenlyEnlarged(QPixmap(), QSize(50, 5), 1.25).isNull());
}

}  // namespace
