#include "platform/canvas.h"

#include "platform/pixelloop.h"
#include "platform/runtime.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <numbers>

int FontSpec::PixelSize() const
{
  if (Height < 0) return -Height;
  if (Height > 0) return Height;
  return std::max(1, (Size * 96 + 36) / 72);
}

void InstallFontSubstitutions()
{
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
  QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
  QFont::insertSubstitutions(QStringLiteral("RossonSSK"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

int FontSpec::PointSize() const
{
  if (Size > 0) return Size;
  return std::max(1, MulDiv(PixelSize(), 72, 96));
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

namespace {
void Paint(QRgb &p, QRgb pixel, PenMode mode)
{
  switch (mode) {
  case PenMode::Copy: p = pixel; break;
  case PenMode::Not: p = 0xFF000000u | (~p & 0x00FFFFFFu); break;
  case PenMode::Xor: p = 0xFF000000u | ((p ^ pixel) & 0x00FFFFFFu); break;
  }
}
} // namespace

void Canvas::Plot(int x, int y, TColor colour, PenMode mode)
{
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return;
  Paint(reinterpret_cast<QRgb *>(image_->scanLine(y))[x], ToPixel(colour), mode);
}

void Canvas::PlotMask(const std::vector<TPoint> &pixels, TColor colour, PenMode mode)
{
  // The image's rows are looked up once for all the pixels, not once for each.
  const int width = image_->width(), height = image_->height();
  uchar *const bits = image_->bits();
  const qsizetype stride = image_->bytesPerLine();
  const QRgb pixel = ToPixel(colour);
  for (const TPoint &pt : pixels) {
    if (pt.X < 0 || pt.Y < 0 || pt.X >= width || pt.Y >= height) continue;
    Paint(reinterpret_cast<QRgb *>(bits + pt.Y * stride)[pt.X], pixel, mode);
  }
}

namespace {

// Sorts the points by row, then column: a radix sort of one 64-bit key per point, whose passes
// cost the same for any points, where a comparison sort would branch on every compare.
PIXEL_LOOP void SortPoints(TPoint *points, std::size_t n)
{
  const auto biased = [](int c) { return std::uint64_t(std::uint32_t(c) ^ 0x80000000u); };
  std::vector<std::uint64_t> keys(n), spare(n);
  for (std::size_t i = 0; i < n; ++i) keys[i] = biased(points[i].Y) << 32 | biased(points[i].X);
  for (int shift = 0; shift < 64; shift += 8) {
    std::size_t start[257] = {};
    for (std::size_t i = 0; i < n; ++i) ++start[((keys[i] >> shift) & 0xFF) + 1];
    for (int d = 0; d < 256; ++d) start[d + 1] += start[d];
    for (std::size_t i = 0; i < n; ++i) spare[start[(keys[i] >> shift) & 0xFF]++] = keys[i];
    keys.swap(spare);
  }
  for (std::size_t i = 0; i < n; ++i)
    points[i] = TPoint{int(std::uint32_t(keys[i]) ^ 0x80000000u), int(std::uint32_t(keys[i] >> 32) ^ 0x80000000u)};
}

void SortUnique(std::vector<TPoint> &v)
{
  auto less = [](const TPoint &a, const TPoint &b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; };
  // Figures hand their pixels over row by row already: checking is cheaper than sorting again.
  if (!std::is_sorted(v.begin(), v.end(), less)) SortPoints(v.data(), v.size());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

// The pixels that a square pen of `width` covers along the path pixels (centred on each, the odd
// pixel going right and down), each once and in row order, within `clip`, as runs handed to
// `take(y, from, to)`. The squares are merged row by row as spans, so a wide pen costs what it
// covers rather than width squared per step.
template <class Take>
void WideRuns(const std::vector<TPoint> &path, int width, const TRect &clip, Take take)
{
  if (clip.IsEmpty()) return;
  const int lo = -(width - 1) / 2, hi = width / 2;
  std::vector<std::vector<std::pair<int, int>>> rows(size_t(clip.Height()));
  for (const TPoint &p : path) {
    const int from = std::max(clip.Left, p.X + lo), to = std::min(clip.Right - 1, p.X + hi);
    if (from > to) continue;
    for (int y = std::max(clip.Top, p.Y + lo); y <= std::min(clip.Bottom - 1, p.Y + hi); ++y)
      rows[size_t(y - clip.Top)].push_back({from, to});
  }
  for (size_t r = 0; r < rows.size(); ++r) {
    std::vector<std::pair<int, int>> &spans = rows[r];
    std::sort(spans.begin(), spans.end());
    int next = std::numeric_limits<int>::min();  // the first column not yet given out
    for (const auto &[from, to] : spans) {
      if (std::max(from, next) <= to) take(clip.Top + int(r), std::max(from, next), to);
      next = std::max(next, to + 1);
    }
  }
}

std::vector<TPoint> WidePixels(const std::vector<TPoint> &path, int width, const TRect &clip)
{
  std::vector<TPoint> out;
  WideRuns(path, width, clip, [&](int y, int from, int to) {
    for (int x = from; x <= to; ++x) out.push_back({x, y});
  });
  return out;
}

} // namespace

namespace {

bool InRange(std::initializer_list<int> coordinates)
{
  for (const int c : coordinates)
    if (c < -raster::kCoordinateLimit || c > raster::kCoordinateLimit) return false;
  return true;
}

// Pixels in a and not in b; both sorted by SortUnique.
void Subtract(std::vector<TPoint> &a, const std::vector<TPoint> &b)
{
  auto less = [](const TPoint &p, const TPoint &q) { return p.Y != q.Y ? p.Y < q.Y : p.X < q.X; };
  std::vector<TPoint> kept;
  kept.reserve(a.size());
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(kept), less);
  a = std::move(kept);
}

} // namespace

void Canvas::PathPixels(const std::vector<TPoint> &points, bool dotted, int margin, std::vector<TPoint> &on,
                        std::vector<TPoint> &off) const
{
  const TRect visible{-margin, -margin, image_->width() + margin, image_->height() + margin};
  static const std::vector<int> kDots = {1, 1};
  static const std::vector<int> kSolid;
  std::int64_t phase = 0;
  for (size_t i = 1; i < points.size(); ++i)
    raster::LinePixels(points[i - 1], points[i], visible, dotted ? kDots : kSolid, phase, on, off);
}

// The pen's pixels, each once: dotted pens leave gaps that a solid brush fills, as an opaque
// background does.
void Canvas::PlotOutline(std::vector<TPoint> &on, std::vector<TPoint> &off)
{
  // A copying pen may set a pixel twice to the same colour: only Not and Xor need each pixel once.
  if (pen.Mode == PenMode::Copy && off.empty()) {
    PlotMask(on, pen.Color, pen.Mode);
    return;
  }
  SortUnique(on);
  SortUnique(off);
  Subtract(off, on);
  PlotMask(on, pen.Color, pen.Mode);
  if (brush.Style == BrushStyle::Solid) PlotMask(off, brush.Color, pen.Mode);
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
  for (const TPoint &p : points)
    if (!InRange({p.X, p.Y})) return;
  std::vector<TPoint> on, off;
  if (pen.Width <= 1) {
    PathPixels(points, pen.Style == PenStyle::Dot, 0, on, off);
    PlotOutline(on, off);
    return;
  }
  std::vector<TPoint> path;
  PathPixels(points, false, pen.Width, path, off);
  const TRect clip{0, 0, image_->width(), image_->height()};
  if (pen.Mode == PenMode::Copy) {
    // Each run once, painted whole: nothing else to paint, and no list of the pixels.
    uchar *const bits = image_->bits();
    const qsizetype stride = image_->bytesPerLine();
    const QRgb pixel = ToPixel(pen.Color);
    WideRuns(path, pen.Width, clip, [&](int y, int from, int to) {
      QRgb *const row = reinterpret_cast<QRgb *>(bits + y * stride);
      std::fill(row + from, row + to + 1, pixel);
    });
    return;
  }
  std::vector<TPoint> wide = WidePixels(path, pen.Width, clip);
  PlotOutline(wide, off);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 == x1 || y2 == y1 || !InRange({x1, y1, x2, y2})) return;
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
    const int left = std::max(0, fx1), right = std::min(image_->width(), fx2);
    for (int y = std::max(0, fy1); y < std::min(image_->height(), fy2); ++y) {
      if (pen.Mode == PenMode::Copy && left < right) {
        QRgb *const row = reinterpret_cast<QRgb *>(image_->scanLine(y));
        std::fill(row + left, row + right, ToPixel(brush.Color));
        continue;
      }
      for (int x = left; x < right; ++x) Plot(x, y, brush.Color, pen.Mode);
    }
  }
  if (!outline) return;
  if (pen.Style == PenStyle::Dot && w == 1) {
    std::vector<TPoint> on, off;
    PathPixels({{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}, {x1, y1}}, true, 0, on, off);
    if (on.empty() && off.empty()) on.push_back({x1, y1});
    PlotOutline(on, off);
    return;
  }
  for (int y = std::max(0, by1); y < std::min(image_->height(), by2); ++y) {
    const int from = std::max(0, bx1), to = std::min(image_->width(), bx2);
    // A row through the inside touches only its two side bands.
    const bool through = y >= iy1 && y < iy2 && ix1 < ix2;
    for (int x = from; x < to; ++x) {
      if (through && x == std::max(from, ix1)) x = std::max(x, ix2);
      if (x < to && inOutline(x, y)) Plot(x, y, pen.Color, pen.Mode);
    }
  }
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2)
{
  DrawFigure({raster::Figure::Kind::Ellipse, x1, y1, x2, y2}, Part::Whole, {}, {});
}

void Canvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
  if (!InRange({cornerWidth, cornerHeight})) return;
  DrawFigure({raster::Figure::Kind::RoundRect, x1, y1, x2, y2, std::abs(cornerWidth), std::abs(cornerHeight)},
             Part::Whole, {}, {});
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
  if (!InRange({x3, y3, x4, y4})) return;
  DrawFigure({raster::Figure::Kind::Ellipse, x1, y1, x2, y2}, Part::Arc, {x3, y3}, {x4, y4});
}

void Canvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
  if (!InRange({x3, y3, x4, y4})) return;
  DrawFigure({raster::Figure::Kind::Ellipse, x1, y1, x2, y2}, Part::Pie, {x3, y3}, {x4, y4});
}

void Canvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
  if (!InRange({x3, y3, x4, y4})) return;
  DrawFigure({raster::Figure::Kind::Ellipse, x1, y1, x2, y2}, Part::Chord, {x3, y3}, {x4, y4});
}

// One routine for every curved figure, so that they share Rectangle's pen rules: the outline band
// runs from the figure grown by the pen's outer half width to the inside of the figure shrunk by
// its inner half width (an InsideFrame pen grows nothing), and the brush fills what lies within.
// Arcs, pies and chords keep the part of that band on the sweep between their rays; the radii or
// the chord are lines of the pen's width, kept within the band's outer edge.
void Canvas::DrawFigure(raster::Figure figure, Part part, TPoint start, TPoint end)
{
  if (figure.Right < figure.Left) std::swap(figure.Left, figure.Right);
  if (figure.Bottom < figure.Top) std::swap(figure.Top, figure.Bottom);
  if (figure.IsEmpty() || !InRange({int(figure.Left), int(figure.Top), int(figure.Right), int(figure.Bottom)})) return;
  const bool outline = pen.Style != PenStyle::Clear;
  const int w = std::max(1, pen.Width);
  const bool dotted = pen.Style == PenStyle::Dot && w == 1;
  const int in = pen.Style == PenStyle::InsideFrame ? w - 1 : w / 2;
  const int out = pen.Style == PenStyle::InsideFrame ? 0 : (w - 1) / 2;
  const raster::Figure outer = outline ? figure.Inset(-out) : figure;
  const raster::Figure inner = outline ? figure.Inset(in) : figure;

  // Directions from the centre in doubled pixel indices, so that the centre is a whole number.
  const int cx2 = int(figure.Left + figure.Right - 1), cy2 = int(figure.Top + figure.Bottom - 1);
  auto direction = [&](TPoint p) { return TPoint{2 * p.X - cx2, 2 * p.Y - cy2}; };
  // A ray point at the centre points right, as the sweep test takes it.
  auto ray = [&](TPoint p) {
    const TPoint d = direction(p);
    return part == Part::Whole || d == TPoint{} ? TPoint{1, 0} : d;
  };
  const TPoint startDir = ray(start), endDir = ray(end);
  // Where a ray meets the pen's path: the ellipse through the centres of the outline's middle.
  const raster::Figure path = pen.Style == PenStyle::InsideFrame ? figure.Inset((w - 1) / 2) : figure;
  auto rayEnd = [&](TPoint dir) {
    const double a = std::max(0.5, double(path.Right - path.Left - 1) / 2);
    const double b = std::max(0.5, double(path.Bottom - path.Top - 1) / 2);
    double dx = dir.X, dy = dir.Y;
    if (dx == 0 && dy == 0) dx = 1;
    const double t = 1 / std::sqrt((dx / a) * (dx / a) + (dy / b) * (dy / b));
    return TPoint{int(std::floor(cx2 / 2.0 + t * dx + 0.5)), int(std::floor(cy2 / 2.0 + t * dy + 0.5))};
  };
  const TPoint startPixel = rayEnd(startDir), endPixel = rayEnd(endDir);
  const bool sameRay = std::int64_t(startDir.Y) * endDir.X == std::int64_t(startDir.X) * endDir.Y &&
                       std::int64_t(startDir.X) * endDir.X + std::int64_t(startDir.Y) * endDir.Y > 0;
  auto onSweep = [&](std::int64_t x, std::int64_t y) {
    return part == Part::Whole || raster::InSweep(startDir, endDir, direction({int(x), int(y)}));
  };
  auto filled = [&](std::int64_t x, std::int64_t y) {
    switch (part) {
    case Part::Whole: return true;
    case Part::Arc: return false;
    case Part::Pie: return onSweep(x, y);
    case Part::Chord: {
      if (sameRay) return true;
      // Inside the closed turn start -> arc -> end -> start, which runs counter-clockwise.
      const TPoint u = direction(startPixel), e = direction(endPixel), p = direction({int(x), int(y)});
      const std::int64_t ux = u.X - e.X, uy = u.Y - e.Y, px = p.X - e.X, py = p.Y - e.Y;
      return uy * px - ux * py >= 0;
    }
    }
    return false;
  };

  // A copying pen without dots paints each pixel as it is found, the brush's rows whole: the
  // outline's runs and the inside's are apart, and the radii or chord come after both, so each
  // pixel ends as when every pixel is kept for one of them only. Not and Xor pens must touch each
  // pixel once, and a dotted one walks the outline in order: they collect the pixels first.
  const bool direct = pen.Mode == PenMode::Copy && !dotted;
  uchar *const bits = direct ? image_->bits() : nullptr;
  const qsizetype stride = image_->bytesPerLine();
  const QRgb penPixel = ToPixel(pen.Color), brushPixel = ToPixel(brush.Color);
  auto line = [&](std::int64_t y) { return reinterpret_cast<QRgb *>(bits + y * stride); };

  std::vector<TPoint> band, inside;
  const bool fills = brush.Style == BrushStyle::Solid && part != Part::Arc;
  raster::SplitRows(outer, inner, {0, 0, image_->width(), image_->height()},
                    [&](std::int64_t y, raster::Span run, bool edge) {
                      if (!(outline && edge) && !fills) return;  // nothing will paint the inside
                      if (direct) {
                        QRgb *const row = line(y);
                        if (outline && edge) {
                          for (std::int64_t x = run.From; x <= run.To; ++x)
                            if (onSweep(x, y)) row[x] = penPixel;
                        } else if (part == Part::Whole) {
                          std::fill(row + run.From, row + run.To + 1, brushPixel);
                        } else {
                          for (std::int64_t x = run.From; x <= run.To; ++x)
                            if (filled(x, y)) row[x] = brushPixel;
                        }
                        return;
                      }
                      for (std::int64_t x = run.From; x <= run.To; ++x) {
                        if (outline && edge) {
                          if (onSweep(x, y)) band.push_back({int(x), int(y)});
                        } else if (filled(x, y)) {
                          inside.push_back({int(x), int(y)});
                        }
                      }
                    });

  // The radii or the chord, in the order a dotted pen walks them after the arc.
  std::vector<TPoint> lines;
  if (outline && (part == Part::Pie || part == Part::Chord)) {
    const TPoint centre{int(std::floor(cx2 / 2.0)), int(std::floor(cy2 / 2.0))};
    std::vector<TPoint> ends;
    if (part == Part::Pie) ends = sameRay ? std::vector<TPoint>{startPixel, centre} : std::vector<TPoint>{endPixel, centre, startPixel};
    else if (!sameRay) ends = {endPixel, startPixel};
    std::vector<TPoint> steps, unused;
    if (!ends.empty()) {
      PathPixels(ends, false, w, steps, unused);
      steps.push_back(ends.back());
    }
    if (w > 1) steps = WidePixels(steps, w, {0, 0, image_->width(), image_->height()});
    for (const TPoint &q : steps)
      if (outer.Row(q.Y).Contains(q.X) && q.X >= 0 && q.Y >= 0 && q.X < image_->width() && q.Y < image_->height())
        lines.push_back(q);
  }

  if (direct) {
    for (const TPoint &q : lines) line(q.Y)[q.X] = penPixel;
    return;
  }

  std::vector<TPoint> on, off;
  if (dotted) {
    // One pixel on, one off, along the arc counter-clockwise from the start ray, then the lines.
    const double from = std::atan2(-double(startDir.Y), double(startDir.X));
    auto angle = [&](const TPoint &p) {
      const TPoint d = direction(p);
      double a = std::atan2(-double(d.Y), double(d.X)) - from;
      while (a < 0) a += 2 * std::numbers::pi;
      return a;
    };
    std::stable_sort(band.begin(), band.end(), [&](const TPoint &p, const TPoint &q) { return angle(p) < angle(q); });
    std::vector<TPoint> walk = band;
    std::vector<TPoint> seen = band;
    SortUnique(seen);
    for (const TPoint &p : lines) {
      if (std::binary_search(seen.begin(), seen.end(), p, [](const TPoint &a, const TPoint &b) {
            return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
          }))
        continue;
      walk.push_back(p);
    }
    for (size_t i = 0; i < walk.size(); ++i) (i % 2 == 0 ? on : off).push_back(walk[i]);
  } else {
    on = std::move(band);
    on.insert(on.end(), lines.begin(), lines.end());
  }
  SortUnique(on);
  SortUnique(off);
  Subtract(off, on);
  if (fills) {
    SortUnique(inside);
    Subtract(inside, on);
    Subtract(inside, off);
    PlotMask(inside, brush.Color, pen.Mode);
  }
  PlotMask(on, pen.Color, pen.Mode);
  if (brush.Style == BrushStyle::Solid) PlotMask(off, brush.Color, pen.Mode);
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

namespace {
PIXEL_LOOP void CopyOpaque(const QRgb *from, QRgb *to, int count)
{
  for (int i = 0; i < count; ++i) to[i] = 0xFF000000u | from[i];
}

PIXEL_LOOP void CopyOpaqueColumns(const QRgb *from, const int *columns, QRgb *to, int count)
{
  for (int i = 0; i < count; ++i) to[i] = 0xFF000000u | from[columns[i]];
}
} // namespace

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
  if (!alpha && dw == sw && dh == sh) {
    // Unscaled and opaque: each row's run inside the source, copied as it is.
    const int shift = sourceRect.Left - dest.Left;
    const int left = std::max(clip.Left, -shift), right = std::min(clip.Right, src.width() - shift);
    for (int y = clip.Top; y < clip.Bottom && left < right; ++y) {
      const int sy = sourceRect.Top + (y - dest.Top);
      if (sy < 0 || sy >= src.height()) continue;
      CopyOpaque(reinterpret_cast<const QRgb *>(src.constScanLine(sy)) + left + shift,
                 reinterpret_cast<QRgb *>(image_->scanLine(y)) + left, right - left);
    }
    return;
  }
  if (!alpha) {
    // Opaque: each column's place in the source is worked out once for all the rows. The places
    // only grow from left to right, so the columns that have one are side by side.
    std::vector<int> columns;
    int first = clip.Left;
    for (int x = clip.Left; x < clip.Right; ++x) {
      const int sx = sourceRect.Left + int((std::int64_t(x - dest.Left) * sw) / dw);
      if (sx < 0 || sx >= src.width()) continue;
      if (columns.empty()) first = x;
      columns.push_back(sx);
    }
    for (int y = clip.Top; y < clip.Bottom && !columns.empty(); ++y) {
      const int sy = sourceRect.Top + int((std::int64_t(y - dest.Top) * sh) / dh);
      if (sy < 0 || sy >= src.height()) continue;
      CopyOpaqueColumns(reinterpret_cast<const QRgb *>(src.constScanLine(sy)), columns.data(),
                        reinterpret_cast<QRgb *>(image_->scanLine(y)) + first, int(columns.size()));
    }
    return;
  }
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
