#pragma once
// The screen copy's plain work, widget-free: the rectangle a drag selects on the frozen picture
// of the screen, the pixels it takes, and the band that shows the drag. All in the picture's own
// pixels, which are the screen's device pixels.
#include "platform/canvas.h"
#include "platform/trect.h"

#include <QImage>
#include <QSize>

// The rectangle a drag from `start` to `end` selects on a picture `picture` pixels large: the
// corners put in order (a drag in any direction selects the same pixels), the right and bottom
// edges excluded, cut to the picture. Empty when the drag has no width or no height there.
TRect SelectionRect(TPoint start, TPoint end, QSize picture);

// The selected pixels as a picture of their own, 24 bits a pixel: `area` of `picture`, which
// must lie inside it. Null for an empty area.
QImage SelectionImage(const QImage &picture, const TRect &area);

// The band that follows a drag from `start` to `end`: the canvas's rectangle between them (its
// outline on the selection's outermost pixels) in a black dotted pen that inverts the pixels it
// covers, with a hollow brush. Each pixel is touched at most once, so drawing the same band again
// gives the picture back bit for bit. Leaves the canvas's pen and brush set so.
void DrawBand(Canvas &canvas, TPoint start, TPoint end);

// The pixels the band from `start` to `end` can touch.
TRect BandBounds(TPoint start, TPoint end);
