/*
 * Checks the 112-byte record that holds a simple button, in memory and on disk. One button is
 * built twice, as a details struct and as bytes laid out by hand, and encoder and decoder are each
 * held against the bytes, so that a mistake made alike in both directions cannot cancel out. The
 * refusal tests spoil a good record in one place and expect a message and no details. Reading
 * reports failure through the Error text of its result, whereas writing throws FileError.
 */
#include "buttons/buttondetails.h"

#include "platform/fileerror.h"
#include "support/testfiles.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The button a fresh maker draws: the start colours, an ellipse of bevel 2 with the window's font.
SimpleButtonDetails DefaultButton()
{
  SimpleButtonDetails d;
  d.ButtonHex = QStringLiteral("EE88EE");
  d.BackgroundHex = QStringLiteral("FFEBD7");
  d.Rect = {100, 90, 220, 140};
  d.Font.Size = 8;
  d.Font.Height = -11;
  d.Font.Color = clWindowText;
  d.Text = QStringLiteral("Home");
  return d;
}

// The record as its fields lie, written out by hand.
QByteArray DefaultRecord()
{
  // The zero fill supplies the gaps between fields and the unused tails of the texts. Each put
  // then replaces as many bytes as it brings, so the size stays 112.
  QByteArray r(112, '\0');
  auto put = [&](int at, const QByteArray &bytes) { r.replace(at, bytes.size(), bytes); };
  // Texts lie as a length byte followed by their characters, in a field of fixed size.
  put(0, QByteArray("\x03qbd", 4));
  // The literal is split because E is a hex digit: in one piece, the escape would swallow the
  // first letters of the colour.
  put(4, QByteArray("\x06" "EE88EE", 7));
  put(11, QByteArray("\x06" "FFEBD7", 7));
  put(18, QByteArray("\x00\x02\x00\x00\x00", 5));  // shape, bevel, pressed, dark, coloured
  // The corners are 32-bit numbers, low byte first, in the order x1, y1, x2, y2: 0x64 is 100 and
  // 0xDC is 220. The explicit length is needed because the bytes contain zeros.
  put(24, QByteArray("\x64\x00\x00\x00" "\x5A\x00\x00\x00" "\xDC\x00\x00\x00" "\x8C\x00\x00\x00", 16));
  put(40, QByteArray("\x0DMS Sans Serif", 14));
  put(71, QByteArray("\x00\x08\x00", 3));              // style A, size, style B
  put(76, QByteArray("\x08\x00\x00\x80", 4));          // the window-text colour code
  put(80, QByteArray("\x04Home", 5));
  return r;
}

TEST(SimpleButtonFile, TheDefaultButtonsRecordByteForByte)
{
  // Each direction is compared with the hand-written bytes; a round trip alone would accept a
  // layout that is wrong in both.
  const QByteArray bytes = EncodeSimpleButton(DefaultButton());
  ASSERT_EQ(bytes.size(), 112);
  EXPECT_EQ(bytes.toHex(' '), DefaultRecord().toHex(' '));
  const SimpleButtonRead back = DecodeSimpleButton(DefaultRecord());
  ASSERT_TRUE(back.Details) << back.Error.toStdString();
  EXPECT_EQ(*back.Details, DefaultButton());
}

TEST(SimpleButtonFile, LooksStylesAndNegativeNumbersAsTheTableGivesThem)
{
  SimpleButtonDetails d = DefaultButton();
  d.Shape = bsRounded;
  d.Bevel = 5;
  d.Pressed = true;
  d.Dark = true;
  d.Coloured = true;
  d.Font.Name = QStringLiteral("Arial");
  d.Font.Bold = d.Font.Italic = d.Font.StrikeOut = d.Font.Underline = true;
  d.Font.Size = 12;
  d.Font.Height = -16;
  d.Font.Color = RGBColor(0x11, 0x22, 0x33);
  const QByteArray bytes = EncodeSimpleButton(d);
  // Shape 4, bevel 5 and the three flags as 1, followed by the gap byte at 23, which stays 0.
  EXPECT_EQ(bytes.mid(18, 6).toHex(), QByteArray("040501010100"));
  // Style A is bold 1 plus italic 2, style B is strikeout 1 plus underline 2, and 0c is size 12.
  // After two gap bytes comes the colour with red first.
  EXPECT_EQ(bytes.mid(71, 9).toHex(), QByteArray("030c03" "0000" "11223300"));
  const SimpleButtonRead back = DecodeSimpleButton(bytes);
  ASSERT_TRUE(back.Details);
  EXPECT_EQ(*back.Details, d);
  // The style bytes one value at a time.
  struct Case {
    bool bold, italic, strike, underline;
    const char *styles;
  } cases[] = {{true, false, false, false, "010800"}, {false, true, false, false, "020800"},
               {false, false, true, false, "000801"}, {false, false, false, true, "000802"}};
  for (const Case &c : cases) {
    SimpleButtonDetails one = DefaultButton();
    one.Font.Bold = c.bold, one.Font.Italic = c.italic, one.Font.StrikeOut = c.strike, one.Font.Underline = c.underline;
    EXPECT_EQ(EncodeSimpleButton(one).mid(71, 3).toHex(), QByteArray(c.styles));
    EXPECT_EQ(DecodeSimpleButton(EncodeSimpleButton(one)).Details->Font, one.Font);
  }
}

TEST(SimpleButtonFile, LongTextsAreCutToTheirFields)
{
  SimpleButtonDetails d = DefaultButton();
  d.Text = QStringLiteral("A button text of thirty-five chars");
  d.Text += QLatin1Char('!');
  ASSERT_EQ(d.Text.size(), 35);
  d.Font.Name = QStringLiteral("A font name that is longer than thirty characters");
  const QByteArray bytes = EncodeSimpleButton(d);
  ASSERT_EQ(bytes.size(), 112);
  // The field takes 31 bytes: the length at 80 and 30 characters at 81 to 110. Byte 111 lies
  // behind it and must stay 0 however long the text is.
  EXPECT_EQ(quint8(bytes[80]), 30);
  EXPECT_EQ(bytes.mid(81, 30), d.Text.left(30).toLatin1());
  EXPECT_EQ(bytes[111], '\0');
  const SimpleButtonRead back = DecodeSimpleButton(bytes);
  ASSERT_TRUE(back.Details);
  EXPECT_EQ(back.Details->Text, d.Text.left(30));
  EXPECT_EQ(back.Details->Font.Name, d.Font.Name.left(30));
  // Characters outside the Western code page are kept as "?"; those inside come back.
  d.Text = QStringLiteral("Caf\u00E9 \u20AC5 \u4E2D");
  EXPECT_EQ(DecodeSimpleButton(EncodeSimpleButton(d)).Details->Text, QStringLiteral("Caf\u00E9 \u20AC5 ?"));
}

TEST(SimpleButtonFile, RefusedRecordsAndTheirMessages)
{
  // Each case names its damage, applies it to a good record and gives the message expected. In a
  // record of full size only the signature leads to the "not a button file" message; the other
  // damage counts as a read failure. The last corners are near misses: 0x010A puts y2 at 266 and
  // 0x0173 puts x2 at 371.
  struct Case {
    const char *name;
    std::function<void(QByteArray &)> spoil;
    QString message;
  } cases[] = {
      {"three other letters", [](QByteArray &r) { r.replace(1, 3, "qbx"); }, NotSimpleButtonFileMessage},
      {"length byte not 3", [](QByteArray &r) { r[0] = 2; }, NotSimpleButtonFileMessage},
      {"a fancy button file's signature", [](QByteArray &r) { r.replace(1, 3, "qrl"); }, NotSimpleButtonFileMessage},
      {"100 bytes", [](QByteArray &r) { r.truncate(100); }, ReadSimpleButtonFileMessage},
      {"111 bytes", [](QByteArray &r) { r.truncate(111); }, ReadSimpleButtonFileMessage},
      {"empty", [](QByteArray &r) { r.clear(); }, ReadSimpleButtonFileMessage},
      // A short file is a read failure before its signature is looked at.
      {"short and wrong", [](QByteArray &r) { r = "\x03xyz"; }, ReadSimpleButtonFileMessage},
      {"button colour length 7", [](QByteArray &r) { r[4] = 7; }, ReadSimpleButtonFileMessage},
      {"background length 255", [](QByteArray &r) { r[11] = char(255); }, ReadSimpleButtonFileMessage},
      {"button colour not hex", [](QByteArray &r) { r.replace(5, 6, "ZZ88EE"); }, ReadSimpleButtonFileMessage},
      {"background with a blank", [](QByteArray &r) { r.replace(12, 6, "FFEB D"); }, ReadSimpleButtonFileMessage},
      {"button colour of two digits", [](QByteArray &r) { r.replace(4, 7, QByteArray("\x02" "12\0\0\0\0", 7)); }, ReadSimpleButtonFileMessage},
      {"background empty", [](QByteArray &r) { r.replace(11, 7, QByteArray(7, '\0')); }, ReadSimpleButtonFileMessage},
      {"font name length 31", [](QByteArray &r) { r[40] = 31; }, ReadSimpleButtonFileMessage},
      {"text length 31", [](QByteArray &r) { r[80] = 31; }, ReadSimpleButtonFileMessage},
      {"text length 255", [](QByteArray &r) { r[80] = char(255); }, ReadSimpleButtonFileMessage},
      {"x2 far right", [](QByteArray &r) { r.replace(32, 4, QByteArray("\xFF\xFF\xFF\x7F", 4)); }, ReadSimpleButtonFileMessage},
      {"x1 negative", [](QByteArray &r) { r.replace(24, 4, QByteArray("\xFF\xFF\xFF\xFF", 4)); }, ReadSimpleButtonFileMessage},
      {"y1 on the tool panel", [](QByteArray &r) { r.replace(28, 4, QByteArray("\x0A\x00\x00\x00", 4)); }, ReadSimpleButtonFileMessage},
      {"y2 on the status bar", [](QByteArray &r) { r.replace(36, 4, QByteArray("\x0A\x01\x00\x00", 4)); }, ReadSimpleButtonFileMessage},
      {"x2 one past the area", [](QByteArray &r) { r.replace(32, 4, QByteArray("\x73\x01\x00\x00", 4)); }, ReadSimpleButtonFileMessage},
  };
  for (const Case &c : cases) {
    // A new record for each case, so that one case's damage does not reach the next.
    QByteArray bytes = DefaultRecord();
    c.spoil(bytes);
    const SimpleButtonRead read = DecodeSimpleButton(bytes);
    EXPECT_FALSE(read.Details) << c.name;
    EXPECT_EQ(read.Error, c.message) << c.name;
  }
}

TEST(SimpleButtonFile, ValuesTheMakerLetsThroughStay)
{
  QByteArray bytes = DefaultRecord();
  bytes[18] = 9;             // a shape with no figure
  bytes[19] = char(200);     // a bevel far above 5
  bytes[20] = 2;             // a Boolean that is not 1
  bytes[71] = 7;             // a style A without meaning adds nothing
  // Puts the first corner at 144, 192 and the second at 16, 64, so both axes run backwards.
  bytes.replace(24, 16, QByteArray("\x90\x00\x00\x00" "\xC0\x00\x00\x00" "\x10\x00\x00\x00" "\x40\x00\x00\x00", 16));
  bytes[23] = 'x';           // gaps and text tails are ignored
  bytes[90] = 'y';
  bytes.append("trailing bytes after the record");
  const SimpleButtonRead read = DecodeSimpleButton(bytes);
  ASSERT_TRUE(read.Details) << read.Error.toStdString();
  EXPECT_EQ(read.Details->Shape, 9);
  EXPECT_EQ(read.Details->Bevel, 200);
  EXPECT_TRUE(read.Details->Pressed);
  EXPECT_FALSE(read.Details->Font.Bold || read.Details->Font.Italic);
  // Corners in either order, as long as both lie where the maker draws.
  EXPECT_EQ(read.Details->Rect, (ButtonBox{144, 192, 16, 64}));
  EXPECT_EQ(read.Details->Text, QStringLiteral("Home"));
  // The corners of the area itself are taken.
  const TRect area = buttonlayout::ButtonArea;
  SimpleButtonDetails edge = DefaultButton();
  // Right and Bottom of the area are exclusive, so the last coordinates accepted are one less.
  edge.Rect = {area.Left, area.Top, area.Right - 1, area.Bottom - 1};
  EXPECT_TRUE(DecodeSimpleButton(EncodeSimpleButton(edge)).Details);
}

TEST(SimpleButtonFile, EveryTruncationIsRefused)
{
  const QByteArray whole = DefaultRecord();
  // Stops at 111, the longest length that is still too short. From 4 bytes on the signature is
  // whole, and the answer is still a read failure.
  for (int n = 0; n < 112; ++n) {
    const SimpleButtonRead read = DecodeSimpleButton(whole.left(n));
    ASSERT_FALSE(read.Details) << n;
    ASSERT_EQ(read.Error, ReadSimpleButtonFileMessage) << n;
  }
}

TEST(SimpleButtonFile, FilesOnDisk)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("home.qbd"));
  WriteSimpleButtonFile(path, DefaultButton());
  // The file holds the record and nothing else, with no header or trailer around it.
  EXPECT_EQ(ReadTestFile(path), DefaultRecord());
  const SimpleButtonRead back = ReadSimpleButtonFile(path);
  ASSERT_TRUE(back.Details);
  EXPECT_EQ(*back.Details, DefaultButton());
  EXPECT_EQ(ReadSimpleButtonFile(dir.filePath(QStringLiteral("missing.qbd"))).Error, ReadSimpleButtonFileMessage);
  // A folder in place of a file gives the same read message as a missing file.
  EXPECT_EQ(ReadSimpleButtonFile(dir.path()).Error, ReadSimpleButtonFileMessage);
  EXPECT_THROW(WriteSimpleButtonFile(dir.filePath(QStringLiteral("no/such/folder/b.qbd")), DefaultButton()), FileError);
}

} // namespace
