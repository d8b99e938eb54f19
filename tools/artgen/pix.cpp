/*
 * Builds pixel-art parts: a shape is drawn with Pen into a mask, coloured by shade() from which of
 * its neighbours are filled, edged by outline(), and laid onto a picture with put() or
 * putInside(). Shade, outline, put and putInside all decide "filled" through solid(), which looks
 * only at alpha, so the colour a mask is drawn in does not matter. fromMap() and stamp() turn rows
 * of text into sprites, ditherBands() builds vertical blends on bayer(), and Rng gives scatter
 * that repeats on every run.
 */
#include "pix.h"

#include <algorithm>
#include <cstring>
#include <vector>

QImage blank(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(pal::kClear);
  return img;
}

QImage filled(int w, int h, QRgb c) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(c);
  return img;
}

void Pen::paint(QRgb c, const std::function<void(QPainter&)>& draw) {
  QPainter q(img_);
  q.setRenderHint(QPainter::Antialiasing, false);
  // Source mode replaces the pixel outright, alpha included, so drawing kClear erases instead of
  // doing nothing.
  q.setCompositionMode(QPainter::CompositionMode_Source);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor::fromRgba(c));
  draw(q);
}

void Pen::dot(int x, int y, QRgb c) {
  // Points off the canvas are dropped, so lines and stamps may run past the edge without harm.
  if (img_->rect().contains(x, y)) img_->setPixel(x, y, c);
}

void Pen::rect(int x, int y, int w, int h, QRgb c) {
  paint(c, [&](QPainter& q) { q.drawRect(x, y, w, h); });
}

void Pen::ellipse(int x, int y, int w, int h, QRgb c) {
  paint(c, [&](QPainter& q) { q.drawEllipse(x, y, w, h); });
}

void Pen::poly(const QPolygon& p, QRgb c) {
  paint(c, [&](QPainter& q) { q.drawPolygon(p); });
}

void Pen::line(int x1, int y1, int x2, int y2, QRgb c) {
  // Bresenham, so thin lines come out as clean single-pixel steps.
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  // Worked example: (0,0) to (3,1) gives dx 3, dy -1, err 2, and the loop visits (0,0), (1,0),
  // (2,1), (3,1).
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1, err = dx + dy;
  for (;;) {
    dot(x1, y1, c);
    if (x1 == x2 && y1 == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, x1 += sx;
    if (e2 <= dx) err += dx, y1 += sy;
  }
}

QImage mask(int w, int h, const std::function<void(Pen&)>& draw) {
  QImage m = blank(w, h);
  Pen p(&m);
  draw(p);
  return m;
}

static bool solid(const QImage& img, int x, int y) {
  return img.rect().contains(x, y) && qAlpha(img.pixel(x, y)) > 0;
}

QImage shade(const QImage& m, QRgb base, QRgb light, QRgb dark, int darkDepth) {
  QImage out = blank(m.width(), m.height());
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x) {
      if (!solid(m, x, y)) continue;
      QRgb c = base;
      bool bottom = false;
      // With darkDepth 2, a pixel is dark if either of the two pixels below it is empty; with 0
      // only the diagonal test below can darken it.
      for (int d = 1; d <= darkDepth; ++d) bottom |= !solid(m, x, y + d);
      // Dark is tested first, so a pixel that sits on both the top and the bottom edge ends dark;
      // a one-row mask with darkDepth 1 or more comes out all dark.
      if (bottom || !solid(m, x + 1, y + 1))
        c = dark;
      else if (!solid(m, x, y - 1) || !solid(m, x - 1, y - 1))
        c = light;
      out.setPixel(x, y, c);
    }
  return out;
}

// Neighbours are read from src and ink is written to out, so new ink never feeds more ink; the
// ring is one pixel thick, four-connected, and drawn outside the shape, and shapes that touch the
// canvas border get no ink past it.
QImage outline(const QImage& src, QRgb ink) {
  QImage out = src.copy();
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x)
      if (!solid(src, x, y) && (solid(src, x - 1, y) || solid(src, x + 1, y) ||
                                solid(src, x, y - 1) || solid(src, x, y + 1)))
        out.setPixel(x, y, ink);
  return out;
}

QImage part(const QImage& m, QRgb base, QRgb light, QRgb dark, int darkDepth) {
  return outline(shade(m, base, light, dark, darkDepth));
}

void put(QImage& dst, const QImage& src, int x, int y) {
  for (int j = 0; j < src.height(); ++j)
    for (int i = 0; i < src.width(); ++i)
      if (solid(src, i, j) && dst.rect().contains(x + i, y + j))
        dst.setPixel(x + i, y + j, src.pixel(i, j));
}

void putInside(QImage& dst, const QImage& src, int x, int y) {
  for (int j = 0; j < src.height(); ++j)
    for (int i = 0; i < src.width(); ++i)
      if (solid(src, i, j) && solid(dst, x + i, y + j)) dst.setPixel(x + i, y + j, src.pixel(i, j));
}

QImage fromMap(Rows rows, const Legend& legend) {
  int w = 0;
  // The width is the longest row; shorter rows leave their right end transparent, as does any
  // character missing from the legend.
  for (const char* r : rows) w = std::max(w, int(std::strlen(r)));
  QImage img = blank(w, int(rows.size()));
  int y = 0;
  for (const char* r : rows) {
    for (int x = 0; r[x]; ++x) {
      auto it = legend.find(r[x]);
      if (it != legend.end()) img.setPixel(x, y, it->second);
    }
    ++y;
  }
  return img;
}

void stamp(QImage& dst, int x, int y, Rows rows, const Legend& legend) {
  put(dst, fromMap(rows, legend), x, y);
}

QImage mirrored(const QImage& img) {
  return img.mirrored(true, false);
}

bool bayer(int x, int y, int level) {
  static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // level 0 is never on, 16 is always on, and level 8 lights half of each 4x4 cell.
  return m[y & 3][x & 3] < level;
}

void ditherBands(QImage& img, int y0, int y1, std::initializer_list<QRgb> colours) {
  std::vector<QRgb> c(colours);
  int n = int(c.size()) - 1, span = std::max(1, y1 - y0);
  for (int y = y0; y < y1; ++y) {
    // Position along the band in sixteenths of a step between two neighbouring colours.
    int t = (y - y0) * n * 16 / span;
    // The min keeps i + 1 inside the colour list at the band's last rows.
    int i = std::min(t / 16, n - 1), level = t - i * 16;
    // With a single colour n is 0, the min above yields -1, and this resets the index to the one
    // colour.
    if (n == 0) i = 0, level = 0;
    for (int x = 0; x < img.width(); ++x)
      img.setPixel(x, y, n && bayer(x, y, level) ? c[i + 1] : c[i]);
  }
}

int Rng::next(int n) {
  // Linear congruential step, wrapping modulo 2^32 through unsigned overflow; the low 8 bits are
  // dropped before the modulo, and n must be positive.
  s = s * 1664525u + 1013904223u;
  return int((s >> 8) % quint32(n));
}
