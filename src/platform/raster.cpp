/*
 * Turns boxes, figures and lines into runs and lists of pixels, without drawing anything itself.
 * Figure::Row gives one row of a shape and rests on EllipseRow for the curved ones; SplitRows asks
 * it for the rows of two figures and passes classified runs to a callback. LinePixels works out
 * the range of visible steps before it walks them, and InSweep compares directions by cross
 * products. No state is kept here between calls: the dash position lives in the caller's phase.
 */
#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace raster {

using i64 = std::int64_t;

Span EllipseRow(i64 l, i64 t, i64 r, i64 b, i64 y)
{
  if (y < t || y >= b || r <= l) return {};
  const double width = double(r - l), height = double(b - t);
  // Distances are doubled, so a centre line between two pixels still gives whole numbers. For the
  // box 0, 0, 4, 4 row 0 has distance 3 and half = sqrt(7), about 2.65, so from = ceil(0.18) = 1
  // and to = 2; row 1 spans 0..3.
  const double distance = double(std::llabs(2 * y + 1 - (t + b)));
  const double inner = height * height - distance * distance;
  if (inner < 0) return {};
  const double half = width * std::sqrt(inner) / height;
  const i64 from = i64(std::ceil((double(l + r - 1) - half) / 2));
  const i64 to = (l + r - 1) - from;
  // Near the tip of a narrow ellipse no pixel centre may fall inside: width 2 and height 100 give
  // from 1 and to 0 in row 0.
  if (from > to) return {};
  return {from, to};
}

Span Figure::Row(i64 y) const
{
  if (IsEmpty() || y < Top || y >= Bottom) return {};
  switch (kind) {
  case Kind::Rectangle: return {Left, Right - 1};
  case Kind::Ellipse: return EllipseRow(Left, Top, Right, Bottom, y);
  case Kind::RoundRect: {
    const i64 cw = std::clamp<i64>(CornerWidth, 0, Right - Left), ch = std::clamp<i64>(CornerHeight, 0, Bottom - Top);
    if (cw == 0 || ch == 0) return {Left, Right - 1};
    // The corner ellipse sits in the top-left corner; its right half is moved to the right edge
    // and its lower half to the bottom edge, the rows between them run the whole width.
    i64 row;
    // Bottom rows count up from the lower edge: with Top 0, Bottom 10 and ch 4, row 9 maps to
    // ellipse row 3. An odd ch skips the ellipse's middle row, which is full width anyway.
    if (y - Top < ch / 2) row = Top + (y - Top);
    else if (Bottom - 1 - y < ch / 2) row = Top + ch - 1 - (Bottom - 1 - y);
    else return {Left, Right - 1};
    const Span corner = EllipseRow(Left, Top, Left + cw, Top + ch, row);
    if (corner.Empty()) return {};
    return {corner.From, corner.To + (Right - Left - cw)};
  }
  }
  return {};
}

Figure Figure::Inset(i64 d) const
{
  Figure f = *this;
  f.Left += d;
  f.Top += d;
  f.Right -= d;
  f.Bottom -= d;
  if (kind == Kind::RoundRect) {
    // Corners stop shrinking at 0, from where Row treats the figure as a plain rectangle.
    f.CornerWidth = std::max<i64>(0, std::min(CornerWidth, Right - Left) - 2 * d);
    f.CornerHeight = std::max<i64>(0, std::min(CornerHeight, Bottom - Top) - 2 * d);
  }
  return f;
}

void SplitRows(const Figure &outer, const Figure &inner, const TRect &visible,
               const std::function<void(i64 y, Span run, bool outline)> &take)
{
  if (outer.IsEmpty() || visible.IsEmpty()) return;
  const i64 first = std::max<i64>(outer.Top, visible.Top), last = std::min<i64>(outer.Bottom, visible.Bottom) - 1;
  // Clips a run to the visible columns and drops it when nothing is left, so the empty runs that
  // arise where inside touches an end of the row never reach take.
  auto out = [&](i64 y, i64 from, i64 to, bool outline) {
    from = std::max<i64>(from, visible.Left);
    to = std::min<i64>(to, visible.Right - 1);
    if (from <= to) take(y, Span{from, to}, outline);
  };
  for (i64 y = first; y <= last; ++y) {
    const Span row = outer.Row(y);
    if (row.Empty()) continue;
    Span inside;
    const Span mid = inner.Row(y);
    if (!mid.Empty()) {
      // A pixel needs its upper and lower neighbours in the figure too, hence the intersection of
      // three rows. With a 5 x 5 rectangle at 0 as both figures, row 2 gives inside 1..3, while
      // row 0 has nothing above and is all outline. Bounding by row keeps the runs within outer.
      const Span up = inner.Row(y - 1), down = inner.Row(y + 1);
      if (!up.Empty() && !down.Empty())
        inside = {std::max({up.From, down.From, mid.From + 1, row.From}), std::min({up.To, down.To, mid.To - 1, row.To})};
    }
    if (inside.Empty()) {
      out(y, row.From, row.To, true);
    } else {
      out(y, row.From, inside.From - 1, true);
      out(y, inside.From, inside.To, false);
      out(y, inside.To + 1, row.To, true);
    }
  }
}

namespace {

// Needs b > 0. Division truncates towards zero, which for a negative a is already the ceiling: -7
// and 2 give -3.
i64 CeilDiv(i64 a, i64 b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

} // namespace

void LinePixels(TPoint a, TPoint b, const TRect &visible, const std::vector<int> &pattern, i64 &phase,
                std::vector<TPoint> &on, std::vector<TPoint> &off)
{
  const i64 dx = i64(b.X) - a.X, dy = i64(b.Y) - a.Y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const i64 n = std::max(std::llabs(dx), std::llabs(dy));
  if (n == 0) return;
  const i64 major0 = xMajor ? a.X : a.Y, minor0 = xMajor ? a.Y : a.X;
  const i64 majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const i64 minorDelta = xMajor ? dy : dx;
  const i64 minorStep = minorDelta < 0 ? -1 : 1, dm = std::llabs(minorDelta);
  const i64 majorLo = xMajor ? visible.Left : visible.Top, majorHi = xMajor ? visible.Right : visible.Bottom;
  const i64 minorLo = xMajor ? visible.Top : visible.Left, minorHi = xMajor ? visible.Bottom : visible.Right;

  i64 k0 = 0, k1 = n;
  // Major axis: major0 + k * step within [majorLo, majorHi).
  if (majorStep > 0) {
    k0 = std::max(k0, majorLo - major0);
    k1 = std::min(k1, majorHi - major0);
  } else {
    k0 = std::max(k0, major0 - majorHi + 1);
    k1 = std::min(k1, major0 - majorLo + 1);
  }
  // Minor axis: the offset j(k) = floor((2 k dm + n) / 2n) grows with k and must lie in [jLo, jHi).
  const i64 jLo = minorStep > 0 ? minorLo - minor0 : minor0 - minorHi + 1;
  const i64 jHi = minorStep > 0 ? minorHi - minor0 : minor0 - minorLo + 1;
  if (dm == 0) {
    if (jLo > 0 || jHi <= 0) k1 = k0;
  } else {
    // The smallest k with j(k) >= jLo; with n = 4, dm = 2 and jLo = 1 that is 4 / 4 = 1. The end
    // of the range is likewise the first k that reaches jHi.
    if (jLo > 0) k0 = std::max(k0, CeilDiv(2 * n * jLo - n, 2 * dm));
    k1 = jHi <= 0 ? k0 : std::min(k1, CeilDiv(2 * n * jHi - n, 2 * dm));
  }
  i64 period = 0;
  for (const int run : pattern) period += run;
  for (i64 k = k0; k < k1; ++k) {
    // From (0,0) to (4,2) j runs 0, 1, 1, 2, which gives (0,0), (1,1), (2,1) and (3,2).
    const i64 j = (2 * k * dm + n) / (2 * n);
    const i64 major = major0 + k * majorStep, minor = minor0 + j * minorStep;
    const TPoint pixel = xMajor ? TPoint{int(major), int(minor)} : TPoint{int(minor), int(major)};
    bool paint = true;
    if (period > 0) {
      // k counts from a even when the first steps were clipped, so dashes do not shift with the
      // visible part.
      i64 at = (phase + k) % period;
      for (size_t i = 0; i < pattern.size(); ++i) {
        if (at < pattern[i]) {
          paint = i % 2 == 0;
          break;
        }
        at -= pattern[i];
      }
    }
    (paint ? on : off).push_back(pixel);
  }
  phase += n;
}

bool InSweep(TPoint start, TPoint end, TPoint p)
{
  if (start == TPoint{}) start = {1, 0};
  if (end == TPoint{}) end = {1, 0};
  if (p == TPoint{}) p = {1, 0};
  // ccw(a, b) > 0: b lies counter-clockwise of a on the screen, less than half a turn on.
  auto ccw = [](TPoint u, TPoint v) { return i64(u.Y) * v.X - i64(u.X) * v.Y; };
  auto dot = [](TPoint u, TPoint v) { return i64(u.X) * v.X + i64(u.Y) * v.Y; };
  const i64 turn = ccw(start, end);
  if (turn == 0 && dot(start, end) > 0) return true;  // the same ray: the whole turn
  if (turn > 0) return ccw(start, p) >= 0 && ccw(p, end) >= 0;
  // The sweep is longer than half a turn, so p is tested against the short gap left over; the
  // strict comparisons keep both rays in the sweep.
  if (turn < 0) return !(ccw(end, p) > 0 && ccw(p, start) > 0);
  // Opposite rays: the half turn on the counter-clockwise side of start, both rays included.
  return ccw(start, p) >= 0;
}

} // namespace raster
