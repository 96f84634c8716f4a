#pragma once
// The 140 colour names that browsers take in HTML, their values, and the chart of the HTML colour
// names window that shows them ordered by hue, 10 cells to a row, 14 rows, cells numbered row by
// row from 1, with the 16 names of HTML 4 framed in red.
#include "colours/palettes.h"

#include <QString>
#include <array>
#include <optional>

constexpr int HtmlColourCount = 140;
constexpr int NameGridColumns = 10;
constexpr int NameGridRows = 14;

// The names in alphabetical order, all lower case: the extended colour keywords of CSS level 3
// without the seven "grey" spellings that have a "gray" twin, except that the light grey keeps
// only "lightgrey". "black" is index 7 and "white" index 136.
extern const std::array<const char *, HtmlColourCount> HtmlColourNames;
// The keyword values by the same index, six upper-case digits RRGGBB. "aqua" and "cyan" share
// 00FFFF, "fuchsia" and "magenta" FF00FF.
extern const std::array<const char *, HtmlColourCount> HtmlColourHex;
// Entry k is the 1-based alphabetical number of the name whose patch is in cell k + 1.
extern const std::array<int, HtmlColourCount> NamesGridOrder;
// The cells framed in red, holding the 16 colour names of HTML 4.01.
extern const std::array<int, 16> SpecNamePositions;

constexpr int BlackNameIndex = 7;
constexpr int WhiteNameIndex = 136;

// The first cell (1-based) whose grid entry is `nameNumber` (a 1-based alphabetical number);
// 1 when there is none.
int GridPositionOf(int nameNumber);
bool IsSpecNamePosition(int cell);
// The colour value of the patch in cell 1..140; empty for any other cell.
QString GridCellHex(int cell);

// The alphabetical index (0..139) of the patch under the window point (x, y), or nothing. A patch
// takes the point also one pixel past its right and bottom edges.
std::optional<int> NameColourAt(int x, int y);

// Geometry by cell number 1..140 (not range-checked), in canvas rectangles:
// the patch with its black outline, 20 x 20 from (315 + 30c, 15 + 29r);
TRect NamePatchRect(int cell);
// the red square round a framed patch: a 1-pixel outline on the rectangle's outermost pixels,
// x - 4 and x + 23 for a patch at x (likewise y), so 3 pixels clear of the patch on every side;
TRect RedFrameRect(int cell);
// a side's pick frame (white for the foreground, black for the background): a 2-pixel outline on
// the rectangle's outermost pixels, touching the patch and one pixel inside the red square.
TRect PickFrameRect(int cell);
