/*
 * Runs the JPEG encoder, decoder and size reader on pictures made in memory. Kinds of file such as
 * progressive and ink ones come from BuildJpeg, the rest from EncodeJpeg. Because JPEG loses
 * detail, decoded colours are compared within tolerances, while encodings and header fields must
 * match exactly. Damaged input is made by finding a marker with FindJpegMarker and cutting or
 * patching at an offset from it. Failures must arrive as FileError, whose reason or path is then
 * checked.
 */
#include "platform/fileerror.h"
#include "platform/jpeg.h"
#include "support/imagebuilders.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>

namespace {

// A smooth picture, as photographs are: JPEG keeps it close even at low quality.
QImage Gradient(int w, int h)
{
  QImage image(w, h, QImage::Format_RGB32);
  // Red grows with x and green with y, both reaching 255 at the far edge: for w = 64, x = 21 gives
  // 21 * 255 / 63 = 85. Both sides must be at least 2, or the divisor is 0.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 255 / (w - 1), y * 255 / (h - 1), 128));
  return image;
}

struct Difference {
  double mean = 0;
  int max = 0;
};

// Walks the size of a, so b must be at least as large and a must not be empty. Alpha is ignored.
Difference Compare(const QImage &a, const QImage &b)
{
  Difference d;
  qint64 sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      for (int v : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
        sum += std::abs(v);
        d.max = std::max(d.max, std::abs(v));
      }
    }
  // The mean is per channel, not per pixel: a single pixel off by 3, 0 and 6 gives mean 3 and max
  // 6.
  d.mean = double(sum) / (3.0 * a.width() * a.height());
  return d;
}

// Repeats one pixel's samples w * h times, interleaved. The length of the list must fit the colour
// kind: one value for grey, three for RGB, four for ink.
QByteArray Solid(int w, int h, std::initializer_list<int> sample)
{
  QByteArray out;
  for (int i = 0; i < w * h; ++i)
    for (int s : sample) out.append(char(s));
  return out;
}

bool Near(QRgb c, int r, int g, int b, int tolerance)
{
  return std::abs(qRed(c) - r) <= tolerance && std::abs(qGreen(c) - g) <= tolerance &&
         std::abs(qBlue(c) - b) <= tolerance;
}

// Patches its own copy, so the caller's data stays as it was. The file must have a baseline frame
// header (0xC0), since the offsets count from its marker: 2 marker bytes, 2 length bytes and 1
// precision byte come before the height, and the width follows. Both are stored high byte first:
// 9000 is 0x2328, written as 0x23, 0x28.
QByteArray WithFrameSize(QByteArray jpeg, int width, int height)
{
  const qsizetype sof = FindJpegMarker(jpeg, 0xC0);
  jpeg[sof + 5] = char(height >> 8);
  jpeg[sof + 6] = char(height & 0xFF);
  jpeg[sof + 7] = char(width >> 8);
  jpeg[sof + 8] = char(width & 0xFF);
  return jpeg;
}

} // namespace

TEST(EncodeJpeg, RoundTripsAtTheLowestAndHighestQuality)
{
  const QImage image = Gradient(64, 48);
  const QByteArray low = EncodeJpeg(image, 1);
  const QByteArray high = EncodeJpeg(image, 100);
  // Fails if the quality never reaches the encoder, as both files would then be equally long.
  EXPECT_LT(low.size() * 2, high.size());

  const QImage fromHigh = DecodeJpeg(high);
  const QImage fromLow = DecodeJpeg(low);
  for (const QImage *decoded : {&fromHigh, &fromLow}) {
    EXPECT_EQ(decoded->format(), QImage::Format_RGB32);
    // Has to hold before Compare, which reads both pictures by the size of the first.
    ASSERT_EQ(decoded->size(), image.size());
  }
  const Difference h = Compare(image, fromHigh);
  EXPECT_LT(h.mean, 1.5);
  EXPECT_LE(h.max, 12);
  const Difference l = Compare(image, fromLow);
  EXPECT_LT(l.mean, 30.0);
  // The loose bound above would also pass a near-perfect picture; quality 1 must be measurably
  // worse than 100.
  EXPECT_GT(l.mean, h.mean);
}

TEST(EncodeJpeg, ClampsTheQualityToOneToAHundred)
{
  const QImage image = Gradient(16, 16);
  struct Case {
    int asked;
    int used;
  };
  const Case cases[] = {{0, 1}, {-7, 1}, {INT_MIN, 1}, {101, 100}, {1000, 100}, {INT_MAX, 100}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.asked);
    EXPECT_EQ(EncodeJpeg(image, c.asked), EncodeJpeg(image, c.used));
  }
  // Neighbouring values in the middle must differ; otherwise the equalities above would also hold
  // for an encoder that ignores quality.
  EXPECT_NE(EncodeJpeg(image, 50), EncodeJpeg(image, 51));
}

TEST(EncodeJpeg, WritesABaselineJfifFileWithHalvedChroma)
{
  // Neither side is a multiple of the 16-pixel block that halved chroma uses, so the header must
  // give the true size, not a padded one.
  const QByteArray jpeg = EncodeJpeg(Gradient(37, 23), 75);
  ASSERT_GT(jpeg.size(), 100);
  EXPECT_EQ(jpeg.left(4).toHex(), QByteArray("ffd8ffe0"));
  // The name follows the start marker, the APP0 marker and the segment length, 2 bytes each. The
  // explicit 5 keeps the closing zero byte in the comparison.
  EXPECT_EQ(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));
  EXPECT_EQ(jpeg.right(2).toHex(), QByteArray("ffd9"));
  EXPECT_EQ(FindJpegMarker(jpeg, 0xC2), -1);  // not progressive
  const qsizetype sof = FindJpegMarker(jpeg, 0xC0);
  ASSERT_GE(sof, 0);
  // Length 17, 8-bit samples, 23 rows, 37 columns, three components: Y at 2 x 2, Cb and Cr at 1 x 1.
  EXPECT_EQ(jpeg.mid(sof, 19).toHex(' '),
            QByteArray("ff c0 00 11 08 00 17 00 25 03 01 22 00 02 11 01 03 11 01"));
}

TEST(EncodeJpeg, RefusesAnEmptyPicture)
{
  EXPECT_THROW(EncodeJpeg(QImage(), 80), FileError);
}

TEST(DecodeJpeg, ReadsGreyProgressiveAndInkFiles)
{
  struct Case {
    const char *name;
    JpegSpec spec;
    int r, g, b;  // the colour of the middle pixel
  };
  // Rows are baseline with an Adobe marker unless they say otherwise.
  const auto spec = [](JpegColour colour, std::initializer_list<int> sample, bool progressive = false,
                       bool adobe = true) {
    JpegSpec s;
    s.width = 16;
    s.height = 16;
    s.colour = colour;
    s.samples = Solid(16, 16, sample);
    s.progressive = progressive;
    s.adobeMarker = adobe;
    return s;
  };
  // In the ink rows a channel comes out as its stored value times black over 255: 255 * 128 / 255
  // = 128 for half black. Without the marker the meaning flips, so 0 is no ink and 255 full ink,
  // and {0, 255, 0, 0} is again magenta.
  const Case cases[] = {
      {"grey", spec(JpegColour::Grey, {200}), 200, 200, 200},
      {"RGB", spec(JpegColour::Rgb, {250, 120, 10}), 250, 120, 10},
      {"progressive RGB", spec(JpegColour::Rgb, {20, 200, 90}, true), 20, 200, 90},
      {"progressive grey", spec(JpegColour::Grey, {60}, true), 60, 60, 60},
      // Adobe stores ink inverted: 255 means no ink. Cyan 0, magenta full, yellow 0, black 0.
      {"CMYK with an Adobe marker", spec(JpegColour::Cmyk, {255, 0, 255, 255}), 255, 0, 255},
      {"YCCK with an Adobe marker", spec(JpegColour::Ycck, {255, 0, 255, 255}), 255, 0, 255},
      {"CMYK with an Adobe marker, half black", spec(JpegColour::Cmyk, {255, 255, 255, 128}), 128, 128, 128},
      {"CMYK without a marker: plain ink", spec(JpegColour::Cmyk, {0, 255, 0, 0}, false, false), 255, 0, 255},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QImage image;
    try {
      image = DecodeJpeg(BuildJpeg(c.spec));
    } catch (const FileError &e) {
      ADD_FAILURE() << e.Message().toStdString();
      // Goes on with the next row, so one kind that cannot be decoded does not hide the results of
      // the others.
      continue;
    }
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(16, 16));
    const QRgb middle = image.pixel(8, 8);
    EXPECT_TRUE(Near(middle, c.r, c.g, c.b, 6)) << std::hex << middle;
    // The tolerance of 6 would let a slight tint pass; a grey file must give exactly equal
    // channels.
    if (c.spec.colour == JpegColour::Grey) {
      EXPECT_TRUE(qRed(middle) == qGreen(middle) && qGreen(middle) == qBlue(middle));
    }
  }
}

TEST(DecodeJpeg, ProgressiveAndBaselineGiveTheSamePicture)
{
  JpegSpec s;
  s.width = 40;
  s.height = 24;
  const QImage source = Gradient(40, 24);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 40; ++x) {
      const QRgb c = source.pixel(x, y);
      s.samples.append(char(qRed(c)));
      s.samples.append(char(qGreen(c)));
      s.samples.append(char(qBlue(c)));
    }
  const QImage baseline = DecodeJpeg(BuildJpeg(s));
  // Only this flag changes between the two builds, so a difference can come only from the
  // progressive coding.
  s.progressive = true;
  const QImage progressive = DecodeJpeg(BuildJpeg(s));
  EXPECT_LE(Compare(baseline, progressive).max, 2);
  // Guards against both decodings being wrong in the same way.
  EXPECT_LT(Compare(source, progressive).mean, 3.0);
}

TEST(DecodeJpeg, CorruptButReadableDataDecodesSilently)
{
  // Stray bytes before a marker are a recoverable fault: libjpeg warns, we must neither print nor fail.
  QByteArray jpeg = EncodeJpeg(Gradient(16, 16), 90);
  const qsizetype sos = FindJpegMarker(jpeg, 0xDA);
  ASSERT_GT(sos, 0);
  // Goes in just before the marker's 0xFF, so the stray bytes lie between two segments and damage
  // neither.
  jpeg.insert(sos, "junk");
  testing::internal::CaptureStderr();
  QImage image;
  // Must not leave the test early: the capture started above lasts until GetCapturedStderr ends
  // it.
  EXPECT_NO_THROW(image = DecodeJpeg(jpeg));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(image.size(), QSize(16, 16));
}

TEST(ReadJpegSize, ReadsTheFrameHeaderEvenWhenTheRestIsMissing)
{
  const QByteArray jpeg = EncodeJpeg(Gradient(37, 23), 80);
  const qsizetype sof = FindJpegMarker(jpeg, 0xC0);
  ASSERT_GE(sof, 0);
  const qsizetype sofEnd = JpegSegmentEnd(jpeg, sof);
  struct Case {
    const char *name;
    QByteArray data;
  };
  // The size sits at sof + 5 to sof + 8 and the component list starts at sof + 10, three bytes
  // each. The cut at sof + 13 therefore keeps the size and one component of three.
  const Case cases[] = {
      {"the whole file", jpeg},
      {"cut right after the frame header", jpeg.left(sofEnd)},
      {"cut inside the component list", jpeg.left(sof + 13)},
      {"cut in the middle of the scan", jpeg.left(jpeg.size() / 2)},
      {"the frame header followed by the end marker", jpeg.left(sofEnd) + QByteArray("\xff\xd9")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    try {
      EXPECT_EQ(ReadJpegSize(c.data), QSize(37, 23));
    } catch (const FileError &e) {
      ADD_FAILURE() << e.Message().toStdString();
    }
  }
  // The size is only a size: a declared giant is reported, not refused.
  EXPECT_EQ(ReadJpegSize(WithFrameSize(jpeg, 65000, 65000)), QSize(65000, 65000));
}

TEST(ReadJpegSize, FailsWithoutACompleteSize)
{
  const QByteArray jpeg = EncodeJpeg(Gradient(20, 10), 80);
  const qsizetype sof = FindJpegMarker(jpeg, 0xC0);
  const qsizetype dqt = FindJpegMarker(jpeg, 0xDB);
  // Tables must come before the frame header, or the cut inside the quantisation table would still
  // contain a size.
  ASSERT_GT(sof, dqt);
  struct Case {
    const char *name;
    QByteArray data;
    const char *reason;
  };
  // The cut at sof + 6 ends after the high byte of the height. A null reason accepts any
  // FileError, as the wording for that row is not fixed.
  const Case cases[] = {
      {"empty", QByteArray(), "Not a JPEG file"},
      {"text", QByteArray("hello, world"), "Not a JPEG file"},
      {"start marker only", QByteArray("\xff\xd8"), "JPEG data is truncated"},
      {"cut inside the quantisation table", jpeg.left(dqt + 20), "JPEG data is truncated"},
      {"cut inside the frame size", jpeg.left(sof + 6), "JPEG data is truncated"},
      {"no frame before the end marker", jpeg.left(sof) + QByteArray("\xff\xd9"), nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ReadJpegSize(c.data);
      ADD_FAILURE() << "no error";
    } catch (const FileError &e) {
      if (c.reason != nullptr) {
        EXPECT_EQ(e.Reason().toStdString(), c.reason);
      }
    }
  }
}

TEST(DecodeJpeg, BrokenFilesGiveAClearError)
{
  const QByteArray jpeg = EncodeJpeg(Gradient(32, 32), 80);
  const qsizetype sof = FindJpegMarker(jpeg, 0xC0);
  QByteArray noise("\xff\xd8");
  // A fixed seed gives the same noise on every run. The unsigned arithmetic wraps, and the top
  // byte is taken because the low bits of such a generator repeat quickly.
  quint32 state = 99;
  for (int i = 0; i < 200; ++i) {
    state = state * 1103515245u + 12345u;
    noise.append(char(state >> 24));
  }
  QByteArray twelveBit = jpeg;
  // This byte is the sample precision, normally 8.
  twelveBit[sof + 4] = 12;
  QByteArray zeroWidth = WithFrameSize(jpeg, 0, 32);
  struct Case {
    const char *name;
    QByteArray data;
    const char *reason;  // nullptr: any reason
  };
  // The half file that still yields a size in ReadJpegSize must fail here, as must the 65000 x
  // 65000 one. That product, 4,225,000,000, does not fit a signed 32-bit integer, so the limit
  // check needs a wider type.
  const Case cases[] = {
      {"empty", QByteArray(), "Not a JPEG file"},
      {"text", QByteArray("not a picture"), "Not a JPEG file"},
      {"a PNG signature", QByteArray("\x89PNG\r\n\x1a\n"), "Not a JPEG file"},
      {"start marker only", QByteArray("\xff\xd8"), "JPEG data is truncated"},
      {"start marker and a lone 0xFF", QByteArray("\xff\xd8\xff"), "JPEG data is truncated"},
      {"headers only", jpeg.left(JpegSegmentEnd(jpeg, sof)), "JPEG data is truncated"},
      {"cut in the middle of the scan", jpeg.left(jpeg.size() / 2), "JPEG data is truncated"},
      {"noise after the start marker", noise, nullptr},
      {"12-bit samples", twelveBit, nullptr},
      {"width 0", zeroWidth, nullptr},
      {"65000 x 65000 declared", WithFrameSize(jpeg, 65000, 65000), "JPEG image is too large"},
      {"9000 x 9000 declared", WithFrameSize(jpeg, 9000, 9000), "JPEG image is too large"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    try {
      DecodeJpeg(c.data);
      ADD_FAILURE() << "decoded";
    } catch (const FileError &e) {
      if (c.reason != nullptr) {
        EXPECT_EQ(e.Reason().toStdString(), c.reason);
      }
      // Applies to the rows with a null reason too: the wording is free, but it may not be blank.
      EXPECT_FALSE(e.Reason().isEmpty());
    }
  }
  // Every shorter piece of a good file fails cleanly.
  for (qsizetype n = 0; n < jpeg.size() - 2; n += 7) EXPECT_THROW(DecodeJpeg(jpeg.left(n)), FileError) << n;
}

TEST(JpegFiles, SaveWritesTheEncodingAndErrorsCarryThePath)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QImage image = Gradient(20, 12);
  const QString path = dir.filePath("photo.jpg");
  SaveJpegFile(path, image, 85);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), EncodeJpeg(image, 85));
  EXPECT_EQ(LoadJpegFile(path).size(), QSize(20, 12));

  const QString notJpeg = dir.filePath("text.jpg");
  {
    // The inner scope closes the file, so its text is on disk before LoadJpegFile opens it.
    QFile text(notJpeg);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("plain text");
  }
  const QString empty = dir.filePath("empty.jpg");
  // Paired by index with paths below: loading a missing file, loading plain text, saving a null
  // picture. Keep both arrays and the loop bound in step.
  const std::function<void(const QString &)> actions[] = {
      [](const QString &p) { LoadJpegFile(p); },
      [](const QString &p) { LoadJpegFile(p); },
      [](const QString &p) { SaveJpegFile(p, QImage(), 50); },
  };
  const QString paths[] = {dir.filePath("missing.jpg"), notJpeg, empty};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(paths[i].toStdString());
    try {
      actions[i](paths[i]);
      ADD_FAILURE() << "no error";
    } catch (const FileError &e) {
      EXPECT_EQ(e.File(), paths[i]);
    }
  }
  // A refused picture must not leave an empty file behind.
  EXPECT_FALSE(QFile::exists(empty));
}
