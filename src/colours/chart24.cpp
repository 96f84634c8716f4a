/*
 * Computes the chart's colours, positions and labels from column and row alone, so drawing and hit
 * testing share one set of formulas and no table has to be kept in step. The remaining functions
 * check typed entries and edit the hex value as text, two digits per channel.
 */
#include "colours/chart24.h"

#include "platform/runtime.h"

namespace {

constexpr int ChartLeft = 360;
constexpr int ChartTop = 12;
constexpr int ColumnPitch = 40;
constexpr int RowPitch = 13;
constexpr int SampleWidth = 20;
constexpr int SampleHeight = 10;

int SampleRed(int row) { return 17 * (row % 16); }
int SampleGreen(int column) { return 51 * column; }
// Rises from 0 to 255 over rows 0..15 and falls back over 16..31, while red rises twice. Red and
// blue are therefore equal in the upper half and run against each other in the lower.
int SampleBlue(int row) { return row < 16 ? 17 * row : 17 * (31 - row); }

} // namespace

TColor SampleColour(int column, int row)
{
  return RGBColor(SampleRed(row), SampleGreen(column), SampleBlue(row));
}

QString SampleColourHex(int column, int row)
{
  return ChannelPair(SampleRed(row)) + ChannelPair(SampleGreen(column)) + ChannelPair(SampleBlue(row));
}

TRect SampleRect(int column, int row)
{
  const int x = ChartLeft + ColumnPitch * column;
  const int y = ChartTop + RowPitch * row;
  return {x, y, x + SampleWidth, y + SampleHeight};
}

QString SampleColourAt(int x, int y)
{
  // Division truncates towards zero, so points left of or above the chart must go first or they
  // would land in column or row 0.
  if (x < ChartLeft || y < ChartTop) return {};
  const int dx = x - ChartLeft;
  const int dy = y - ChartTop;
  const int column = dx / ColumnPitch;
  const int row = dy / RowPitch;
  // Drops points in the gaps between samples. At (405, 30), dx = 45 and dy = 18 give column 1, row
  // 1 and the value 113311; at x = 385, dx = 25 is past the first sample's 20 and gives nothing.
  if (dx > ColumnPitch * column + SampleWidth || dy > RowPitch * row + SampleHeight) return {};
  if (column > ChartColumns - 1 || row > ChartRows - 1) return {};
  return SampleColourHex(column, row);
}

std::vector<ChartLabel> ChartLabels()
{
  std::vector<ChartLabel> labels;
  labels.reserve(ChartColumns + 2 * ChartRows);
  for (int c = 0; c < ChartColumns; ++c)
    labels.push_back({363 + ColumnPitch * c, -1, ChannelPair(SampleGreen(c)), colours::Green});
  for (int r = 0; r < ChartRows; ++r) {
    labels.push_back({336, 10 + RowPitch * r, ChannelPair(SampleRed(r)), colours::Red});
    labels.push_back({593, 10 + RowPitch * r, ChannelPair(SampleBlue(r)), colours::Blue});
  }
  return labels;
}

void NearestBrowserColour(QString &hex)
{
  QString result;
  for (int i = 0; i < 3; ++i) {
    const int v = ReadIntPartial(QLatin1Char('$') + hex.mid(2 * i, 2));
    // For 4A, 74 + 25 = 99 gives step 1 and so 33; for FF, 280 div 51 = 5 stays at FF.
    result += ChannelPair((v + 25) / 51 * 51);
  }
  hex = result;
}

// Works by position, so the value needs its six characters and the pair exactly two; otherwise the
// later channels shift.
QString ReplaceChannelPair(const QString &value, Channel channel, const QString &pair)
{
  switch (channel) {
  case Channel::Red: return pair + value.mid(2);
  case Channel::Green: return value.left(2) + pair + value.mid(4);
  case Channel::Blue: break;
  }
  return value.left(4) + pair;
}

QString ChannelPair(int level)
{
  return IntToHex(level, 2);
}

std::optional<int> ReadDecimalChannel(const QString &text)
{
  const auto v = ReadInt(text);
  if (!v || *v < 0 || *v > 255) return std::nullopt;
  return v;
}

std::optional<QString> ReadChannelPair(const QString &text)
{
  // The edit holds at most two characters; anything longer would not fit the colour value.
  if (text.isEmpty() || text.size() > 2) return std::nullopt;
  const QString pair = text.size() == 1 ? QLatin1Char('0') + text : text;
  const auto v = ReadInt(QLatin1Char('$') + pair);
  if (!v || *v < 0 || *v > 255) return std::nullopt;
  return pair.toUpper();
}

std::optional<QString> ReadSixDigitValue(const QString &text)
{
  if (text.size() != 5 && text.size() != 6) return std::nullopt;
  const QString value = text.size() == 5 ? QLatin1Char('0') + text : text;
  if (!ReadInt(QLatin1Char('$') + value)) return std::nullopt;
  return value.toUpper();
}
