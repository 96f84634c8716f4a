#pragma once
// The etched frame the banner dialogs draw round each group of controls: grey lines with a gap
// in the top edge where the group's caption sits, the right and bottom edges drawn over in white.
#include "platform/canvas.h"

// On the canvas, with its pen colour kept: a polyline in $808080 through (gapRight, top),
// (right, top), (right, bottom), (left, bottom), (left, top), (gapLeft, top), then one in white
// through (right, top), (right, bottom), (left, bottom). A line does not paint its last point, so
// the top edge is grey over [left, gapLeft) and [gapRight, right), the left edge grey, the right
// edge white over [top, bottom) and the bottom edge white over (left, right].
void DrawEtchedFrame(Canvas &canvas, int left, int top, int right, int bottom, int gapLeft, int gapRight);
