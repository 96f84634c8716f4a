#pragma once
// The colours of the spectrum strip that the screen picker draws under its controls: one solid
// colour per 1-pixel column, in five or six segments of equal width running round the hue circle
// (red, yellow, green, cyan, blue and, with six, magenta back to red).
#include "platform/canvas.h"
#include "platform/tcolor.h"

#include <optional>
#include <vector>

// The colour of column `column` (0-based) of a strip `width` columns wide, or nothing for a
// column that is not drawn. With N segments (6 or 5) each is w = width div N columns wide and the
// rem = width mod N columns after them are drawn only when there are at least two of them, in
// red with six segments and in magenta with five.
//
// Within a segment, at column k = 0..w-1: rising = min(255, D k + (w - rem)) with
// D = 255 div w (255 div (w - 1) in segment 0, where rising starts at 0); falling =
// min(255, 255 - D k + rem) with D = 255 div w; rising ends at 255 and falling at 0 in the last
// column of every segment. Segments as (red, green, blue): (255, rising, 0), (falling, 255, 0),
// (0, 255, rising), (0, falling, 255), (rising, 0, 255), (255, 0, falling).
//
// Two cases the ramps leave open are settled so that every width draws: a segment narrower than
// two columns (w < 2, where segment 0's step would divide by zero and a column would be both the
// first and the last) is drawn in the segment's start colour; and a rising value that the
// (w - rem) offset would make negative (rem > w, only in strips narrower than 30 columns) is 0.
// Columns outside 0..width-1 are not drawn. Constant time, for any width.
std::optional<TColor> SpectrumColumnColour(int width, bool sixSegments, int column);

// The colours of all columns 0..width-1 (empty for width <= 0), for strips of window size.
std::vector<std::optional<TColor>> SpectrumColumnColours(int width, bool sixSegments);

// Draws the strip with its top-left corner at (x, y): `width` columns of `height` pixels, each
// column filled in its SpectrumColumnColour and the columns without one left as they are. Only
// the columns that land on the canvas are visited, so any width is cheap; the canvas brush is
// the same afterwards.
void DrawSpectrum(Canvas &canvas, int x, int y, int width, int height, bool sixSegments);
// One column of the strip: a 1-pixel wide fill of `height` pixels from (x, y) in `colour`; the
// canvas brush is the same afterwards.
void DrawSpectrumLine(Canvas &canvas, int x, int y, int height, TColor colour);
