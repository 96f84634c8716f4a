/*
 * Holds the font lists and checks, turns bold and italic into a style row and back, and places the
 * font sample.
 */
#include "banner/textfields.h"

#include "platform/runtime.h"

const char *const FontStyleNames[4] = {"Regular", "Italic", "Bold", "Bold Italic"};
const char *const FontSizeNames[8] = {"8", "9", "10", "12", "14", "18", "20", "24"};

NumberCheck CheckFontSize(const QString &text)
{
  return CheckNumberIn(text, MinFontSize, MaxFontSize);
}

int FontStyleRow(bool bold, bool italic)
{
  return (bold ? 2 : 0) + (italic ? 1 : 0);
}

void SetFontStyleRow(FontSpec &font, int row)
{
  font.Italic = row == 1 || row == 3;
  font.Bold = row == 2 || row == 3;
}

void SetPointSize(FontSpec &font, int points)
{
  // 12 points give 12 * 96 / 72 = 16, stored as height -16.
  font.Height = -MulDiv(points, 96, 72);
  font.Size = 0;
}

TPoint CentredSample(int frameWidth, int frameHeight, int sampleWidth, int sampleHeight)
{
  auto place = [](int frame, int sample) {
    const int d = frame - 2 - sample;
    // An exact fit gives 2, otherwise half the room left: 100 and 40 give 58 / 2 = 29.
    return d == 0 ? 2 : d / 2;
  };
  return {place(frameWidth, sampleWidth), place(frameHeight, sampleHeight)};
}
