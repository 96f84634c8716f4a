#pragma once
// The small pictures on the banner window's eight tool buttons.
#include <QImage>

enum class ToolPicture { Text, Picture, Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };

// The picture of a shape kind's button (the kinds of outlines.h).
ToolPicture ShapeToolPicture(int kind);

// 16 x 16, transparent round the drawing.
QImage ToolGlyph(ToolPicture picture);
