#pragma once
// The pixel rasterisers behind the canvas and the metafile player: rows of ellipses and rounded
// rectangles, the split of a figure into its outline band and its inside, and one-pixel lines
// clipped to what is visible. Pixel x covers [x, x + 1), so a box [l, r) x [t, b) holds the
// pixels l..r-1 and t..b-1 and its centre lies at ((l + r - 1) / 2, (t + b - 1) / 2) in pixel
// indices. Everything here is exact integer or deterministic double arithmetic: the same call
// gives the same pixels on every machine.
#include "platform/trect.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace raster {

// Coordinates of magnitude up to this are handled exactly (products stay within 64 bits).
inline constexpr std::int64_t kCoordinateLimit = std::int64_t(1) << 28;

struct Span {
  std::int64_t From = 1, To = 0;  // inclusive; empty when From > To
  bool Empty() const { return From > To; }
  bool Contains(std::int64_t x) const { return x >= From && x <= To; }
};

// Row y of the pixels whose centres lie in the ellipse inscribed in [l, r) x [t, b). The row
// depends only on the distance from the centre line and its right end mirrors its left end, so
// the figure is symmetric about both centre lines whatever the rounding.
Span EllipseRow(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b, std::int64_t y);

// A closed figure in its box [Left, Right) x [Top, Bottom): a rectangle, the inscribed ellipse,
// or a rectangle whose corners are the quarters of a CornerWidth x CornerHeight ellipse.
struct Figure {
  enum class Kind { Rectangle, Ellipse, RoundRect };
  Kind kind = Kind::Rectangle;
  std::int64_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  std::int64_t CornerWidth = 0, CornerHeight = 0;  // RoundRect only; clamped to the box

  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  // The pixels of row y that belong to the figure.
  Span Row(std::int64_t y) const;
  // The same kind of figure d pixels smaller on every side (larger for d < 0); a rounded
  // rectangle's corner ellipse shrinks or grows with it, as a pen's offset outline does.
  Figure Inset(std::int64_t d) const;
};

// Walks the rows of `outer` that meet `visible` and hands every pixel of it over exactly once,
// as runs of one row: a run is inside when it lies in the inside of `inner` (the pixels of
// `inner` none of whose four neighbours lies outside `inner`), else it belongs to the outline
// band. With inner == outer the band is the one-pixel outline of the figure; a pen of width w
// has `outer` grown and `inner` shrunk by its half widths.
void SplitRows(const Figure &outer, const Figure &inner, const TRect &visible,
               const std::function<void(std::int64_t y, Span run, bool outline)> &take);

// The pixels of a line from a to b, a painted and b not: the pixel at step k of n has the major
// coordinate a + k and the minor one a + round(k * minor extent / n), halves rounded up. Only the
// steps that land in `visible` are walked, so a line across the whole coordinate range costs no
// more than one across the visible part. `pattern` gives on and off runs in steps (empty: all
// on); the position in it carries on in `phase`, which grows by n.
void LinePixels(TPoint a, TPoint b, const TRect &visible, const std::vector<int> &pattern, std::int64_t &phase,
                std::vector<TPoint> &on, std::vector<TPoint> &off);

// Whether the direction p lies on the counter-clockwise sweep (as seen on the screen, y growing
// downwards) from direction `start` to direction `end`, both rays included; equal rays sweep the
// whole turn. Zero directions count as pointing right.
bool InSweep(TPoint start, TPoint end, TPoint p);

} // namespace raster
