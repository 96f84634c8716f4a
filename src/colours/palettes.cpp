/*
 * Computes two fixed colour tables and maps between their cells, window rectangles and window
 * points. Each table is built once, on first use, and handed out by reference. The rectangle
 * functions serve drawing, while PaletteColourAt inverts the same geometry for hit tests.
 */
#include "colours/palettes.h"

#include "platform/runtime.h"

namespace {

QString Pair(int value) { return IntToHex(value, 2); }

} // namespace

const std::array<QString, 216> &BrowserSafeColours()
{
  static const std::array<QString, 216> table = [] {
    std::array<QString, 216> t;
    // For r, g, b = 1, 2, 3 the index is 36 + 12 + 3 = 51 and the entry "336699".
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 6; ++g)
        for (int b = 0; b < 6; ++b) t[std::size_t(36 * r + 6 * g + b)] = Pair(51 * r) + Pair(51 * g) + Pair(51 * b);
    return t;
  }();
  return table;
}

const std::array<QString, 40> &MacOnlyColours()
{
  static const std::array<QString, 40> table = [] {
    std::array<QString, 40> t;
    std::size_t k = 0;
    // Ramps in the order blue, green, red, grey.
    for (int ramp = 0; ramp < 4; ++ramp) {
      for (int n = 1; n <= 14; ++n) {
        // Skipping 3, 6, 9 and 12 leaves ten levels a ramp, so k ends at exactly 40, the table's
        // size.
        if (n % 3 == 0) continue;
        const QString level = Pair(17 * n);
        const QString zero = QStringLiteral("00");
        switch (ramp) {
        case 0: t[k] = zero + zero + level; break;
        case 1: t[k] = zero + level + zero; break;
        case 2: t[k] = level + zero + zero; break;
        default: t[k] = level + level + level; break;
        }
        ++k;
      }
    }
    return t;
  }();
  return table;
}

TRect BrowserSafeCellRect(int column, int row)
{
  const int x = BrowserSafeLeft + PaletteCellSize * column;
  const int y = PaletteTop + PaletteCellSize * row;
  return {x, y, x + PaletteCellSize, y + PaletteCellSize};
}

TRect MacOnlyCellRect(int column, int row)
{
  const int x = MacOnlyLeft + PaletteCellSize * column;
  const int y = PaletteTop + PaletteCellSize * row;
  return {x, y, x + PaletteCellSize, y + PaletteCellSize};
}

QString BrowserSafeCellColour(int column, int row)
{
  // Without the column check, column 12 of row 0 would give index 12, the first cell of row 1.
  if (column < 0 || column >= BrowserSafeColumns || row < 0 || row >= BrowserSafeRows) return {};
  return BrowserSafeColours()[std::size_t(BrowserSafeColumns * row + column)];
}

QString MacOnlyCellColour(int column, int row)
{
  if (column < 0 || column >= MacOnlyColumns || row < 0 || row >= MacOnlyRows) return {};
  return MacOnlyColours()[std::size_t(MacOnlyColumns * row + column)];
}

QString PaletteColourAt(int x, int y)
{
  // This also keeps dx and dy from being negative: -5 / 20 is 0, which would pass for the first
  // cell.
  if (x < BrowserSafeLeft || y < PaletteTop) return {};
  const int dx = x - BrowserSafeLeft;
  const int dy = y - PaletteTop;
  // The limits repeat the layout constants as plain numbers and must change with them. The last
  // cell gives 12 * 17 + 11 = 215.
  if (dx <= 239 && dy <= 359) return BrowserSafeColours()[std::size_t(12 * (dy / 20) + dx / 20)];
  // The right palette starts 13 cells right of the left one's first column.
  if (dx >= 260 && dx <= 299 && dy <= 399) return MacOnlyColours()[std::size_t(2 * (dy / 20) + (dx / 20 - 13))];
  return {};
}
