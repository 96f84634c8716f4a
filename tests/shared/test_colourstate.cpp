/*
 * Runs the colour helpers against tables of inputs and expected results, covering hex text to
 * colour, key filtering, pair swapping, clamping and the shared fore and back state. Small
 * wrappers turn each helper's result, including what it writes through its arguments, into one
 * string, so a single comparison covers everything it returned. The last two tests work on global
 * colour variables instead, so they depend on when ResetColourState is called.
 */
#include "shared/colourstate.h"
#include "support/testfiles.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The swatches, palettes and the picker's preview paint what the hex text reads as, even while it
// is half typed; the strict reading for dialogs refuses such text instead.
TEST(ColourOfHex, ReadsEachPairAsTheComponentsDoAndNeverFails)
{
  // Text is read in pairs from the left: "12G456" gives 12, G4 and 56, and the unreadable middle
  // pair counts as 0 while its neighbours keep their values. "0A0" gives 0A, then a lone 0, then
  // nothing, so 10, 0, 0. Characters after the sixth are ignored, as in "FF00FF99".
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
    // Starting at -1, which is no valid component, keeps an output that was left unwritten from
    // passing as a real 0.
    int red = -1, green = -1, blue = -1;
    HexToRGB(hex, red, green, blue);
    EXPECT_EQ(ColourOfHex(hex), RGBColor(red, green, blue)) << row.hex;
    // Only acceptance is compared here, not the colour the strict reading yields. Short and
    // overlong text may still be accepted, but empty text is not.
    EXPECT_EQ(HexToColour(hex).has_value(), row.strictReads) << row.hex;
  }
}

QString Bool(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

QString IsHex(const char *s) { return Bool(IsHexColour(QString::fromLatin1(s))); }

// The key that comes back (a control key as #n, so a swallowed one is #0), then accepted and
// Enter.
QString Filter(char16_t key, char16_t extra, bool hexMode)
{
  // FilterKey may replace the key in place, so it needs a variable that can be read back
  // afterwards. Enter (13) comes back as 0 with both flags set, giving "#0 true true", while
  // Backspace (8) stays "#8 false false".
  QChar k(key);
  bool enter = true, accepted = true; // stale values from an earlier key are cleared
  FilterKey(k, QChar(extra), enter, accepted, hexMode);
  const QString shown = k.unicode() < 32 ? QStringLiteral("#%1").arg(k.unicode()) : QString(k);
  return shown + QLatin1Char(' ') + Bool(accepted) + QLatin1Char(' ') + Bool(enter);
}

// Two passes must restore six-digit text, since reversing the order of three pairs undoes itself.
QString Swap(const char *s, int times = 1)
{
  QString text = QString::fromLatin1(s);
  for (int i = 0; i < times; ++i) SwapHexOrder(text);
  return text;
}

QString Components(TColor colour)
{
  int red = -1, green = -1, blue = -1;
  ColourToRGB(colour, red, green, blue);
  return QStringLiteral("%1 %2 %3").arg(red).arg(green).arg(blue);
}

// The clamped value and whether it was inside already.
QString Clamp(int value, int min, int max)
{
  // The clamp changes value in place, so it has to finish before the next line reads it: 700 in 10
  // to 628 becomes "628 false".
  const bool inside = ClampToRange(value, min, max);
  return QString::number(value) + QLatin1Char(' ') + Bool(inside);
}

TEST(ColourHelpers, EachHelperOnItsEdges)
{
  // Each call is wrapped in a function so that it runs inside the loop, where a failure is
  // reported with its row's label.
  const struct {
    const char *what;
    std::function<QString()> run;
    const char *want;
  } rows[] = {
      {"IsHexColour empty", [] { return IsHex(""); }, "true"},
      {"IsHexColour six digits", [] { return IsHex("0A0B0C"); }, "true"},
      {"IsHexColour lower case", [] { return IsHex("00ff00"); }, "true"},
      {"IsHexColour short, padded by its callers", [] { return IsHex("7"); }, "true"},
      {"IsHexColour seven characters", [] { return IsHex("0A0B0C0"); }, "false"},
      {"IsHexColour a letter past F", [] { return IsHex("00G000"); }, "false"},
      {"IsHexColour a sign", [] { return IsHex("-1"); }, "false"},
      {"IsHexColour its own $", [] { return IsHex("$12"); }, "false"},
      {"FilterKey decimal digit", [] { return Filter(u'7', u'.', false); }, "7 true false"},
      {"FilterKey decimal extra", [] { return Filter(u'.', u'.', false); }, ". true false"},
      {"FilterKey decimal letter", [] { return Filter(u'A', u'.', false); }, "A false false"},
      {"FilterKey decimal without extra", [] { return Filter(u'.', 0, false); }, ". false false"},
      {"FilterKey hex lower", [] { return Filter(u'a', 0, true); }, "a true false"},
      {"FilterKey hex upper", [] { return Filter(u'F', 0, true); }, "F true false"},
      {"FilterKey hex past F", [] { return Filter(u'g', 0, true); }, "g false false"},
      {"FilterKey Enter", [] { return Filter(13, 0, true); }, "#0 true true"},
      {"FilterKey Backspace", [] { return Filter(8, 0, false); }, "#8 false false"},
      {"SwapHexOrder symmetric", [] { return Swap("EE88EE"); }, "EE88EE"},
      {"SwapHexOrder pairs reversed", [] { return Swap("0A0B0C"); }, "0C0B0A"},
      {"SwapHexOrder twice", [] { return Swap("123456", 2); }, "123456"},
      {"SwapHexOrder short text", [] { return Swap("ABCD"); }, "CDAB"},
      {"ColourToRGB window colour", [] { return Components(WindowColour); }, "168 204 240"},
      {"ColourToRGB black", [] { return Components(0); }, "0 0 0"},
      {"ColourToRGB white", [] { return Components(0xFFFFFF); }, "255 255 255"},
      {"ColourToRGB the top byte is dropped", [] { return Components(0x02123456); }, "86 52 18"},
      {"ClampToRange above", [] { return Clamp(700, 10, 628); }, "628 false"},
      {"ClampToRange at the minimum", [] { return Clamp(10, 10, 628); }, "10 true"},
      {"ClampToRange at the maximum", [] { return Clamp(628, 10, 628); }, "628 true"},
      {"ClampToRange just below", [] { return Clamp(9, 10, 628); }, "10 false"},
      {"ClampToRange negative", [] { return Clamp(-5, 0, 100); }, "0 false"},
  };
  for (const auto &row : rows) {
    EXPECT_EQ(row.run(), QString::fromLatin1(row.want)) << row.what;
  }
}

TEST(ColourHelpers, AChosenColourReachesOneSideWithItsComponentsAndTheOtherSideKeepsItsOwn)
{
  // The lowest byte of a colour is red, so 0x0C0B0A is expected as hex "0A0B0C" with components
  // 10, 11 and 12. The untouched side must show its reset value.
  const struct {
    bool foreground;
    TColor colour;
    const char *fore, *back; // hex, then red green blue
  } rows[] = {
      {true, 0x0C0B0A, "0A0B0C 10 11 12", "FFEBD7 255 235 215"},
      {false, 0x0C0B0A, "EE88EE 238 136 238", "0A0B0C 10 11 12"},
      {true, 0xFF00AB, "AB00FF 171 0 255", "FFEBD7 255 235 215"},
      {false, 0x000000, "EE88EE 238 136 238", "000000 0 0 0"},
  };
  for (const auto &row : rows) {
    // Without this reset the second row would find the fore colour set by the first instead of
    // EE88EE.
    ResetColourState();
    SetSideColour(row.foreground, row.colour);
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4").arg(ForeColourHex).arg(ForeRed).arg(ForeGreen).arg(ForeBlue), row.fore)
        << std::hex << row.colour;
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4").arg(BackColourHex).arg(BackRed).arg(BackGreen).arg(BackBlue), row.back)
        << std::hex << row.colour;
    EXPECT_EQ(SavedForeHex, QStringLiteral("EE88EE")) << "what Cancel restores stays";
    EXPECT_EQ(SavedBackHex, QStringLiteral("FFEBD7")) << "what Cancel restores stays";
  }
}

TEST(ColourHelpers, AOneSidedRequestClearsTheOtherSidesFlagWhateverItWas)
{
  // The starting value matters only to the first call: from false it must set the foreground flag,
  // from true it must clear the background one. SelectBackgroundOnly then always starts from the
  // foreground-only state.
  for (const bool before : {false, true}) {
    SelectingForeground = before;
    SelectingBackground = before;
    SelectForegroundOnly();
    EXPECT_TRUE(SelectingForeground);
    EXPECT_FALSE(SelectingBackground);
    SelectBackgroundOnly();
    EXPECT_TRUE(SelectingBackground);
    EXPECT_FALSE(SelectingForeground);
  }
  ResetColourState();
}

} // namespace
