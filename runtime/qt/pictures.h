#pragma once

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include "runtime/picture.h"

namespace forms::qt {

// The decoded art of every picture name, decoded once and shared by every control that shows it.
// "pet.has1" is the resource ":/assets/pet/has1.gif" (or ".ico" for an icon). A picture whose file
// is missing is empty and draws nothing.
class Pictures {
 public:
  static Pictures& shared();

  QPixmap pixmap(const Picture& picture);
  // The part of the picture's art that is not wholly transparent, in the art's pixels.
  QRect inkedRect(const Picture& picture);
  // Every size an icon file holds, for window icons, also at two and three times.
  QIcon icon(const Picture& picture);

  static QString resourcePath(const std::string& name);

 private:
  static QIcon crispIcon(const QString& path);
  QHash<QString, QPixmap> pixmaps_;
  QHash<QString, QRect> inked_;
  QHash<QString, QIcon> icons_;
};

}  // namespace forms::qt
