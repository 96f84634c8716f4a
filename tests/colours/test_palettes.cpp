/*
 * Checks the two colour tables, the cell geometry and the point lookup without a window. The table
 * cases fix the order of the entries, and the later ones tie that order to the screen: a column
 * and row give an index, a rectangle and a colour, and PaletteColourAt has to lead from a point in
 * that rectangle back to the same colour.
 */
#include "colours/palettes.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

namespace {

// An entry's index is 36 * red + 6 * green + blue, each part being a level from 0 to 5 that stands
// for 00, 33, 66, 99, CC or FF. Index 36 * 2 + 6 * 3 + 4 = 94 is therefore 6699CC.
TEST(Palettes, BrowserSafeColoursRunRedSlowestBlueFastest)
{
  const auto &t = BrowserSafeColours();
  const struct {
    int index;
    const char *hex;
  } cases[] = {
      {0, "000000"}, {1, "000033"}, {5, "0000FF"}, {6, "003300"}, {35, "00FFFF"},
      {36, "330000"}, {36 * 2 + 6 * 3 + 4, "6699CC"}, {180, "FF0000"}, {215, "FFFFFF"},
  };
  for (const auto &c : cases) EXPECT_EQ(t[std::size_t(c.index)], QString::fromLatin1(c.hex)) << "entry " << c.index;

  const QSet<QString> levels = {"00", "33", "66", "99", "CC", "FF"};
  // The set drops duplicates, so 6 * 6 * 6 = 216 members built from six levels means that each
  // combination occurs.
  QSet<QString> seen;
  for (const QString &hex : t) {
    ASSERT_EQ(hex.size(), 6) << hex.toStdString();
    for (int i = 0; i < 6; i += 2) EXPECT_TRUE(levels.contains(hex.mid(i, 2))) << hex.toStdString();
    seen.insert(hex);
  }
  EXPECT_EQ(seen.size(), 216);
}

// Entries run blue, green, red, grey, ten to a ramp: entry 27 is the eighth red, BB0000. The
// levels are the multiples of 11 hex that the other table leaves out.
TEST(Palettes, MacOnlyColoursAreFourRampsOfTenLevels)
{
  const char *expected[40] = {
      "000011", "000022", "000044", "000055", "000077", "000088", "0000AA", "0000BB", "0000DD", "0000EE",
      "001100", "002200", "004400", "005500", "007700", "008800", "00AA00", "00BB00", "00DD00", "00EE00",
      "110000", "220000", "440000", "550000", "770000", "880000", "AA0000", "BB0000", "DD0000", "EE0000",
      "111111", "222222", "444444", "555555", "777777", "888888", "AAAAAA", "BBBBBB", "DDDDDD", "EEEEEE",
  };
  const auto &t = MacOnlyColours();
  for (int i = 0; i < 40; ++i) EXPECT_EQ(t[std::size_t(i)], QString::fromLatin1(expected[i])) << "entry " << i;
  // None of them is browser-safe, or the right palette would repeat the left one.
  const auto &safe = BrowserSafeColours();
  for (const QString &hex : t)
    EXPECT_EQ(std::find(safe.begin(), safe.end(), hex), safe.end()) << hex.toStdString();
}

struct PointCase {
  int x, y;
  const char *colour;
  const char *why;
};

// A cell owns its left and top edges, while its right and bottom limits already belong to the
// next. (560, 380) is row (380 - 20) / 20 = 18 on the right, entry 2 * 18 = 36, AAAAAA, though the
// left palette has ended at that height.
TEST(Palettes, HitTestFindsCellsAndMissesTheGapAndTheOutside)
{
  const PointCase cases[] = {
      {300, 20, "000000", "left palette, first cell"},
      {320, 20, "000033", "second column"},
      {319, 39, "000000", "last pixel of the first cell"},
      {300, 40, "006600", "second row: two runs of six blues per row"},
      {520, 20, "0033FF", "last column of the first row"},
      {539, 379, "FFFFFF", "last pixel of the left palette"},
      {560, 20, "000011", "right palette, first cell"},
      {579, 39, "000011", "last pixel of the right palette's first cell"},
      {580, 20, "000022", "right palette, second column"},
      {560, 380, "AAAAAA", "right palette below the left one's bottom"},
      {599, 419, "EEEEEE", "last pixel of the right palette"},
      {299, 20, "", "first miss left of the left palette"},
      {300, 19, "", "first miss above the left palette"},
      {560, 19, "", "first miss above the right palette"},
      {540, 20, "", "first pixel of the gap"},
      {559, 200, "", "last pixel of the gap"},
      {600, 20, "", "first miss right of the right palette"},
      {539, 380, "", "first miss below the left palette"},
      {300, 399, "", "below the left palette at the right palette's depth"},
      {560, 420, "", "first miss below the right palette"},
      {599, 420, "", "below the right palette's last cell"},
      {-1, -1, "", "negative coordinates"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(PaletteColourAt(c.x, c.y), QString::fromLatin1(c.colour)) << "(" << c.x << ", " << c.y << "): " << c.why;
}

TEST(Palettes, EveryCellRectangleHitsItsOwnColour)
{
  // Right and bottom are exclusive, hence the - 1 at the corners. A failing ASSERT leaves this
  // lambda alone, and the loops go on with the next cell.
  auto check = [](const TRect &r, const QString &colour, const char *palette, int c, int row) {
    ASSERT_EQ(r.Right - r.Left, 20);
    ASSERT_EQ(r.Bottom - r.Top, 20);
    for (const auto &p : {std::pair{r.Left, r.Top}, std::pair{r.Right - 1, r.Top}, std::pair{r.Left, r.Bottom - 1},
                          std::pair{r.Right - 1, r.Bottom - 1}})
      EXPECT_EQ(PaletteColourAt(p.first, p.second), colour) << palette << " cell " << c << ", " << row;
  };
  for (int r = 0; r < BrowserSafeRows; ++r)
    for (int c = 0; c < BrowserSafeColumns; ++c) {
      EXPECT_EQ(BrowserSafeCellColour(c, r), BrowserSafeColours()[std::size_t(12 * r + c)]);
      check(BrowserSafeCellRect(c, r), BrowserSafeCellColour(c, r), "left", c, r);
    }
  for (int r = 0; r < MacOnlyRows; ++r)
    for (int c = 0; c < MacOnlyColumns; ++c) {
      EXPECT_EQ(MacOnlyCellColour(c, r), MacOnlyColours()[std::size_t(2 * r + c)]);
      check(MacOnlyCellRect(c, r), MacOnlyCellColour(c, r), "right", c, r);
    }
  EXPECT_EQ(BrowserSafeCellRect(0, 0), (TRect{300, 20, 320, 40}));
  EXPECT_EQ(BrowserSafeCellRect(11, 17), (TRect{520, 360, 540, 380}));
  EXPECT_EQ(MacOnlyCellRect(0, 0), (TRect{560, 20, 580, 40}));
  EXPECT_EQ(MacOnlyCellRect(1, 19), (TRect{580, 400, 600, 420}));
  // Column 12 must give an empty colour: a plain 12 * 0 + 12 would land on the first cell of the
  // next row.
  EXPECT_TRUE(BrowserSafeCellColour(12, 0).isEmpty());
  EXPECT_TRUE(MacOnlyCellColour(0, 20).isEmpty());
}

} // namespace
