#pragma once
// How a shape object draws itself in its own W x H box: the figure sits inside the box by the
// pen's width, the equal-sided kinds centred on the shorter side, and is drawn with the pen and
// filled with the brush by the canvas's rules.
#include "platform/canvas.h"

#include <QImage>

// The figure drawn for a kind in a W x H box with pen width p: from (X, Y) to (X + W, Y + H)
// (right and bottom exclusive, as the canvas takes them), and for the rounded kinds the width and
// height of the corners' ellipse (0 for the others).
struct ShapeFigure {
  int X = 0, Y = 0, W = 0, H = 0;
  int Corner = 0;
  bool operator==(const ShapeFigure &) const = default;
};

// X = Y = p div 2, W = width - p + 1 and H = height - p + 1 (one less each for p = 0); with
// s = min(W, H), square, rounded square and circle are centred, X += (W - s) div 2,
// Y += (H - s) div 2, W = H = s; the rounded kinds' corners are s div 4 wide and high. Kinds
// outside 0..5 draw as rectangles.
ShapeFigure ShapeGeometry(int kind, int width, int height, int penWidth);

// Draws the shape's figure on the canvas with the given pen and brush (rectangle, rounded
// rectangle or ellipse by kind); the canvas's own pen and brush are left as they were. The border
// of a pen p wide covers p pixels inward from the figure's box on every edge, even widths too (a
// rectangle in a W x H box with any pen runs from its first column to its last).
void PaintShape(Canvas &canvas, int kind, int width, int height, const Pen &pen, const Brush &brush);

// The shape as a W x H picture (ARGB32) whose pixels the figure does not paint are fully
// transparent, so the banner shows through them (round the corners, and inside a shape with a
// clear brush). A null picture for an empty box or one no picture can hold.
QImage RenderShape(int kind, int width, int height, const Pen &pen, const Brush &brush);
