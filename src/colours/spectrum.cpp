/*
 * Derives each column's colour by integer arithmetic from the strip's full width and paints strips
 * from the result. SpectrumColumnColour holds no state and serves both the list builder and
 * DrawSpectrum, so the two agree. DrawSpectrum clips first, then passes each coloured column to
 * DrawSpectrumLine.
 */
#include "colours/spectrum.h"

#include <algorithm>

namespace {

// Colours at which the segments start, in segment order; the last one only with six segments.
constexpr TColor SegmentStart[6] = {
    RGBColor(255, 0, 0), RGBColor(255, 255, 0), RGBColor(0, 255, 0),
    RGBColor(0, 255, 255), RGBColor(0, 0, 255), RGBColor(255, 0, 255),
};

} // namespace

std::optional<TColor> SpectrumColumnColour(int width, bool sixSegments, int column)
{
  if (width <= 0 || column < 0 || column >= width) return std::nullopt;
  const int n = sixSegments ? 6 : 5;
  const int w = width / n;
  const int rem = width % n;
  // With fewer than n columns w is 0 and every column counts as a leftover: width 4 is all end
  // colour, width 1 draws nothing. At width 100 with six segments w is 16 and columns 96 to 99 are
  // left over.
  const int segment = w > 0 ? column / w : n;
  if (segment >= n) {
    if (rem < 2) return std::nullopt;
    return sixSegments ? RGBColor(255, 0, 0) : RGBColor(255, 0, 255);
  }
  if (w < 2) return SegmentStart[segment];

  const int k = column - segment * w;
  const int last = w - 1;
  // w <= 255 keeps D k within a few thousand; wider segments have D = 0. Nothing overflows.
  int rising;
  if (k == last) rising = 255;
  else if (segment == 0 && k == 0) rising = 0;
  else {
    const int d = segment == 0 ? 255 / (w - 1) : 255 / w;
    // With w = 16 and rem = 4, k = 1 gives 17 + 12 = 29 in segment 0 and 15 + 12 = 27 in the
    // others.
    rising = std::clamp(d * k + (w - rem), 0, 255);
  }
  // Needs no lower clamp: k is at most w - 2 in the ramp, so (255 / w) * k stays below 255.
  const int falling = k == last ? 0 : std::min(255, 255 - (255 / w) * k + rem);

  switch (segment) {
  case 0: return RGBColor(255, rising, 0);
  case 1: return RGBColor(falling, 255, 0);
  case 2: return RGBColor(0, 255, rising);
  case 3: return RGBColor(0, falling, 255);
  case 4: return RGBColor(rising, 0, 255);
  default: return RGBColor(255, 0, falling);
  }
}

std::vector<std::optional<TColor>> SpectrumColumnColours(int width, bool sixSegments)
{
  std::vector<std::optional<TColor>> columns;
  if (width <= 0) return columns;
  columns.reserve(std::size_t(width));
  for (int x = 0; x < width; ++x) columns.push_back(SpectrumColumnColour(width, sixSegments, x));
  return columns;
}

void DrawSpectrumLine(Canvas &canvas, int x, int y, int height, TColor colour)
{
  const Brush kept = canvas.brush;
  canvas.brush = Brush{colour, BrushStyle::Solid};
  canvas.FillRect(TRect{x, y, x + 1, y + height});
  canvas.brush = kept;
}

void DrawSpectrum(Canvas &canvas, int x, int y, int width, int height, bool sixSegments)
{
  if (width <= 0 || height <= 0) return;
  // Columns left of the canvas or right of it are skipped; 64-bit sums keep far-off strips
  // from wrapping round onto it.
  const long long first = std::max(0LL, -static_cast<long long>(x));
  // For x = -10 and width 100 on a canvas 50 wide, columns 10 to 59 are visited.
  const long long last = std::min(static_cast<long long>(width), static_cast<long long>(canvas.Width()) - x);
  const long long bottom = std::min(static_cast<long long>(y) + height, static_cast<long long>(canvas.Height()));
  if (bottom <= 0) return;
  // A start further up becomes row -1, which keeps the height within int and leaves the visible
  // rows unchanged.
  const int top = int(std::max(static_cast<long long>(y), -1LL));
  for (long long column = first; column < last; ++column) {
    const auto colour = SpectrumColumnColour(width, sixSegments, int(column));
    if (colour) DrawSpectrumLine(canvas, int(x + column), top, int(bottom - top), *colour);
  }
}
