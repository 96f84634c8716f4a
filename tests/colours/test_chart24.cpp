/*
 * Checks a chart of 6 by 32 colour samples and the text helpers around it: where samples lie,
 * which colour each one has, which pixel hits which sample, and how typed values become hex pairs.
 * Tests with literal numbers anchor the geometry and colours, and the exhaustive hit test then
 * relies on those same functions for its expected values. Most tests walk a table of cases and
 * print the failing input. They share no state, so they can run in any order.
 */
#include "colours/chart24.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

struct HitCase {
  int x, y;
  const char *colour; // empty for a miss
  const char *why;
};

TEST(Chart24, HitTestTakesSamplesAndOnePixelPastTheirRightAndBottomEdges)
{
  // The rows follow from left = 360 + 40 * column and top = 12 + 13 * row. For (560, 207), 200 /
  // 40 gives column 5 and 195 / 13 gives row 15. At x = 620 the offset 260 is 6 * 40 + 20, which
  // satisfies the 20-pixel edge rule, so only a check on the column count turns it into a miss.
  const HitCase cases[] = {
      {360, 12, "000000", "top-left pixel of the first sample"},
      {560, 207, "FFFFFF", "column 5, row 15"},
      {560, 415, "FFFF00", "column 5, row 31"},
      {380, 12, "000000", "one pixel past the first sample's right edge"},
      {381, 12, "", "first miss right of the first sample"},
      {360, 22, "000000", "one pixel past the first sample's bottom edge"},
      {360, 23, "", "first miss below the first sample"},
      {359, 12, "", "first miss left of the chart (would be column 0 by truncation)"},
      {360, 11, "", "first miss above the chart (would be row 0 by truncation)"},
      {340, 12, "", "left of the chart, within 20 pixels"},
      {360, 0, "", "above the chart"},
      {-40, -13, "", "negative coordinates"},
      {400, 12, "003300", "column 1 starts 40 pixels on"},
      {399, 12, "", "gap before column 1"},
      {360, 25, "110011", "row 1 starts 13 pixels down"},
      {360, 24, "", "gap before row 1"},
      {580, 12, "00FF00", "one past the right edge of the last column"},
      {581, 12, "", "first miss right of the last column"},
      {600, 12, "", "x = 600 is never a sample"},
      {620, 12, "", "column 6 would pass the edge rule but does not exist"},
      {360, 425, "FF0000", "one past the bottom edge of the last row"},
      {360, 426, "", "first miss below the last row"},
      {360, 428, "", "row 32 would pass the edge rule but does not exist"},
      {360, 220, "0000FF", "row 16: red starts again while blue is full"},
      {579, 424, "FFFF00", "inside the last sample"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(SampleColourAt(c.x, c.y), QString::fromLatin1(c.colour)) << "(" << c.x << ", " << c.y << "): " << c.why;
}

// Expected values come from SampleRect and SampleColourHex, so this proves that hit testing agrees
// with them, not that they are right; the literal tests below do that. Each sample is probed at 21
// by 11 points because both loops include the far edge. The widened regions can't overlap: column
// 0 ends at x = 380 and column 1 starts at 400, row 0 ends at y = 22 and row 1 starts at 25.
TEST(Chart24, EverySamplePixelAndItsOuterEdgeHitThatSample)
{
  for (int c = 0; c < ChartColumns; ++c) {
    for (int r = 0; r < ChartRows; ++r) {
      const TRect rect = SampleRect(c, r);
      const QString colour = SampleColourHex(c, r);
      // The drawn sample covers [left, right) x [top, bottom); the hit region adds the right and
      // bottom lines, and the next pixel out misses.
      for (int x = rect.Left; x <= rect.Right; ++x)
        for (int y = rect.Top; y <= rect.Bottom; ++y)
          ASSERT_EQ(SampleColourAt(x, y), colour) << "sample (" << c << ", " << r << ") at " << x << ", " << y;
      // Misses use EXPECT, so the loop carries on to other samples, while a failed ASSERT above
      // ends the whole test at the first wrong pixel. isEmpty accepts a null QString as well as an
      // empty one.
      EXPECT_TRUE(SampleColourAt(rect.Right + 1, rect.Top).isEmpty()) << "sample (" << c << ", " << r << ")";
      EXPECT_TRUE(SampleColourAt(rect.Left, rect.Bottom + 1).isEmpty()) << "sample (" << c << ", " << r << ")";
    }
  }
}

TEST(Chart24, SampleRectanglesAreTwentyByTenFortyAndThirteenApart)
{
  EXPECT_EQ(SampleRect(0, 0), (TRect{360, 12, 380, 22}));
  EXPECT_EQ(SampleRect(1, 0), (TRect{400, 12, 420, 22}));
  EXPECT_EQ(SampleRect(0, 1), (TRect{360, 25, 380, 35}));
  EXPECT_EQ(SampleRect(5, 31), (TRect{560, 415, 580, 425}));
}

// Green is 51 * column throughout. In rows 0 to 15 red and blue are both 17 * row; from row 16 red
// restarts at 0 and climbs while blue falls from 255. Column 2, row 17 therefore gives red 17,
// green 102, blue 238, or 1166EE.
TEST(Chart24, SampleColoursRiseTogetherAboveAndCrossBelow)
{
  struct Row {
    int c, r;
    const char *hex;
    TColor colour;
  } rows[] = {
      {0, 0, "000000", RGBColor(0, 0, 0)},
      {0, 1, "110011", RGBColor(17, 0, 17)},
      {5, 15, "FFFFFF", RGBColor(255, 255, 255)},
      {0, 16, "0000FF", RGBColor(0, 0, 255)},
      {2, 17, "1166EE", RGBColor(17, 102, 238)},
      {3, 31, "FF9900", RGBColor(255, 153, 0)},
  };
  for (const auto &row : rows) {
    EXPECT_EQ(SampleColourHex(row.c, row.r), QString::fromLatin1(row.hex)) << row.c << ", " << row.r;
    EXPECT_EQ(SampleColour(row.c, row.r), row.colour) << row.c << ", " << row.r;
  }
  // Red equals blue only in the upper half, so all 192 samples differ.
  QSet<QString> seen;
  for (int c = 0; c < ChartColumns; ++c)
    for (int r = 0; r < ChartRows; ++r) seen.insert(SampleColourHex(c, r));
  // In the lower half, red and blue steps always add up to 15, an odd number, so they can't be
  // equal and no lower sample repeats an upper one.
  EXPECT_EQ(seen.size(), 192);
}

TEST(Chart24, LabelsNameEachColumnsGreenAndEachRowsRedAndBlue)
{
  const auto labels = ChartLabels();
  // One label per column, plus a red and a blue one per row, makes 70. The list below samples only
  // ten of them, so this count is what notices a missing or extra label elsewhere.
  ASSERT_EQ(labels.size(), 6u + 2u * 32u);
  const ChartLabel expected[] = {
      {363, -1, "00", colours::Green},
      {563, -1, "FF", colours::Green},
      {336, 10, "00", colours::Red},
      {593, 10, "00", colours::Blue},
      {336, 205, "FF", colours::Red},
      {593, 205, "FF", colours::Blue},
      {336, 218, "00", colours::Red},
      {593, 218, "FF", colours::Blue},
      {336, 413, "FF", colours::Red},
      {593, 413, "00", colours::Blue},
  };
  for (const auto &e : expected) {
    bool found = false;
    // Searching the whole list keeps the test independent of the order in which ChartLabels builds
    // it.
    for (const auto &l : labels) found = found || l == e;
    EXPECT_TRUE(found) << "label " << e.text.toStdString() << " at " << e.x << ", " << e.y;
  }
  // The label green is the half-bright 008000, not the full 00FF00 of the last column's first
  // sample.
  EXPECT_EQ(QColor(0, 128, 0), ToQColor(colours::Green));
}

// The paired cases sit on both sides of each rounding boundary: 25 is nearer to 0 and 26 is nearer
// to 51, so 19 becomes 00 and 1A becomes 33.
TEST(Chart24, NearestBrowserColourRoundsEachPairToMultiplesOf51)
{
  const struct {
    const char *in, *out;
  } cases[] = {
      {"EE88EE", "FF99FF"}, {"FFEBD7", "FFFFCC"}, {"000000", "000000"}, {"FFFFFF", "FFFFFF"},
      {"190000", "000000"}, {"1A0000", "330000"}, // 25 | 26
      {"004C00", "003300"}, {"004D00", "006600"}, // 76 | 77
      {"00007F", "000066"}, {"000080", "000099"}, // 127 | 128
      {"B20000", "990000"}, {"B30000", "CC0000"}, // 178 | 179
      {"E50000", "CC0000"}, {"E60000", "FF0000"}, // 229 | 230
      {"e6e6e6", "FFFFFF"},                       // lower case reads as hex
      {"12G456", "000066"},                       // a bad pair counts for its good digits
      {"", "000000"},                             // missing pairs count as 0
      {"FFFFFF12", "FFFFFF"},                     // characters after the sixth are ignored
  };
  for (const auto &c : cases) {
    // The function rewrites its argument in place, so each case needs its own string.
    QString hex = QString::fromLatin1(c.in);
    NearestBrowserColour(hex);
    EXPECT_EQ(hex, QString::fromLatin1(c.out)) << "from " << c.in;
  }
}

TEST(Chart24, ReplaceChannelPairTouchesOnlyItsChannel)
{
  // Red and blue hold the same digits here, so a replacement that searched for the text instead of
  // using the position would change both.
  EXPECT_EQ(ReplaceChannelPair("EE88EE", Channel::Red, "00"), "0088EE");
  EXPECT_EQ(ReplaceChannelPair("EE88EE", Channel::Green, "00"), "EE00EE");
  EXPECT_EQ(ReplaceChannelPair("EE88EE", Channel::Blue, "00"), "EE8800");
  // ChannelPair pads to two digits; a bare 7 would shorten the value to five.
  EXPECT_EQ(ReplaceChannelPair("123456", Channel::Green, ChannelPair(7)), "120756");
  EXPECT_EQ(ChannelPair(0), "00");
  EXPECT_EQ(ChannelPair(255), "FF");
  EXPECT_EQ(ChannelPair(171), "AB");
}

TEST(Chart24, DecimalChannelTakesWhatThePlatformReaderReadsWithin0To255)
{
  const struct {
    const char *text;
    // An optional keeps a valid 0 distinct from a refused input.
    std::optional<int> value;
  } cases[] = {
      {"0", 0}, {"255", 255}, {"7", 7}, {"256", std::nullopt}, {"-1", std::nullopt},
      {"", std::nullopt}, {" ", std::nullopt}, {"  12", 12}, {"+12", 12}, {"-0", 0},
      {"$FF", 255}, {"$ff", 255}, {"$100", std::nullopt}, {"12a", std::nullopt},
      {"12 ", std::nullopt}, {"1.5", std::nullopt}, {"99999999999", std::nullopt},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ReadDecimalChannel(QString::fromLatin1(c.text)), c.value) << "\"" << c.text << "\"";
}

// Stricter than the decimal reader: no sign, space or prefix is accepted, and length counts as
// well as value, so 0FF is refused although it equals 255. Accepted digits come back in upper
// case.
TEST(Chart24, PairEditPadsOneCharacterAndRefusesTheEmptyText)
{
  const struct {
    const char *text;
    std::optional<QString> pair;
  } cases[] = {
      {"7", "07"}, {"0", "00"}, {"a", "0A"}, {"ff", "FF"}, {"1c", "1C"}, {"00", "00"},
      {"", std::nullopt}, // padding it would leave a five-digit colour value
      {"G", std::nullopt}, {"1G", std::nullopt}, {" F", std::nullopt}, {"-1", std::nullopt},
      {"+F", std::nullopt}, {"FFF", std::nullopt}, {"0FF", std::nullopt},
  };
  for (const auto &c : cases) EXPECT_EQ(ReadChannelPair(QString::fromLatin1(c.text)), c.pair) << "\"" << c.text << "\"";
}

// Five digits gain one leading zero, so fffff becomes 0FFFFF; four or fewer are refused instead of
// being padded further.
TEST(Chart24, SixDigitEditTakesSixOrFiveHexDigits)
{
  const struct {
    const char *text;
    std::optional<QString> value;
  } cases[] = {
      {"fffff", "0FFFFF"}, {"FFFFFF", "FFFFFF"}, {"abcdef", "ABCDEF"}, {"00000", "000000"},
      {"FFFF", std::nullopt}, {"1", std::nullopt}, {"", std::nullopt},
      {"1234567", std::nullopt}, {"12345G", std::nullopt}, {"-FFFFF", std::nullopt},
      {" FFFFF", std::nullopt}, {"$FFFF", std::nullopt},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ReadSixDigitValue(QString::fromLatin1(c.text)), c.value) << "\"" << c.text << "\"";
}

} // namespace
