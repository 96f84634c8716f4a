/*
 * Checks the colour-name tables and the chart geometry built on them: 140 names in alphabetical
 * order, their hex values, and a chart of 10 columns by 14 rows that shows them in an order of its
 * own. Three numberings meet here: a 0-based index into the tables, a 1-based name number (index +
 * 1) held in the grid order, and a 1-based chart cell. The tests settle names and values first,
 * then the mapping between cells and names, then the rectangles and hits that rest on it.
 */
#include "colours/htmlnames.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QSet>
#include <QStringList>

namespace {

QString Name(int index) { return QString::fromLatin1(HtmlColourNames[std::size_t(index)]); }

int IndexOf(const char *name)
{
  for (int i = 0; i < HtmlColourCount; ++i)
    if (Name(i) == QLatin1String(name)) return i;
  return -1;
}

TEST(HtmlNames, NamesAreSortedUniqueLowerCaseWithBlackAndWhiteInPlace)
{
  // Strictly rising neighbours prove order and uniqueness for the whole table, since two equal
  // names side by side would fail the less-than.
  for (int i = 0; i < HtmlColourCount; ++i) {
    EXPECT_EQ(Name(i), Name(i).toLower()) << "index " << i;
    if (i > 0) {
      EXPECT_LT(Name(i - 1), Name(i)) << "index " << i;
    }
  }
  EXPECT_EQ(Name(0), "aliceblue");
  EXPECT_EQ(Name(139), "yellowgreen");
  EXPECT_EQ(Name(BlackNameIndex), "black");
  EXPECT_EQ(Name(WhiteNameIndex), "white");
  EXPECT_EQ(BlackNameIndex, 7);
  EXPECT_EQ(WhiteNameIndex, 136);
}

TEST(HtmlNames, NamesAreTheExtendedKeywordsLessTheSevenGreySpellings)
{
  // Qt's table holds the same keywords (and "transparent"), so it checks names and values alike.
  const QSet<QString> dropped = {"darkgrey", "darkslategrey", "dimgrey", "grey", "lightgray", "lightslategrey",
                                 "slategrey", "transparent"};
  QSet<QString> expected;
  for (const QString &n : QColor::colorNames())
    if (!dropped.contains(n)) expected.insert(n);
  QSet<QString> ours;
  for (int i = 0; i < HtmlColourCount; ++i) ours.insert(Name(i));
  EXPECT_EQ(ours, expected);
  // Light grey is the odd one out: it keeps the "grey" spelling, while the other six shades keep
  // "gray".
  EXPECT_TRUE(ours.contains("lightgrey"));
  for (const char *grey : {"darkgray", "darkslategray", "dimgray", "gray", "lightslategray", "slategray"})
    EXPECT_TRUE(ours.contains(QLatin1String(grey))) << grey;

  for (int i = 0; i < HtmlColourCount; ++i) {
    const QString hex = QString::fromLatin1(HtmlColourHex[std::size_t(i)]);
    // QColor also accepts shorter forms such as #RGB and ignores the case of the digits, so length
    // and case need checks of their own beside the comparison of values.
    EXPECT_EQ(hex.size(), 6) << Name(i).toStdString();
    EXPECT_EQ(hex, hex.toUpper()) << Name(i).toStdString();
    EXPECT_EQ(QColor(QLatin1Char('#') + hex), QColor::fromString(Name(i))) << Name(i).toStdString();
  }
  // Each of these pairs shares one value, so a hex value alone cannot tell which name was picked;
  // the index or the cell has to carry that.
  EXPECT_STREQ(HtmlColourHex[std::size_t(IndexOf("aqua"))], "00FFFF");
  EXPECT_STREQ(HtmlColourHex[std::size_t(IndexOf("cyan"))], "00FFFF");
  EXPECT_STREQ(HtmlColourHex[std::size_t(IndexOf("fuchsia"))], "FF00FF");
  EXPECT_STREQ(HtmlColourHex[std::size_t(IndexOf("magenta"))], "FF00FF");
}

TEST(HtmlNames, GridOrderIsAPermutationKeepingTwinNamesApart)
{
  // With the entries limited to 1 to 140, finding 140 distinct ones means that no name is left out
  // of the chart.
  QSet<int> seen;
  for (int n : NamesGridOrder) {
    EXPECT_GE(n, 1);
    EXPECT_LE(n, HtmlColourCount);
    seen.insert(n);
  }
  EXPECT_EQ(seen.size(), HtmlColourCount);

  // Cells and name numbers both count from 1, hence the two subtractions below: cell 1 reads
  // NamesGridOrder[0], which is 8, and index 7 is black.
  const struct {
    int cell;
    const char *name;
  } cells[] = {
      {1, "black"},     {2, "midnightblue"}, {10, "dodgerblue"}, {20, "aqua"},   {21, "cyan"},
      {77, "magenta"},  {78, "fuchsia"},     {101, "mintcream"}, {128, "white"}, {131, "mistyrose"},
      {133, "lightgrey"}, {140, "darkslategray"},
  };
  for (const auto &c : cells)
    EXPECT_EQ(Name(NamesGridOrder[std::size_t(c.cell - 1)] - 1), QLatin1String(c.name)) << "cell " << c.cell;
  EXPECT_EQ(GridCellHex(21), "00FFFF");
  EXPECT_EQ(GridCellHex(128), "FFFFFF");
  EXPECT_TRUE(GridCellHex(0).isEmpty());
  EXPECT_TRUE(GridCellHex(141).isEmpty());
}

TEST(HtmlNames, RedFramedCellsHoldTheSixteenHtml4Colours)
{
  const char *html4[16] = {"black", "navy", "blue",   "aqua",  "teal",  "olive",  "green", "lime",
                           "yellow", "maroon", "red", "fuchsia", "purple", "white", "silver", "gray"};
  // The loop reads 16 entries, so the test stops here on another size. Their order counts too: the
  // first position must be black's cell, the second navy's.
  ASSERT_EQ(SpecNamePositions.size(), 16u);
  for (std::size_t i = 0; i < 16; ++i)
    EXPECT_EQ(Name(NamesGridOrder[std::size_t(SpecNamePositions[i] - 1)] - 1), QLatin1String(html4[i]))
        << "framed cell " << SpecNamePositions[i];
  // Asking about every cell also catches a framed cell beyond the sixteen compared above.
  int framed = 0;
  for (int cell = 1; cell <= HtmlColourCount; ++cell) framed += IsSpecNamePosition(cell) ? 1 : 0;
  EXPECT_EQ(framed, 16);
  EXPECT_TRUE(IsSpecNamePosition(20));
  EXPECT_FALSE(IsSpecNamePosition(21)); // cyan, aqua's twin, is not framed
  EXPECT_FALSE(IsSpecNamePosition(77)); // magenta, likewise
}

TEST(HtmlNames, GridPositionOfFindsTheCellOrFallsBackToOne)
{
  EXPECT_EQ(GridPositionOf(BlackNameIndex + 1), 1);
  EXPECT_EQ(GridPositionOf(WhiteNameIndex + 1), 128);
  EXPECT_EQ(GridPositionOf(IndexOf("cyan") + 1), 21);
  EXPECT_EQ(GridPositionOf(IndexOf("aqua") + 1), 20);
  for (int bad : {0, -5, 141, 1000}) EXPECT_EQ(GridPositionOf(bad), 1) << bad;
  // A round trip from name number to cell and back. A number that wrongly fell back to cell 1
  // would show up, because that cell holds name number 8.
  for (int n = 1; n <= HtmlColourCount; ++n) EXPECT_EQ(NamesGridOrder[std::size_t(GridPositionOf(n) - 1)], n) << n;
}

TEST(HtmlNames, HitTestTakesPatchesAndOnePixelPastTheirRightAndBottomEdges)
{
  // Patches start every 30 pixels across from 315 and every 29 down from 15, and a hit reaches
  // offset 20 inclusive. So x = 335 hits, 336 to 344 miss, and 345 starts cell 2. The points at x
  // = 300 and y = 0 matter because -15 / 30 and -15 / 29 both truncate to 0 in C++, which looks
  // like the first column or row.
  const struct {
    int x, y;
    int index; // -1 for a miss
    const char *why;
  } cases[] = {
      {315, 15, IndexOf("black"), "first patch"},
      {335, 15, IndexOf("black"), "one past the first patch's right edge"},
      {336, 15, -1, "first miss right of the first patch"},
      {315, 35, IndexOf("black"), "one past the first patch's bottom edge"},
      {315, 36, -1, "first miss below the first patch"},
      {314, 15, -1, "first miss left of the chart"},
      {315, 14, -1, "first miss above the chart"},
      {300, 15, -1, "left of the chart within a cell's width"},
      {315, 0, -1, "above the chart within a cell's height"},
      {345, 15, IndexOf("midnightblue"), "cell 2"},
      {344, 15, -1, "gap before cell 2"},
      {315, 44, IndexOf("deepskyblue"), "cell 11"},
      {615 - 30, 15, IndexOf("dodgerblue"), "last column"},
      {605, 15, IndexOf("dodgerblue"), "one past the last column"},
      {606, 15, -1, "first miss right of the last column"},
      {625, 15, -1, "column 10 would pass the edge rule but does not exist"},
      {315, 392, IndexOf("mistyrose"), "last row"},
      {315, 412, IndexOf("mistyrose"), "one past the last row"},
      {315, 413, -1, "first miss below the last row"},
      {315, 421, -1, "row 14 would pass the edge rule but does not exist"},
      {605, 412, IndexOf("darkslategray"), "last cell's outer corner"},
      {525, 421 - 29, IndexOf("gray"), "cell 138"},
      {525, 363, IndexOf("white"), "cell 128"},
  };
  for (const auto &c : cases) {
    const auto hit = NameColourAt(c.x, c.y);
    EXPECT_EQ(hit.value_or(-1), c.index) << "(" << c.x << ", " << c.y << "): " << c.why;
  }
}

TEST(HtmlNames, PatchesFramesAndPickFramesNestSymmetrically)
{
  // Right and Bottom are exclusive: 315 to 335 is a patch 20 pixels wide. The pick frame's
  // rectangle lies 2 pixels outside it and the red one 4.
  EXPECT_EQ(NamePatchRect(1), (TRect{315, 15, 335, 35}));
  EXPECT_EQ(NamePatchRect(11), (TRect{315, 44, 335, 64}));
  EXPECT_EQ(NamePatchRect(140), (TRect{585, 392, 605, 412}));
  EXPECT_EQ(RedFrameRect(1), (TRect{311, 11, 339, 39}));
  EXPECT_EQ(PickFrameRect(1), (TRect{313, 13, 337, 37}));
  EXPECT_EQ(PickFrameRect(128), (TRect{523, 361, 547, 385}));
  EXPECT_EQ(PickFrameRect(140), (TRect{583, 390, 607, 414}));
  for (int cell = 1; cell <= HtmlColourCount; ++cell) {
    const TRect p = NamePatchRect(cell);
    const TRect red = RedFrameRect(cell);
    const TRect pick = PickFrameRect(cell);
    // A 1-pixel red outline on the outermost pixels, three clear pixels, then the patch.
    EXPECT_EQ(p.Left - (red.Left + 1), 3) << cell;
    EXPECT_EQ((red.Right - 1) - p.Right, 3) << cell;
    EXPECT_EQ(p.Top - (red.Top + 1), 3) << cell;
    EXPECT_EQ((red.Bottom - 1) - p.Bottom, 3) << cell;
    // A 2-pixel pick frame touching the patch, one clear pixel inside the red outline.
    EXPECT_EQ(p.Left - pick.Left, 2) << cell;
    EXPECT_EQ(pick.Right - p.Right, 2) << cell;
    EXPECT_EQ(pick.Left - (red.Left + 1), 1) << cell;
    EXPECT_EQ((red.Right - 1) - pick.Right, 1) << cell;
    // The patch's pixels all hit its name.
    EXPECT_EQ(NameColourAt(p.Left, p.Top).value_or(-1), NamesGridOrder[std::size_t(cell - 1)] - 1) << cell;
    // The last pixel inside is one short of the exclusive right and bottom edges.
    EXPECT_EQ(NameColourAt(p.Right - 1, p.Bottom - 1).value_or(-1), NamesGridOrder[std::size_t(cell - 1)] - 1) << cell;
  }
}

} // namespace
