#include "banner/shapepaint.h"

#include "banner/outlines.h"
#include "platform/imagelimits.h"

#include <algorithm>

ShapeFigure ShapeGeometry(int kind, int width, int height, int penWidth)
{
  ShapeFigure f;
  const int p = std::max(0, penWidth);
  f.X = f.Y = p / 2;
  f.W = width - p + 1;
  f.H = height - p + 1;
  if (p == 0) {
    --f.W;
    --f.H;
  }
  const int s = std::min(f.W, f.H);
  if (HasEqualSides(kind)) {
    f.X += (f.W - s) / 2;
    f.Y += (f.H - s) / 2;
    f.W = f.H = s;
  }
  if (kind == int(ShapeKind::RoundRect) || kind == int(ShapeKind::RoundSquare)) f.Corner = s / 4;
  return f;
}

void PaintShape(Canvas &canvas, int kind, int width, int height, const Pen &pen, const Brush &brush)
{
  const ShapeFigure f = ShapeGeometry(kind, width, height, pen.Width);
  // The figure's place assumes that an even pen lays its extra pixel outward on the left and top
  // edges and inward on the right and bottom ones, so that the border of any width runs from the
  // box's edge; the canvas lays it inward on every edge, so for an even pen the figure starts a
  // pixel further out to cover the same pixels.
  const int out = pen.Width > 0 && pen.Width % 2 == 0 ? 1 : 0;
  const Pen keptPen = canvas.pen;
  const Brush keptBrush = canvas.brush;
  canvas.pen = pen;
  canvas.brush = brush;
  switch (kind) {
  case int(ShapeKind::RoundRect):
  case int(ShapeKind::RoundSquare): canvas.RoundRect(f.X - out, f.Y - out, f.X + f.W, f.Y + f.H, f.Corner, f.Corner); break;
  case int(ShapeKind::Ellipse):
  case int(ShapeKind::Circle): canvas.Ellipse(f.X - out, f.Y - out, f.X + f.W, f.Y + f.H); break;
  default: canvas.Rectangle(f.X - out, f.Y - out, f.X + f.W, f.Y + f.H); break;
  }
  canvas.pen = keptPen;
  canvas.brush = keptBrush;
}

QImage RenderShape(int kind, int width, int height, const Pen &pen, const Brush &brush)
{
  if (!ImageSizeAllowed(width, height)) return {};
  // The box starts in a colour that neither the pen nor the brush paints; what still has it
  // afterwards is what the figure left alone. Drawing is in copy mode, so colours land exactly.
  TColor key = RGBColor(1, 2, 3);
  while (key == ResolveColour(pen.Color) || key == ResolveColour(brush.Color)) key += 1;
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(ToPixel(key));
  {
    Canvas canvas(picture);
    Pen drawing = pen;
    drawing.Mode = PenMode::Copy;
    PaintShape(canvas, kind, width, height, drawing, brush);
  }
  picture.reinterpretAsFormat(QImage::Format_ARGB32);
  const QRgb keyPixel = ToPixel(key);
  for (int y = 0; y < height; ++y) {
    auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
    for (int x = 0; x < width; ++x)
      if (line[x] == keyPixel) line[x] = 0;
  }
  return picture;
}
