/*
 * Checks that a fancy button's details turn into a fixed 96-byte record and back, and that damaged
 * records are refused. BoldUnderlined gives the details and BoldUnderlinedBytes the same button as
 * hand-placed bytes, so the encoder is held against an independent record and not only against the
 * decoder. Other record tests alter one of the two and look at what changes. The last group checks
 * which stored sizes LoadedButtonSize accepts.
 */
#include "buttons/fancyfile.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

FancyButtonDetails BoldUnderlined()
{
  FancyButtonDetails d;
  d.ButtonHex = QStringLiteral("EE88EE");
  d.BackgroundHex = QStringLiteral("FFEBD7");
  d.Adjust = 100;
  d.Style = 4;
  d.Width = 142;
  // Both bytes of 0x0129 are non-zero and differ, so a record with its byte order swapped cannot
  // match.
  d.Height = 0x0129;
  d.Font.Name = QStringLiteral("MS Sans Serif");
  d.Font.Size = 10;
  // Size and Height must agree, because only the points are stored: at 96 dpi 10 points make 10 *
  // 96 / 72 = 13.3 pixels, read back as -13. A pair that disagrees would fail the comparisons
  // after a round trip.
  d.Font.Height = -13;
  d.Font.Bold = true;
  d.Font.Underline = true;
  d.Font.Color = clWindowText;
  d.Text = QStringLiteral("Go");
  return d;
}

// The record written out by hand from the field table, apart from the codec.
QByteArray BoldUnderlinedBytes()
{
  // The zero filling stands for the gaps and the unused tails of the texts, which the encoder must
  // also leave at zero to match.
  QByteArray b(96, '\0');
  // The replacement is as long as the bytes it replaces, so the record keeps its 96 bytes.
  auto put = [&b](int at, const QByteArray &bytes) { b.replace(at, bytes.size(), bytes); };
  put(0, QByteArray("\x03qrl", 4));
  // The literal is split after the length byte because a hex escape takes in the hex digits that
  // follow it, and EE88EE would become part of the escape.
  put(4, QByteArray("\x06" "EE88EE", 7));
  put(11, QByteArray("\x06" "FFEBD7", 7));
  b[18] = char(100);
  b[19] = char(4);
  // The explicit size keeps the zero byte; without it the QByteArray would end before it.
  put(20, QByteArray("\x8e\x00", 2));
  put(22, QByteArray("\x29\x01", 2));
  // One length byte and room for 30 characters reach from 24 to 54, so the next field starts at
  // 55.
  put(24, QByteArray("\x0d" "MS Sans Serif", 14));
  b[55] = char(1);
  b[56] = char(10);
  b[57] = char(2);
  // clWindowText is the system colour code 0x80000008, stored with its lowest byte first.
  put(60, QByteArray("\x08\x00\x00\x80", 4));
  put(64, QByteArray("\x02" "Go", 3));
  return b;
}

TEST(FancyButtonFile, TheRecordIsWrittenByteForByte)
{
  const QByteArray bytes = EncodeFancyButton(BoldUnderlined());
  ASSERT_EQ(bytes.size(), 96);
  EXPECT_EQ(bytes.toHex(' '), BoldUnderlinedBytes().toHex(' '));
}

// Two bytes hold the four styles: in byte 55 bold adds 1 and italic 2, in byte 57 strike-out adds
// 1 and underline 2.
TEST(FancyButtonFile, StylesMapToTheirBits)
{
  const struct {
    bool bold, italic, strike, underline;
    int a, b;
  } cases[] = {
      {false, false, false, false, 0, 0}, {true, false, false, false, 1, 0}, {false, true, false, false, 2, 0},
      {true, true, false, false, 3, 0},   {false, false, true, false, 0, 1}, {false, false, false, true, 0, 2},
      {false, false, true, true, 0, 3},   {true, true, true, true, 3, 3},
  };
  for (const auto &c : cases) {
    FancyButtonDetails d = BoldUnderlined();
    d.Font.Bold = c.bold, d.Font.Italic = c.italic, d.Font.StrikeOut = c.strike, d.Font.Underline = c.underline;
    const QByteArray bytes = EncodeFancyButton(d);
    EXPECT_EQ(int(bytes[55]), c.a);
    EXPECT_EQ(int(bytes[57]), c.b);
    const FancyButtonRead back = DecodeFancyButton(bytes);
    ASSERT_TRUE(back.Details);
    EXPECT_EQ(back.Details->Font, d.Font);
  }
}

// With no size in points the encoder converts the pixel height at 96 dpi: 11 * 72 / 96 = 8.25 is
// stored as 8, and 16 * 72 / 96 as 12.
TEST(FancyButtonFile, AFontGivenInPixelsIsStoredInPoints)
{
  FancyButtonDetails d = BoldUnderlined();
  d.Font.Size = 0;
  d.Font.Height = -11; // the windows' own font: 8.25 points
  EXPECT_EQ(int(EncodeFancyButton(d)[56]), 8);
  d.Font.Height = -16;
  EXPECT_EQ(int(EncodeFancyButton(d)[56]), 12);
}

TEST(FancyButtonFile, LongTextsAreCutToTheirFields)
{
  FancyButtonDetails d = BoldUnderlined();
  // 35 characters are five more than the field holds, so the text must come back ending in 0123.
  d.Text = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789").left(35);
  d.Font.Name = QStringLiteral("A font name that is longer than thirty characters");
  const FancyButtonRead back = DecodeFancyButton(EncodeFancyButton(d));
  ASSERT_TRUE(back.Details);
  EXPECT_EQ(back.Details->Text, d.Text.left(30));
  EXPECT_EQ(back.Details->Font.Name, d.Font.Name.left(30));
}

TEST(FancyButtonFile, ARoundTripGivesTheDetailsBack)
{
  FancyButtonDetails d = BoldUnderlined();
  d.Text = QStringLiteral("Caf\u00e9 \u20ac5");
  d.Font.Italic = true;
  d.Font.StrikeOut = true;
  d.Font.Color = RGBColor(1, 2, 3);
  for (int style = 1; style <= 7; ++style) {
    d.Style = style;
    const FancyButtonRead back = DecodeFancyButton(EncodeFancyButton(d));
    ASSERT_TRUE(back.Details) << qPrintable(back.Error);
    EXPECT_EQ(*back.Details, d);
  }
  // The Western code page: é is E9, the euro sign 80.
  EXPECT_EQ(EncodeFancyButton(d).mid(64, 8), QByteArray("\x07" "Caf\xe9 \x80" "5"));
}

TEST(FancyButtonFile, ReadingIgnoresGapsAndTextTailsAndUnknownStyleValues)
{
  QByteArray b = BoldUnderlinedBytes();
  b[58] = 'x';
  b[95] = 'y';
  b[64 + 3] = 'z'; // past the text's length
  b[55] = char(4);
  // 9 has its lowest bit set, so a decoder that masked the byte would report strike-out; the value
  // as a whole has to count as unknown.
  b[57] = char(9);
  const FancyButtonRead back = DecodeFancyButton(b + QByteArray("trailing"));
  ASSERT_TRUE(back.Details);
  EXPECT_EQ(back.Details->Text, QStringLiteral("Go"));
  EXPECT_FALSE(back.Details->Font.Bold || back.Details->Font.Italic || back.Details->Font.StrikeOut || back.Details->Font.Underline);
  EXPECT_EQ(back.Details->Font.Size, 10);
  // The record has no height field, so this one is worked out from the 10 points.
  EXPECT_EQ(back.Details->Font.Height, -13);
}

TEST(FancyButtonFile, RefusedRecordsSayWhy)
{
  auto with = [](int at, char value) {
    QByteArray b = BoldUnderlinedBytes();
    b[at] = value;
    return b;
  };
  // A simple button detail file: its signature differs and it is longer.
  QByteArray simple(112, '\0');
  simple.replace(0, 4, QByteArray("\x03qbd", 4));
  // A wrong signature in a record of full length gets the first message, the other rows get the
  // second. 255 is tried because it becomes -1 in a signed char and would then pass a test of the
  // upper limit alone.
  const struct {
    const char *what;
    QByteArray bytes;
    QString message;
  } cases[] = {
      {"simple button detail file", simple, NotButtonFileMessage},
      {"signature of two characters", with(0, 2), NotButtonFileMessage},
      {"signature letter", with(3, 'd'), NotButtonFileMessage},
      {"empty", QByteArray(), ReadButtonFileMessage},
      {"one byte short", BoldUnderlinedBytes().left(95), ReadButtonFileMessage},
      {"style 0", with(19, 0), ReadButtonFileMessage},
      {"style 8", with(19, 8), ReadButtonFileMessage},
      {"style 255", with(19, char(255)), ReadButtonFileMessage},
      {"button colour of 7", with(4, 7), ReadButtonFileMessage},
      {"background of 7", with(11, 7), ReadButtonFileMessage},
      {"button colour not hex", with(6, 'Z'), ReadButtonFileMessage},
      {"background of 5", with(11, 5), ReadButtonFileMessage},
      {"font name of 31", with(24, 31), ReadButtonFileMessage},
      {"text of 31", with(64, 31), ReadButtonFileMessage},
      {"text of 255", with(64, char(255)), ReadButtonFileMessage},
  };
  for (const auto &c : cases) {
    const FancyButtonRead r = DecodeFancyButton(c.bytes);
    EXPECT_FALSE(r.Details) << c.what;
    EXPECT_EQ(r.Error, c.message) << c.what;
  }
}

TEST(FancyButtonFile, EveryTruncationIsAReadError)
{
  const QByteArray b = BoldUnderlinedBytes();
  // Below four bytes the signature is incomplete too, yet the answer is the read error, so the
  // length has to be judged before the signature.
  for (int n = 0; n < 96; ++n) EXPECT_EQ(DecodeFancyButton(b.left(n)).Error, ReadButtonFileMessage) << n;
}

TEST(FancyButtonFile, FilesAreWrittenAndReadBack)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("b.btn"));
  WriteFancyButtonFile(path, BoldUnderlined());
  EXPECT_EQ(ReadTestFile(path), BoldUnderlinedBytes());
  const FancyButtonRead back = ReadFancyButtonFile(path);
  ASSERT_TRUE(back.Details);
  EXPECT_EQ(*back.Details, BoldUnderlined());
  EXPECT_EQ(ReadFancyButtonFile(dir.filePath(QStringLiteral("missing.btn"))).Error, ReadButtonFileMessage);
  // A folder exists but cannot be read as a file, which is a different failure from the missing
  // path and must end in the same message.
  QDir(dir.path()).mkdir(QStringLiteral("folder.btn"));
  EXPECT_EQ(ReadFancyButtonFile(dir.filePath(QStringLiteral("folder.btn"))).Error, ReadButtonFileMessage);
}

} // namespace

namespace {

// Both sides must lie between 5 and the natural length, or the natural size is returned whole: 4 x
// 20 gives 150 x 40, not 5 x 20. A side out of range is not clamped on its own.
TEST(LoadedButtonSize, AStoredSizeWithinTheResizeLimitsComesBack)
{
  const QSize natural(150, 40);
  const struct {
    int w, h;
    QSize want;
  } cases[] = {
      {150, 40, natural}, {5, 5, {5, 5}},     {75, 20, {75, 20}}, {4, 20, natural},
      {75, 4, natural},   {151, 40, natural}, {150, 41, natural}, {0, 0, natural}, {65535, 65535, natural},
  };
  for (const auto &c : cases) {
    FancyButtonDetails d;
    d.Width = c.w;
    d.Height = c.h;
    EXPECT_EQ(LoadedButtonSize(d, natural), c.want) << c.w << "x" << c.h;
  }
}

} // namespace
