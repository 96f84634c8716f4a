/*
 * Builds small icon, PE, NE, cut, text and missing files in a temporary folder and checks what
 * icon counting and loading make of them. Every IconExtraction test creates its own Fixtures, so
 * one may delete a file without disturbing the others. Unreadable input is expected to count as 0
 * icons but to throw a FileError when loaded, which LoadReason turns into a comparable string. The
 * EncodeIco test compares the written bytes field by field, then reads them back with DecodeIco.
 */
#include "platform/fileerror.h"
#include "platform/ico.h"
#include "platform/iconextract.h"
#include "support/imagebuilders.h"
#include "support/modulebuilders.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Dib(QRgb colour)
{
  return BuildIconDib(MarkedIcon(colour), 24);
}

// The strings are paths into dir, and QTemporaryDir deletes its folder when destroyed, so they are
// good only while this object lives.
struct Fixtures {
  QTemporaryDir dir;
  QString ico, pe, png, ne, truncated, cutResources, text, missing;
  Fixtures()
  {
    IcoEntrySpec entry;
    entry.bytes = Dib(qRgb(200, 10, 10));
    entry.bitCount = 24;
    ico = WriteTestFile(dir, "one.ico", BuildIco({entry}));
    // Three groups of one image each. The colours differ, so loading the wrong index shows up as a
    // wrong picture.
    const QByteArray three =
        BuildPe(IconResources({{Dib(qRgb(1, 2, 3))}, {Dib(qRgb(4, 5, 6))}, {Dib(qRgb(7, 8, 9))}})).bytes;
    pe = WriteTestFile(dir, "three.dll", three);
    png = WriteTestFile(dir, "png.exe", BuildPe(IconResources({{BuildPng(MarkedIcon(qRgb(0, 90, 0)))}}), true).bytes);
    ne = WriteTestFile(dir, "lib.icl", BuildNe(IconResources({{Dib(qRgb(9, 9, 9))}, {Dib(qRgb(8, 8, 8))}})).bytes);
    // Both cuts are taken from the bytes of three.dll, which counts 3, so only the lost tail can
    // explain their count of 0.
    truncated = WriteTestFile(dir, "cut.exe", three.left(0x150));
    cutResources = WriteTestFile(dir, "short.dll", three.left(0x300));
    text = WriteTestFile(dir, "notes.dll", "These are not the icons you are looking for.\n");
    missing = dir.filePath("gone.exe");
  }
};

// An EXPECT does not end the function, so the reason is still returned when the path is wrong.
// Exceptions of other types pass through to the test.
std::string LoadReason(int index, const QString &file)
{
  try {
    LoadIconOf(index, file);
  } catch (const FileError &e) {
    EXPECT_EQ(e.File(), file);
    return e.Reason().toStdString();
  }
  return "loaded";
}

} // namespace

TEST(IconExtraction, CountsAsTheShellAnswersForIndexMinusOne)
{
  const Fixtures f;
  struct Case {
    QString file;
    int count;
  };
  const Case cases[] = {
      {f.ico, 1}, {f.pe, 3}, {f.png, 1}, {f.ne, 2}, {f.truncated, 0}, {f.cutResources, 0}, {f.text, 0}, {f.missing, 0}, {f.dir.path(), 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    EXPECT_EQ(IconCountOf(c.file), c.count);
  }
}

TEST(IconExtraction, LoadsEachIconWithItsMask)
{
  const Fixtures f;
  struct Case {
    QString file;
    int index;
    QImage want;
  };
  const Case cases[] = {
      {f.ico, 0, MarkedIcon(qRgb(200, 10, 10))}, {f.pe, 0, MarkedIcon(qRgb(1, 2, 3))}, {f.pe, 2, MarkedIcon(qRgb(7, 8, 9))},
      {f.png, 0, MarkedIcon(qRgb(0, 90, 0))},    {f.ne, 1, MarkedIcon(qRgb(8, 8, 8))},
  };
  for (const Case &c : cases) {
    // The index is part of the trace because one file appears in two rows.
    SCOPED_TRACE(c.file.toStdString() + " " + std::to_string(c.index));
    const QImage got = LoadIconOf(c.index, c.file);
    EXPECT_EQ(got.format(), QImage::Format_ARGB32);
    EXPECT_TRUE(SameIcon(got, c.want));
  }
}

TEST(IconExtraction, FailsWhereTheShellGivesNoIcon)
{
  const Fixtures f;
  struct Case {
    QString file;
    int index;
    const char *reason;
  };
  const Case cases[] = {
      {f.ico, 1, "No such icon in the file"},
      {f.pe, 3, "No such icon in the file"},
      {f.pe, -1, "No such icon in the file"},
      {f.text, 0, "Not an icon, program or library file"},
      {f.truncated, 0, "Program file is truncated"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    EXPECT_EQ(LoadReason(c.index, c.file), c.reason);
  }
  // The wording for a missing file is left open; LoadReason still checks that the error carries
  // its path.
  EXPECT_NE(LoadReason(0, f.missing), "loaded");
}

TEST(IconExtraction, OneSourceReadsTheFileOnce)
{
  const Fixtures f;
  const IconSource source(f.pe);
  ASSERT_EQ(source.Count(), 3);
  // The file may go away: the source keeps what it read.
  ASSERT_TRUE(QFile::remove(f.pe));
  // QColor ignores the alpha of a QRgb, so this compares colour alone.
  EXPECT_EQ(QColor(source.Load(1).pixel(16, 16)), QColor(qRgb(4, 5, 6)));
}

TEST(EncodeIco, WritesOneThirtyTwoBitImageWithItsMask)
{
  QImage image(3, 2, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(1, 2, 3, 255));
  image.setPixel(1, 0, qRgba(4, 5, 6, 0));
  image.setPixel(2, 0, qRgba(7, 8, 9, 128));
  image.setPixel(0, 1, qRgba(10, 11, 12, 0));
  image.setPixel(1, 1, qRgba(13, 14, 15, 255));
  image.setPixel(2, 1, qRgba(16, 17, 18, 1));
  const QByteArray bytes = EncodeIco(image);
  // Directory: reserved, icon, one image; 3 x 2, no palette, 1 plane, 32 bits, size, offset 22.
  const QByteArray directory("\0\0\1\0\1\0" "\3\2\0\0\1\0\x20\0" "\x48\0\0\0" "\x16\0\0\0", 22);
  // The size 0x48 is 72: 40 header, 24 colour and 8 mask bytes. Offset 22 is the 6-byte header
  // plus one 16-byte entry.
  EXPECT_EQ(bytes.left(22).toHex().toStdString(), directory.toHex().toStdString());
  // Info header: 40, width 3, height 4 (colour and mask rows), 1 plane, 32 bits, no compression,
  // 24 colour bytes and 8 mask bytes.
  QByteArray info("\x28\0\0\0" "\3\0\0\0" "\4\0\0\0" "\1\0\x20\0" "\0\0\0\0" "\x20\0\0\0", 24);
  info += QByteArray(16, '\0');
  EXPECT_EQ(bytes.mid(22, 40).toHex().toStdString(), info.toHex().toStdString());
  // Bottom row first, blue green red alpha; then the mask, a set bit where alpha is 0.
  const QByteArray pixels("\x0c\x0b\x0a\x00" "\x0f\x0e\x0d\xff" "\x12\x11\x10\x01"
                          "\x03\x02\x01\xff" "\x06\x05\x04\x00" "\x09\x08\x07\x80"
                          "\x80\0\0\0" "\x40\0\0\0", 32);
  // Pixels start at 22 + 40 = 62. The bottom row has alphas 0, 255, 1, giving mask bits 100 and
  // byte 0x80; the top row has 255, 0, 128, giving 010 and 0x40. Each mask row is padded to 4
  // bytes.
  EXPECT_EQ(bytes.mid(62).toHex().toStdString(), pixels.toHex().toStdString());

  // What the reader makes of it is the picture again.
  const std::vector<IconEntry> back = DecodeIco(bytes);
  ASSERT_EQ(back.size(), 1u);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(back[0].image.pixel(x, y), image.pixel(x, y)) << x << "," << y;

  EXPECT_THROW(EncodeIco(QImage()), FileError);
  EXPECT_THROW(EncodeIco(QImage(257, 4, QImage::Format_ARGB32)), FileError);
  // 256 is the largest side accepted. The one-byte width field stores it as 0, which the reader
  // has to turn back into 256.
  EXPECT_EQ(DecodeIco(EncodeIco(QImage(256, 256, QImage::Format_ARGB32))).at(0).width, 256);
}
