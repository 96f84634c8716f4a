/*
 * Checks the icon decoder and the choice of an entry on icon files that are built in memory from
 * generated pictures. The helpers paint pictures with known colours and alpha, pack them as bitmap
 * or PNG entries, and compare the decoded pixels with the source. Damaged input is made by cutting
 * or patching a well-formed file, or by changing one header. A fault in the file's directory fails
 * the whole file, while an entry that cannot be decoded is dropped, and this becomes an error once
 * no entry is left.
 */
#include "platform/fileerror.h"
#include "platform/ico.h"
#include "support/imagebuilders.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Red and blue turn into each other if the colour bytes are read in the wrong order, so a swap
// shows in the comparison.
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGreen = qRgb(0, 160, 0);

// A picture whose colours all come from `colours`, with a transparent block at the top left and
// another at the bottom right, so row order and mask alignment both show.
QImage Picture(int w, int h, const std::vector<QRgb> &colours)
{
  QImage image(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Stripes three pixels wide that shift by one colour per row: with two colours, pixel (5, 2)
      // takes index (1 + 2) % 2 = 1. The list must not be empty, as its size is the divisor.
      QRgb c = colours[std::size_t((x / 3 + y) % int(colours.size()))];
      const bool clear = (x < 4 && y < 3) || (x >= w - 2 && y >= h - 1);
      // A clear pixel loses its alpha but keeps its colour, so a decoder that blanks the colour
      // under the mask fails the strict comparison.
      image.setPixel(x, y, clear ? (c & 0x00ffffffu) : c);
    }
  return image;
}

// 32-bit pixels with real alpha values.
QImage Translucent(int w, int h)
{
  QImage image(w, h, QImage::Format_ARGB32);
  // Alpha runs through many values, 0 among them at (0, 0), and (7, 0) gives 259 & 0xFF = 3. qRgba
  // keeps the low 8 bits of the colour parts too, so pictures wider than 32 pixels wrap and stay
  // valid.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgba(x * 8, y * 8, 77, (x * 37 + y * 11) & 0xFF));
  return image;
}

// Compares in ARGB; pixels that should be transparent only need alpha 0 when `anyColourWhenClear`.
::testing::AssertionResult SamePixels(const QImage &got, const QImage &wanted, bool anyColourWhenClear = false)
{
  if (got.size() != wanted.size()) return ::testing::AssertionFailure() << "size differs";
  // pixel() converts from whatever format the image has, so the stored format needs its own check.
  if (got.format() != QImage::Format_ARGB32) return ::testing::AssertionFailure() << "format " << got.format();
  for (int y = 0; y < got.height(); ++y)
    for (int x = 0; x < got.width(); ++x) {
      const QRgb g = got.pixel(x, y);
      const QRgb w = wanted.pixel(x, y);
      if (anyColourWhenClear && qAlpha(w) == 0 && qAlpha(g) == 0) continue;
      if (g != w)
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << ": got " << std::hex << g << " wanted " << w;
    }
  return ::testing::AssertionSuccess();
}

// Wraps one image in a file with a single directory entry. The directory size is 32 x 32 unless
// given, whatever size the bytes themselves declare.
QByteArray Single(const QByteArray &bytes, int w = 32, int h = 32)
{
  IcoEntrySpec e;
  e.bytes = bytes;
  e.width = w;
  e.height = h;
  return BuildIco({e});
}

// An entry without pixels is enough for the choice tests, which look at size and bit count.
IconEntry Entry(int w, int h, int bits)
{
  return IconEntry{w, h, bits, QImage()};
}

} // namespace

TEST(DecodeIco, ReadsEveryKindOfEntry)
{
  const std::vector<QRgb> two = {kWhite, kRed};
  const std::vector<QRgb> four = {kRed, kBlue, kWhite, kGreen};
  std::vector<QRgb> many;
  // 200 different colours: too many for 4 bits, and fewer than the 256 that 8 bits can index.
  for (int i = 0; i < 200; ++i) many.push_back(qRgb(i, 255 - i, i / 2));
  struct Case {
    const char *name;
    QImage image;
    int bitCount;
    std::vector<QRgb> palette;
  };
  // The odd widths exercise row padding to 4 bytes: 17 pixels at 1 bit need 3 bytes and take 4,
  // and 7 pixels at 24 bits need 21 and take 24.
  const Case cases[] = {
      {"1 bit, 32 x 32", Picture(32, 32, two), 1, two},
      {"1 bit, 17 x 5 (mask rows padded)", Picture(17, 5, two), 1, two},
      {"4 bits, 32 x 32", Picture(32, 32, four), 4, four},
      {"8 bits, 16 x 16, 200 colours", Picture(16, 16, many), 8, many},
      {"24 bits, 24 x 24", Picture(24, 24, many), 24, {}},
      {"24 bits, 7 x 3", Picture(7, 3, four), 24, {}},
      {"32 bits with alpha, 32 x 32", Translucent(32, 32), 32, {}},
  };
  std::vector<IcoEntrySpec> specs;
  for (const Case &c : cases) {
    IcoEntrySpec e;
    e.bytes = BuildIconDib(c.image, c.bitCount, c.palette);
    e.width = c.image.width();
    e.height = c.image.height();
    e.bitCount = quint16(c.bitCount);
    specs.push_back(e);
  }
  const QImage png = Translucent(48, 48);
  IcoEntrySpec pngEntry;
  pngEntry.bytes = BuildPng(png);
  pngEntry.width = pngEntry.height = 48;
  specs.push_back(pngEntry);

  const std::vector<IconEntry> entries = DecodeIco(BuildIco(specs));
  // Entries come back in directory order with the PNG last. The loop indexes by that order, so a
  // wrong count has to stop the test here.
  ASSERT_EQ(entries.size(), std::size(cases) + 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case &c = cases[i];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(entries[i].width, c.image.width());
    EXPECT_EQ(entries[i].height, c.image.height());
    EXPECT_EQ(entries[i].bitCount, c.bitCount);
    // The mask clears alpha and keeps the colour; 32-bit pixels keep their own alpha.
    EXPECT_TRUE(SamePixels(entries[i].image, c.image));
  }
  SCOPED_TRACE("PNG");
  EXPECT_EQ(entries.back().width, 48);
  EXPECT_EQ(entries.back().bitCount, 32);
  EXPECT_TRUE(SamePixels(entries.back().image, png, true));
}

TEST(DecodeIconImage, TheMaskServesWhereAlphaIsMissing)
{
  const std::vector<QRgb> four = {kRed, kBlue, kWhite, kGreen};
  const QImage image = Picture(10, 6, four);
  // The same colours with full alpha, including those under the clear blocks, which become visible
  // when no mask applies.
  QImage opaque = image.copy();
  for (int y = 0; y < opaque.height(); ++y)
    for (int x = 0; x < opaque.width(); ++x) opaque.setPixel(x, y, opaque.pixel(x, y) | 0xff000000u);
  struct Case {
    const char *name;
    QByteArray bytes;
    QImage expected;
  };
  // In the last case a mask row of 10 bits takes 4 bytes, so the mask is 6 x 4 = 24 bytes.
  // Chopping 12 leaves three mask rows and all the colour rows, and the partial mask is then
  // ignored.
  const Case cases[] = {
      {"32 bits with every alpha byte 0: the mask decides", BuildIconDib(image, 32, {}, true, false), image},
      {"no mask after the colour rows: opaque", BuildIconDib(image, 4, four, false), opaque},
      {"32 bits, alpha 0 and no mask: opaque", BuildIconDib(image, 32, {}, false, false), opaque},
      {"half a mask: opaque", BuildIconDib(image, 24, {}, true).chopped(12), opaque},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    try {
      EXPECT_TRUE(SamePixels(DecodeIconImage(c.bytes).image, c.expected));
    } catch (const FileError &e) {
      ADD_FAILURE() << e.Message().toStdString();
    }
  }
}

TEST(DecodeIconImage, EveryCutIntoTheColourRowsIsAnError)
{
  const std::vector<QRgb> two = {kRed, kBlue};
  for (int bits : {1, 4, 8, 24, 32}) {
    SCOPED_TRACE(bits);
    const QImage image = Picture(32, 3, two);  // rows of whole 32-bit words: no padding to spare
    // Without a mask the colour rows come last, so a cut of a single byte already takes picture
    // data. With a mask behind them, short cuts would be accepted as a missing mask.
    const QByteArray dib = BuildIconDib(image, bits, two, false);
    ASSERT_NO_THROW(DecodeIconImage(dib));
    for (qsizetype n = 0; n < dib.size(); ++n) EXPECT_THROW(DecodeIconImage(dib.left(n)), FileError) << n;
  }
  const QByteArray png = BuildPng(Translucent(8, 8));
  // The closing IEND chunk is 12 bytes long, so at steps of 5 at least two cuts lose some or all
  // of it and nothing else. Those must fail as well.
  for (qsizetype n = 0; n < png.size(); n += 5) EXPECT_THROW(DecodeIconImage(png.left(n)), FileError) << n;
}

TEST(DecodeIco, HostileFilesGiveAClearError)
{
  const std::vector<QRgb> two = {kWhite, kRed};
  const QByteArray dib = BuildIconDib(Picture(8, 8, two), 1, two);
  const QByteArray good = Single(dib);
  std::vector<IcoEntrySpec> justDib(1);
  justDib[0].bytes = dib;
  // Builds a one-entry file from a header that is consistent until `change` alters it. The height
  // of 16 counts 8 colour rows and 8 mask rows; at 4 bytes a row that makes the 64 pixel bytes. An
  // icon entry carries no bitmap file header, so that is left out.
  const auto dibWith = [&](const std::function<void(BmpSpec &)> &change) {
    BmpSpec s;
    s.width = 8;
    s.height = 16;
    s.bitCount = 1;
    s.clrUsed = 2;
    s.palette = two;
    s.pixels = QByteArray(64, '\0');
    s.fileHeader = false;
    change(s);
    return Single(BuildBmp(s));
  };
  // Takes the bytes by value, so `good` stays whole for the other rows.
  const auto patched = [](QByteArray bytes, qsizetype at, quint32 value) {
    PutU32(bytes, at, value);
    return bytes;
  };
  QByteArray hugePng = BuildPng(Translucent(4, 4));
  // A PNG holds its width at byte 16 and its height at byte 20, high byte first: 00 01 86 A0 is
  // 100000.
  hugePng[16] = hugePng[20] = 0;
  hugePng[17] = hugePng[21] = 0x01;
  hugePng[18] = hugePng[22] = char(0x86);
  hugePng[19] = hugePng[23] = char(0xA0);  // 100000 x 100000
  const QByteArray noImage = "No image in the icon file can be read";
  struct Case {
    const char *name;
    QByteArray data;
    QByteArray reason;
  };
  // The file starts with a 6-byte header and 16-byte directory entries, which hold the length at
  // byte 8 and the offset at byte 12. One entry thus ends at byte 22, and left(6 + 15) is one byte
  // short. In the wrapping case 0xFFFFFFF0 + 0x20 comes to 0x10 in 32 bits, which would look like
  // a place inside the file. For the colour table, 8 bits with a count of 0 mean 256 colours or
  // 1024 bytes, far more than the entry has.
  const Case cases[] = {
      {"empty", QByteArray(), "Not an icon file"},
      {"five bytes", good.left(5), "Not an icon file"},
      {"reserved field not 0", QByteArray("\1\0", 2) + good.mid(2), "Not an icon file"},
      {"type 0", BuildIco({}, 0, 1), "Not an icon file"},
      {"type 3", BuildIco({}, 3, 1), "Not an icon file"},
      {"a bitmap file", QByteArray("BM") + good, "Not an icon file"},
      {"no entries", BuildIco({}), "Icon file holds no images"},
      {"directory cut short", good.left(6 + 15), "Icon file is truncated"},
      {"more entries than the directory holds", BuildIco(justDib, 1, 40), "Icon file is truncated"},
      {"65535 entries declared", BuildIco(justDib, 1, 65535), "Icon file is truncated"},
      {"offset past the end", patched(good, 6 + 12, quint32(good.size() + 1)), noImage},
      {"offset huge", patched(good, 6 + 12, 0xFFFFFFF0u), noImage},
      {"length past the end", patched(good, 6 + 8, quint32(dib.size() + 1)), noImage},
      {"offset plus length wraps 32 bits", patched(patched(good, 6 + 12, 0xFFFFFFF0u), 6 + 8, 0x20), noImage},
      {"length 0", patched(good, 6 + 8, 0), noImage},
      {"entry is garbage", Single(QByteArray(64, '\x5a')), noImage},
      {"entry cut inside its colour rows", Single(dib.left(40 + 8 + 10)), noImage},
      {"bit count 7", dibWith([](BmpSpec &s) { s.bitCount = 7; }), noImage},
      {"bit count 0", dibWith([](BmpSpec &s) { s.bitCount = 0; }), noImage},
      {"header height 1: no picture rows", dibWith([](BmpSpec &s) { s.height = 1; }), noImage},
      {"top-down", dibWith([](BmpSpec &s) { s.height = -16; }), noImage},
      {"width 0", dibWith([](BmpSpec &s) { s.width = 0; }), noImage},
      {"100000 wide", dibWith([](BmpSpec &s) { s.width = 100000; }), noImage},
      {"colour count huge", dibWith([](BmpSpec &s) { s.clrUsed = 0x7FFFFFFF; }), noImage},
      {"colour table past the end", dibWith([](BmpSpec &s) { s.bitCount = 8; s.clrUsed = 0; }), noImage},
      {"PNG cut short", Single(BuildPng(Translucent(8, 8)).left(40)), noImage},
      {"PNG signature only", Single(QByteArray("\x89PNG\r\n\x1a\n")), noImage},
      {"PNG declaring 100000 x 100000", Single(hugePng), noImage},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    try {
      DecodeIco(c.data);
      ADD_FAILURE() << "decoded";
    } catch (const FileError &e) {
      EXPECT_EQ(e.Reason().toStdString(), c.reason.toStdString());
    }
  }
}

TEST(DecodeIco, KeepsTheEntriesThatDecode)
{
  const std::vector<QRgb> two = {kWhite, kRed};
  IcoEntrySpec bad;
  bad.bytes = QByteArray(50, '\x7f');
  IcoEntrySpec outside;
  outside.offset = 0x7FFFFFFF;
  IcoEntrySpec good;
  good.bytes = BuildIconDib(Picture(16, 16, two), 1, two);
  good.width = good.height = 16;
  // Undecodable entries stand before and after the good one, so a failure must neither end the
  // loop nor discard what was already decoded.
  const std::vector<IconEntry> entries = DecodeIco(BuildIco({bad, outside, good, bad}));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].width, 16);
  // Cursors share the layout (their directory holds hot spots where icons hold planes and bits).
  EXPECT_EQ(DecodeIco(BuildIco({good}, 2)).size(), 1u);
}

TEST(DecodeIco, ManyEntriesOnOneLargeImageStayWithinThePixelBudget)
{
  // 300 directory entries all pointing at one 256 x 256 image: only 16 Mi pixels are decoded.
  const QByteArray dib = BuildIconDib(Translucent(256, 256), 32);
  std::vector<IcoEntrySpec> specs(300);
  // The image follows the directory directly, at 6 + 16 * 300 = 4806. Only the first spec carries
  // the bytes; the others merely point there.
  const quint32 offset = quint32(6 + 16 * specs.size());
  for (std::size_t i = 0; i < specs.size(); ++i) {
    specs[i].width = specs[i].height = 256;
    specs[i].offset = offset;
    specs[i].length = quint32(dib.size());
  }
  specs[0].bytes = dib;
  const std::vector<IconEntry> entries = DecodeIco(BuildIco(specs));
  // One image is 65536 pixels, and 16 Mi / 65536 = 256. The remaining 44 entries are dropped
  // without an error.
  EXPECT_EQ(entries.size(), 256u);
}

TEST(ChooseIconEntry, PrefersTheSlotSizeThenTheNearestThenMoreColours)
{
  struct Case {
    const char *name;
    std::vector<IconEntry> entries;
    std::size_t chosen;
  };
  // The slot is 32 unless a size is passed. Distance from it comes first: 24 is 8 away and beats
  // 48, which is 16 away, despite its fewer colours. A tie goes to the higher bit count, then to
  // the larger image, then to the earlier entry.
  const Case cases[] = {
      {"32 x 32 with more colours", {Entry(16, 16, 32), Entry(32, 32, 4), Entry(32, 32, 32), Entry(48, 48, 32)}, 2},
      {"32 x 32 over a richer other size", {Entry(48, 48, 32), Entry(32, 32, 1)}, 1},
      {"nearest size", {Entry(24, 24, 4), Entry(48, 48, 32), Entry(64, 64, 32)}, 0},
      {"nearest size from above", {Entry(16, 16, 32), Entry(40, 40, 8)}, 1},
      {"equally near: more colours", {Entry(16, 16, 32), Entry(48, 48, 8)}, 0},
      {"equally near, equal colours: the larger", {Entry(16, 16, 8), Entry(48, 48, 8)}, 1},
      {"all equal: the first", {Entry(32, 32, 8), Entry(32, 32, 8)}, 0},
      {"not square", {Entry(32, 16, 32), Entry(16, 16, 32)}, 0},
      {"one entry", {Entry(256, 256, 32)}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChooseIconEntry(c.entries), c.chosen);
  }
  // With a slot of 16 the smaller entry is the exact match.
  EXPECT_EQ(ChooseIconEntry({Entry(16, 16, 4), Entry(32, 32, 4)}, 16), 0u);
}

TEST(LoadIcoFile, GivesTheImageOfA32By32SlotAndNamesTheFileOnError)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::vector<QRgb> four = {kRed, kBlue, kWhite, kGreen};
  const QImage wanted = Translucent(32, 32);
  std::vector<IcoEntrySpec> specs(3);
  specs[0].bytes = BuildIconDib(Picture(16, 16, four), 4, four);
  specs[0].width = specs[0].height = 16;
  specs[1].bytes = BuildIconDib(Picture(32, 32, four), 4, four);
  // Both this entry and the one before it hold a 32 x 32 picture, so the bit count decides for
  // this one.
  specs[2].bytes = BuildIconDib(wanted, 32);
  const QString path = dir.filePath("app.ico");
  {
    // The block closes the file, which writes out buffered data before LoadIcoFile opens it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(BuildIco(specs));
  }
  EXPECT_TRUE(SamePixels(LoadIcoFile(path), wanted));

  const QString broken = dir.filePath("broken.ico");
  {
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(BuildIco({}));
  }
  // One path fails on opening and the other on decoding; in both cases the error must carry the
  // path as it was passed in.
  for (const QString &p : {dir.filePath("missing.ico"), broken}) {
    SCOPED_TRACE(p.toStdString());
    try {
      LoadIcoFile(p);
      ADD_FAILURE() << "no error";
    } catch (const FileError &e) {
      EXPECT_EQ(e.File(), p);
    }
  }
}
