#include "runtime/qt/pictures.h"

#include <QFile>

namespace forms::qt {

Pictures& Pictures::shared() {
  static Pictures pictures;
  return pictures;
}

QString Pictures::resourcePath(const std::string& name) {
  const QString qname = QString::fromStdString(name);
  const qsizetype dot = qname.indexOf('.');
  if (dot <= 0) return {};
  const QString base = ":/assets/" + qname.left(dot) + "/" + qname.mid(dot + 1);
  for (const char* suffix : {".gif", ".ico"}) {
    if (QFile::exists(base + suffix)) return base + suffix;
  }
  return {};
}

QPixmap Pictures::pixmap(const Picture& picture) {
  if (picture.empty()) return {};
  const QString name = QString::fromStdString(picture.name());
  auto it = pixmaps_.find(name);
  if (it == pixmaps_.end()) {
    const QString path = resourcePath(picture.name());
    it = pixmaps_.insert(name, path.isEmpty() ? QPixmap() : QPixmap(path));
  }
  return *it;
}

QIcon Pictures::icon(const Picture& picture) {
  if (picture.empty()) return {};
  const QString name = QString::fromStdString(picture.name());
  auto it = icons_.find(name);
  if (it == icons_.end()) {
    const QString path = resourcePath(picture.name());
    it = icons_.insert(name, path.isEmpty() ? QIcon() : QIcon(path));
  }
  return *it;
}

}  // namespace forms::qt
