/*
 * Strokes the frame in two passes on one canvas, grey before white, so the second pass covers the
 * right and bottom edges.
 */
#include "banner/groupframe.h"

void DrawEtchedFrame(Canvas &canvas, int left, int top, int right, int bottom, int gapLeft, int gapRight)
{
  const TColor kept = canvas.pen.Color;
  canvas.pen.Color = RGBColor(0x80, 0x80, 0x80);
  canvas.Polyline({{gapRight, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}, {gapLeft, top}});
  canvas.pen.Color = colours::White;
  canvas.Polyline({{right, top}, {right, bottom}, {left, bottom}});
  canvas.pen.Color = kept;
}
