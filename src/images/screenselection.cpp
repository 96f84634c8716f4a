#include "images/screenselection.h"

#include <algorithm>

TRect SelectionRect(TPoint start, TPoint end, QSize picture)
{
  return BandBounds(start, end).Intersected({0, 0, picture.width(), picture.height()});
}

QImage SelectionImage(const QImage &picture, const TRect &area)
{
  if (area.IsEmpty()) return QImage();
  // Format_RGB32 is 24 bits of colour a pixel with the fourth byte unused, as the canvas draws.
  return picture.copy(area.ToQRect()).convertToFormat(QImage::Format_RGB32);
}

void DrawBand(Canvas &canvas, TPoint start, TPoint end)
{
  canvas.brush.Style = BrushStyle::Clear;
  canvas.pen = Pen{colours::Black, 1, PenStyle::Dot, PenMode::Not};
  canvas.Rectangle(start.X, start.Y, end.X, end.Y);
}

TRect BandBounds(TPoint start, TPoint end)
{
  return {std::min(start.X, end.X), std::min(start.Y, end.Y), std::max(start.X, end.X), std::max(start.Y, end.Y)};
}
