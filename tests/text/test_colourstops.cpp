// The colour-stop list, its stepping rule and the builders that fill it.
#include "platform/runtime.h"
#include "text/colouredhtml.h"
#include "text/colourstops.h"
#include "support/stoplists.h"
#include "support/testfiles.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

// The colours of the first `items` items of one reading pass over a copy of the list.
QStringList ReadColours(ColourStopList list, int items)
{
  // Making a reader appends an end marker to the list it is given. The list is therefore taken by
  // value, and the caller's sizes and entries stay as they were.
  ColourStopReader reader(list);
  QStringList out;
  // More items may be asked for than the stops cover; the reader then stays on the last stop.
  for (int i = 0; i < items; ++i) out << Hex(reader.Next());
  return out;
}

QStringList Split(const char *joined)
{
  // Entries never contain a blank, so a blank can separate them. Empty parts are dropped, which
  // makes an empty string an empty list rather than a list of one empty entry.
  return QString::fromUtf8(joined).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The unnamed namespace keeps this type apart from the one of the same name in the HTML tests when
// both are linked into one program.
struct Recorder {
  QStringList shown;
  MessageFn Fn()
  {
    return [this](const QString &m) { shown << m; };
  }
};

// Builds a list from a user colour list over `steps` items, as the multi-colour callers do.
ColourStopList Unpacked(const QString &list, int steps)
{
  ColourStopList stops;
  QString colours;
  // The empty message function means a refusal is shown to nobody; the check below is what reports
  // it.
  stops.UnpackMultiColour(list, colours, {});
  EXPECT_FALSE(stops.ColourError) << list.toStdString();
  // Must follow UnpackMultiColour, which leaves in colours the digits without commas or blanks,
  // doubled if there was only one colour.
  stops.SetIncrements(steps, colours);
  return stops;
}

} // namespace

TEST(SetIncrements, SpreadsItemsOverStops)
{
  struct Row {
    const char *name;
    int steps;
    const char *list;
    std::vector<int> counts;
    int lettersPerColour;
    int extraLetters;
  };
  // The items that are not stops, steps - colours, are shared over the colours - 1 gaps, rounding
  // toward zero. For 10 and 3 that is 7 / 2 = 3, remainder 1, so the first stop gets one more: 4,
  // 3, 3. For 60 and 7 it is 53 / 6 = 8, remainder 5, and five stops get 9. For 0 and 3 it is -3 /
  // 2 = -1, remainder -1; a negative remainder adds nothing to any stop.
  const Row rows[] = {
      {"10 steps, 3 colours", 10, "FF0000,00FF00,0000FF", {4, 3, 3}, 3, 1},
      {"5 steps, 7 colours", 5, "000001,000002,000003,000004,000005,000006,000007", {0, 0, 0, 0, 0, 0, 0}, 0, -2},
      {"0 steps, 3 colours", 0, "FF0000,00FF00,0000FF", {-1, -1, -1}, -1, -1},
      {"60 steps, 7 colours", 60, "FF0000,FF8000,FFFF00,00FF00,00FFFF,0000FF,FF00FF", {9, 9, 9, 9, 9, 8, 8}, 8, 5},
      {"exact fit, 2 colours", 2, "000000,FFFFFF", {0, 0}, 0, 0},
      {"one colour doubled", 4, "123456", {2, 2}, 2, 0},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    const ColourStopList stops = Unpacked(QString::fromLatin1(row.list), row.steps);
    EXPECT_TRUE(stops.ColourListMade);
    EXPECT_EQ(stops.ColourCount, int(row.counts.size()));
    EXPECT_EQ(Counts(stops), row.counts);
    EXPECT_EQ(stops.LettersPerColour, row.lettersPerColour);
    EXPECT_EQ(stops.ExtraLetters, row.extraLetters);
  }
}

TEST(SetIncrements, StopsKeepTheirDigitsAsGiven)
{
  const ColourStopList stops = Unpacked(QStringLiteral("ff0000, 00Ff00"), 5);
  // An entry is the six characters of the colour followed by its count as text: (5 - 2) / 1 = 3
  // gives "ff00003". The blank is gone but the case is kept.
  EXPECT_EQ(stops.ColourList, QStringList({"ff00003", "00Ff003"}));
}

TEST(SetIncrements, StopsFallOnTheRightItems)
{
  // 60 rows through seven colours: the stops fall on rows 0, 10, 20, 30, 40, 50 and 59, and row 5
  // is half way from FF0000 to FF8000 with 127.5 going to the even 128.
  const ColourStopList stops = Unpacked(QStringLiteral("FF0000,FF8000,FFFF00,00FF00,00FFFF,0000FF,FF00FF"), 60);
  const QStringList colours = ReadColours(stops, 60);
  // A count of 9 puts nine items between two stops, so the next stop is 10 items on; the last gap
  // has a count of 8 and ends at 50 + 9 = 59. At item 5 green has gone 5 of 10 steps from 0 to
  // 128, which is 64 = 0x40.
  const struct {
    int item;
    const char *hex;
  } expected[] = {{0, "FF0000"}, {5, "FF4000"}, {10, "FF8000"}, {20, "FFFF00"}, {30, "00FF00"},
                  {40, "00FFFF"}, {50, "0000FF"}, {59, "FF00FF"}};
  for (const auto &e : expected) EXPECT_EQ(colours.at(e.item), QString::fromLatin1(e.hex)) << "item " << e.item;
}

TEST(SetIncrements, FewerItemsThanStops)
{
  // 5 items over 7 stops take the first five stops; 0 steps (counts -1) keep the first stop.
  const ColourStopList seven = Unpacked(QStringLiteral("000001,000002,000003,000004,000005,000006,000007"), 5);
  // All seven counts are 0 here, so each item moves on to the next stop with no blend between.
  EXPECT_EQ(ReadColours(seven, 5), Split("000001 000002 000003 000004 000005"));
  const ColourStopList three = Unpacked(QStringLiteral("FF0000,00FF00,0000FF"), 0);
  EXPECT_EQ(ReadColours(three, 4), Split("FF0000 FF0000 FF0000 FF0000"));
}

TEST(UnpackMultiColour, CleansAndCountsTheList)
{
  struct Row {
    const char *list;
    bool accepted;
    const char *colours;
    int colourCount; // expected afterwards; refused rows start from 5
  };
  // Commas and blanks are removed first. What is left is doubled if it is six characters or fewer,
  // and an empty list gives two blacks. The result must then be a multiple of six and at least
  // twelve long: ABC becomes ABCABC, one colour, and is refused, while 18 characters make three
  // colours.
  const Row rows[] = {
      {"FF0000", true, "FF0000FF0000", 2},
      {"", true, "000000000000", 2},
      {" , ,", true, "000000000000", 2},
      {"FF0000,00FF00", true, "FF000000FF00", 2},
      {" FF0000 , 00FF00,0000FF ", true, "FF000000FF000000FF", 3},
      {"FF0000,00FF0", false, "FF000000FF0", 5},     // 11 characters left
      {"ABC", false, "ABCABC", 5},                   // 3 characters double into one colour
      {"ABCDEFG", false, "ABCDEFG", 5},              // 7 characters
      {"ABCDEF,1234567", false, "ABCDEF1234567", 5}, // 13 characters
      {"GGGGGG;HHHHHH", false, "GGGGGG;HHHHHH", 5},  // 13 characters, nothing but length is tested
      {"GGGGGGHHHHHH", true, "GGGGGGHHHHHH", 2},     // other characters are not tested here
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.list);
    Recorder messages;
    ColourStopList stops;
    // Starts from a used state: a count of 5, a stop in the list and old text in colours. Only
    // this way does the test show what a call replaces and what it leaves.
    stops.ColourCount = 5;
    stops.CreateColourList();
    stops.AddStop(QStringLiteral("123456"), 0);
    QString colours = QStringLiteral("stale");
    stops.UnpackMultiColour(QString::fromUtf8(row.list), colours, messages.Fn());
    // The output is overwritten even when the list is refused, so its content does not show
    // success. ColourError does.
    EXPECT_EQ(colours, QString::fromUtf8(row.colours));
    EXPECT_EQ(stops.ColourError, !row.accepted);
    // A refusal leaves the count at 5 although the list is emptied, so a count above zero does not
    // mean that there are stops.
    EXPECT_EQ(stops.ColourCount, row.colourCount);
    EXPECT_FALSE(stops.ColourListMade);
    EXPECT_TRUE(stops.ColourList.isEmpty());
    // Exactly one message for a refused list, and none for an accepted one.
    EXPECT_EQ(messages.shown, row.accepted ? QStringList() : QStringList({"Incorrect hex value entered"}));
  }
}

TEST(UnpackMultiColour, CountsCodePointsNotUtf16Units)
{
  // Six emoji are six characters (twelve UTF-16 units): doubled into two colours of garbage that
  // read as black, never a split surrogate pair.
  ColourStopList stops;
  QString colours;
  const QString six = QString::fromUtf8("😀😀😀😀😀😀");
  stops.UnpackMultiColour(six, colours, {});
  ASSERT_FALSE(stops.ColourError);
  // In UTF-16 units the twelve would already be two colours of three emoji each. Counted as six
  // characters they are doubled first, so each colour holds all six.
  EXPECT_EQ(stops.ColourCount, 2);
  stops.SetIncrements(3, colours);
  // The count behind each colour is (3 - 2) / 1 = 1.
  EXPECT_EQ(stops.ColourList, QStringList({six + "1", six + "1"}));
  EXPECT_EQ(ReadColours(stops, 3), Split("000000 000000 000000"));
}

TEST(UnpackMultiColour, ClearsAnEarlierError)
{
  ColourStopList stops;
  QString colours;
  // Three characters double to only six, so this call sets the error that the next one has to
  // clear.
  stops.UnpackMultiColour(QStringLiteral("ABC"), colours, {});
  ASSERT_TRUE(stops.ColourError);
  stops.UnpackMultiColour(QStringLiteral("ABCDEF"), colours, {});
  EXPECT_FALSE(stops.ColourError);
}

TEST(StepRule, FiveLettersBlackToWhite)
{
  // 255 / 4 = 63.75 per step: 63.75 -> 64, 127.5 -> the even 128, 191.25 -> 191.
  ColourStopList stops;
  stops.CreateColourList();
  stops.AddStop(QStringLiteral("000000"), 3);
  stops.AddStop(QStringLiteral("FFFFFF"), 0);
  // AddStop does not change ColourCount, so a list filled by hand needs it set. The reader goes by
  // it to know which entry is the last stop and not a marker.
  stops.ColourCount = 2;
  EXPECT_EQ(ReadColours(stops, 5), Split("000000 404040 808080 BFBFBF FFFFFF"));
}

TEST(StepRule, Tables)
{
  struct Row {
    const char *name;
    const char *stops; // entries, blank-separated
    int items;
    const char *colours;
  };
  // A count of n puts n + 1 steps between two stops, so a count of 1 gives one colour half way: 5
  // / 2 = 2.5 and 7 / 2 = 3.5, both rounded to even. In the last row 1G is read as 1, and half way
  // from 1 to 255 is 128 = 0x80.
  const Row rows[] = {
      {"2.5 rounds to the even 2", "0000001 0505050", 3, "000000 020202 050505"},
      {"3.5 rounds to the even 4", "0000001 0707070", 3, "000000 040404 070707"},
      {"falling channels", "FF80401 0000000", 3, "FF8040 804020 000000"}, // 127.5 -> 128, 64, 32
      {"n = 0 takes the next stop at once", "FF00000 00FF000 0000FF0", 4, "FF0000 00FF00 0000FF 0000FF"},
      {"n < 0 never leaves the stop", "123456-1 FFFFFF0", 3, "123456 123456 123456"},
      {"the last stop stays", "0000001 FFFFFF5", 6, "000000 808080 FFFFFF FFFFFF FFFFFF FFFFFF"},
      {"one stop", "ABCDEF2", 3, "ABCDEF ABCDEF ABCDEF"},
      {"bad hex reads partially", "1G00001 FF0000-1", 3, "010000 800000 FF0000"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    ColourStopList stops;
    stops.CreateColourList();
    // Sets the entries directly, so counts and hex digits that the builders would not write can be
    // tested too.
    stops.ColourList = Split(row.stops);
    stops.ColourCount = int(stops.ColourList.size());
    EXPECT_EQ(ReadColours(stops, row.items), Split(row.colours));
  }
}

TEST(StepRule, AccumulatesInSinglePrecision)
{
  // 1/20 summed ten times in float is 0.50000006, which rounds up; in double it would be just
  // below 0.5 and round down.
  ColouredTextBuilder builder;
  // Twenty-one letters leave 19 between the two stops, which makes 20 steps over a difference of 1
  // in each channel.
  builder.Gradient(QString(21, QLatin1Char('x')), QStringLiteral("000000"), QStringLiteral("010101"));
  // Gradient has already rendered once, so the copied list carries an end marker as well as its
  // two stops. The marker must not be read as a third stop.
  const QStringList colours = ReadColours(builder.Stops, 21);
  EXPECT_EQ(colours.at(9), QStringLiteral("000000"));  // 0.45
  EXPECT_EQ(colours.at(10), QStringLiteral("010101")); // 0.50000006
  EXPECT_EQ(colours.at(20), QStringLiteral("010101"));
}

TEST(StepRule, EachPassAppendsOneEndMarker)
{
  ColourStopList stops;
  stops.CreateColourList();
  stops.AddStop(QStringLiteral("000000"), 1);
  stops.AddStop(QStringLiteral("FFFFFF"), 0);
  stops.ColourCount = 2;
  for (int pass = 1; pass <= 3; ++pass) {
    ColourStopReader reader(stops);
    // Checked before the first Next: making the reader is enough to append the marker, even if
    // nothing is read.
    EXPECT_EQ(stops.ColourList.size(), 2 + pass);
    EXPECT_EQ(stops.ColourList.last(), QStringLiteral("FFFFFF0"));
    // The markers behind the stops change nothing of what is read.
    EXPECT_EQ(Hex(reader.Next()), QStringLiteral("000000"));
    // The count of 1 gives two steps: 127.5 goes to the even 128. All three passes must read the
    // same, however many markers have piled up.
    EXPECT_EQ(Hex(reader.Next()), QStringLiteral("808080"));
    EXPECT_EQ(Hex(reader.Next()), QStringLiteral("FFFFFF"));
  }
}

TEST(StepRule, ListWithoutStopsReadsBlack)
{
  // A freed list whose ColourCount kept its value must not be read past its end.
  ColourStopList stops;
  // The same state that a refused blend list leaves: the count keeps its value while the entries
  // are gone.
  stops.ColourCount = 3;
  ColourStopReader reader(stops);
  // No marker is added to a list without stops, since it would then look like a stop.
  EXPECT_TRUE(stops.ColourList.isEmpty());
  EXPECT_EQ(reader.FirstStopColour(), StopRGB{});
  EXPECT_EQ(reader.Next(), StopRGB{});
}

TEST(Gradient, BuildsTwoStops)
{
  struct Row {
    const char *text;
    const char *stops;
    int lettersPerColour;
  };
  // The first count is the number of letters less the two end ones: 5 - 2 = 3 for abcde, and 3 - 2
  // = 1 for "x y z", where blanks are left out. One letter gives -1, which keeps the reader on the
  // first stop.
  const Row rows[] = {
      {"x", "000000-1 FFFFFF0", -1},
      {"xy", "0000000 FFFFFF0", 0},
      {"x y z", "0000001 FFFFFF0", 1},
      {"abcde", "0000003 FFFFFF0", 3},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.text);
    ColouredTextBuilder builder;
    builder.Gradient(QString::fromLatin1(row.text), QStringLiteral("000000"), QStringLiteral("FFFFFF"));
    EXPECT_FALSE(builder.Stops.ColourError);
    EXPECT_EQ(builder.Stops.ColourCount, 2);
    // Gradient renders as well, so an end marker follows the stops; mid() cuts it off.
    EXPECT_EQ(builder.Stops.ColourList.mid(0, 2), Split(row.stops));
    EXPECT_EQ(builder.Stops.LettersPerColour, row.lettersPerColour);
    // With a single gap, every letter between the ends goes into it and none is left over.
    EXPECT_EQ(builder.Stops.ExtraLetters, 0);
  }
  // One letter takes the start colour.
  ColouredTextBuilder one;
  one.Gradient(QStringLiteral("x"), QStringLiteral("123456"), QStringLiteral("FFFFFF"));
  EXPECT_EQ(ReadColours(one.Stops, 1), Split("123456"));
}

TEST(Builders, RefuseTextsWithoutLetters)
{
  enum Kind { Blend, Random, Spectrum, Multi };
  struct Row {
    const char *name;
    Kind kind;
    const char *text;
    const char *message;
  };
  // Limits go by letters, not characters: "abcdefg hijklm" has 14 characters but 13 letters. For
  // the spectrum an empty text and one of blanks only get different messages, while the blend and
  // random builders give the same one for both.
  const Row rows[] = {
      {"blend, empty", Blend, "", "No text to colour"},
      {"blend, blanks", Blend, "   ", "No text to colour"},
      {"random, empty", Random, "", "No text to colour"},
      {"random, blanks", Random, "  ", "No text to colour"},
      {"spectrum, empty", Spectrum, "", "No text to colour"},
      {"spectrum, blanks", Spectrum, "                ", "Text too short to colour"},
      {"spectrum, 13 letters", Spectrum, "abcdefg hijklm", "Text too short to colour"},
      {"multi, 2 letters", Multi, "a b", "Insufficient text"},
      {"multi, empty", Multi, "", "Insufficient text"},
      {"multi, 4 letters 3 colours", Multi, "abcd", "Too many colours for text length"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    Recorder messages;
    ColouredTextBuilder builder(messages.Fn());
    // Stands for an earlier result, so the check below can tell a fragment left alone from one
    // that was emptied.
    builder.HTMLCode = QStringLiteral("earlier fragment");
    const QString text = QString::fromLatin1(row.text);
    switch (row.kind) {
    case Blend: builder.Gradient(text, QStringLiteral("000000"), QStringLiteral("FFFFFF")); break;
    case Random: builder.Randomize(text); break;
    case Spectrum: builder.CreateSpectrum(text); break;
    case Multi: builder.MultiBlend(text, QStringLiteral("FF0000,00FF00,0000FF")); break;
    }
    EXPECT_TRUE(builder.Stops.ColourError);
    EXPECT_EQ(messages.shown, QStringList({QString::fromLatin1(row.message)}));
    EXPECT_EQ(builder.HTMLCode, QStringLiteral("earlier fragment"));
    // A refused Randomize must not count as done, or the next call would reuse colours that were
    // never drawn.
    EXPECT_FALSE(builder.RandomDone);
  }
}

TEST(Builders, ASuccessClearsTheEarlierError)
{
  // One builder is used throughout, because the error flag stays on the builder and would
  // otherwise make later good builds look refused.
  ColouredTextBuilder builder;
  builder.Gradient(QString(), QStringLiteral("000000"), QStringLiteral("FFFFFF"));
  ASSERT_TRUE(builder.Stops.ColourError);
  builder.Gradient(QStringLiteral("ab"), QStringLiteral("000000"), QStringLiteral("FFFFFF"));
  EXPECT_FALSE(builder.Stops.ColourError);
  builder.CreateSpectrum(QString());
  ASSERT_TRUE(builder.Stops.ColourError);
  builder.CreateSpectrum(QString(14, QLatin1Char('s')));
  EXPECT_FALSE(builder.Stops.ColourError);
}

TEST(Spectrum, FourteenLetters)
{
  ColouredTextBuilder builder;
  builder.CreateSpectrum(QStringLiteral("abcdefghijklmn"));
  ASSERT_FALSE(builder.Stops.ColourError);
  EXPECT_EQ(builder.Stops.ColourCount, 6);
  // The eight letters that are not stops go over five gaps: 8 / 5 = 1, remainder 3, so the first
  // three stops get 2. A count of 2 means three steps of 255 / 3 = 85 = 0x55, and a count of 1
  // means two.
  EXPECT_EQ(builder.Stops.ColourList.mid(0, 6), Split("FF00002 FFFF002 00FF002 00FFFF1 0000FF1 FF00FF1"));
  EXPECT_EQ(builder.Stops.LettersPerColour, 1);
  EXPECT_EQ(builder.Stops.ExtraLetters, 3);
  // Letters 1, 4, 7, 10, 12, 14 are the six colours exactly; 127.5 rounds to 128 in between.
  EXPECT_EQ(ReadColours(builder.Stops, 14), Split("FF0000 FF5500 FFAA00 FFFF00 AAFF00 55FF00 00FF00 "
                                                  "00FF55 00FFAA 00FFFF 0080FF 0000FF 8000FF FF00FF"));
}

TEST(Spectrum, CountsOverLongerTexts)
{
  struct Row {
    int letters;
    const char *stops;
  };
  // Fifteen letters leave 9 / 5 = 1, remainder 4; sixteen leave 10 / 5 = 2 with no remainder;
  // seventeen leave 11 / 5 = 2, remainder 1, which goes to the first stop.
  const Row rows[] = {
      {15, "FF00002 FFFF002 00FF002 00FFFF2 0000FF1 FF00FF1"},
      {16, "FF00002 FFFF002 00FF002 00FFFF2 0000FF2 FF00FF2"},
      {17, "FF00003 FFFF002 00FF002 00FFFF2 0000FF2 FF00FF2"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.letters);
    ColouredTextBuilder builder;
    builder.CreateSpectrum(QString(row.letters, QLatin1Char('s')));
    EXPECT_EQ(builder.Stops.ColourList.mid(0, 6), Split(row.stops));
  }
}

TEST(MultiBlend, Limits)
{
  struct Row {
    const char *name;
    const char *text;
    const char *list;
    const char *message; // empty: accepted
    const char *stops;
  };
  // The limit asks for at least one letter between neighbouring stops: three colours need 5
  // letters, and "a b c d" has only 4. A single colour is doubled to two stops, so three letters
  // are enough for it, and an empty list is treated as two blacks.
  const Row rows[] = {
      {"5 letters, 3 colours", "abcde", "FF0000,00FF00,0000FF", "", "FF00001 00FF001 0000FF1"},
      {"10 letters, 3 colours", "abcdefghij", "FF0000,00FF00,0000FF", "", "FF00004 00FF003 0000FF3"},
      {"3 letters, 2 colours", "abc", "000000,FFFFFF", "", "0000001 FFFFFF1"},
      {"blanks are not letters", "a b c d", "FF0000,00FF00,0000FF", "Too many colours for text length", ""},
      {"one colour", "abc", "FF0000", "", "FF00001 FF00001"},
      {"empty list", "abc", "", "", "0000001 0000001"},
      {"bad list", "abcdef", "FF0000,00FF0", "Incorrect hex value entered", ""},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    Recorder messages;
    ColouredTextBuilder builder(messages.Fn());
    builder.MultiBlend(QString::fromLatin1(row.text), QString::fromLatin1(row.list));
    const bool accepted = *row.message == '\0';
    EXPECT_EQ(builder.Stops.ColourError, !accepted);
    EXPECT_EQ(messages.shown, accepted ? QStringList() : QStringList({QString::fromLatin1(row.message)}));
    if (accepted) {
      const QStringList expected = Split(row.stops);
      // Compares only as many entries as expected, which leaves out the end marker from the
      // render.
      EXPECT_EQ(builder.Stops.ColourList.mid(0, expected.size()), expected);
      EXPECT_FALSE(builder.HTMLCode.isEmpty());
    }
  }
}

TEST(MultiBlend, RefusedListKeepsTheColourCount)
{
  ColouredTextBuilder builder;
  builder.MultiBlend(QStringLiteral("abcdefghij"), QStringLiteral("FF0000,00FF00,0000FF"));
  ASSERT_EQ(builder.Stops.ColourCount, 3);
  builder.MultiBlend(QStringLiteral("abcdefghij"), QStringLiteral("FF0000,00FF0"));
  EXPECT_TRUE(builder.Stops.ColourError);
  // The count stays at 3 while the stops are gone. Code that reads the list must check the list
  // itself, as the reader does.
  EXPECT_EQ(builder.Stops.ColourCount, 3);
  EXPECT_TRUE(builder.Stops.ColourList.isEmpty());
}

TEST(Randomize, FreshRunDrawsTheKnownColours)
{
  ProgramRandom().Reset(0);
  ColouredTextBuilder builder;
  builder.Randomize(QStringLiteral("ab"));
  ASSERT_FALSE(builder.Stops.ColourError);
  EXPECT_TRUE(builder.RandomDone);
  EXPECT_EQ(builder.Stops.ColourCount, 2);
  // Each letter has a stop of its own with a count of 0, so the reader moves on at each letter and
  // blends nothing.
  EXPECT_EQ(builder.Stops.ColourList.mid(0, 2), QStringList({"0008DC0", "3345AB0"}));
}

TEST(Randomize, OneStopPerNonBlankCharacter)
{
  ProgramRandom().Reset(0);
  ColouredTextBuilder builder;
  builder.Randomize(QString::fromUtf8(" a 😀\r\n"));
  // a, the emoji, CR and LF: four draws of three numbers each.
  EXPECT_EQ(builder.Stops.ColourCount, 4);
  EXPECT_EQ(builder.LetterCount, 4);
  // Comparing generator states counts the draws: 4 characters by 3 channels make 12. It relies on
  // a new RandomSource starting in the same state that Reset(0) sets.
  EXPECT_EQ(ProgramRandom().State(), [] {
    RandomSource r;
    for (int i = 0; i < 12; ++i) r.Draw(256);
    return r.State();
  }());
}

TEST(Randomize, CachedColoursAreReusedUntilForgotten)
{
  ProgramRandom().Reset(0);
  ColouredTextBuilder builder;
  builder.Randomize(QStringLiteral("abc"));
  const QStringList first = builder.Stops.ColourList.mid(0, 3);
  const QString html = builder.HTMLCode;
  // Taken after the first build, to show that the cached call draws nothing and the one after
  // forgetting does.
  const std::uint32_t state = ProgramRandom().State();

  // While cached, neither the text nor the generator is touched.
  builder.Randomize(QStringLiteral("something else entirely"));
  EXPECT_EQ(builder.HTMLCode, html);
  // The cached call renders the stored text and ignores the one passed in. A caller with a new
  // text must call ForgetRandomColours first, or it gets the old fragment.
  EXPECT_EQ(builder.ColourText, QStringLiteral("abc"));
  EXPECT_EQ(builder.Stops.ColourList.mid(0, 3), first);
  EXPECT_EQ(ProgramRandom().State(), state);
  // One end marker per pass.
  EXPECT_EQ(builder.Stops.ColourList.size(), 3 + 2);

  builder.ForgetRandomColours();
  builder.Randomize(QStringLiteral("abc"));
  EXPECT_NE(builder.Stops.ColourList.mid(0, 3), first);
  // The list is built anew, so the two markers of the earlier passes are gone and only the one
  // from this render remains.
  EXPECT_EQ(builder.Stops.ColourList.size(), 3 + 1);
  EXPECT_NE(ProgramRandom().State(), state);
}

TEST(Randomize, AnotherBuildEndsTheCache)
{
  // The cached stops are gone once another build freed them: drawing again beats reading a list
  // that no longer holds them.
  ProgramRandom().Reset(0);
  ColouredTextBuilder builder;
  builder.Randomize(QStringLiteral("ab"));
  builder.Gradient(QStringLiteral("xyz"), QStringLiteral("000000"), QStringLiteral("FFFFFF"));
  builder.Randomize(QStringLiteral("ab"));
  EXPECT_EQ(builder.Stops.ColourCount, 2);
  // The generator has moved on past the six numbers of the first build, so a real second draw
  // gives other colours than the known first two.
  EXPECT_NE(builder.Stops.ColourList.mid(0, 2), QStringList({"0008DC0", "3345AB0"}));
  EXPECT_EQ(builder.ColourText, QStringLiteral("ab"));
}

TEST(FreeColourList, OnlyWhenMade)
{
  ColourStopList stops;
  // Added without CreateColourList, so ColourListMade is still false and FreeColourList leaves the
  // entry alone.
  stops.ColourList << QStringLiteral("kept");
  stops.FreeColourList();
  EXPECT_EQ(stops.ColourList.size(), 1);
  stops.CreateColourList();
  stops.AddStop(QStringLiteral("000000"), 0);
  // Now the flag is set, so the list is emptied and the flag dropped; another call would again do
  // nothing.
  stops.FreeColourList();
  EXPECT_TRUE(stops.ColourList.isEmpty());
  EXPECT_FALSE(stops.ColourListMade);
}
