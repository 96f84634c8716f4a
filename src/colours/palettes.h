#pragma once
// The two palettes of the browser palettes window: the 216 colours that browsers show undithered
// on every 256-colour display, and 40 more that only Mac and X displays show undithered. Their
// tables, where their cells lie on the window, and which colour a point of the window is on.
#include "platform/trect.h"

#include <QString>
#include <array>

// Entry 36r + 6g + b (r, g, b = 0..5) is the colour with red 51r, green 51g and blue 51b, six
// upper-case digits RRGGBB: red changes slowest, blue fastest.
const std::array<QString, 216> &BrowserSafeColours();
// A blue, a green, a red and a grey ramp, ten entries each, over the levels 17n (n = 1..14)
// that are not multiples of 51.
const std::array<QString, 40> &MacOnlyColours();

// The left palette: 12 columns x 18 rows of 20 x 20 cells from (300, 20), cell (c, r) showing
// BrowserSafeColours()[12r + c]. The right palette: 2 columns x 20 rows from (560, 20), cell
// (c, r) showing MacOnlyColours()[2r + c]. Cells abut; each has a black 1-pixel outline.
constexpr int BrowserSafeColumns = 12;
constexpr int BrowserSafeRows = 18;
constexpr int MacOnlyColumns = 2;
constexpr int MacOnlyRows = 20;
constexpr int PaletteCellSize = 20;
constexpr int BrowserSafeLeft = 300;
constexpr int MacOnlyLeft = 560;
constexpr int PaletteTop = 20;

// The cell's rectangle, outline included. Column and row are not range-checked: the caller loops
// over the sizes above.
TRect BrowserSafeCellRect(int column, int row);
TRect MacOnlyCellRect(int column, int row);
// The colour a cell shows; empty outside the palette.
QString BrowserSafeCellColour(int column, int row);
QString MacOnlyCellColour(int column, int row);

// The colour value under the window point (x, y), or empty: the left palette covers x 300..539,
// y 20..379; the right one x 560..599, y 20..419; the 20-pixel gap between them is empty.
QString PaletteColourAt(int x, int y);
