/*
 * Tests the bitmap writer and readers by comparing bytes, pixels and error texts with values
 * worked out by hand. The writer tests check raw bytes first, then feed encoded pictures back
 * through DecodeBmp. The reader tests describe a file as a BmpSpec, let BuildBmp turn it into
 * bytes and compare the decoded picture as Rows, or the FileError's reason as text. Tables of
 * cases share one loop, with SCOPED_TRACE naming the failing case. The tests share no mutable
 * state and can run in any order. The last one sets both directions against Qt's own codec, so
 * that a mistake shared by writer and reader would still show.
 */
#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "support/imagebuilders.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <vector>

namespace {

using Rows = std::vector<std::vector<QRgb>>;  // top to bottom, as the picture shows

// Alpha is 255 because QImage::pixel reports RGB32 pixels as opaque. A plain 0 would never equal a
// decoded black pixel.
constexpr QRgb kBlack = 0xff000000u;
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// Reads through QImage::pixel, which looks up palette entries and converts the storage format, so
// pictures of different formats can be compared as colours. A null image has height 0 and gives no
// rows at all.
Rows PixelsOf(const QImage &image)
{
  Rows rows;
  for (int y = 0; y < image.height(); ++y) {
    std::vector<QRgb> row;
    for (int x = 0; x < image.width(); ++x) row.push_back(image.pixel(x, y));
    rows.push_back(row);
  }
  return rows;
}

QString Hex(QRgb c)
{
  return QString::number(c, 16);
}

// Gives failure messages a compact form: cells in hex separated by spaces, rows by slashes. A red
// pixel above a black one reads "ffff0000 / ff000000".
std::string Describe(const Rows &rows)
{
  QStringList lines;
  for (const auto &row : rows) {
    QStringList cells;
    for (QRgb c : row) cells << Hex(c);
    lines << cells.join(' ');
  }
  return lines.join(" / ").toStdString();
}

// Fills a picture from a linear congruential generator, so the same size and seed give the same
// pixels on every run. The arithmetic is unsigned and wraps at 32 bits. Seed 1 steps to
// 0x3C88596C, so the first RGB32 pixel is 0xFF88596C. With ARGB32 the top byte stays as generated,
// which gives the tests varying alpha to drop.
QImage Noise(int w, int h, quint32 seed, QImage::Format format = QImage::Format_RGB32)
{
  QImage image(w, h, format);
  quint32 state = seed;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The state advances once per pixel, in row order. Forcing the alpha in the next statement
      // works on a copy and does not feed back into the sequence.
      state = state * 1664525u + 1013904223u;
      image.setPixel(x, y, format == QImage::Format_ARGB32 ? state : (state | 0xff000000u));
    }
  return image;
}

// Red equals the index, so up to 256 entries are all different and a wrong index shows as a wrong
// colour. Entry 128 is (128, 127, 128), since 7 * 128 = 896 and its low byte is 128.
std::vector<QRgb> Ramp(int count)
{
  std::vector<QRgb> palette;
  for (int i = 0; i < count; ++i) palette.push_back(qRgb(i, 255 - i, (i * 7) & 0xFF));
  return palette;
}

QByteArray Words16(const std::vector<quint16> &values)
{
  QByteArray out;
  for (quint16 v : values) AppendU16(out, v);
  return out;
}

// Takes ints so that character literals and values above 127 can stand in one list without
// narrowing errors. The cast keeps the low eight bits of each.
QByteArray Bytes(std::initializer_list<int> values)
{
  QByteArray out;
  for (int v : values) AppendU8(out, quint8(v));
  return out;
}

} // namespace

// ---------------------------------------------------------------- writer

TEST(EncodeBmp24, WritesTheExactBytesOfASmallPicture)
{
  // Every channel value from 1 to 18 occurs once, so a swapped channel, column or row changes the
  // bytes. Three pixels take 9 bytes, which makes padding necessary too.
  QImage image(3, 2, QImage::Format_RGB32);
  image.setPixel(0, 0, qRgb(1, 2, 3));
  image.setPixel(1, 0, qRgb(4, 5, 6));
  image.setPixel(2, 0, qRgb(7, 8, 9));
  image.setPixel(0, 1, qRgb(10, 11, 12));
  image.setPixel(1, 1, qRgb(13, 14, 15));
  image.setPixel(2, 1, qRgb(16, 17, 18));
  // The sizes follow from the picture: 9 bytes a row are padded to 12, two rows make 24, and 14 +
  // 40 header bytes bring the file to 78. Pixel (0, 1), which is (10, 11, 12), comes first as 12,
  // 11, 10.
  const QByteArray expected = Bytes({
      'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
      40, 0, 0, 0,                                      // info header size
      3, 0, 0, 0, 2, 0, 0, 0,                           // width, height (bottom-up)
      1, 0, 24, 0,                                      // planes, bits per pixel
      0, 0, 0, 0,                                       // no compression
      24, 0, 0, 0,                                      // image size: 2 rows of 12 bytes
      0, 0, 0, 0, 0, 0, 0, 0,                           // no resolution recorded
      0, 0, 0, 0, 0, 0, 0, 0,                           // colours used, important
      12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0,      // bottom row first, blue-green-red
      3, 2, 1, 6, 5, 4, 9, 8, 7, 0, 0, 0,               // then the top row
  });
  // Comparing hex text makes a failure print readable byte pairs.
  EXPECT_EQ(EncodeBmp24(image).toHex(' '), expected.toHex(' '));
}

TEST(EncodeBmp24, PadsEveryRowWithZeroBytesToAMultipleOfFour)
{
  struct Case {
    int width;
    int height;
    int stride;
  };
  // The stride is three bytes a pixel rounded up to a multiple of four. Widths 1, 2, 3 and 4 need
  // 3, 2, 1 and 0 bytes of padding, so each possible amount occurs. For width 5, 15 bytes become
  // 16.
  const Case cases[] = {{1, 1, 4}, {2, 3, 8}, {3, 1, 12}, {4, 2, 12}, {5, 2, 16}, {7, 1, 24}, {8, 3, 24}};
  for (const Case &c : cases) {
    SCOPED_TRACE(QString("%1 x %2").arg(c.width).arg(c.height).toStdString());
    QImage image(c.width, c.height, QImage::Format_RGB32);
    // White makes every pixel byte 0xFF, so zero padding can be told from pixel data by value
    // alone.
    image.fill(qRgb(255, 255, 255));
    const QByteArray bytes = EncodeBmp24(image);
    const int imageSize = c.stride * c.height;
    // Has to be an ASSERT: the loops below index up to this size and would read past the end of a
    // shorter array.
    ASSERT_EQ(bytes.size(), 54 + imageSize);
    // These three reads cover the file size at offset 2, the start of the pixels at 10 and the
    // image size at 34, which is 20 bytes into the info header. Reading through qFromLittleEndian
    // keeps the check independent of the host's byte order and alignment.
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 2), quint32(54 + imageSize));
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 10), 54u);
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 34), quint32(imageSize));
    for (int r = 0; r < c.height; ++r)
      for (int i = 0; i < c.stride; ++i) {
        // The cast matters where char is signed: a 0xFF byte would otherwise become -1 and not
        // equal 0xFF.
        const uchar b = uchar(bytes[54 + r * c.stride + i]);
        EXPECT_EQ(b, i < 3 * c.width ? 0xFF : 0x00) << "row " << r << " byte " << i;
      }
  }
}

TEST(EncodeBmp24, KeepsTheColourOfEveryPixelWhateverTheSourceFormat)
{
  struct Case {
    const char *name;
    QImage image;
  };
  // Nine pixels at one bit need two bytes a row, so the conversion has to cross a byte boundary.
  // For this format setPixel takes a colour index, not a colour, which is why the two colours are
  // set first.
  QImage mono(9, 3, QImage::Format_Mono);
  mono.setColor(0, qRgb(0, 0, 0));
  mono.setColor(1, qRgb(255, 255, 255));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 9; ++x) mono.setPixel(x, y, (x + y) & 1);
  const Case cases[] = {
      {"RGB32 1 x 1", Noise(1, 1, 1)},
      {"RGB32 5 x 7", Noise(5, 7, 2)},
      {"RGB32 33 x 17", Noise(33, 17, 3)},
      {"ARGB32, alpha dropped", Noise(6, 4, 4, QImage::Format_ARGB32)},
      {"RGB888", Noise(3, 3, 5).convertToFormat(QImage::Format_RGB888)},
      {"one bit", mono},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QImage decoded = DecodeBmp(EncodeBmp24(c.image));
    // The decoder's result is RGB32 whatever format was encoded, because a 24-bit file records
    // nothing about the source.
    EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
    ASSERT_EQ(decoded.size(), c.image.size());
    // The ARGB32 source has generated alpha values while the decoded picture is opaque. Setting
    // alpha to 255 in the expected rows leaves only the colours to compare.
    Rows expected = PixelsOf(c.image);
    for (auto &row : expected)
      for (QRgb &p : row) p |= 0xff000000u;
    EXPECT_EQ(PixelsOf(decoded), expected);
  }
}

TEST(EncodeBmp24, RefusesAnEmptyPicture)
{
  // A default image and one of zero width are both null to Qt, and neither has a row to write.
  EXPECT_THROW(EncodeBmp24(QImage()), FileError);
  EXPECT_THROW(EncodeBmp24(QImage(0, 3, QImage::Format_RGB32)), FileError);
}

TEST(SaveBmpFile, WritesTheEncodedBytesAndNamesTheFileOnFailure)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QImage image = Noise(4, 3, 9);
  const QString path = dir.filePath("out.bmp");
  // The file must hold exactly what EncodeBmp24 returns for the same image. Loading it again then
  // checks the path through LoadBmpFile as well.
  SaveBmpFile(path, image);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), EncodeBmp24(image));
  EXPECT_EQ(PixelsOf(LoadBmpFile(path)), PixelsOf(image));

  // The null image makes encoding fail. EncodeBmp24 is given no path, so the one in the error has
  // to be added while saving. The last check requires that the failed save leaves no file behind.
  const QString empty = dir.filePath("empty.bmp");
  try {
    SaveBmpFile(empty, QImage());
    ADD_FAILURE() << "no error";
  } catch (const FileError &e) {
    EXPECT_EQ(e.File(), empty);
  }
  EXPECT_FALSE(QFile::exists(empty));
}

// ---------------------------------------------------------------- reader

TEST(ReadBmpInfo, ReportsTheHeaderFields)
{
  struct Case {
    const char *name;
    BmpSpec spec;
    // Filled in the order width, height, bit count, top-down flag, compression. The height is
    // expected as a positive number even when the header stores it negative, with the flag
    // carrying the direction.
    BmpInfo expected;
  };
  BmpSpec bottomUp;
  bottomUp.width = 3;
  bottomUp.height = 2;
  // Three pixels at the default 24 bits take 9 bytes, padded to 12, so two rows need 24.
  bottomUp.pixels = QByteArray(24, '\0');
  BmpSpec topDown = bottomUp;
  topDown.height = -2;
  BmpSpec rle;
  // The stream is a lone end-of-bitmap mark, far smaller than 300 x 200 pixels, since run-length
  // data has no size that follows from the dimensions.
  rle.width = 300;
  rle.height = 200;
  rle.bitCount = 8;
  rle.compression = 1;
  rle.clrUsed = 1;
  rle.palette = {kRed};
  rle.pixels = RleEndOfBitmap();
  BmpSpec core;
  core.headerSize = 12;
  core.width = 9;
  core.height = 1;
  core.bitCount = 1;
  core.palette = {kBlack, kRed};
  // Nine one-bit pixels fill two bytes, and the row is padded to four.
  core.pixels = QByteArray(4, '\0');
  const Case cases[] = {
      {"bottom-up", bottomUp, {3, 2, 24, false, 0}},
      {"top-down", topDown, {3, 2, 24, true, 0}},
      {"run-length 8: pixels not checked", rle, {300, 200, 8, false, 1}},
      {"core header", core, {9, 1, 1, false, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const BmpInfo info = ReadBmpInfo(BuildBmp(c.spec));
    EXPECT_EQ(info.width, c.expected.width);
    EXPECT_EQ(info.height, c.expected.height);
    EXPECT_EQ(info.bitCount, c.expected.bitCount);
    EXPECT_EQ(info.topDown, c.expected.topDown);
    EXPECT_EQ(info.compression, c.expected.compression);
  }
}

TEST(DecodeBmp, ReadsEveryDepthAndHeader)
{
  struct Case {
    const char *name;
    // A function rather than a finished BmpSpec lets each case set just the fields it needs, right
    // beside its expected rows. Fields left alone keep the BmpSpec defaults, which the cases here
    // rely on: one pixel, 24 bits, no compression. The lambdas capture locals by reference and are
    // called before those go out of scope.
    std::function<BmpSpec()> spec;
    Rows expected;
  };
  const QRgb p0 = qRgb(10, 20, 30);
  const QRgb p1 = qRgb(200, 100, 50);
  const std::vector<QRgb> ramp16 = Ramp(16);
  const std::vector<QRgb> ramp256 = Ramp(256);
  const Case cases[] = {
      {"1 bit, 9 wide (two bytes a row), bottom-up",
       [&] {
         BmpSpec s;
         s.width = 9;
         s.height = 2;
         s.bitCount = 1;
         s.palette = {p0, p1};
         // Rows are given in file order, so for a positive height the first one is the bottom of
         // the picture and the expected rows list them the other way round. The ninth pixel sits
         // alone in the second byte of its row.
         s.pixels = PadRows({PackIndices({0, 0, 0, 0, 0, 0, 0, 0, 1}, 1), PackIndices({1, 0, 1, 0, 1, 0, 1, 0, 1}, 1)});
         return s;
       },
       {{p1, p0, p1, p0, p1, p0, p1, p0, p1}, {p0, p0, p0, p0, p0, p0, p0, p0, p1}}},
      {"4 bits, odd width",
       [&] {
         BmpSpec s;
         s.width = 3;
         s.height = 2;
         s.bitCount = 4;
         s.palette = ramp16;
         // Three 4-bit indices take a byte and a half, so the low half of the second byte belongs
         // to no pixel.
         s.pixels = PadRows({PackIndices({0, 7, 3}, 4), PackIndices({1, 2, 15}, 4)});
         return s;
       },
       {{ramp16[1], ramp16[2], ramp16[15]}, {ramp16[0], ramp16[7], ramp16[3]}}},
      {"8 bits, short table: an index past it is black",
       [&] {
         BmpSpec s;
         s.width = 4;
         s.bitCount = 8;
         s.clrUsed = 3;
         s.palette = {p0, p1, kBlue};
         // The table has entries 0 to 2, so index 200 lies outside it. Such a pixel decodes as
         // black and is not an error.
         s.pixels = Bytes({0, 1, 2, 200});
         return s;
       },
       {{p0, p1, kBlue, kBlack}}},
      {"8 bits, colours used 0 means a full table",
       [&] {
         BmpSpec s;
         s.width = 2;
         s.bitCount = 8;
         // The colours-used field stays 0, which has to mean 256 entries. Taken as an empty table,
         // both indices would come out black.
         s.palette = ramp256;
         s.pixels = Bytes({255, 128, 0, 0});
         return s;
       },
       {{ramp256[255], ramp256[128]}}},
      {"16 bits, 5-5-5 by default, top bit ignored",
       [&] {
         BmpSpec s;
         s.width = 4;
         s.bitCount = 16;
         // 0x8421 sets the top bit and the lowest bit of each 5-bit channel. One step out of 31
         // scales to 8 out of 255, and a full channel of 31 has to reach 255, not 248.
         s.pixels = Words16({0x7C00, 0x03E0, 0x001F, 0x8421});
         return s;
       },
       {{kRed, kGreen, kBlue, qRgb(8, 8, 8)}}},
      {"16 bits, 5-6-5 bit fields after a 40-byte header",
       [&] {
         BmpSpec s;
         s.width = 4;
         s.bitCount = 16;
         s.compression = 3;
         s.masks = {0xF800, 0x07E0, 0x001F};
         // The two small values show that channels scale by their own width: the lowest bit of
         // 6-bit green is worth 4, while the lowest bit of 5-bit blue is worth 8.
         s.pixels = Words16({0xF800, 0x07E0, 0x0020, 0x0001});
         return s;
       },
       {{kRed, kGreen, qRgb(0, 4, 0), qRgb(0, 0, 8)}}},
      {"16 bits, 4-4-4 bit fields inside a V4 header",
       [&] {
         BmpSpec s;
         s.headerSize = 108;
         s.width = 2;
         s.bitCount = 16;
         s.compression = 3;
         s.masks = {0x0F00, 0x00F0, 0x000F, 0xF000};
         // A 4-bit channel scales by 17. In 0x0081 green is 8, giving 136, and blue is 1, giving
         // 17.
         s.pixels = Words16({0x0F00, 0x0081});
         return s;
       },
       {{kRed, qRgb(0, 136, 17)}}},
      {"24 bits, rows padded",
       [&] {
         BmpSpec s;
         s.width = 2;
         s.height = 2;
         s.pixels = PadRows({Bytes({1, 2, 3, 4, 5, 6}), Bytes({7, 8, 9, 10, 11, 12})});
         return s;
       },
       {{qRgb(9, 8, 7), qRgb(12, 11, 10)}, {qRgb(3, 2, 1), qRgb(6, 5, 4)}}},
      {"32 bits, blue-green-red and an unused byte",
       [&] {
         BmpSpec s;
         s.width = 2;
         s.bitCount = 32;
         // The first pixel carries 0x99 in its fourth byte, which must not reach the result.
         s.pixels = Bytes({0x33, 0x22, 0x11, 0x99, 0xFF, 0x00, 0x80, 0x00});
         return s;
       },
       {{qRgb(0x11, 0x22, 0x33), qRgb(0x80, 0x00, 0xFF)}}},
      {"32 bits, bit fields with red in the low byte",
       [&] {
         BmpSpec s;
         s.width = 1;
         s.bitCount = 32;
         s.compression = 3;
         s.masks = {0x000000FF, 0x0000FF00, 0x00FF0000};
         // Read as a little-endian number the pixel is 0x44332211. The red mask picks the low
         // byte, 0x11, and 0x44 falls under no mask.
         s.pixels = Bytes({0x11, 0x22, 0x33, 0x44});
         return s;
       },
       {{qRgb(0x11, 0x22, 0x33)}}},
      {"32 bits, V5 header with bit fields and alpha: alpha is not kept",
       [&] {
         BmpSpec s;
         s.headerSize = 124;
         s.width = 1;
         s.bitCount = 32;
         s.compression = 3;
         s.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
         // The alpha byte is 0, yet the pixel is expected opaque. Applying the alpha would change
         // the result.
         s.pixels = Bytes({0x30, 0x20, 0x10, 0x00});
         return s;
       },
       {{qRgb(0x10, 0x20, 0x30)}}},
      {"32 bits, alpha bit fields (compression 6) after a 40-byte header",
       [&] {
         BmpSpec s;
         s.width = 1;
         s.bitCount = 32;
         s.compression = 6;
         s.masks = {0x0000FF00, 0x00FF0000, 0xFF000000, 0x000000FF};
         // The value is 0x0102037F, so red is 0x03, green 0x02 and blue 0x01, while 0x7F is alpha
         // and gets dropped. The blue mask reaches the top bit, so the decoder's shifts have to be
         // unsigned.
         s.pixels = Bytes({0x7F, 0x03, 0x02, 0x01});
         return s;
       },
       {{qRgb(0x03, 0x02, 0x01)}}},
      {"52-byte header carries its masks",
       [&] {
         BmpSpec s;
         s.headerSize = 52;
         s.width = 1;
         s.bitCount = 16;
         s.compression = 3;
         // These masks reverse the default 5-5-5 order. 0x001F would be blue if they were ignored,
         // so a red pixel proves that they were read from the header.
         s.masks = {0x001F, 0x03E0, 0x7C00};
         s.pixels = Words16({0x001F});
         return s;
       },
       {{kRed}}},
      {"56-byte header carries its masks",
       [&] {
         BmpSpec s;
         s.headerSize = 56;
         s.width = 1;
         s.bitCount = 32;
         s.compression = 3;
         s.masks = {0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF};
         // As a number this is 0x01020300. With the default layout it would decode as (2, 3, 0),
         // so the expected (1, 2, 3) depends on the masks.
         s.pixels = Bytes({0x00, 0x03, 0x02, 0x01});
         return s;
       },
       {{qRgb(0x01, 0x02, 0x03)}}},
      {"core header, 1 bit, 3-byte table entries",
       [&] {
         BmpSpec s;
         s.headerSize = 12;
         s.width = 3;
         s.height = 1;
         s.bitCount = 1;
         // Table entries after a core header have three bytes, not four. Reading four would take
         // the second colour from the wrong place and start the pixels too late.
         s.palette = {p0, p1};
         s.pixels = PadRows({PackIndices({1, 0, 1}, 1)});
         return s;
       },
       {{p1, p0, p1}}},
      {"core header, 24 bits",
       [&] {
         BmpSpec s;
         s.headerSize = 12;
         s.width = 1;
         s.height = 2;
         s.pixels = PadRows({Bytes({1, 2, 3}), Bytes({4, 5, 6})});
         return s;
       },
       {{qRgb(6, 5, 4)}, {qRgb(3, 2, 1)}}},
      {"top-down 24 bits",
       [&] {
         BmpSpec s;
         s.width = 1;
         // A negative height means the rows are stored from the top, so the expected rows have the
         // same order as the file.
         s.height = -2;
         s.pixels = PadRows({Bytes({1, 2, 3}), Bytes({4, 5, 6})});
         return s;
       },
       {{qRgb(3, 2, 1)}, {qRgb(6, 5, 4)}}},
      {"top-down 8 bits",
       [&] {
         BmpSpec s;
         s.width = 2;
         s.height = -2;
         s.bitCount = 8;
         s.clrUsed = 2;
         s.palette = {p0, p1};
         s.pixels = PadRows({Bytes({0, 1}), Bytes({1, 1})});
         return s;
       },
       {{p0, p1}, {p1, p1}}},
      {"pixel offset past the table: the gap is skipped",
       [&] {
         BmpSpec s;
         // Leaves ten bytes between the end of the headers and the pixels. Only the offset in the
         // file header tells where the pixels start.
         s.pixelOffset = 14 + 40 + 10;
         s.pixels = Bytes({1, 2, 3, 0});
         return s;
       },
       {{qRgb(3, 2, 1)}}},
      {"pixel offset 0: the pixels follow the table",
       [&] {
         BmpSpec s;
         s.bitCount = 8;
         s.clrUsed = 2;
         s.palette = {p0, p1};
         // An offset of 0 points nowhere useful, so the start is derived instead: 14 + 40 + two
         // table entries of 4 bytes gives 62.
         s.pixelOffset = 0;
         s.pixels = Bytes({1, 0, 0, 0});
         return s;
       },
       {{p1}}},
      {"last row without its padding",
       [&] {
         BmpSpec s;
         s.width = 1;
         s.height = 2;
         // Two rows of 4 bytes would be 8, but only 7 are present. The missing one is padding of
         // the last row, which holds no pixel, so the file still decodes.
         s.pixels = Bytes({1, 2, 3, 0, 4, 5, 6});
         return s;
       },
       {{qRgb(6, 5, 4)}, {qRgb(3, 2, 1)}}},
      {"24 bits with an optional colour table before the pixels",
       [&] {
         BmpSpec s;
         // 24-bit pixels do not use a table, but its 8 bytes still stand before them and must be
         // stepped over.
         s.clrUsed = 2;
         s.palette = {p0, p1};
         s.pixels = Bytes({1, 2, 3, 0});
         return s;
       },
       {{qRgb(3, 2, 1)}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray file = BuildBmp(c.spec());
    QImage image;
    // Catching here turns a refusal into one failure with its message, and the remaining cases
    // still run.
    try {
      image = DecodeBmp(file);
    } catch (const FileError &e) {
      ADD_FAILURE() << e.Message().toStdString();
      continue;
    }
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    const Rows got = PixelsOf(image);
    EXPECT_EQ(got, c.expected) << "got " << Describe(got) << "\nwanted " << Describe(c.expected);
  }
}

// Decoding starts at the bottom left and moves up a row at each end-of-line mark. Pixels the
// stream skips stay black, and whatever passes the right edge is dropped without moving on to the
// next row. The picture may finish with an end-of-bitmap mark, with the end of its last line, or
// with a delta beyond the last row.
TEST(DecodeBmp, ReadsRunLengthStreams)
{
  struct Case {
    const char *name;
    int bitCount;
    int width;
    int height;
    // In 4-bit streams a run's byte holds two indices used in turn, the high half first, so a run
    // of 5 with 0x12 gives 1, 2, 1, 2, 1. Absolute data packs two pixels to a byte: five pixels
    // take three bytes and are then padded to an even count.
    QByteArray stream;
    Rows expected;
  };
  // Entry 0 is a dark grey instead of black, so a pixel the stream never touched can be told from
  // one drawn with index 0. The table ends at index 7.
  const std::vector<QRgb> palette = {qRgb(9, 9, 9), kRed, kGreen, kBlue, qRgb(1, 1, 1), qRgb(2, 2, 2),
                                     qRgb(3, 3, 3), qRgb(4, 4, 4)};
  const QRgb i0 = palette[0];
  const QRgb K = kBlack;  // what skipped pixels become
  const QRgb i1 = kRed, i2 = kGreen, i3 = kBlue, i4 = palette[4], i5 = palette[5], i6 = palette[6],
             i7 = palette[7];
  // In the first case the bottom row is four times index 1. The middle row takes 2, 3, 0 from the
  // absolute block, then a run of one 2. The top row draws 3, jumps two columns right and draws 1
  // in the fourth, leaving two black pixels between. The expected rows list the top one first.
  const Case cases[] = {
      {"8: runs, absolute (odd, padded), delta, end of line, end of bitmap", 8, 4, 3,
       RleRun(4, 1) + RleEndOfLine() + RleAbsolute(3, Bytes({2, 3, 0})) + RleRun(1, 2) + RleEndOfLine() +
           RleRun(1, 3) + RleDelta(2, 0) + RleRun(1, 1) + RleEndOfBitmap(),
       {{i3, K, K, i1}, {i2, i3, i0, i2}, {i1, i1, i1, i1}}},
      {"8: delta up a row, then end of bitmap leaves the rest black", 8, 3, 3,
       RleRun(1, 1) + RleDelta(1, 1) + RleRun(1, 2) + RleEndOfBitmap(), {{K, K, K}, {K, K, i2}, {i1, K, K}}},
      {"8: a run past the end of its row is clipped, not wrapped", 8, 3, 2,
       RleRun(5, 1) + RleEndOfLine() + RleRun(2, 2) + RleEndOfBitmap(), {{i2, i2, K}, {i1, i1, i1}}},
      {"8: absolute pixels past the end of the row are clipped", 8, 2, 2,
       RleAbsolute(4, Bytes({1, 2, 3, 1})) + RleEndOfLine() + RleRun(2, 3) + RleEndOfBitmap(), {{i3, i3}, {i1, i2}}},
      {"8: a delta past the right edge clips", 8, 2, 1, RleDelta(200, 0) + RleRun(3, 1) + RleEndOfBitmap(), {{K, K}}},
      {"8: a delta past the last row ends the picture", 8, 2, 2, RleRun(2, 1) + RleDelta(0, 5), {{K, K}, {i1, i1}}},
      {"8: the stream may end with the last end of line", 8, 1, 2,
       RleRun(1, 1) + RleEndOfLine() + RleRun(1, 2) + RleEndOfLine(), {{i2}, {i1}}},
      {"8: an index past the table is black", 8, 2, 1, RleRun(1, 7) + RleRun(1, 200) + RleEndOfBitmap(), {{i7, K}}},
      {"4: runs alternate their two nibbles", 4, 5, 2,
       RleRun(5, 0x12) + RleEndOfLine() + RleAbsolute(3, Bytes({0x34, 0x50})) + RleRun(2, 0x66) + RleEndOfBitmap(),
       {{i3, i4, i5, i6, i6}, {i1, i2, i1, i2, i1}}},
      {"4: absolute with an odd byte count is padded", 4, 6, 1,
       RleAbsolute(5, Bytes({0x12, 0x34, 0x50})) + RleRun(1, 0x70) + RleEndOfBitmap(), {{i1, i2, i3, i4, i5, i7}}},
      {"4: runs clip at the row end", 4, 3, 1, RleRun(9, 0x21) + RleEndOfBitmap(), {{i2, i1, i2}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    BmpSpec s;
    s.width = c.width;
    s.height = c.height;
    s.bitCount = quint16(c.bitCount);
    // The compression number has to agree with the depth, 1 with 8 bits and 2 with 4 bits. Other
    // pairings are refused as unsupported.
    s.compression = c.bitCount == 8 ? 1 : 2;
    s.clrUsed = quint32(palette.size());
    s.palette = palette;
    s.pixels = c.stream;
    QImage image;
    try {
      image = DecodeBmp(BuildBmp(s));
    } catch (const FileError &e) {
      ADD_FAILURE() << e.Message().toStdString();
      continue;
    }
    const Rows got = PixelsOf(image);
    EXPECT_EQ(got, c.expected) << "got " << Describe(got) << "\nwanted " << Describe(c.expected);
  }
}

TEST(DecodeBmp, HostileFilesGiveAClearError)
{
  BmpSpec base;
  base.width = 2;
  base.height = 2;
  // Two 24-bit pixels take 6 bytes, padded to 8, so two rows need 16. The complete file is 70
  // bytes long, which the offsets and cuts below build on.
  base.pixels = QByteArray(16, '\x40');
  // Works on a copy of the base spec, so a case holds just the changes made in its own lambda and
  // does not affect the others.
  const auto with = [&](const std::function<void(BmpSpec &)> &change) {
    BmpSpec s = base;
    change(s);
    return BuildBmp(s);
  };
  // Overwrites four bytes of a finished file, for values that would otherwise steer how BuildBmp
  // lays the file out. Offset 10 is the pixel offset and offset 14 the info header's size. The
  // array is taken by value, so the good file stays intact.
  const auto patched = [](QByteArray bytes, qsizetype at, quint32 value) {
    PutU32(bytes, at, value);
    return bytes;
  };
  const QByteArray good = BuildBmp(base);
  // The base for broken streams has a valid header and colour table, so the fault is found in the
  // stream itself.
  BmpSpec rleBase;
  rleBase.width = 4;
  rleBase.height = 2;
  rleBase.bitCount = 8;
  rleBase.compression = 1;
  rleBase.clrUsed = 2;
  rleBase.palette = {kRed, kBlue};
  const auto rle = [&](const QByteArray &stream) {
    BmpSpec s = rleBase;
    s.pixels = stream;
    return BuildBmp(s);
  };

  struct Case {
    const char *name;
    QByteArray data;
    const char *reason;
  };
  // Several cases sit right at a limit. 65535 x 1024 passes the size check and fails only for lack
  // of data, while 65535 x 1025 is already too large. Cutting 3 bytes from the good file leaves 13
  // where 14 are needed, 8 for the first row and 6 for the last; cutting 2 would remove only
  // padding. An offset of 60 leaves 10 bytes. INT_MIN as a height has no positive int counterpart,
  // so negating it in 32 bits would overflow.
  const Case cases[] = {
      {"empty", QByteArray(), "Not a bitmap file"},
      {"one byte", QByteArray("B"), "Not a bitmap file"},
      {"wrong signature", QByteArray("BA") + good.mid(2), "Not a bitmap file"},
      {"a PNG signature", QByteArray("\x89PNG\r\n\x1a\n") + good, "Not a bitmap file"},
      {"signature only", QByteArray("BM"), "Bitmap data is truncated"},
      {"file header only", good.left(14), "Bitmap data is truncated"},
      {"info header cut short", good.left(30), "Bitmap data is truncated"},
      {"header size 0", with([](BmpSpec &s) { s.headerSize = 0; }), "Unsupported bitmap format"},
      {"header size 13", with([](BmpSpec &s) { s.headerSize = 13; }), "Unsupported bitmap format"},
      {"header size 64 (OS/2)", with([](BmpSpec &s) { s.headerSize = 64; }), "Unsupported bitmap format"},
      {"header size huge", patched(good, 14, 0xFFFFFFF0u), "Unsupported bitmap format"},
      {"bit count 0", with([](BmpSpec &s) { s.bitCount = 0; }), "Unsupported bitmap format"},
      {"bit count 2", with([](BmpSpec &s) { s.bitCount = 2; }), "Unsupported bitmap format"},
      {"bit count 7", with([](BmpSpec &s) { s.bitCount = 7; }), "Unsupported bitmap format"},
      {"bit count 64", with([](BmpSpec &s) { s.bitCount = 64; }), "Unsupported bitmap format"},
      {"bit count 65535", with([](BmpSpec &s) { s.bitCount = 65535; }), "Unsupported bitmap format"},
      {"core header with 16 bits", with([](BmpSpec &s) { s.headerSize = 12; s.bitCount = 16; }), "Unsupported bitmap format"},
      {"JPEG inside", with([](BmpSpec &s) { s.compression = 4; }), "Unsupported bitmap format"},
      {"PNG inside", with([](BmpSpec &s) { s.compression = 5; }), "Unsupported bitmap format"},
      {"compression 7", with([](BmpSpec &s) { s.compression = 7; }), "Unsupported bitmap format"},
      {"compression huge", with([](BmpSpec &s) { s.compression = 0xFFFFFFFFu; }), "Unsupported bitmap format"},
      {"run-length 8 with 4 bits", with([](BmpSpec &s) { s.compression = 1; s.bitCount = 4; }), "Unsupported bitmap format"},
      {"run-length 8 with 24 bits", with([](BmpSpec &s) { s.compression = 1; }), "Unsupported bitmap format"},
      {"run-length 4 with 8 bits", with([](BmpSpec &s) { s.compression = 2; s.bitCount = 8; }), "Unsupported bitmap format"},
      {"run-length top-down", with([](BmpSpec &s) { s.compression = 1; s.bitCount = 8; s.height = -2; }), "Unsupported bitmap format"},
      {"bit fields with 24 bits", with([](BmpSpec &s) { s.compression = 3; s.masks = {1, 2, 4}; }), "Unsupported bitmap format"},
      {"width 0", with([](BmpSpec &s) { s.width = 0; }), "Bitmap header is invalid"},
      {"negative width", with([](BmpSpec &s) { s.width = -2; }), "Bitmap header is invalid"},
      {"most negative width", with([](BmpSpec &s) { s.width = INT_MIN; }), "Bitmap header is invalid"},
      {"height 0", with([](BmpSpec &s) { s.height = 0; }), "Bitmap header is invalid"},
      {"core width 0", with([](BmpSpec &s) { s.headerSize = 12; s.width = 0; }), "Bitmap header is invalid"},
      {"most negative height", with([](BmpSpec &s) { s.height = INT_MIN; }), "Bitmap is too large"},
      {"100000 x 100000", with([](BmpSpec &s) { s.width = 100000; s.height = 100000; }), "Bitmap is too large"},
      {"65536 wide", with([](BmpSpec &s) { s.width = 65536; s.height = 1; }), "Bitmap is too large"},
      {"65536 high, top-down", with([](BmpSpec &s) { s.width = 1; s.height = -65536; }), "Bitmap is too large"},
      {"65535 x 1025 pixels", with([](BmpSpec &s) { s.width = 65535; s.height = 1025; s.bitCount = 1; }), "Bitmap is too large"},
      {"run-length 30000 x 30000", with([](BmpSpec &s) { s.width = 30000; s.height = 30000; s.compression = 1; s.bitCount = 8; }), "Bitmap is too large"},
      {"65535 x 1024 at 1 bit: rows not in the data", with([](BmpSpec &s) { s.width = 65535; s.height = 1024; s.bitCount = 1; }), "Bitmap data is truncated"},
      {"pixel offset past the end", with([](BmpSpec &s) { s.pixelOffset = 0xFFFFFFF0u; }), "Bitmap data is truncated"},
      {"pixel offset one past the end", patched(good, 10, quint32(good.size() + 1)), "Bitmap data is truncated"},
      {"pixel offset leaves too few rows", patched(good, 10, 60), "Bitmap data is truncated"},
      {"pixels missing", good.left(good.size() - 3), "Bitmap data is truncated"},
      {"no pixels at all", good.left(54), "Bitmap data is truncated"},
      {"colours used 257 at 8 bits", with([](BmpSpec &s) { s.bitCount = 8; s.clrUsed = 257; }), "Bitmap colour table is invalid"},
      {"colours used huge", with([](BmpSpec &s) { s.bitCount = 8; s.clrUsed = 0x40000000u; }), "Bitmap colour table is invalid"},
      {"colours used 3 at 1 bit", with([](BmpSpec &s) { s.bitCount = 1; s.clrUsed = 3; }), "Bitmap colour table is invalid"},
      {"colour table past the end", with([](BmpSpec &s) { s.bitCount = 8; s.clrUsed = 200; s.pixels = QByteArray(8, '\0'); }), "Bitmap data is truncated"},
      {"bit-field masks past the end", with([](BmpSpec &s) { s.bitCount = 16; s.compression = 3; s.pixels.clear(); }).left(14 + 40 + 8), "Bitmap data is truncated"},
      {"run-length: no stream", rle(QByteArray()), "Bitmap data is truncated"},
      {"run-length: half a command", rle(Bytes({4})), "Bitmap data is truncated"},
      {"run-length: stream ends mid-picture", rle(RleRun(4, 1) + RleEndOfLine()), "Bitmap data is truncated"},
      {"run-length: absolute pixels past the end", rle(Bytes({0, 200, 1, 1, 1})), "Bitmap data is truncated"},
      {"run-length: delta without its bytes", rle(Bytes({0, 2, 1})), "Bitmap data is truncated"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    try {
      DecodeBmp(c.data);
      ADD_FAILURE() << "decoded";
    } catch (const FileError &e) {
      // Comparing the exact reason makes sure the file is refused for the fault the case is about
      // and not for some other one.
      EXPECT_EQ(e.Reason().toStdString(), c.reason);
      // DecodeBmp sees bytes only and knows no path. LoadBmpFile is the one that has to supply it.
      EXPECT_TRUE(e.File().isEmpty());
    }
    // The header reader finds the same fault, except in run-length streams it does not read.
    if (!QByteArray(c.name).startsWith("run-length:")) {
      EXPECT_THROW(ReadBmpInfo(c.data), FileError);
    }
  }
}

// A size is a header fact: the header reader gives every size the format can state, as long as
// the rows fit the file's size, which it is told rather than given the rows; only decoding keeps
// its limit.
TEST(ReadBmpSize, GivesAnySizeWhoseRowsFitTheFile)
{
  const auto headers = [](const std::function<void(BmpSpec &)> &change) {
    BmpSpec s;
    change(s);
    return BuildBmp(s);  // no pixels: the headers (and colour table) only
  };
  // No colour count is set, so the table has 256 entries. At one byte a pixel 9000 is already a
  // multiple of 4, which makes the rows exactly 9000 * 8000 bytes.
  const QByteArray eightBit = headers([](BmpSpec &s) {
    s.width = 9000;
    s.height = 8000;
    s.bitCount = 8;
    s.palette = Ramp(256);
  });
  // The height becomes 2^31 rows, one more than an int can hold, so the size has to be computed
  // and returned in a wider type. One pixel at one bit still takes 4 bytes a row.
  const QByteArray topDownOneBit = headers([](BmpSpec &s) {
    s.width = 1;
    s.height = INT_MIN;
    s.bitCount = 1;
    s.palette = {kRed, kBlue};
  });
  // The rows would take 4 * (2^31 - 1) * 2^31 bytes, just under 2^64 and beyond a signed 64-bit
  // number. A product that wrapped could seem to fit, so this is tried with the largest file size
  // there is.
  const QByteArray widest = headers([](BmpSpec &s) {
    s.width = INT_MAX;
    s.height = INT_MIN;
    s.bitCount = 32;
  });
  // A row has 9 bytes of pixels and 3 of padding. The last row may lack its padding, so 12 + 9
  // bytes are enough and 12 + 8 are not.
  const QByteArray threeByTwo = headers([](BmpSpec &s) {
    s.width = 3;
    s.height = 2;
  });
  const QByteArray rle = headers([](BmpSpec &s) {
    s.width = 70000;
    s.height = 70000;
    s.bitCount = 8;
    s.compression = 1;
    s.palette = {kRed};
    s.clrUsed = 1;
  });
  // Unlike the others this one has its pixels, because the same file is decoded at the end of the
  // test. 3 * 70000 is 210000, a multiple of 4, so the row needs no padding.
  BmpSpec wide;
  wide.width = 70000;
  wide.pixels = QByteArray(PadRows({QByteArray(3 * 70000, '\x22')}));
  const QByteArray wideFile = BuildBmp(wide);

  const struct {
    const char *name;
    QByteArray head;
    qint64 fileSize;
    qint64 width, height;  // 0: the reason below
    // Null marks a case that must succeed. Otherwise width and height are not looked at.
    const char *reason;
  } rows[] = {
      {"70000 x 1, the whole file", wideFile, wideFile.size(), 70000, 1, nullptr},
      {"9000 x 8000 at 8 bits", eightBit, eightBit.size() + 9000 * 8000, 9000, 8000, nullptr},
      {"9000 x 8000, a byte short", eightBit, eightBit.size() + 9000 * 8000 - 1, 0, 0, "Bitmap data is truncated"},
      {"last row without its padding", threeByTwo, threeByTwo.size() + 12 + 9, 3, 2, nullptr},
      {"last row short of its pixels", threeByTwo, threeByTwo.size() + 12 + 8, 0, 0, "Bitmap data is truncated"},
      {"most negative height, 1 bit", topDownOneBit, topDownOneBit.size() + 4 * (qint64(1) << 31), 1,
       qint64(1) << 31, nullptr},
      {"rows past 64 bits of bytes", widest, std::numeric_limits<qint64>::max(), 0, 0, "Bitmap data is truncated"},
      {"run-length: rows are not measured", rle, rle.size(), 70000, 70000, nullptr},
      {"headers cut short", eightBit.left(40), eightBit.size() + 9000 * 8000, 0, 0, "Bitmap data is truncated"},
      {"width 0", headers([](BmpSpec &s) { s.width = 0; }), 1 << 20, 0, 0, "Bitmap header is invalid"},
      {"not a bitmap", QByteArray("GIF89a"), 6, 0, 0, "Not a bitmap file"},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    try {
      // The file size is passed separately from the bytes at hand, so a caller can learn the size
      // of a huge picture from its first bytes alone.
      const BmpSize size = ReadBmpSize(r.head, r.fileSize);
      EXPECT_EQ(size.width, r.width);
      EXPECT_EQ(size.height, r.height);
      EXPECT_EQ(r.reason, nullptr);
    } catch (const FileError &e) {
      // Stops the test before a null reason reaches the string comparison below, which is
      // undefined for a null pointer.
      ASSERT_NE(r.reason, nullptr) << e.Reason().toStdString();
      EXPECT_EQ(e.Reason().toStdString(), r.reason);
    }
  }

  // Decoding keeps its limit on the same file.
  for (const auto &decode : {std::function<void()>([&] { DecodeBmp(wideFile); }),
                             std::function<void()>([&] { ReadBmpInfo(wideFile); })}) {
    // Both DecodeBmp and ReadBmpInfo refuse a width of 70000, although ReadBmpSize has just
    // reported it for the same bytes.
    try {
      decode();
      ADD_FAILURE() << "decoded";
    } catch (const FileError &e) {
      EXPECT_EQ(e.Reason(), QString("Bitmap is too large"));
    }
  }
}

TEST(DecodeBmp, EveryTruncationOfAGoodFileIsAnError)
{
  const std::vector<QRgb> palette = Ramp(256);
  // The files differ in where a cut can fall: inside the header, masks outside it, a colour table,
  // plain rows or a run-length stream. Their last rows carry no padding, since a file lacking only
  // that would still decode and break the rule tested here.
  std::vector<std::pair<const char *, BmpSpec>> files;
  {
    BmpSpec s;  // 24 bits, rows without padding, so every byte is needed
    s.width = 4;
    s.height = 3;
    s.pixels = QByteArray(36, '\x11');
    files.push_back({"24 bits", s});
  }
  {
    BmpSpec s;
    s.width = 4;
    s.height = 2;
    s.bitCount = 8;
    s.palette = palette;
    s.pixels = QByteArray(8, '\x05');
    files.push_back({"8 bits with a full table", s});
  }
  {
    BmpSpec s;
    s.headerSize = 124;
    s.width = 2;
    s.height = 2;
    s.bitCount = 16;
    s.compression = 3;
    s.masks = {0xF800, 0x07E0, 0x001F};
    s.pixels = QByteArray(8, '\x22');
    files.push_back({"V5 with bit fields", s});
  }
  {
    BmpSpec s;
    s.width = 2;
    s.height = 1;
    s.bitCount = 16;
    s.compression = 3;
    // With a 40-byte header the masks stand between header and pixels, so some cuts fall inside
    // them.
    s.masks = {0xF800, 0x07E0, 0x001F};
    s.pixels = QByteArray(4, '\x22');
    files.push_back({"bit fields after a 40-byte header", s});
  }
  {
    BmpSpec s;
    s.headerSize = 12;
    s.width = 8;
    s.height = 2;
    s.bitCount = 4;
    s.palette = Ramp(16);
    s.pixels = QByteArray(8, '\x12');
    files.push_back({"core, 4 bits", s});
  }
  {
    BmpSpec s;
    s.width = 3;
    s.height = 2;
    s.bitCount = 8;
    s.compression = 1;
    s.clrUsed = 4;
    s.palette = {kRed, kGreen, kBlue, kBlack};
    // No end-of-line mark follows the last row. With one there, the stream would already count as
    // complete and removing the end-of-bitmap mark would not be an error.
    s.pixels = RleRun(3, 1) + RleEndOfLine() + RleAbsolute(3, Bytes({1, 2, 3})) + RleEndOfBitmap();
    files.push_back({"run-length 8", s});
  }
  {
    BmpSpec s;
    s.width = 5;
    s.height = 2;
    s.bitCount = 4;
    s.compression = 2;
    s.clrUsed = 4;
    s.palette = {kRed, kGreen, kBlue, kBlack};
    s.pixels = RleRun(5, 0x12) + RleEndOfLine() + RleAbsolute(5, Bytes({0x12, 0x30, 0x12})) + RleEndOfBitmap();
    files.push_back({"run-length 4", s});
  }
  for (const auto &[name, spec] : files) {
    SCOPED_TRACE(name);
    const QByteArray file = BuildBmp(spec);
    // The whole file has to decode first. If it were broken in itself, the failures expected below
    // would prove nothing about truncation.
    ASSERT_NO_THROW(DecodeBmp(file));
    // Tries each shorter length, from no bytes up to one byte less than the whole.
    for (qsizetype n = 0; n < file.size(); ++n)
      EXPECT_THROW(DecodeBmp(file.left(n)), FileError) << "cut to " << n << " of " << file.size() << " bytes";
  }
}

TEST(DecodeDib, ReadsABitmapWithoutFileHeader)
{
  BmpSpec s;
  s.width = 2;
  s.height = 1;
  s.bitCount = 8;
  s.clrUsed = 2;
  s.palette = {kRed, kBlue};
  s.pixels = Bytes({1, 0, 0, 0});
  // Leaves out the 14 bytes of the file header, so the data begins with the info header and no
  // stored pixel offset exists.
  s.fileHeader = false;
  const QByteArray dib = BuildBmp(s);
  const DibImage plain = DecodeDib(dib, DibKind::Plain);
  // ARGB32 here, unlike the RGB32 that DecodeBmp returns.
  EXPECT_EQ(plain.image.format(), QImage::Format_ARGB32);
  EXPECT_EQ(PixelsOf(plain.image), (Rows{{kBlue, kRed}}));
  EXPECT_EQ(plain.bitCount, 8);
  // The end is counted from the start of the data: 40 header bytes, two table entries of 4 and a
  // row of 4 make 52. The row's two padding bytes are included.
  EXPECT_EQ(plain.pixelsEnd, dib.size());
  EXPECT_EQ(ReadDibInfo(dib, DibKind::Plain).height, 1);
  // Removes the entire row. Taking away two bytes would cost only padding.
  EXPECT_THROW(DecodeDib(dib.left(dib.size() - 4), DibKind::Plain), FileError);
  // As an icon, the header height counts the mask rows too: one row is not enough for a picture.
  EXPECT_THROW(DecodeDib(dib, DibKind::Icon), FileError);
}

TEST(LoadBmpFile, ErrorsCarryThePath)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString garbage = dir.filePath("garbage.bmp");
  {
    // The block closes the file before LoadBmpFile opens it, so the written bytes have reached the
    // disk by then.
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("GIF89a not a bitmap");
  }
  struct Case {
    QString path;
    // Only the start is compared, which leaves room for further detail after it.
    QString reasonStart;
  };
  const Case cases[] = {{dir.filePath("missing.bmp"), "Cannot open file"}, {garbage, "Not a bitmap file"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    try {
      LoadBmpFile(c.path);
      ADD_FAILURE() << "no error";
    } catch (const FileError &e) {
      EXPECT_EQ(e.File(), c.path);
      EXPECT_TRUE(e.Reason().startsWith(c.reasonStart)) << e.Reason().toStdString();
    }
  }
}

// Another reader and writer of the format, as a cross-check of both directions.
TEST(Bmp, AgreesWithQtsOwnBitmapCodec)
{
  const QImage picture = Noise(13, 7, 21);
  // A width of 13 takes 39 bytes and one of padding, so Qt has to agree on the stride as well as
  // on the row and channel order.
  const QImage byQt = QImage::fromData(EncodeBmp24(picture), "BMP");
  ASSERT_FALSE(byQt.isNull());
  EXPECT_EQ(PixelsOf(byQt.convertToFormat(QImage::Format_RGB32)), PixelsOf(picture));

  // An indexed picture makes Qt write a colour table, so the table path of DecodeBmp is tested
  // against a foreign writer too. Just three colours are defined and the indices are taken modulo
  // 3, so they stay within them.
  QImage indexed(11, 5, QImage::Format_Indexed8);
  indexed.setColorCount(3);
  indexed.setColor(0, qRgb(1, 2, 3));
  indexed.setColor(1, qRgb(200, 100, 0));
  indexed.setColor(2, qRgb(0, 90, 250));
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 11; ++x) indexed.setPixel(x, y, uint((x * y + x) % 3));
  for (const QImage &source : {picture, indexed, Noise(6, 6, 8, QImage::Format_ARGB32)}) {
    SCOPED_TRACE(source.format());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(source.save(&buffer, "BMP"));
    // The decoded picture is opaque, so alpha is set to 255 in the expected colours. It matters
    // for the ARGB32 source.
    Rows expected = PixelsOf(source);
    for (auto &row : expected)
      for (QRgb &p : row) p |= 0xff000000u;
    // The bit count in the message tells which depth Qt chose for the file. It is read only when
    // the comparison fails.
    EXPECT_EQ(PixelsOf(DecodeBmp(bytes)), expected) << "bit count " << ReadBmpInfo(bytes).bitCount;
  }
}
