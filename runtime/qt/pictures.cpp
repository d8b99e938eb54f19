/*
 * Decodes picture art from the application's resources and caches the results by picture name. The
 * caches are never emptied. `resourcePath` turns a name into a resource file. `pixmap` and `icon`
 * read that file on first use. `inkedRect` scans the cached pixmap once for its non-transparent
 * bounds. A missing file is cached as an empty result, so it is not looked up again.
 */
#include "runtime/qt/pictures.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>

namespace forms::qt {

Pictures& Pictures::shared() {
  static Pictures pictures;
  return pictures;
}

QString Pictures::resourcePath(const std::string& name) {
  const QString qname = QString::fromStdString(name);
  const qsizetype dot = qname.indexOf('.');
  // No dot, or a dot in first place, gives no path. Only the first dot splits: "a.b.c" gives
  // ":/assets/a/b.c".
  if (dot <= 0) return {};
  const QString base = ":/assets/" + qname.left(dot) + "/" + qname.mid(dot + 1);
  for (const char* suffix : {".gif", ".ico"}) {
    // ".gif" is tried before ".ico", so it wins when both exist.
    if (QFile::exists(base + suffix)) return base + suffix;
  }
  return {};
}

// Every size of the icon file, and each again at two and three times in whole blocks of pixels,
// so that a scaled screen or a large task bar finds a size without smoothing it.
QIcon Pictures::crispIcon(const QString& path) {
  if (path.isEmpty()) return {};
  QIcon icon;
  QImageReader reader(path);
  // A reader that cannot count its images still holds one.
  const int count = std::max(1, reader.imageCount());
  for (int i = 0; i < count; ++i) {
    // The first image is read from where the reader starts, with no jump.
    if (i > 0 && !reader.jumpToImage(i)) break;
    const QImage image = reader.read();
    if (image.isNull()) continue;
    for (int factor : {1, 2, 3}) {
      // Nearest-pixel scaling: a 16×16 image adds 16, 32 and 48 pixel sizes.
      icon.addPixmap(QPixmap::fromImage(
          image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
  }
  return icon;
}

QPixmap Pictures::pixmap(const Picture& picture) {
  if (picture.empty()) return {};
  const QString name = QString::fromStdString(picture.name());
  auto it = pixmaps_.find(name);
  if (it == pixmaps_.end()) {
    const QString path = resourcePath(picture.name());
    // A missing file caches a null pixmap, which draws nothing.
    it = pixmaps_.insert(name, path.isEmpty() ? QPixmap() : QPixmap(path));
  }
  return *it;
}

QRect Pictures::inkedRect(const Picture& picture) {
  if (picture.empty()) return {};
  const QString name = QString::fromStdString(picture.name());
  auto it = inked_.find(name);
  if (it == inked_.end()) {
    const QPixmap art = pixmap(picture);
    QRect inked = art.rect();
    // Art without an alpha channel counts as inked in full.
    if (art.hasAlphaChannel()) {
      const QImage image = art.toImage().convertToFormat(QImage::Format_ARGB32);
      // These start past the opposite edges; if `right` stays -1, no pixel had any alpha.
      int left = image.width(), right = -1, top = image.height(), bottom = -1;
      for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
          // Any alpha above zero counts as ink.
          if (!qAlpha(line[x])) continue;
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
      // The corners are inclusive: ink in columns 2 to 5 gives a width of 4. Wholly transparent
      // art gives a null rect.
      inked = right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    }
    it = inked_.insert(name, inked);
  }
  return *it;
}

QIcon Pictures::icon(const Picture& picture) {
  if (picture.empty()) return {};
  const QString name = QString::fromStdString(picture.name());
  auto it = icons_.find(name);
  if (it == icons_.end()) {
    it = icons_.insert(name, crispIcon(resourcePath(picture.name())));
  }
  return *it;
}

}  // namespace forms::qt
