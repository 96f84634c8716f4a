/*
 * Pins the byte format that ComponentWriter produces and ComponentReader takes back. The value
 * tests run a writer callback through one helper, compare the raw bytes with a hand-written
 * expectation, then read those bytes back. A record is a signature, a class name, an object name,
 * name and value pairs, and two closing zeros. The error tests push damaged records through a
 * shared read loop that turns a thrown StreamError into its message, so a table can compare plain
 * strings. The reader keeps a position in the data, so calls must follow the order in which things
 * were written.
 */
#include "platform/componentstream.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the tables can space their
// bytes out for reading.
QByteArray Hex(const char *hex) { return QByteArray::fromHex(hex); }

// Each call starts from a new writer, so the result holds just what the callback wrote. A lone
// value therefore carries no signature or record frame.
QByteArray Written(const std::function<void(ComponentWriter &)> &write)
{
  ComponentWriter w;
  write(w);
  return w.Bytes();
}

TEST(ComponentStream, IntegersTakeTheSmallestForm)
{
  // The first byte gives the width: 02, 03 and 04 are followed by one, two or four bytes, low byte
  // first, in two's complement. 468 is 0x01D4, too big for one signed byte, so it becomes 03 d4
  // 01. The rows sit on both sides of each signed limit, where a wrong comparison would show.
  const struct {
    qint32 value;
    const char *bytes;
  } cases[] = {
      {0, "02 00"},
      {127, "02 7f"},
      {128, "03 80 00"},
      {-128, "02 80"},
      {-129, "03 7f ff"},
      {468, "03 d4 01"},
      {32767, "03 ff 7f"},
      {-32768, "03 00 80"},
      {32768, "04 00 80 00 00"},
      {-32769, "04 ff 7f ff ff"},
      {-21, "02 eb"},
      {std::numeric_limits<qint32>::min(), "04 00 00 00 80"},
  };
  for (const auto &c : cases) {
    const QByteArray bytes = Written([&](ComponentWriter &w) { w.Integer(c.value); });
    EXPECT_EQ(bytes, Hex(c.bytes)) << c.value;
    ComponentReader r(bytes);
    const StreamValue v = r.ReadValue();
    EXPECT_TRUE(v.IsInteger()) << c.value;
    EXPECT_EQ(v.Integer, c.value);
    // AtEnd catches a reader that gets the right number but consumes too few bytes, which would
    // misplace whatever follows.
    EXPECT_TRUE(r.AtEnd());
  }
}

TEST(ComponentStream, ColoursAreNamedWhereTheClassLibraryNamesThem)
{
  // Red is the low byte of a TColor, so 0x0000FF is clRed. A name is written as 07, a length byte
  // and the letters. The letters are a separate literal because the 'c' of "cl" is itself a hex
  // digit and would be swallowed by the escape before it.
  const struct {
    TColor colour;
    QByteArray bytes;
  } cases[] = {
      {0x000000, QByteArray("\x07\x07") + "clBlack"},
      {0x0000FF, QByteArray("\x07\x05") + "clRed"},
      {0xC0C0C0, QByteArray("\x07\x08") + "clSilver"},
      {0xFF0000, QByteArray("\x07\x06") + "clBlue"},
      {0xFFFF00, QByteArray("\x07\x06") + "clAqua"},
      {0xFFFFFF, QByteArray("\x07\x07") + "clWhite"},
      {0x80000008, QByteArray("\x07\x0c") + "clWindowText"},
      {0x8000000F, QByteArray("\x07\x09") + "clBtnFace"},
      {0x1FFFFFFF, QByteArray("\x07\x06") + "clNone"},
      // Not named: an integer in its smallest form.
      {0x000064, Hex("02 64")},
      {0x0040FF, Hex("03 ff 40")},
      {0x0080FF, Hex("04 ff 80 00 00")},
      {0xFFEBD7, Hex("04 d7 eb ff 00")},
      {0x80000040, Hex("04 40 00 00 80")},
  };
  for (const auto &c : cases) {
    // The unnamed rows follow the signed limits of integers: 0x0040FF is 16639 and fits two bytes,
    // while 0x0080FF is 33023 and needs four. 0x80000040 has its top bit set, so it passes through
    // the stream as a negative integer and must come back as the same colour.
    const QByteArray bytes = Written([&](ComponentWriter &w) { w.Colour(c.colour); });
    EXPECT_EQ(bytes, c.bytes) << std::hex << c.colour;
    ComponentReader r(bytes);
    EXPECT_EQ(ColourOf(r.ReadValue()), c.colour) << std::hex << c.colour;
  }
  // Names are read without regard to case; a name that is no colour is none.
  EXPECT_EQ(ColourFromIdent(QStringLiteral("CLRED")), TColor(0x0000FF));
  EXPECT_EQ(ColourFromIdent(QStringLiteral("clOrange")), std::nullopt);
  // The spelling alone does not make a colour: a value of type String holding "clRed" is refused,
  // although the same word as an identifier is accepted.
  StreamValue text;
  text.Type = ValueType::String;
  text.Text = QStringLiteral("clRed");
  EXPECT_EQ(ColourOf(text), std::nullopt);
}

TEST(ComponentStream, StringsPastTwoHundredAndFiftyFiveCharactersAreLong)
{
  // Up to 255 characters the form is 06 with one length byte; from 256 it is 0c with a four-byte
  // length, low byte first. 300 is 0x012C, hence 2c 01 00 00.
  const struct {
    int length;
    QByteArray head;
  } cases[] = {
      {0, Hex("06 00")},
      {255, Hex("06 ff")},
      {256, Hex("0c 00 01 00 00")},
      {300, Hex("0c 2c 01 00 00")},
  };
  for (const auto &c : cases) {
    const QString text(c.length, QLatin1Char('a'));
    const QByteArray bytes = Written([&](ComponentWriter &w) { w.String(text); });
    EXPECT_EQ(bytes, c.head + QByteArray(c.length, 'a')) << c.length;
    ComponentReader r(bytes);
    const StreamValue v = r.ReadValue();
    EXPECT_TRUE(v.IsString());
    EXPECT_EQ(v.Text, text);
    EXPECT_TRUE(r.AtEnd());
  }
}

TEST(ComponentStream, TextIsWrittenInTheWesternCodePage)
{
  // The euro sign has a code; a letter the code page lacks becomes a question mark.
  const QByteArray bytes = Written([](ComponentWriter &w) { w.String(QStringLiteral("\u20ac5 \u00e9t\u00e9 \u4e2d")); });
  // The length byte 08 counts the encoded bytes, one per character here. The replacement is lossy,
  // so the text read back ends in a question mark and not in the original letter.
  EXPECT_EQ(bytes, Hex("06 08 80 35 20 e9 74 e9 20 3f"));
  ComponentReader r(bytes);
  EXPECT_EQ(r.ReadValue().Text, QStringLiteral("\u20ac5 \u00e9t\u00e9 ?"));
}

TEST(ComponentStream, OtherValuesAndTheRecordFrame)
{
  const QByteArray bytes = Written([](ComponentWriter &w) {
    w.BeginRecord(QStringLiteral("TDrawLabel"), QStringLiteral("TEXT1_a"));
    w.IdentProperty(QStringLiteral("Cursor"), QStringLiteral("crHandPoint"));
    w.SetProperty(QStringLiteral("Font.Style"), {});
    w.SetProperty(QStringLiteral("Font.Style"), {QStringLiteral("fsBold"), QStringLiteral("fsStrikeOut")});
    w.BooleanProperty(QStringLiteral("ParentColor"), false);
    w.BooleanProperty(QStringLiteral("Transparent"), true);
    w.BinaryProperty(QStringLiteral("Picture.Data"), QByteArray("\x01\x02\x03", 3));
    w.EndRecord();
  });
  // Names carry a length byte, so TDrawLabel follows 0a. A set is 0b, its length-prefixed members
  // and a zero, which makes the empty set 0b 00. Literals are split where the next letter is a hex
  // digit, as in "\x06" "Cursor". Zero bytes are appended as QByteArray because a C string ends at
  // its first zero.
  const QByteArray expected = QByteArray("TPF0") + "\x0aTDrawLabel" + "\x07TEXT1_a" +         //
                              "\x06" "Cursor" "\x07\x0b" "crHandPoint" +                      //
                              "\x0a" "Font.Style" "\x0b" + QByteArray(1, '\0') +              //
                              "\x0a" "Font.Style" "\x0b\x06" "fsBold" "\x0b" "fsStrikeOut" + QByteArray(1, '\0') +
                              "\x0bParentColor\x08" + "\x0bTransparent\x09" +                 //
                              "\x0cPicture.Data\x0a" + Hex("03 00 00 00 01 02 03") + QByteArray(2, '\0');
  EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));

  ComponentReader r(bytes);
  r.ReadSignature();
  EXPECT_EQ(r.ReadName(), QStringLiteral("TDrawLabel"));
  EXPECT_EQ(r.ReadName(), QStringLiteral("TEXT1_a"));
  EXPECT_EQ(r.NextProperty(), QStringLiteral("Cursor"));
  StreamValue v = r.ReadValue();
  EXPECT_TRUE(v.IsIdent());
  EXPECT_EQ(v.Text, QStringLiteral("crHandPoint"));
  EXPECT_EQ(r.NextProperty(), QStringLiteral("Font.Style"));
  v = r.ReadValue();
  EXPECT_EQ(v.Type, ValueType::Set);
  EXPECT_TRUE(v.Members.isEmpty());
  EXPECT_EQ(r.NextProperty(), QStringLiteral("Font.Style"));
  EXPECT_EQ(r.ReadValue().Members, QStringList({QStringLiteral("fsBold"), QStringLiteral("fsStrikeOut")}));
  EXPECT_EQ(r.NextProperty(), QStringLiteral("ParentColor"));
  EXPECT_EQ(r.ReadValue().Type, ValueType::False);
  EXPECT_EQ(r.NextProperty(), QStringLiteral("Transparent"));
  EXPECT_EQ(r.ReadValue().Type, ValueType::True);
  EXPECT_EQ(r.NextProperty(), QStringLiteral("Picture.Data"));
  EXPECT_EQ(r.ReadValue().Bytes, QByteArray("\x01\x02\x03", 3));
  // The first closing zero stands where a property name would start and gives nullopt. The second
  // ends the list of children and is taken by ReadEndOfChildren.
  EXPECT_EQ(r.NextProperty(), std::nullopt);
  r.ReadEndOfChildren();
  EXPECT_TRUE(r.AtEnd());
}

// Reads a whole record as the objects file does, throwing what the reader throws.
void ReadRecord(const QByteArray &bytes)
{
  ComponentReader r(bytes);
  r.ReadSignature();
  // The two names are the class and then the object. In the loop below, each value has to be read
  // before NextProperty is called again, or the reader would take value bytes for a name.
  r.ReadName();
  r.ReadName();
  while (r.NextProperty()) r.ReadValue();
  r.ReadEndOfChildren();
}

// An empty string means the record was read without error. Only StreamError is caught, so any
// other exception escapes and fails the test.
QString ErrorOf(const QByteArray &bytes)
{
  try {
    ReadRecord(bytes);
  } catch (const StreamError &e) {
    return e.Message();
  }
  return QString();
}

TEST(ComponentStream, EveryCutShortRecordIsAReadError)
{
  // The properties are chosen so that cuts fall inside many forms: two-byte and four-byte
  // integers, a long string, a set and a binary block.
  const QByteArray whole = Written([](ComponentWriter &w) {
    w.BeginRecord(QStringLiteral("TDrawImage"), QStringLiteral("IMAGE1_a"));
    w.IntegerProperty(QStringLiteral("Left"), 300);
    w.IntegerProperty(QStringLiteral("Top"), 70000);
    w.StringProperty(QStringLiteral("Hint"), QString(300, QLatin1Char('p')));
    w.SetProperty(QStringLiteral("Font.Style"), {QStringLiteral("fsItalic")});
    w.BinaryProperty(QStringLiteral("Picture.Data"), QByteArray(9, 'x'));
    w.EndRecord();
  });
  // The uncut record must read cleanly first; otherwise the failures below would prove nothing
  // about the cuts.
  EXPECT_EQ(ErrorOf(whole), QString());
  // The cuts run from no bytes at all to a record lacking just its last zero. A signature cut in
  // the middle must also give ReadError, not InvalidFormat.
  for (qsizetype n = 0; n < whole.size(); ++n)
    EXPECT_EQ(ErrorOf(whole.left(n)), stream_text::ReadError) << "cut at " << n;
}

TEST(ComponentStream, MalformedRecords)
{
  // A valid start up to the first property, so that the rows built on it fail in the part they
  // add.
  const QByteArray head = QByteArray("TPF0") + "\x06TPanel" + "\x09paLBanner";
  // Lengths are signed, low byte first: ff ff ff ff is -1, and 10 00 00 00 claims 16 bytes where
  // three follow. The rows with value codes the reader does not support have zeros after the code,
  // so their error comes from the code and not from running out of data.
  const struct {
    const char *what;
    QByteArray bytes;
    QString error;
  } cases[] = {
      {"empty", QByteArray(), stream_text::ReadError},
      {"another signature", QByteArray("TPF1") + "\x06TPanel" + "\x09paLBanner" + QByteArray(2, '\0'), stream_text::InvalidFormat},
      {"children", head + QByteArray(1, '\0') + "\x01", stream_text::InvalidFormat},
      {"long string longer than the data", head + "\x04Hint\x0c" + Hex("10 00 00 00") + "abc", stream_text::ReadError},
      {"negative long string", head + "\x04Hint\x0c" + Hex("ff ff ff ff") + "abc", stream_text::ReadError},
      {"block longer than the data", head + "\x04" "Data\x0a" + Hex("00 00 00 7f"), stream_text::ReadError},
      {"negative block", head + "\x04" "Data\x0a" + Hex("00 00 00 80") + QByteArray(2, '\0'), stream_text::ReadError},
      {"string longer than the data", head + "\x04Hint\x06\x09" "abc", stream_text::ReadError},
      {"set without its end", head + "\x05Style\x0b\x06" "fsBold", stream_text::ReadError},
      {"list", head + "\x03Tag\x01" + QByteArray(3, '\0'), stream_text::InvalidPropertyValue},
      {"extended", head + "\x03Tag\x05" + QByteArray(12, '\0'), stream_text::InvalidPropertyValue},
      {"nil", head + "\x03Tag\x0d" + QByteArray(2, '\0'), stream_text::InvalidPropertyValue},
      {"collection", head + "\x03Tag\x0e" + QByteArray(2, '\0'), stream_text::InvalidPropertyValue},
      {"end of list", head + "\x03Tag" + QByteArray(3, '\0'), stream_text::InvalidPropertyValue},
      {"unknown code", head + "\x03Tag\x0f" + QByteArray(2, '\0'), stream_text::InvalidPropertyValue},
  };
  for (const auto &c : cases) EXPECT_EQ(ErrorOf(c.bytes), c.error) << c.what;
}

TEST(ComponentStream, TheClassLibrarysWords)
{
  EXPECT_EQ(stream_text::CannotCreateFile(QStringLiteral("/x/a.obd")), QStringLiteral("Cannot create file /x/a.obd"));
  EXPECT_EQ(stream_text::CannotOpenFile(QStringLiteral("/x/a.obd")), QStringLiteral("Cannot open file /x/a.obd"));
  EXPECT_EQ(stream_text::ErrorReading(QStringLiteral("TEXT1_a"), QStringLiteral("Wibble"), stream_text::PropertyDoesNotExist),
            QStringLiteral("Error reading TEXT1_a.Wibble: Property does not exist"));
  EXPECT_EQ(stream_text::DuplicateName(QStringLiteral("TEXT1_a")), QStringLiteral("A component named TEXT1_a already exists"));
  // An empty name still gets its quotes, so the message shows that the name was empty.
  EXPECT_EQ(stream_text::InvalidName(QString()), QStringLiteral("'' is not a valid component name"));
}

} // namespace
