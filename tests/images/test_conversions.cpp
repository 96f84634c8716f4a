/*
 * Converts small generated pictures between bitmap and JPEG files and checks the bytes that come
 * out. Most expected values come from a second route: the general decoder and encoder, a
 * quantisation table worked out here, or an outside program when RunOutside gives a result. The
 * file tests share a fixture with a temporary folder; each writes its input there, converts it and
 * reads the output back. Other tests check the file name rule, what a failed conversion leaves
 * behind, and the reduced sizes a JPEG can be decoded at.
 */
#include "images/conversions.h"

#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/jpeg.h"
#include "support/imagebuilders.h"
#include "support/testfiles.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <array>

namespace {

// Neighbouring pixels differ, so a shifted, flipped or swapped row shows up in a comparison. The
// mask wraps each channel into a byte: at x = 52 red is 260 & 255 = 4.
QImage Pattern(int width, int height)
{
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 5) & 255, (y * 7) & 255, (x * y) & 255));
  return image;
}

// The luminance quantisation table of a baseline JPEG file, in zigzag order as stored.
std::array<int, 64> LuminanceTable(const QByteArray &jpeg)
{
  std::array<int, 64> table{};
  // The offsets below count from the marker's FF byte. Without a marker the expectation fails and
  // the zero table is returned, so nothing is read at a negative index.
  const qsizetype at = FindJpegMarker(jpeg, 0xDB);
  EXPECT_GE(at, 0);
  if (at < 0) return table;
  // FF DB, length (2), then precision/table id (1) and 64 bytes; table 0 comes first.
  EXPECT_EQ(quint8(jpeg[at + 4]), 0);
  for (int i = 0; i < 64; ++i) table[size_t(i)] = quint8(jpeg[at + 5 + i]);
  return table;
}

// The table the format's example luminance table gives at a quality, by the usual scaling
// (5000 / q below 50, 200 - 2q from 50), each entry at least 1 and at most 255, zigzag order.
std::array<int, 64> ExpectedLuminance(int quality)
{
  // Row by row from the top left, unlike the stored order; the zigzag list below gives the
  // position here of each stored entry. The third stored entry has zigzag[2] = 8, so it starts
  // from natural[8] = 12.
  static const int natural[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                  14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                  18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                  49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
  static const int zigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
  // Quality 25 gives scale 200 and quality 70 gives 60, so the first entry, 16, becomes 32 and 10.
  // The quality must not be 0, which would divide by zero.
  const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
  std::array<int, 64> table{};
  // Adding 50 before the integer division rounds to the nearest: 16 * 60 + 50 = 1010 gives 10. At
  // quality 100 the scale is 0, and the lower bound keeps the entries at 1.
  for (int i = 0; i < 64; ++i) table[size_t(i)] = std::clamp((natural[zigzag[i]] * scale + 50) / 100, 1, 255);
  return table;
}

// Each test gets its own folder, removed with the fixture, so fixed names such as in.jpg cannot
// clash between tests.
class ConversionsTest : public ::testing::Test {
protected:
  QString Path(const QString &name) const { return dir_.filePath(name); }
  QTemporaryDir dir_;
};

// A name may hold one dot or none after the last slash. A leading dot counts too, which is why
// .hidden.jpg is refused with its two dots.
TEST(OneDotName, LooksAtTheFileNameOnly)
{
  const struct {
    const char *path;
    bool allowed;
  } rows[] = {
      {"/home/me/out.jpg", true},
      {"/home/me/my.pics/out.jpg", true},  // a dot in a folder is no concern of the rule
      {"/home/me/a.b.c/d.e/out.bmp", true},
      {"/home/me/out", true},
      {"/home/me/out.old.jpg", false},
      {"/home/me/.hidden.jpg", false},
      {"/home/me/my.pics/out.x.jpg", false},
      {"out.jpg", true},
  };
  for (const auto &r : rows) EXPECT_EQ(OneDotName(QString::fromUtf8(r.path)), r.allowed) << r.path;
}

TEST_F(ConversionsTest, JpegToBmpWritesA24BitFileOfTheSameSize)
{
  const QByteArray jpeg = EncodeJpeg(Pattern(100, 50), 90);
  WriteTestFile(Path("in.jpg"), jpeg);
  ConvertJpegToBmp(Path("in.jpg"), Path("out.bmp"));
  const QByteArray bmp = ReadTestFile(Path("out.bmp"));
  // 14 + 40 header bytes and 50 rows of 300 bytes (already a multiple of 4).
  ASSERT_EQ(bmp.size(), 15054);
  // Numbers are stored low byte first: ce3a0000 is 0x3ACE = 15054, the file size, and 983a0000 is
  // 0x3A98 = 15000, the pixel bytes alone.
  const QByteArray header = QByteArray::fromHex("424d" "ce3a0000" "00000000" "36000000"  // BM, size, 0, offset 54
                                                "28000000" "64000000" "32000000" "0100" "1800"  // 40, 100, 50, 1 plane, 24 bits
                                                "00000000" "983a0000" "00000000" "00000000" "00000000" "00000000");
  EXPECT_EQ(bmp.left(54).toHex(), header.toHex());
  // The pixels are the decoder's, bottom row first.
  EXPECT_EQ(bmp, EncodeBmp24(DecodeJpeg(jpeg)));
  // Only the bytes after the 54 header bytes are compared, since another program may fill in
  // header fields such as the resolution differently.
  if (const auto djpeg = RunOutside(QStringLiteral("djpeg"), {QStringLiteral("-bmp"), Path("in.jpg")})) {
    EXPECT_EQ(djpeg->mid(54), bmp.mid(54)) << "the outside decoder gives the same pixels";
  }
}

TEST_F(ConversionsTest, DecodingIntoBitmapRowsMatchesTheGeneralDecoder)
{
  // 13 grey pixels become a row of 39 bytes, which needs one byte of padding, so this case also
  // covers row alignment.
  JpegSpec grey;
  grey.width = 13;
  grey.height = 7;
  grey.colour = JpegColour::Grey;
  for (int i = 0; i < 13 * 7; ++i) grey.samples.append(char(i * 3));
  // Copied from the grey picture for its size; the samples are then replaced, as CMYK takes four
  // per pixel, 364 in all.
  JpegSpec cmyk = grey;
  cmyk.colour = JpegColour::Cmyk;
  cmyk.samples.clear();
  for (int i = 0; i < 13 * 7 * 4; ++i) cmyk.samples.append(char(i * 5));
  const struct {
    const char *name;
    QByteArray jpeg;
  } rows[] = {
      {"colour, odd width", EncodeJpeg(Pattern(37, 11), 80)},
      {"grey", BuildJpeg(grey)},
      {"CMYK", BuildJpeg(cmyk)},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(DecodeJpegToBmp24(r.jpeg), EncodeBmp24(DecodeJpeg(r.jpeg)));
  }
  // With its last third missing, the file must raise an error instead of giving a partly filled
  // bitmap.
  QByteArray cut = rows[0].jpeg;
  cut.chop(cut.size() / 3);
  EXPECT_THROW(DecodeJpegToBmp24(cut), FileError);
}

TEST_F(ConversionsTest, BmpToJpegWritesTheQualitysTables)
{
  WriteTestFile(Path("in.bmp"), EncodeBmp24(Pattern(64, 48)));
  for (int quality : {25, 70}) {
    SCOPED_TRACE(quality);
    const QString out = Path(QStringLiteral("q%1.jpg").arg(quality));
    int asked = 0;
    // The quality comes from a callback, not a plain number, so that the caller can ask for it
    // late; the counter shows that one conversion asks once.
    ConvertBmpToJpeg(Path("in.bmp"), out, [&] {
      ++asked;
      return quality;
    });
    EXPECT_EQ(asked, 1);
    const QByteArray jpeg = ReadTestFile(out);
    // The quality itself is not a field of the file, but the table is scaled by it, so comparing
    // all 64 entries shows which quality was used.
    EXPECT_EQ(LuminanceTable(jpeg), ExpectedLuminance(quality));
    EXPECT_EQ(ReadJpegSize(jpeg), QSize(64, 48));
    if (const auto djpeg = RunOutside(QStringLiteral("djpeg"), {QStringLiteral("-bmp"), out})) {
      EXPECT_EQ(DecodeBmp(*djpeg).size(), QSize(64, 48)) << "the outside decoder reads it";
    }
    if (const auto identify = RunOutside(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %w %h %Q"), out})) {
      EXPECT_EQ(*identify, QByteArray("JPEG 64 48 ") + QByteArray::number(quality));
    }
  }
}

TEST_F(ConversionsTest, BitmapRowsEncodeAsTheirDecodedPicture)
{
  BmpSpec topDown;
  topDown.width = 5;
  // A negative height marks rows stored top first. Each row is 5 * 3 = 15 bytes, padded to 16, so
  // both the order and the padding matter here.
  topDown.height = -3;
  topDown.pixels = PadRows({QByteArray(15, '\x10'), QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f", 15),
                            QByteArray(15, '\x70')});
  BmpSpec paletted;
  paletted.width = 4;
  paletted.height = 2;
  paletted.bitCount = 8;
  // Pixel bytes are indexes into these two colours, so the rows cannot go to the encoder as they
  // stand.
  paletted.palette = {qRgb(255, 0, 0), qRgb(0, 0, 255)};
  paletted.clrUsed = 2;
  paletted.pixels = PadRows({QByteArray("\x00\x01\x00\x01", 4), QByteArray("\x01\x01\x00\x00", 4)});
  const struct {
    const char *name;
    QByteArray bmp;
  } rows[] = {
      {"bottom-up, padded rows", EncodeBmp24(Pattern(37, 11))},
      {"top-down", BuildBmp(topDown)},
      {"8 bits: decoded first", BuildBmp(paletted)},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    WriteTestFile(Path("rows.bmp"), r.bmp);
    ConvertBmpToJpeg(Path("rows.bmp"), Path("rows.jpg"), [] { return 70; });
    // Whole files are compared: a row read in the wrong order, with its padding or with swapped
    // channels would change the encoded bytes.
    EXPECT_EQ(ReadTestFile(Path("rows.jpg")), EncodeJpeg(DecodeBmp(r.bmp), 70));
  }
}

TEST_F(ConversionsTest, FailuresNameTheFileAndWriteNothing)
{
  WriteTestFile(Path("bad.bmp"), "BM but no bitmap");
  WriteTestFile(Path("bad.jpg"), "not a JPEG");
  // This file is the output of every row below. Its old content must survive, which holds only if
  // the input is loaded before the output is opened for writing.
  WriteTestFile(Path("old.jpg"), "old");
  int asked = 0;
  const auto quality = [&] {
    ++asked;
    return 70;
  };
  const struct {
    const char *name;
    std::function<void()> convert;
    QString file;
  } rows[] = {
      {"bad bitmap", [&] { ConvertBmpToJpeg(Path("bad.bmp"), Path("old.jpg"), quality); }, Path("bad.bmp")},
      {"missing bitmap", [&] { ConvertBmpToJpeg(Path("none.bmp"), Path("old.jpg"), quality); }, Path("none.bmp")},
      {"bad JPEG", [&] { ConvertJpegToBmp(Path("bad.jpg"), Path("old.jpg")); }, Path("bad.jpg")},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    try {
      r.convert();
      // Reached only when no error was thrown. An exception of another type is not caught here and
      // fails the test as well.
      ADD_FAILURE() << "converted";
    } catch (const FileError &e) {
      EXPECT_EQ(e.File(), r.file);
    }
    EXPECT_EQ(ReadTestFile(Path("old.jpg")), QByteArray("old"));
  }
  EXPECT_EQ(asked, 0) << "no quality is asked for a file that does not load";
}

TEST(DecodeJpegScaled, TakesTheSmallestScaleThatCoversTheSize)
{
  // The scales are eighths, and both sides must reach the wanted size. For 80 x 60 and a wanted 67
  // x 50, 6/8 gives 60 x 45, too small, while 7/8 gives 70 x 53 with 52.5 rounded up.
  const struct {
    int width, height, wantWidth, wantHeight;
    QSize decoded;
  } rows[] = {
      {3000, 2000, 75, 50, {375, 250}},  // 1/8
      {600, 400, 75, 50, {75, 50}},      // 1/8 exactly covers
      {599, 400, 75, 50, {75, 50}},      // libjpeg rounds up: (599 + 7) / 8 = 75
      {590, 400, 75, 50, {148, 100}},    // 1/8 gives 74 wide: 2/8
      {80, 60, 67, 50, {70, 53}},        // 7/8
      {40, 30, 40, 30, {40, 30}},        // full size
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.width);
    const QByteArray jpeg = EncodeJpeg(Pattern(r.width, r.height), 75);
    QSize full;
    const QImage image = DecodeJpegScaled(jpeg, QSize(r.wantWidth, r.wantHeight), full);
    // The third argument receives the size stored in the file, not the size of the reduced
    // picture.
    EXPECT_EQ(full, QSize(r.width, r.height));
    EXPECT_EQ(image.size(), r.decoded);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
  }
}

} // namespace
