#pragma once
// The special characters map: a grid of the 128 characters from 32 to 255 that are neither
// digits, letters nor control characters, eight to a row and sixteen rows, cells numbered 1..128
// row by row; each with its HTML numeric reference and, for a few, its entity name. What the
// window draws, where, and which cell a click is on.
#include <QPoint>
#include <QString>
#include <array>
#include <optional>

constexpr int SpecialCellCount = 128;
constexpr int SpecialColumns = 8;
constexpr int SpecialRows = 16;

// Character code of cell c + 1: 32 to 255 in order, leaving out the digits 48-57, the capitals
// 65-90, the small letters 97-122 and 127-160.
extern const std::array<int, SpecialCellCount> CellCodes;
// Entity names of cell c + 1 with their "&" and without the ";", or empty: the quote, ampersand,
// less and greater signs, copyright and registered signs, and the HTML 4 names of the Latin-1
// letters 192 to 255 (not the multiplication and division signs 215 and 247).
extern const std::array<const char *, SpecialCellCount> EntityNames;

// The code of cell 1..128; 0 for any other cell.
int CellCode(int cell);
// "&#" + the code + ";" for cell 1..128; empty for any other cell.
QString CharValue(int cell);
// The entity name + ";" where the cell has one, else empty.
QString CharName(int cell);
// The cell's one character, a Latin-1 code.
QString CellCharacter(int cell);
// The text the map draws for the cell: its character, except that the soft hyphen (173), which
// fonts draw as nothing outside a line break, shows as the hyphen it stands for (U+2010), so that
// its cell is not taken for an empty one.
QString CellGlyph(int cell);

// The cell under the window point (x, y): the grid takes 116 <= x <= 275 and 10 <= y <= 329,
// columns and rows 20 pixels apart.
std::optional<int> SpecialCellAt(int x, int y);

// Top-left corner of the cell's character: (120 + 20q, 10 + 20r) for column q and row r.
QPoint CellTextPosition(int cell);
// The closed line round the cell, drawn 1 pixel wide (red for the selected cell, the window
// colour to erase it): from (115 + 20q, 10 + 20r) right, down, left and back to the start.
std::array<QPoint, 5> CellFrame(int cell);
// The grid's border, drawn in black 2 pixels wide: from (113, 7) round to (113, 7).
std::array<QPoint, 5> GridBorder();
