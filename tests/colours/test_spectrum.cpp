#include "colours/spectrum.h"

#include "shared/colourstate.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// "RRGGBB" of a drawn column, "-" for one that is not drawn.
std::string Column(int width, bool six, int x)
{
  const auto c = SpectrumColumnColour(width, six, x);
  return c ? ColourToHex(*c).toStdString() : std::string("-");
}

std::string Strip(int width, bool six)
{
  std::string s;
  for (int x = 0; x < width; ++x) s += (x ? " " : "") + Column(width, six, x);
  return s;
}

TEST(Spectrum, LaidOutStripOfSixSegments)
{
  // 210 columns: w = 35, rem = 0, D = 7; rising = 7k + 35 except 0 at the start of segment 0,
  // falling = 255 - 7k, and every segment ends on the next one's start colour.
  const struct {
    int x;
    const char *colour;
  } cases[] = {
      {0, "FF0000"},   {1, "FF2A00"},   {2, "FF3100"},   {31, "FFFC00"}, {32, "FFFF00"},
      {34, "FFFF00"},  {35, "FFFF00"},  {36, "F8FF00"},  {68, "18FF00"}, {69, "00FF00"},
      {70, "00FF23"},  {71, "00FF2A"},  {104, "00FFFF"}, {105, "00FFFF"}, {106, "00F8FF"},
      {139, "0000FF"}, {140, "2300FF"}, {174, "FF00FF"}, {175, "FF00FF"}, {176, "FF00F8"},
      {208, "FF0018"}, {209, "FF0000"},
  };
  for (const auto &c : cases) EXPECT_EQ(Column(210, true, c.x), c.colour) << "column " << c.x;
  for (int x = 0; x < 210; ++x) EXPECT_TRUE(SpectrumColumnColour(210, true, x).has_value()) << "column " << x;
  EXPECT_EQ(Column(210, true, 210), "-");
  EXPECT_EQ(Column(210, true, -1), "-");
}

TEST(Spectrum, FiveSegmentsEndOnMagentaAndPaintTheirLeftoverMagenta)
{
  // 210 / 5: w = 42, D = 6 (255 div 41 in segment 0, 255 div 42 elsewhere).
  EXPECT_EQ(Column(210, false, 0), "FF0000");
  EXPECT_EQ(Column(210, false, 1), "FF3000");
  EXPECT_EQ(Column(210, false, 42), "FFFF00");
  EXPECT_EQ(Column(210, false, 43), "F9FF00");
  EXPECT_EQ(Column(210, false, 209), "FF00FF");
  // 212: two left over, drawn; 211: one left over, not drawn.
  EXPECT_EQ(Column(212, false, 210), "FF00FF");
  EXPECT_EQ(Column(212, false, 211), "FF00FF");
  EXPECT_EQ(Column(211, false, 210), "-");
}

TEST(Spectrum, RemainderShiftsTheRampsAndLeftoverColumnsAreRed)
{
  // 212 columns in six: w = 35, rem = 2: rising = 7k + 33, falling = 255 - 7k + 2.
  EXPECT_EQ(Column(212, true, 70), "00FF21");
  EXPECT_EQ(Column(212, true, 36), "FAFF00");
  EXPECT_EQ(Column(212, true, 35), "FFFF00"); // capped at 255
  EXPECT_EQ(Column(212, true, 210), "FF0000");
  EXPECT_EQ(Column(212, true, 211), "FF0000");
  EXPECT_EQ(Column(211, true, 210), "-");
}

TEST(Spectrum, NarrowStripsDrawWithoutDividingByZero)
{
  // Up to 11 columns (9 with five segments) every segment is at most one column wide and shows
  // its start colour; the leftover columns show when there are two or more; from 15 columns the
  // remainder exceeds the segment width and the rising offset bottoms out at 0 (00FF00, 0000FF
  // in place of a step below zero).
  const struct {
    int width;
    const char *strip;
  } six[] = {
      {0, ""},
      {1, "-"},
      {2, "FF0000 FF0000"},
      {3, "FF0000 FF0000 FF0000"},
      {4, "FF0000 FF0000 FF0000 FF0000"},
      {5, "FF0000 FF0000 FF0000 FF0000 FF0000"},
      {6, "FF0000 FFFF00 00FF00 00FFFF 0000FF FF00FF"},
      {7, "FF0000 FFFF00 00FF00 00FFFF 0000FF FF00FF -"},
      {8, "FF0000 FFFF00 00FF00 00FFFF 0000FF FF00FF FF0000 FF0000"},
      {9, "FF0000 FFFF00 00FF00 00FFFF 0000FF FF00FF FF0000 FF0000 FF0000"},
      {10, "FF0000 FFFF00 00FF00 00FFFF 0000FF FF00FF FF0000 FF0000 FF0000 FF0000"},
      {11, "FF0000 FFFF00 00FF00 00FFFF 0000FF FF00FF FF0000 FF0000 FF0000 FF0000 FF0000"},
      {12, "FF0000 FFFF00 FFFF00 00FF00 00FF02 00FFFF 00FFFF 0000FF 0200FF FF00FF FF00FF FF0000"},
      {13, "FF0000 FFFF00 FFFF00 00FF00 00FF01 00FFFF 00FFFF 0000FF 0100FF FF00FF FF00FF FF0000 "
           "-"},
      {14, "FF0000 FFFF00 FFFF00 00FF00 00FF00 00FFFF 00FFFF 0000FF 0000FF FF00FF FF00FF FF0000 "
           "FF0000 FF0000"},
      {15, "FF0000 FFFF00 FFFF00 00FF00 00FF00 00FFFF 00FFFF 0000FF 0000FF FF00FF FF00FF FF0000 "
           "FF0000 FF0000 FF0000"},
      {16, "FF0000 FFFF00 FFFF00 00FF00 00FF00 00FFFF 00FFFF 0000FF 0000FF FF00FF FF00FF FF0000 "
           "FF0000 FF0000 FF0000 FF0000"},
      {17, "FF0000 FFFF00 FFFF00 00FF00 00FF00 00FFFF 00FFFF 0000FF 0000FF FF00FF FF00FF FF0000 "
           "FF0000 FF0000 FF0000 FF0000 FF0000"},
      {18, "FF0000 FF8200 FFFF00 FFFF00 AAFF00 00FF00 00FF03 00FF58 00FFFF 00FFFF 00AAFF 0000FF "
           "0300FF 5800FF FF00FF FF00FF FF00AA FF0000"},
      {19, "FF0000 FF8100 FFFF00 FFFF00 ABFF00 00FF00 00FF02 00FF57 00FFFF 00FFFF 00ABFF 0000FF "
           "0200FF 5700FF FF00FF FF00FF FF00AB FF0000 -"},
      {20, "FF0000 FF8000 FFFF00 FFFF00 ACFF00 00FF00 00FF01 00FF56 00FFFF 00FFFF 00ACFF 0000FF "
           "0100FF 5600FF FF00FF FF00FF FF00AC FF0000 FF0000 FF0000"},
  };
  for (const auto &c : six) EXPECT_EQ(Strip(c.width, true), c.strip) << "width " << c.width << ", six segments";

  const struct {
    int width;
    const char *strip;
  } five[] = {
      {0, ""},
      {1, "-"},
      {2, "FF00FF FF00FF"},
      {3, "FF00FF FF00FF FF00FF"},
      {4, "FF00FF FF00FF FF00FF FF00FF"},
      {5, "FF0000 FFFF00 00FF00 00FFFF 0000FF"},
      {6, "FF0000 FFFF00 00FF00 00FFFF 0000FF -"},
      {7, "FF0000 FFFF00 00FF00 00FFFF 0000FF FF00FF FF00FF"},
      {8, "FF0000 FFFF00 00FF00 00FFFF 0000FF FF00FF FF00FF FF00FF"},
      {9, "FF0000 FFFF00 00FF00 00FFFF 0000FF FF00FF FF00FF FF00FF FF00FF"},
      {10, "FF0000 FFFF00 FFFF00 00FF00 00FF02 00FFFF 00FFFF 0000FF 0200FF FF00FF"},
      {11, "FF0000 FFFF00 FFFF00 00FF00 00FF01 00FFFF 00FFFF 0000FF 0100FF FF00FF -"},
      {12, "FF0000 FFFF00 FFFF00 00FF00 00FF00 00FFFF 00FFFF 0000FF 0000FF FF00FF FF00FF FF00FF"},
      {13, "FF0000 FFFF00 FFFF00 00FF00 00FF00 00FFFF 00FFFF 0000FF 0000FF FF00FF FF00FF FF00FF "
           "FF00FF"},
      {14, "FF0000 FFFF00 FFFF00 00FF00 00FF00 00FFFF 00FFFF 0000FF 0000FF FF00FF FF00FF FF00FF "
           "FF00FF FF00FF"},
      {15, "FF0000 FF8200 FFFF00 FFFF00 AAFF00 00FF00 00FF03 00FF58 00FFFF 00FFFF 00AAFF 0000FF "
           "0300FF 5800FF FF00FF"},
      {16, "FF0000 FF8100 FFFF00 FFFF00 ABFF00 00FF00 00FF02 00FF57 00FFFF 00FFFF 00ABFF 0000FF "
           "0200FF 5700FF FF00FF -"},
      {17, "FF0000 FF8000 FFFF00 FFFF00 ACFF00 00FF00 00FF01 00FF56 00FFFF 00FFFF 00ACFF 0000FF "
           "0100FF 5600FF FF00FF FF00FF FF00FF"},
      {18, "FF0000 FF7F00 FFFF00 FFFF00 ADFF00 00FF00 00FF00 00FF55 00FFFF 00FFFF 00ADFF 0000FF "
           "0000FF 5500FF FF00FF FF00FF FF00FF FF00FF"},
      {19, "FF0000 FF7E00 FFFF00 FFFF00 AEFF00 00FF00 00FF00 00FF54 00FFFF 00FFFF 00AEFF 0000FF "
           "0000FF 5400FF FF00FF FF00FF FF00FF FF00FF FF00FF"},
      {20, "FF0000 FF5900 FFAE00 FFFF00 FFFF00 C0FF00 81FF00 00FF00 00FF04 00FF43 00FF82 00FFFF "
           "00FFFF 00C0FF 0081FF 0000FF 0400FF 4300FF 8200FF FF00FF"},
  };
  for (const auto &c : five) EXPECT_EQ(Strip(c.width, false), c.strip) << "width " << c.width << ", five segments";
}

TEST(Spectrum, EveryDrawnColumnLiesOnTheHueRing)
{
  // Whatever the width, a drawn column has one channel full and one empty, and each segment's
  // last column is the next segment's start colour.
  for (bool six : {true, false}) {
    const int n = six ? 6 : 5;
    for (int width = 0; width <= 1300; ++width) {
      const auto columns = SpectrumColumnColours(width, six);
      ASSERT_EQ(int(columns.size()), width);
      for (int x = 0; x < width; ++x) {
        ASSERT_EQ(columns[std::size_t(x)], SpectrumColumnColour(width, six, x));
        if (!columns[std::size_t(x)]) continue;
        const TColor c = *columns[std::size_t(x)];
        const int ch[3] = {RedOf(c), GreenOf(c), BlueOf(c)};
        const bool full = ch[0] == 255 || ch[1] == 255 || ch[2] == 255;
        const bool empty = ch[0] == 0 || ch[1] == 0 || ch[2] == 0;
        ASSERT_TRUE(full && empty) << "width " << width << " column " << x << " six " << six;
      }
      const int w = width / n;
      if (w < 2) continue;
      for (int s = 0; s < n; ++s)
        ASSERT_EQ(ColourToHex(*columns[std::size_t(s * w + w - 1)]), QString::fromLatin1(SpectrumColours[(s + 1) % 6]))
            << "width " << width << " segment " << s << " six " << six;
    }
  }
}

TEST(Spectrum, HugeWidthsNeedNoTableAndDoNotOverflow)
{
  // w = 357913941, rem = 1: D is 0, so the rising offset w - rem caps at 255 at once.
  EXPECT_EQ(Column(INT_MAX, true, 0), "FF0000");
  EXPECT_EQ(Column(INT_MAX, true, 1), "FFFF00");
  EXPECT_EQ(Column(INT_MAX, true, INT_MAX - 2), "FF0000");
  EXPECT_EQ(Column(INT_MAX, true, INT_MAX - 1), "-");
  // w = 429496729, rem = 2: both leftover columns drawn in magenta.
  EXPECT_EQ(Column(INT_MAX, false, INT_MAX - 1), "FF00FF");
  EXPECT_EQ(Column(INT_MAX, false, INT_MAX - 3), "FF00FF");
  EXPECT_EQ(Column(-5, true, 0), "-");
  EXPECT_TRUE(SpectrumColumnColours(-5, true).empty());
}

} // namespace
