/*
 * Computes and draws the outline of a shape stretched from a start point, and a ten-pixel grid;
 * BandCorner limits the corner, OutlineEnd fits it to the kind, and DrawOutline draws up to it.
 */
#include "banner/outlines.h"

#include <algorithm>

bool HasEqualSides(int kind)
{
  return kind == int(ShapeKind::Square) || kind == int(ShapeKind::RoundSquare) || kind == int(ShapeKind::Circle);
}

TPoint BandCorner(TPoint start, int x, int y, int width, int height)
{
  // At least one pixel past the start, then held to the size: start 5 with x 3 gives 6.
  TPoint corner{x > start.X ? x : start.X + 1, y > start.Y ? y : start.Y + 1};
  corner.X = std::min(corner.X, width);
  corner.Y = std::min(corner.Y, height);
  return corner;
}

TPoint OutlineEnd(int kind, TPoint start, TPoint band)
{
  if (!HasEqualSides(kind)) return band;
  // The shorter side wins: 30 by 20 becomes 20 by 20.
  const int side = std::min(band.X - start.X, band.Y - start.Y);
  return {start.X + side, start.Y + side};
}

void UseInvertingPen(Canvas &canvas)
{
  // Exclusive-or with white inverts; a clear brush keeps the gaps between the dots untouched, so
  // only the dots change and a second drawing changes them back.
  canvas.pen.Style = PenStyle::Dot;
  canvas.pen.Mode = PenMode::Xor;
  canvas.pen.Color = colours::White;
  canvas.pen.Width = 1;
  canvas.brush.Style = BrushStyle::Clear;
}

void DrawOutline(Canvas &canvas, int kind, TPoint start, TPoint end)
{
  if (kind == int(ShapeKind::Ellipse) || kind == int(ShapeKind::Circle)) {
    // Equal start and end points give the whole ellipse.
    canvas.Arc(start.X, start.Y, end.X, end.Y, start.X, start.Y, start.X, start.Y);
    return;
  }
  // Two paths from corner to corner, so no side is inverted twice.
  canvas.Polyline({start, {end.X, start.Y}, end});
  canvas.Polyline({start, {start.X, end.Y}, end});
}

void DrawGrid(Canvas &canvas)
{
  const int width = canvas.Width(), height = canvas.Height();
  for (int x = 9; x < width; x += 10) {
    canvas.MoveTo(x, 0);
    canvas.LineTo(x, height);
  }
  for (int y = 9; y < height; y += 10) {
    canvas.MoveTo(0, y);
    canvas.LineTo(width, y);
  }
}
