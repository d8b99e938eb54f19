#include "ico.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QtEndian>

// An .ico file is a 6-byte header, one 16-byte entry per image, then the image data. Each image
// is encoded by Qt's ico writer; only the directory is rebuilt to hold them all.
bool writeIco(const QString& path, const QList<QImage>& images) {
  QList<QByteArray> entries, data;
  for (const QImage& img : images) {
    QByteArray one;
    QBuffer buf(&one);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "ico");
    if (!w.write(img)) return false;
    entries.append(one.mid(6, 16));
    data.append(one.mid(qFromLittleEndian<quint32>(one.constData() + 18)));
  }
  QByteArray out(6, '\0');
  qToLittleEndian<quint16>(1, out.data() + 2);
  qToLittleEndian<quint16>(quint16(images.size()), out.data() + 4);
  quint32 offset = 6 + 16 * images.size();
  for (int i = 0; i < entries.size(); ++i) {
    QByteArray e = entries[i];
    qToLittleEndian<quint32>(offset, e.data() + 12);
    out.append(e);
    offset += data[i].size();
  }
  for (const QByteArray& d : data) out.append(d);
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}
