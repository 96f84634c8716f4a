/*
 * Checks how width and height are read from GIF, PNG, BMP and JPEG files, and the two big-endian
 * reads. The file tests build bytes, write them under the fixture's temporary folder and hand the
 * path to a reader. Failure differs by format: GIF gives 0 x 0, PNG gives 0 x 0 for bad content
 * but throws when the file can't be opened, and BMP and JPEG throw FileError and leave the
 * caller's values alone. The last tests hold the readers to working from headers, even in files
 * too long to be read whole.
 */
#include "images/imagefiles.h"

#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/jpeg.h"
#include "platform/savefile.h"
#include "support/imagebuilders.h"
#include "support/imagebuilders_gif_png.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// GoogleTest makes a new fixture for each test, and QTemporaryDir deletes its folder with the
// contents, so file names need to be unique only within one test.
class ImageFilesTest : public ::testing::Test {
protected:
  QString Write(const QString &name, const QByteArray &bytes) { return WriteTestFile(dir_, name, bytes); }
  // Builds a path without creating anything there. The failure tests use it as a name that doesn't
  // exist, the large-file tests as the target of WriteSparseTestFile.
  QString Missing(const QString &name) const { return dir_.filePath(name); }

  QTemporaryDir dir_;
};

QImage Filled(int width, int height, QRgb colour)
{
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// ---- GIF

QByteArray Gif89(quint8 packed = 0) { return GifHeader("GIF89a", 10, 10, packed); }

struct GifCase {
  const char *name;
  QByteArray bytes;
  ImageDimensions expected;
};

// The size stands in the image descriptor, behind the header, an optional colour table and the
// extensions, and the reader has to step over each by its length. One that searched for the
// separator 0x2C would stop inside a decoy and take 0x2C2C, 11308, as the width.
std::vector<GifCase> GifCases()
{
  const QByteArray image300 = GifImageDescriptor(0, 0, 300, 200) + GifImageData() + kGifTrailer;
  // Decoys: every byte of the table and of both extensions' data is the descriptor's separator.
  const QByteArray comma(40, 0x2C);
  // In the header's packed byte the top bit announces a colour table and the low three bits n give
  // its length, 3 x 2^(n+1) bytes: 0xF7 means 768 bytes, 0x80 means 6. A descriptor has nine bytes
  // after its separator, and the reader wants one more behind them. With the extra 0x02 the 8 x 6
  // image is accepted; without it the same descriptor gives 0 x 0.
  return {
      {"300x200, no colour table, descriptor right after the header", GifHeader("GIF87a", 300, 200, 0) + image300,
       {300, 200}},
      {"256-colour table, graphic control and comment extensions full of separators",
       Gif89(0xF7) + GifColourTable(7, 0x2C) + GifGraphicControl(0x2C, 0x2C2C, 0x2C) +
           GifExtension(0xFE, {comma, QByteArray("a,b,c")}) + GifImageDescriptor(1, 2, 640, 480) + GifImageData() +
           kGifTrailer,
       {640, 480}},
      {"256-colour table: the descriptor at offset 781",
       Gif89(0xF7) + GifColourTable(7, 0x2C) + GifImageDescriptor(0, 0, 123, 45) + GifImageData(), {123, 45}},
      {"2-colour table (6 bytes)", Gif89(0x80) + GifColourTable(0, 0x2C) + GifImageDescriptor(0, 0, 7, 9) + GifImageData(),
       {7, 9}},
      {"application extension before the image",
       Gif89() + GifExtension(0xFF, {QByteArray("NETSCAPE2.0"), QByteArray("\x01\x00\x00", 3)}) +
           GifGraphicControl(0, 5, 0) + GifImageDescriptor(0, 0, 16, 32) + GifImageData(),
       {16, 32}},
      {"the size is the image's, not the logical screen's",
       GifHeader("GIF89a", 500, 500, 0) + GifImageDescriptor(10, 10, 20, 30) + GifImageData(), {20, 30}},
      {"largest 16-bit size", Gif89() + GifImageDescriptor(0, 0, 65535, 65535) + GifImageData(), {65535, 65535}},
      {"descriptor with exactly ten bytes after the separator", Gif89() + GifImageDescriptor(0, 0, 8, 6) + '\x02',
       {8, 6}},
      {"only the signature counts, not the version", GifHeader("GIFxyz", 1, 1, 0) + image300, {300, 200}},
      {"lower-case signature", GifHeader("gif89a", 1, 1, 0) + image300, {0, 0}},
      {"mixed-case signature", GifHeader("GiF89a", 1, 1, 0) + image300, {0, 0}},
      {"shorter than the header", QByteArray("GIF89a\x0a\x00\x0a\x00", 10), {0, 0}},
      {"header only", Gif89(), {0, 0}},
      {"no image separator: trailer after the header", Gif89() + kGifTrailer, {0, 0}},
      {"no image separator: a comment holding separators, then the end",
       Gif89() + GifExtension(0xFE, {comma}) + kGifTrailer, {0, 0}},
      {"truncated descriptor (nine bytes after the separator)", Gif89() + GifImageDescriptor(0, 0, 8, 6), {0, 0}},
      {"truncated descriptor (four bytes)", Gif89() + GifImageDescriptor(0, 0, 8, 6).left(5), {0, 0}},
      {"colour table cut short", Gif89(0xF7) + GifColourTable(7, 0).left(700), {0, 0}},
      {"colour table fills the file", Gif89(0xF7) + GifColourTable(7, 0x2C), {0, 0}},
      {"extension cut inside a sub-block", Gif89() + GifExtension(0xFE, {comma}).left(20), {0, 0}},
      {"extension without its terminator", Gif89() + GifExtension(0xFE, {comma}).chopped(1), {0, 0}},
      {"extension with its label only", Gif89() + QByteArray("\x21\xFE", 2), {0, 0}},
      {"a stray byte where a block should start", Gif89() + '\x00' + GifImageDescriptor(0, 0, 8, 6) + GifImageData(),
       {0, 0}},
      {"a stray separator-like byte is not skipped over",
       Gif89() + '\x2D' + GifImageDescriptor(0, 0, 8, 6) + GifImageData(), {0, 0}},
      {"empty file", QByteArray(), {0, 0}},
  };
}

TEST_F(ImageFilesTest, GifSizeTable)
{
  int row = 0;
  for (const GifCase &c : GifCases()) {
    SCOPED_TRACE(c.name);
    const QString path = Write(QStringLiteral("case%1.gif").arg(row++), c.bytes);
    // No row expects 77 or 88, so a reader that returned without setting its outputs would fail,
    // also on the rows that expect 0.
    quint32 width = 77, height = 88;
    GetGIFSize(path, width, height);
    EXPECT_EQ(width, c.expected.width);
    EXPECT_EQ(height, c.expected.height);
    EXPECT_EQ(GifSizeFromBytes(c.bytes), c.expected);
  }
}

TEST_F(ImageFilesTest, GifDescriptorSitsAt781AfterAFullTable)
{
  // The header takes 13 bytes and the table 768, which puts the descriptor at 781. The search
  // can't match inside the table, whose bytes are all 0x2C, because the pattern needs two zero
  // bytes after the separator, here the descriptor's left position.
  const QByteArray bytes = Gif89(0xF7) + GifColourTable(7, 0x2C) + GifImageDescriptor(0, 0, 123, 45);
  ASSERT_EQ(bytes.indexOf(QByteArray("\x2C\x00\x00", 3)), 781);
}

TEST_F(ImageFilesTest, GifFailuresGiveZeroWithoutThrowing)
{
  struct Row {
    const char *name;
    QString path;
  } rows[] = {
      {"empty name", QString()},
      {"missing file", Missing(QStringLiteral("none.gif"))},
      {"a folder", dir_.path()},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    quint32 width = 5, height = 6;
    EXPECT_NO_THROW(GetGIFSize(r.path, width, height));
    EXPECT_EQ(width, 0u);
    EXPECT_EQ(height, 0u);
  }
}

// ---- PNG

struct PngCase {
  const char *name;
  QByteArray bytes;
  ImageDimensions expected;
};

// A PNG holds its width at offset 16 and its height at offset 20, four bytes each with the high
// byte first, so 24 bytes are enough and 23 are not. The first row catches a 16-bit read: 70000 is
// 0x00011170, and its low half alone would give 4464.
std::vector<PngCase> PngCases()
{
  QByteArray qtPng;
  {
    // The inner block closes the buffer before qtPng is used. This row tests the reader against
    // Qt's own PNG writer and not only against the test's builder.
    QBuffer buffer(&qtPng);
    buffer.open(QIODevice::WriteOnly);
    Filled(37, 23, 0xff336699).save(&buffer, "PNG");
  }
  const QByteArray header = BuildPngHeaderFile(800, 600);
  QByteArray badSignature = header;
  badSignature[6] = '\x0A';  // the CR-LF check of the signature
  return {
      {"70000 pixels wide keeps all its bits", BuildPngHeaderFile(70000, 3), {70000, 3}},
      {"800 x 600", header, {800, 600}},
      {"largest sizes", BuildPngHeaderFile(0x7FFFFFFF, 0xFFFFFFFF), {0x7FFFFFFF, 0xFFFFFFFF}},
      {"a whole file from an ordinary writer", qtPng, {37, 23}},
      {"exactly 24 bytes", header.left(24), {800, 600}},
      {"cut before offset 24", header.left(23), {0, 0}},
      {"cut inside the width", header.left(18), {0, 0}},
      {"signature only", PngSignature(), {0, 0}},
      {"part of the signature", PngSignature().left(5), {0, 0}},
      {"signature with one byte changed", badSignature, {0, 0}},
      {"a text file", QByteArray("This is a text file, not a picture.\r\n"), {0, 0}},
      {"empty file", QByteArray(), {0, 0}},
  };
}

TEST_F(ImageFilesTest, PngSizeTable)
{
  int row = 0;
  for (const PngCase &c : PngCases()) {
    SCOPED_TRACE(c.name);
    const QString path = Write(QStringLiteral("case%1.png").arg(row++), c.bytes);
    quint32 width = 77, height = 88;
    GetPNGSize(path, width, height);
    EXPECT_EQ(width, c.expected.width);
    EXPECT_EQ(height, c.expected.height);
    EXPECT_EQ(PngSizeFromBytes(c.bytes), c.expected);
  }
}

TEST_F(ImageFilesTest, MissingPngRaisesTheOpenErrorNamingTheFile)
{
  const QString path = Missing(QStringLiteral("absent.png"));
  quint32 width = 5, height = 6;
  // The reader must set both outputs to 0 before it throws, so 5 and 6 are gone after the handler.
  // FAIL returns from the test, so the checks below run only when a FileError was caught.
  try {
    GetPNGSize(path, width, height);
    FAIL() << "no error";
  } catch (const FileError &e) {
    EXPECT_EQ(e.File(), path);
    EXPECT_FALSE(e.Reason().isEmpty());
  }
  EXPECT_EQ(width, 0u);
  EXPECT_EQ(height, 0u);
  EXPECT_THROW(GetPNGSize(QString(), width, height), FileError);
}

// ---- big-endian reads

TEST(BigEndianReads, Table)
{
  // A word takes two bytes and a long four, high byte first: 00 01 11 70 is 65536 + 4464 = 70000.
  // With too few bytes left, the read must throw and not return a partial value.
  struct Row {
    const char *name;
    QByteArray bytes;
    bool longRead;
    std::optional<quint32> expected;  // nothing: FileError
  } rows[] = {
      {"word, high byte first", QByteArray("\x12\x34\x56", 3), false, 0x1234},
      {"word with the top bit", QByteArray("\xFF\x01", 2), false, 0xFF01},
      {"word, one byte left", QByteArray("\x12", 1), false, std::nullopt},
      {"word, nothing left", QByteArray(), false, std::nullopt},
      {"long: 70000", QByteArray("\x00\x01\x11\x70", 4), true, 70000},
      {"long: all bits", QByteArray("\xFF\xFF\xFF\xFE", 4), true, 0xFFFFFFFE},
      {"long, three bytes left", QByteArray("\x00\x01\x11", 3), true, std::nullopt},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    QBuffer buffer;
    buffer.setData(r.bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    auto read = [&] { return r.longRead ? ReadBigEndianLong(buffer) : quint32(ReadBigEndianWord(buffer)); };
    if (r.expected) {
      EXPECT_EQ(read(), *r.expected);
      // A read must take exactly its own bytes: the first row holds three, and after the word the
      // position has to be 2.
      EXPECT_EQ(buffer.pos(), r.longRead ? 4 : 2);
    } else {
      EXPECT_THROW(read(), FileError);
    }
  }
}

TEST_F(ImageFilesTest, BigEndianShortReadOnAFileNamesIt)
{
  const QString path = Write(QStringLiteral("one.bin"), QByteArray("\x01", 1));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  try {
    ReadBigEndianWord(file);
    FAIL() << "no error";
  } catch (const FileError &e) {
    EXPECT_EQ(e.File(), path);
  }
}

// ---- BMP and JPEG

TEST_F(ImageFilesTest, BmpSizes)
{
  // A negative height marks rows stored from top to bottom, and the size reported is its absolute
  // value, 3. Five pixels of three bytes make 15 bytes, which BMP pads to a multiple of four, 16.
  BmpSpec topDown;
  topDown.width = 5;
  topDown.height = -3;
  topDown.pixels = PadRows({QByteArray(15, '\x10'), QByteArray(15, '\x20'), QByteArray(15, '\x30')});
  struct Row {
    const char *name;
    QByteArray bytes;
    quint32 width, height;
  } rows[] = {
      {"640 x 480 from the writer", EncodeBmp24(Filled(640, 480, 0xff102030)), 640, 480},
      {"1 x 1", EncodeBmp24(Filled(1, 1, 0xffffffff)), 1, 1},
      {"top-down 5 x 3", BuildBmp(topDown), 5, 3},
  };
  int n = 0;
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    const QString path = Write(QStringLiteral("b%1.bmp").arg(n++), r.bytes);
    quint32 width = 0, height = 0;
    ASSERT_NO_THROW(GetBMPSize(path, width, height));
    EXPECT_EQ(width, r.width);
    EXPECT_EQ(height, r.height);
  }
}

TEST_F(ImageFilesTest, JpegSizes)
{
  // Neither 321 nor 123 is a multiple of 8, so a size rounded up to whole JPEG blocks would be
  // noticed.
  const QByteArray whole = EncodeJpeg(Filled(321, 123, 0xff808080), 90);
  struct Row {
    const char *name;
    QByteArray bytes;
  } rows[] = {
      {"whole file", whole},
      {"cut inside the scan: the frame header is enough", whole.left(whole.size() / 2)},
  };
  int n = 0;
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    const QString path = Write(QStringLiteral("j%1.jpg").arg(n++), r.bytes);
    quint32 width = 0, height = 0;
    ASSERT_NO_THROW(GetJPEGSize(path, width, height));
    EXPECT_EQ(width, 321u);
    EXPECT_EQ(height, 123u);
  }
}

TEST_F(ImageFilesTest, BrokenBmpAndJpegRaiseFileErrorAndKeepTheSize)
{
  // The bitmap has 54 bytes of headers and 30 rows of 40 x 3 = 120 bytes. Good headers aren't
  // enough for GetBMPSize: the rows must fit in the file too, so both the first 54 bytes and the
  // half file are refused.
  const QByteArray bmp = EncodeBmp24(Filled(40, 30, 0xff000000));
  const QByteArray jpeg = EncodeJpeg(Filled(40, 30, 0xff000000), 75);
  using Reader = void (*)(const QString &, quint32 &, quint32 &);
  struct Row {
    const char *name;
    Reader reader;
    QString file;
    std::optional<QByteArray> bytes;  // nothing: the file is missing
  } rows[] = {
      {"bmp: text", GetBMPSize, QStringLiteral("text.bmp"), QByteArray("not a bitmap at all, just words")},
      {"bmp: headers only", GetBMPSize, QStringLiteral("short.bmp"), bmp.left(54)},
      {"bmp: rows cut off", GetBMPSize, QStringLiteral("cut.bmp"), bmp.left(bmp.size() / 2)},
      {"bmp: a PNG renamed", GetBMPSize, QStringLiteral("png.bmp"), BuildPngHeaderFile(4, 4)},
      {"bmp: missing", GetBMPSize, QStringLiteral("none.bmp"), std::nullopt},
      {"jpeg: text", GetJPEGSize, QStringLiteral("text.jpg"), QByteArray("not a jpeg")},
      {"jpeg: cut before the frame header", GetJPEGSize, QStringLiteral("cut.jpg"), jpeg.left(20)},
      {"jpeg: a bitmap renamed", GetJPEGSize, QStringLiteral("bmp.jpg"), bmp},
      {"jpeg: missing", GetJPEGSize, QStringLiteral("none.jpg"), std::nullopt},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    const QString path = r.bytes ? Write(r.file, *r.bytes) : Missing(r.file);
    quint32 width = 11, height = 22;
    try {
      r.reader(path, width, height);
      // ADD_FAILURE records the miss and lets the loop go on, where FAIL would leave the test and
      // skip the remaining rows.
      ADD_FAILURE() << "no error";
    } catch (const FileError &e) {
      EXPECT_EQ(e.File(), path);
      EXPECT_FALSE(e.Reason().isEmpty());
    }
    // The outputs may change only when the read succeeds, so 11 and 22 have to survive the
    // exception.
    EXPECT_EQ(width, 11u);
    EXPECT_EQ(height, 22u);
  }
}

// ---- headers only

QByteArray BmpHeaders(qint32 width, qint32 height, quint16 bitCount)
{
  // The pixels stay empty, so the headers promise rows that aren't there. The callers bring the
  // file to the needed length with WriteSparseTestFile.
  BmpSpec layout;
  layout.width = width;
  layout.height = height;
  layout.bitCount = bitCount;
  return BuildBmp(layout);
}

TEST_F(ImageFilesTest, LargeValidBitmapsHaveTheirSize)
{
  BmpSpec wide;
  wide.width = 70000;
  wide.pixels = PadRows({QByteArray(3 * 70000, '\x22')});
  // A row is 9000 x 3 = 27000 bytes, already a multiple of four, so 8000 rows need 216,000,000
  // bytes after the headers. One byte less, as in the last check, has to be an error.
  const QByteArray grey = BmpHeaders(9000, 8000, 24);
  const struct {
    const char *name;
    QString path;
    quint32 width, height;
  } rows[] = {
      {"70000 x 1", Write("wide.bmp", BuildBmp(wide)), 70000, 1},
      {"9000 x 8000 (72 million pixels)", WriteSparseTestFile(Missing("big.bmp"), grey, grey.size() + 27000LL * 8000), 9000,
       8000},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    quint32 width = 0, height = 0;
    ASSERT_NO_THROW(GetBMPSize(r.path, width, height));
    EXPECT_EQ(width, r.width);
    EXPECT_EQ(height, r.height);
  }
  // Rows that do not fit the file's size still make it invalid.
  const QString cut = WriteSparseTestFile(Missing("cut.bmp"), grey, grey.size() + 27000LL * 8000 - 1);
  quint32 width = 1, height = 1;
  EXPECT_THROW(GetBMPSize(cut, width, height), FileError);
}

TEST_F(ImageFilesTest, FilesAboveTheWholeReadGuardAreMeasuredFromTheirHeaders)
{
  // The files are 64 MiB above the limit for whole reads, so a reader that tried to load
  // everything first would run into it.
  const qint64 huge = kMaxReadFileSize + (qint64(64) << 20);
  const QByteArray gif = GifHeader("GIF89a", 1, 1, 0) + GifImageDescriptor(0, 0, 300, 200) + GifImageData();
  using Reader = void (*)(const QString &, quint32 &, quint32 &);
  const struct {
    const char *name;
    Reader reader;
    QString file;
    QByteArray head;
    quint32 width, height;
  } rows[] = {
      // 20000 x 10000 at 24 bits: 600 million bytes of rows.
      {"bmp", GetBMPSize, "huge.bmp", BmpHeaders(20000, 10000, 24), 20000, 10000},
      {"jpeg", GetJPEGSize, "huge.jpg", EncodeJpeg(Filled(321, 123, 0xff808080), 90), 321, 123},
      {"gif", GetGIFSize, "huge.gif", gif, 300, 200},
      {"png", GetPNGSize, "huge.png", BuildPngHeaderFile(800, 600), 800, 600},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    const QString path = WriteSparseTestFile(Missing(r.file), r.head, huge);
    quint32 width = 0, height = 0;
    ASSERT_NO_THROW(r.reader(path, width, height));
    EXPECT_EQ(width, r.width);
    EXPECT_EQ(height, r.height);
  }
}

// The first piece read holds almost every header; these two run past it.
TEST_F(ImageFilesTest, HeadersLongerThanTheFirstPieceAreStillRead)
{
  const QByteArray jpeg = EncodeJpeg(Filled(321, 123, 0xff808080), 90);
  QByteArray padded = jpeg.left(2);  // start of image, then four large application segments
  // Each segment is 4 + 65518 = 65522 bytes, because the stored length 65520 counts its own two
  // bytes but not the marker. Four of them move the rest of the JPEG to offset 2 + 4 x 65522 =
  // 262090. The filler is letters, since a 0xFF byte could look like a marker.
  for (int i = 0; i < 4; ++i) {
    padded += QByteArray("\xFF\xE9\xFF\xF0", 4);  // APP9, length 65520 including the length
    padded += QByteArray(65518, char('a' + i));
  }
  padded += jpeg.mid(2);
  QByteArray gif = GifHeader("GIF89a", 1, 1, 0);
  // Each sub-block is a length byte and 255 data bytes, the most one can hold, so 1200 of them
  // take 307,200 bytes.
  gif += GifExtension(0xFE, std::vector<QByteArray>(1200, QByteArray(255, ',')));  // a long comment of separators
  gif += GifImageDescriptor(0, 0, 300, 200) + GifImageData();
  ASSERT_GT(padded.size(), 4 * 65536);
  ASSERT_GT(gif.size(), 4 * 65536);

  quint32 width = 0, height = 0;
  ASSERT_NO_THROW(GetJPEGSize(Write("padded.jpg", padded), width, height));
  EXPECT_EQ(width, 321u);
  EXPECT_EQ(height, 123u);
  GetGIFSize(Write("comment.gif", gif), width, height);
  EXPECT_EQ(width, 300u);
  EXPECT_EQ(height, 200u);
  // Cut inside the comment, the same GIF has no image; cut before the frame, the JPEG no size.
  GetGIFSize(Write("cut.gif", gif.left(200000)), width, height);
  EXPECT_EQ(width, 0u);
  // The fourth padding segment starts at 2 + 3 x 65522 = 196568, so a cut at 200000 falls inside
  // it and the frame header is gone.
  EXPECT_THROW(GetJPEGSize(Write("cut.jpg", padded.left(200000)), width, height), FileError);
}

} // namespace
