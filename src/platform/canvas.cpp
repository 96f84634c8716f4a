#include "platform/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

int FontSpec::PixelSize() const
{
  if (Height < 0) return -Height;
  if (Height > 0) return Height;
  return std::max(1, (Size * 96 + 36) / 72);
}

QFont ToQFont(const FontSpec &spec)
{
  QFont f(spec.Name);
  f.setPixelSize(std::max(1, spec.PixelSize()));
  f.setBold(spec.Bold);
  f.setItalic(spec.Italic);
  f.setUnderline(spec.Underline);
  f.setStrikeOut(spec.StrikeOut);
  f.setStyleStrategy(QFont::NoAntialias);
  f.setHintingPreference(QFont::PreferFullHinting);
  // The layouts were measured with a narrow bitmap face; its stand-ins run a little wider, so
  // they are set a little tighter to keep word-wrapped texts within their boxes.
  if (spec.Name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
    f.setLetterSpacing(QFont::PercentageSpacing, 95);
    f.setWordSpacing(0.5);
  }
  return f;
}

Canvas::Canvas(QImage &image) : image_(&image)
{
  if (image_->format() != QImage::Format_RGB32) *image_ = image_->convertToFormat(QImage::Format_RGB32);
}

TColor Canvas::Pixel(int x, int y) const
{
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return 0xFFFFFFFFu;
  return FromPixel(reinterpret_cast<const QRgb *>(image_->constScanLine(y))[x]);
}

void Canvas::SetPixel(int x, int y, TColor colour)
{
  Plot(x, y, colour, PenMode::Copy);
}

void Canvas::Plot(int x, int y, TColor colour, PenMode mode)
{
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return;
  QRgb &p = reinterpret_cast<QRgb *>(image_->scanLine(y))[x];
  switch (mode) {
  case PenMode::Copy: p = ToPixel(colour); break;
  case PenMode::Not: p = 0xFF000000u | (~p & 0x00FFFFFFu); break;
  case PenMode::Xor: p = 0xFF000000u | ((p ^ ToPixel(colour)) & 0x00FFFFFFu); break;
  }
}

void Canvas::PlotMask(const std::vector<TPoint> &pixels, TColor colour, PenMode mode)
{
  for (const TPoint &pt : pixels) Plot(pt.X, pt.Y, colour, mode);
}

namespace {

void SortUnique(std::vector<TPoint> &v)
{
  std::sort(v.begin(), v.end(), [](const TPoint &a, const TPoint &b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

// The square a wide pen covers around one path pixel: centred, the odd pixel going right/down.
void Stamp(std::vector<TPoint> &out, TPoint p, int width)
{
  const int lo = -(width - 1) / 2;
  const int hi = width / 2;
  for (int dy = lo; dy <= hi; ++dy)
    for (int dx = lo; dx <= hi; ++dx) out.push_back({p.X + dx, p.Y + dy});
}

} // namespace

// Bresenham from `from` towards `to`, stopping before `to`.
void Canvas::LinePixels(TPoint from, TPoint to, std::vector<TPoint> &out) const
{
  int x = from.X, y = from.Y;
  const int dx = std::abs(to.X - from.X), dy = std::abs(to.Y - from.Y);
  const int sx = from.X < to.X ? 1 : -1, sy = from.Y < to.Y ? 1 : -1;
  int err = dx - dy;
  while (!(x == to.X && y == to.Y)) {
    out.push_back({x, y});
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    }
    if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
}

void Canvas::LineTo(int x, int y)
{
  Polyline({penPos_, {x, y}});
}

void Canvas::Polyline(const std::vector<TPoint> &points)
{
  if (points.empty()) return;
  penPos_ = points.back();
  if (pen.Style == PenStyle::Clear || points.size() < 2) return;
  std::vector<TPoint> path;
  for (size_t i = 1; i < points.size(); ++i) LinePixels(points[i - 1], points[i], path);
  if (pen.Style == PenStyle::Dot && pen.Width <= 1) {
    // One pixel on, one off, the pattern running on along the whole polyline; the gaps take the
    // background colour when the brush is solid, as an opaque background does.
    std::vector<TPoint> on, off;
    for (size_t i = 0; i < path.size(); ++i) ((i % 2 == 0) ? on : off).push_back(path[i]);
    PlotMask(on, pen.Color, pen.Mode);
    if (brush.Style == BrushStyle::Solid) PlotMask(off, brush.Color, pen.Mode);
    return;
  }
  if (pen.Width <= 1) {
    SortUnique(path);
    PlotMask(path, pen.Color, pen.Mode);
    return;
  }
  std::vector<TPoint> wide;
  for (const TPoint &p : path) Stamp(wide, p, pen.Width);
  SortUnique(wide);
  PlotMask(wide, pen.Color, pen.Mode);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 == x1 || y2 == y1) return;
  const int w = std::max(1, pen.Width);
  // The outline band on each side: columns [l0, l1] on the left, [r0, r1] on the right, etc.
  int in, out;
  if (pen.Style == PenStyle::InsideFrame) {
    in = w - 1;
    out = 0;
  } else {
    in = w / 2;
    out = (w - 1) / 2;
  }
  if (pen.Style == PenStyle::Dot && w == 1) {
    in = 0;
    out = 0;
  }
  const bool outline = pen.Style != PenStyle::Clear;
  const int bx1 = outline ? x1 - out : x1, by1 = outline ? y1 - out : y1;
  const int bx2 = outline ? x2 + out : x2, by2 = outline ? y2 + out : y2; // exclusive
  const int ix1 = x1 + in + 1, iy1 = y1 + in + 1, ix2 = x2 - 1 - in, iy2 = y2 - 1 - in; // interior, exclusive ends
  auto inOutline = [&](int x, int y) {
    if (!outline) return false;
    return x < ix1 || x >= ix2 || y < iy1 || y >= iy2;
  };
  // brush over the interior
  if (brush.Style == BrushStyle::Solid) {
    const int fx1 = outline ? std::max(x1, ix1) : x1, fy1 = outline ? std::max(y1, iy1) : y1;
    const int fx2 = outline ? std::min(x2, ix2) : x2, fy2 = outline ? std::min(y2, iy2) : y2;
    for (int y = std::max(0, fy1); y < std::min(image_->height(), fy2); ++y)
      for (int x = std::max(0, fx1); x < std::min(image_->width(), fx2); ++x) Plot(x, y, brush.Color, pen.Mode);
  }
  if (!outline) return;
  if (pen.Style == PenStyle::Dot && w == 1) {
    std::vector<TPoint> path;
    LinePixels({x1, y1}, {x2 - 1, y1}, path);
    LinePixels({x2 - 1, y1}, {x2 - 1, y2 - 1}, path);
    LinePixels({x2 - 1, y2 - 1}, {x1, y2 - 1}, path);
    LinePixels({x1, y2 - 1}, {x1, y1}, path);
    if (path.empty()) path.push_back({x1, y1});
    std::vector<TPoint> on, off;
    for (size_t i = 0; i < path.size(); ++i) ((i % 2 == 0) ? on : off).push_back(path[i]);
    SortUnique(on);
    SortUnique(off);
    PlotMask(on, pen.Color, pen.Mode);
    if (brush.Style == BrushStyle::Solid) PlotMask(off, brush.Color, pen.Mode);
    return;
  }
  for (int y = std::max(0, by1); y < std::min(image_->height(), by2); ++y)
    for (int x = std::max(0, bx1); x < std::min(image_->width(), bx2); ++x)
      if (inOutline(x, y)) Plot(x, y, pen.Color, pen.Mode);
}

void Canvas::FillRect(const TRect &r)
{
  if (brush.Style == BrushStyle::Clear) return;
  const TRect c = r.Intersected({0, 0, image_->width(), image_->height()});
  for (int y = c.Top; y < c.Bottom; ++y) {
    QRgb *line = reinterpret_cast<QRgb *>(image_->scanLine(y));
    std::fill(line + c.Left, line + c.Right, ToPixel(brush.Color));
  }
}

void Canvas::FrameRect(const TRect &r)
{
  if (r.IsEmpty()) return;
  for (int x = r.Left; x < r.Right; ++x) {
    Plot(x, r.Top, brush.Color, PenMode::Copy);
    if (r.Bottom - 1 != r.Top) Plot(x, r.Bottom - 1, brush.Color, PenMode::Copy);
  }
  for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
    Plot(r.Left, y, brush.Color, PenMode::Copy);
    if (r.Right - 1 != r.Left) Plot(r.Right - 1, y, brush.Color, PenMode::Copy);
  }
}

int Canvas::TextWidth(const QString &text) const
{
  return QFontMetrics(ToQFont(font)).horizontalAdvance(text);
}

int Canvas::TextHeight(const QString &) const
{
  return QFontMetrics(ToQFont(font)).height();
}

void Canvas::TextOut(int x, int y, const QString &text)
{
  const QFont f = ToQFont(font);
  const QFontMetrics fm(f);
  if (brush.Style == BrushStyle::Solid) FillRect({x, y, x + fm.horizontalAdvance(text), y + fm.height()});
  QPainter p(image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setFont(f);
  p.setPen(ToQColor(font.Color));
  p.drawText(x, y + fm.ascent(), text);
  penPos_ = {x + fm.horizontalAdvance(text), y};
}

void Canvas::Draw(int x, int y, const QImage &source)
{
  if (source.isNull()) return;
  if (!source.hasAlphaChannel()) {
    CopyRect({x, y, x + source.width(), y + source.height()}, source, {0, 0, source.width(), source.height()});
    return;
  }
  QPainter p(image_);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawImage(x, y, source);
}

void Canvas::StretchDraw(const TRect &dest, const QImage &source)
{
  CopyRect(dest, source, {0, 0, source.width(), source.height()});
}

void Canvas::CopyRect(const TRect &dest, const QImage &source, const TRect &sourceRect)
{
  if (dest.IsEmpty() || sourceRect.IsEmpty() || source.isNull()) return;
  const QImage src = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                         ? source
                         : source.convertToFormat(QImage::Format_ARGB32);
  const bool alpha = src.hasAlphaChannel();
  const int dw = dest.Width(), dh = dest.Height();
  const int sw = sourceRect.Width(), sh = sourceRect.Height();
  const TRect clip = dest.Intersected({0, 0, image_->width(), image_->height()});
  for (int y = clip.Top; y < clip.Bottom; ++y) {
    const int sy = sourceRect.Top + int((std::int64_t(y - dest.Top) * sh) / dh);
    if (sy < 0 || sy >= src.height()) continue;
    const QRgb *sline = reinterpret_cast<const QRgb *>(src.constScanLine(sy));
    QRgb *dline = reinterpret_cast<QRgb *>(image_->scanLine(y));
    for (int x = clip.Left; x < clip.Right; ++x) {
      const int sx = sourceRect.Left + int((std::int64_t(x - dest.Left) * sw) / dw);
      if (sx < 0 || sx >= src.width()) continue;
      const QRgb s = sline[sx];
      if (!alpha || qAlpha(s) == 255) dline[x] = 0xFF000000u | s;
      else if (qAlpha(s) != 0) {
        const int a = qAlpha(s);
        const QRgb d = dline[x];
        dline[x] = qRgb((qRed(s) * a + qRed(d) * (255 - a)) / 255, (qGreen(s) * a + qGreen(d) * (255 - a)) / 255,
                        (qBlue(s) * a + qBlue(d) * (255 - a)) / 255);
      }
    }
  }
}
