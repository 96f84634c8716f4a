#include "shared/colourstate.h"

#include <gtest/gtest.h>

namespace {

// The swatches, palettes and the picker's preview paint what the hex text reads as, even while it
// is half typed; the strict reading for dialogs refuses such text instead.
TEST(ColourOfHex, ReadsEachPairAsTheComponentsDoAndNeverFails)
{
  const struct {
    const char *hex;
    TColor colour;
    bool strictReads;
  } rows[] = {
      {"EE88EE", RGBColor(238, 136, 238), true},
      {"ffebd7", RGBColor(255, 235, 215), true},
      {"12G456", RGBColor(0x12, 0, 0x56), false},
      {"0A0", RGBColor(0x0A, 0, 0), true},
      {"", RGBColor(0, 0, 0), false},
      {"FF00FF99", RGBColor(255, 0, 255), true},
  };
  for (const auto &row : rows) {
    const QString hex = QString::fromLatin1(row.hex);
    EXPECT_EQ(ColourOfHex(hex), row.colour) << row.hex;
    int red = -1, green = -1, blue = -1;
    HexToRGB(hex, red, green, blue);
    EXPECT_EQ(ColourOfHex(hex), RGBColor(red, green, blue)) << row.hex;
    EXPECT_EQ(HexToColour(hex).has_value(), row.strictReads) << row.hex;
  }
}

} // namespace
