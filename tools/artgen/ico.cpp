#include "ico.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QtEndian>

namespace {

// Qt leaves the padding at the end of each row of the transparency mask uninitialised, which
// would make the file differ from run to run; it carries no picture, so it is zeroed.
void clearMaskPadding(QByteArray& bmp) {
  const char* d = bmp.constData();
  const quint32 header = qFromLittleEndian<quint32>(d);
  const qint32 w = qFromLittleEndian<qint32>(d + 4), h = qFromLittleEndian<qint32>(d + 8) / 2;
  const int bpp = qFromLittleEndian<quint16>(d + 14);
  quint32 colours = qFromLittleEndian<quint32>(d + 32);
  if (bpp <= 8 && colours == 0) colours = 1u << bpp;
  const int colourRow = (w * bpp + 31) / 32 * 4, maskRow = (w + 31) / 32 * 4, used = (w + 7) / 8;
  const qsizetype mask = header + 4 * colours + qsizetype(colourRow) * h;
  for (int y = 0; y < h; ++y)
    for (int x = used; x < maskRow; ++x)
      if (mask + y * maskRow + x < bmp.size()) bmp[mask + y * maskRow + x] = 0;
}

}  // namespace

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
    QByteArray bmp = one.mid(qFromLittleEndian<quint32>(one.constData() + 18));
    clearMaskPadding(bmp);
    data.append(bmp);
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
