#pragma once
// The 24-bit colour window's chart of 192 samples and the checks of its entry fields: what the
// window draws, which sample a click is on, and whether a typed channel or colour value is
// taken. Colour values are six upper-case hex digits RRGGBB without "#".
#include "colours/palettes.h"
#include "platform/tcolor.h"

#include <QString>
#include <optional>
#include <vector>

// 6 columns c = 0..5 and 32 rows r = 0..31. Sample (c, r) has red 17 (r mod 16), green 51c and
// blue 17r in the upper 16 rows, 17 (31 - r) in the lower 16.
constexpr int ChartColumns = 6;
constexpr int ChartRows = 32;

TColor SampleColour(int column, int row);
QString SampleColourHex(int column, int row);
// The sample's rectangle, its black outline included: 20 x 10 from (360 + 40c, 12 + 13r).
TRect SampleRect(int column, int row);

// The colour value of the sample under the window point (x, y), or empty. A sample takes the
// point also one pixel past its right and bottom edges: x 360..380 and y 12..22 hit sample (0, 0).
QString SampleColourAt(int x, int y);

// A chart label: two upper-case hex digits drawn with their top-left corner at (x, y), in
// `colour`, on the window colour.
struct ChartLabel {
  int x = 0;
  int y = 0;
  QString text;
  TColor colour = 0;
  friend bool operator==(const ChartLabel &, const ChartLabel &) = default;
};
// Above each column its green value in green (0, 128, 0); left of each row its red value in red;
// right of each row its blue value in blue. Columns first, then per row red and blue.
std::vector<ChartLabel> ChartLabels();

// Moves each digit pair v to the browser-safe level ((v + 25) div 51) x 51. A pair that is not
// hex counts for the digits before its first bad character, a missing pair as 0; the result is
// always six digits.
void NearestBrowserColour(QString &hex);

// The channels of a colour value: red is characters 1-2, green 3-4, blue 5-6.
enum class Channel { Red, Green, Blue };

// The value with the channel's two characters replaced by `pair`.
QString ReplaceChannelPair(const QString &value, Channel channel, const QString &pair);
// A channel level as the two upper-case digits that go into a colour value.
QString ChannelPair(int level);

// A decimal channel edit on leaving: the whole text read by the platform's integer reader
// (leading blanks, a sign and a "$" hex prefix understood; nothing may follow the number),
// taken when it is 0..255.
std::optional<int> ReadDecimalChannel(const QString &text);
// A pair edit on leaving: two hex digits, or one with "0" put in front; the pair in upper case.
// An empty pair is refused like any unreadable entry, because padding it would leave a colour
// value of five characters.
std::optional<QString> ReadChannelPair(const QString &text);
// A six-digit edit on leaving: six hex digits, or five with "0" put in front; the value in upper
// case. Four characters or fewer are refused.
std::optional<QString> ReadSixDigitValue(const QString &text);
