#pragma once
// What the banner window draws over its picture and takes away again: the outline of a shape
// being dragged out and the alignment grid. Both invert every other pixel along their lines, so
// drawing the same outline or grid a second time gives the picture back bit for bit.
#include "platform/canvas.h"
#include "platform/trect.h"

// The shape kinds of the tool buttons and of shape objects, in the order the objects file keeps.
enum class ShapeKind { Rectangle = 0, Square = 1, RoundRect = 2, RoundSquare = 3, Ellipse = 4, Circle = 5 };

// Square, rounded square and circle keep width = height.
bool HasEqualSides(int kind);

// The corner a drag has reached: the mouse position, but one pixel right of (below) the press
// point when the mouse is at or left of (above) it, and never past the picture's width (height).
TPoint BandCorner(TPoint start, int x, int y, int width, int height);

// The outline's opposite corner: the band point, or for the equal-sided kinds the press point
// plus the smaller of the two drag distances each way.
TPoint OutlineEnd(int kind, TPoint start, TPoint band);

// Dotted lines in exclusive-or mode with white, so each dot inverts the pixel under it; the gaps
// are left alone.
void UseInvertingPen(Canvas &canvas);

// The outline of a kind from start to end, in the canvas's pen: for the four rectangular kinds
// the two polylines start - (end.X, start.Y) - end and start - (start.X, end.Y) - end (a plain
// rectangle, rounded kinds too); for ellipse and circle the whole ellipse inscribed in
// (start, end), as an arc from the ray through start round to the same ray.
void DrawOutline(Canvas &canvas, int kind, TPoint start, TPoint end);

// The alignment grid in the canvas's pen: vertical lines x = 9, 19, 29, ... below the width from
// (x, 0) to (x, height), then horizontal lines y = 9, 19, ... from (0, y) to (width, y).
void DrawGrid(Canvas &canvas);
