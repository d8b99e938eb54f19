/*
 * Enlarges pixel art by a fractional factor in two steps, nearest-neighbour to whole blocks and
 * then smoothed to the target, and keeps each result in a process-wide cache.
 */
#include "runtime/qt/artscale.h"

#include <QHash>
#include <QImage>
#include <cmath>

namespace forms::qt {

namespace {

// Within a millionth of a whole number counts as whole, so rounding in the division does not force
// the two-step scaling.
bool whole(qreal factor) {
  return std::abs(factor - std::round(factor)) < 1e-6;
}

}  // namespace

QPixmap evenlyEnlarged(const QPixmap& art, const QSize& target, qreal scale) {
  if (art.isNull() || target.isEmpty()) return {};
  const qreal across = qreal(target.width()) / art.width();
  const qreal down = qreal(target.height()) / art.height();
  // 16x16 art to 20x20 gives 1.25 each way and goes on; to 32x32 (2.0) or to a smaller size it
  // returns null.
  if (across < 1 || down < 1 || (whole(across) && whole(down))) return {};
  // Few pictures at few sizes: each is made once.
  static QHash<QString, QPixmap> made;
  const QString key =
      QString("%1 %2x%3").arg(art.cacheKey()).arg(target.width()).arg(target.height());
  auto found = made.constFind(key);
  if (found != made.constEnd()) return *found;
  // At 1.25 each pixel becomes a 2x2 block, 32x32 in all, which is then smoothed down to 20x20.
  const QSize blocks(art.width() * int(std::ceil(across)), art.height() * int(std::ceil(down)));
  const QImage image = art.toImage()
                           .scaled(blocks, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                           .scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPixmap enlarged = QPixmap::fromImage(image);
  enlarged.setDevicePixelRatio(scale);
  made.insert(key, enlarged);
  return enlarged;
}

}  // namespace forms::qt
