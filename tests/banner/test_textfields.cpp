// The text dialog's rules on their own: font sizes, style rows, point sizes as heights, and the
// sample centred in its frame.
#include "banner/textfields.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

TEST(TextFields, FontSizesFromSixToEighty)
{
  struct Row {
    const char *text;
    bool valid;
    const char *written;
  };
  // The range includes both ends: 6 and 80 pass, while 5 and 81 fail but keep their text. Empty
  // input also fails and comes back as 0.
  const Row rows[] = {{"6", true, "6"},   {"80", true, "80"}, {"11", true, "11"},
                      {"5", false, "5"},  {"81", false, "81"}, {"", false, "0"}};
  for (const Row &r : rows) {
    const NumberCheck c = CheckFontSize(QString::fromLatin1(r.text));
    EXPECT_EQ(c.Valid, r.valid) << r.text;
    EXPECT_EQ(c.Text, QString::fromLatin1(r.written)) << r.text;
  }
  EXPECT_EQ(InvalidFontSizeMessage, QStringLiteral("Invalid font size entered ( 6 - 80 pixels )"));
}

TEST(TextFields, StyleRowsAndPointSizes)
{
  // The row is a two-bit number: bold counts 2 and italic 1, so bold italic is 3.
  EXPECT_EQ(FontStyleRow(false, false), 0);
  EXPECT_EQ(FontStyleRow(false, true), 1);
  EXPECT_EQ(FontStyleRow(true, false), 2);
  EXPECT_EQ(FontStyleRow(true, true), 3);
  for (int row = 0; row < 4; ++row) {
    FontSpec f;
    // Set beforehand, so that a setter which rebuilt the whole style would show.
    f.Underline = true;
    SetFontStyleRow(f, row);
    EXPECT_EQ(FontStyleRow(f.Bold, f.Italic), row);
    EXPECT_TRUE(f.Underline) << "the row leaves underline and strikeout alone";
  }
  struct Row {
    int points, height;
  };
  // A height is the points times 96 / 72, rounded and negated: 8 points give 10.67, so -11, and 10
  // points give 13.33, so -13.
  const Row sizes[] = {{8, -11}, {12, -16}, {6, -8}, {10, -13}, {80, -107}};
  for (const Row &r : sizes) {
    FontSpec f;
    // A stale value, so that the 0 below proves it was cleared.
    f.Size = 99;
    SetPointSize(f, r.points);
    EXPECT_EQ(f.Height, r.height) << r.points;
    EXPECT_EQ(f.Size, 0) << "the height is what the font keeps";
    EXPECT_EQ(f.PointSize(), r.points) << r.points;
  }
}

TEST(TextFields, TheSampleIsCentredInItsFrame)
{
  struct Row {
    int frameW, frameH, sampleW, sampleH;
    TPoint at;
  };
  // With d as the frame less 2 less the sample, the place is d / 2: 188 - 2 - 40 = 146 gives 73.
  const Row rows[] = {
      {188, 60, 40, 16, {73, 21}},
      {188, 60, 186, 58, {2, 2}},  // exactly the inner size: 2, not 0
      {188, 60, 187, 59, {0, 0}},  // d = -1 truncates toward zero
      {188, 60, 300, 90, {-57, -16}},
      {188, 60, 0, 13, {93, 22}},
  };
  for (const Row &r : rows)
    EXPECT_EQ(CentredSample(r.frameW, r.frameH, r.sampleW, r.sampleH), r.at) << r.sampleW << "x" << r.sampleH;
}
