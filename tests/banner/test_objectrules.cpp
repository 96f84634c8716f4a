// Where a drag leaves an object, the see-through colour of a transparent image, an image
// object's picture, and reading a banner image from its file (hostile files among them).
#include "banner/objectrules.h"
#include "platform/fileerror.h"
#include "platform/savefile.h"
#include "support/imagebuilders.h"
#include "support/nonregular.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The wanted position is the old one plus the mouse's travel, kept at 0 or more, with limit - size
// as the bound that wins. For size 150 and limit 100 that bound is -50, so both wide rows end
// there whichever way the mouse went.
TEST(ObjectRules, ADragStopsAtTheBannersEdges)
{
  struct Row {
    const char *name;
    int position, dragAt, mouseAt, size, limit, want;
  };
  // In the first row 50 + 5 - 10 gives 45. In the fourth 75 + 10 - 0 gives 85, which is cut to 100
  // - 20 = 80.
  const Row rows[] = {
      {"follows the mouse", 50, 10, 5, 20, 100, 45},
      {"to the right", 50, 10, 30, 20, 100, 70},
      {"past the left edge stops at 0", 5, 10, 0, 20, 100, 0},
      {"past the right edge stops with the edge on it", 75, 0, 10, 20, 100, 80},
      {"up to the right edge exactly", 70, 0, 10, 20, 100, 80},
      {"wider than the banner: its right edge on the banner's", 0, 0, 5, 150, 100, -50},
      {"wider than the banner dragged left: still its right edge", 0, 40, 0, 150, 100, -50},
      {"no move", 33, 7, 7, 20, 100, 33},
  };
  for (const Row &r : rows) EXPECT_EQ(DraggedPosition(r.position, r.dragAt, r.mouseAt, r.size, r.limit), r.want) << r.name;
}

TEST(ObjectRules, TheBottomLeftPixelsColourIsSeeThrough)
{
  QImage picture(3, 2, QImage::Format_RGB32);
  // The second colour is one step of blue away from the key, so a comparison with a tolerance
  // would fail here.
  const QRgb key = qRgb(10, 20, 30), other = qRgb(10, 20, 31);
  picture.setPixel(0, 0, key);
  picture.setPixel(1, 0, other);
  picture.setPixel(2, 0, qRgb(255, 255, 255));
  picture.setPixel(0, 1, key);
  picture.setPixel(1, 1, qRgb(0, 0, 0));
  picture.setPixel(2, 1, key);
  const QImage keyed = KeyedPicture(picture);
  ASSERT_EQ(keyed.size(), picture.size());
  // Indexed by row, then column. The key is the colour at (0, 1), the bottom left, and it also
  // clears (0, 0) and (2, 1), which share it.
  const int alpha[2][3] = {{0, 255, 255}, {0, 255, 0}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(qAlpha(keyed.pixel(x, y)), alpha[y][x]) << x << "," << y;
      if (alpha[y][x]) {
        EXPECT_EQ(keyed.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
      }
    }
  // A picture that carries alpha of its own is keyed on its colours alone.
  QImage withAlpha(2, 1, QImage::Format_ARGB32);
  // With a single row the bottom left is (0, 0). Its alpha is 0 and its neighbour's is 200, yet
  // both must come out see-through.
  withAlpha.setPixel(0, 0, qRgba(1, 2, 3, 0));
  withAlpha.setPixel(1, 0, qRgba(1, 2, 3, 200));
  const QImage keyed2 = KeyedPicture(withAlpha);
  EXPECT_EQ(qAlpha(keyed2.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(keyed2.pixel(1, 0)), 0);
  EXPECT_TRUE(KeyedPicture(QImage()).isNull());
}

TEST(ObjectRules, AnImagesPictureIsTheSourceStretchedToItsSize)
{
  QImage source(2, 1, QImage::Format_RGB32);
  source.setPixel(0, 0, qRgb(255, 0, 0));
  source.setPixel(1, 0, qRgb(0, 0, 255));
  const QImage picture = StretchedPicture(source, 5, 2);
  ASSERT_EQ(picture.size(), QSize(5, 2));
  // Column x shows source column x * 2 / 5 rounded down: 0, 0, 0, 1, 1. A blended colour at the
  // join would fail.
  const char *want = "RRRBB";
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(FromPixel(picture.pixel(x, y)), want[x] == 'R' ? colours::Red : colours::Blue) << x << "," << y;
  // A null source still gives a picture of the wanted size, in white. A zero width or a size of
  // 70000 by 70000 gives a null picture instead.
  EXPECT_TRUE(RegionIs(StretchedPicture(QImage(), 4, 3), {0, 0, 4, 3}, colours::White));
  EXPECT_TRUE(StretchedPicture(source, 0, 3).isNull());
  EXPECT_TRUE(StretchedPicture(source, 70000, 70000).isNull());
}

namespace {

QByteArray SmallBmp()
{
  BmpSpec spec;
  spec.width = 2;
  spec.height = 1;
  // Bottom-up blue, green, red: a red pixel and a green one.
  spec.pixels = PadRows({QByteArray("\x00\x00\xFF\x00\xFF\x00", 6)});
  return BuildBmp(spec);
}

QByteArray SmallJpeg()
{
  JpegSpec spec;
  spec.width = 16;
  spec.height = 8;
  spec.colour = JpegColour::Grey;
  spec.samples = QByteArray(16 * 8, char(200));
  return BuildJpeg(spec);
}

// Turns a refusal into its text and a successful load into "<read>", so that one comparison covers
// both outcomes.
QString Reason(const QString &path)
{
  try {
    LoadBannerPicture(path);
  } catch (const FileError &e) {
    EXPECT_EQ(e.File(), path);
    return e.Reason();
  }
  return QStringLiteral("<read>");
}

} // namespace

TEST(ObjectRules, BannerPicturesAreKnownByTheirContent)
{
  QTemporaryDir dir;
  // Whatever the extension says, the content decides.
  const QImage bmp = LoadBannerPicture(WriteTestFile(dir, QStringLiteral("logo.jpg"), SmallBmp()));
  ASSERT_EQ(bmp.size(), QSize(2, 1));
  EXPECT_EQ(FromPixel(bmp.pixel(0, 0)), colours::Red);
  EXPECT_EQ(FromPixel(bmp.pixel(1, 0)), RGBColor(0, 255, 0));
  const QImage jpeg = LoadBannerPicture(WriteTestFile(dir, QStringLiteral("photo.bmp"), SmallJpeg()));
  ASSERT_EQ(jpeg.size(), QSize(16, 8));
  EXPECT_NEAR(qRed(jpeg.pixel(3, 3)), 200, 2);
}

TEST(ObjectRules, UnreadableBannerPicturesSayWhy)
{
  QTemporaryDir dir;
  const QByteArray bmp = SmallBmp(), jpeg = SmallJpeg();
  struct Row {
    const char *name;
    QByteArray bytes;
    QString reason;
  };
  // The header claims 3.6 billion pixels while no pixel data is set. The expected reason is the
  // size and not truncation, so the size has to be checked before the data.
  BmpSpec huge;
  huge.width = 60000;
  huge.height = 60000;
  // The signature decides which kind of failure is reported: a lone B is no banner picture, while
  // the two bytes FF D8 already count as a JPEG that is cut short.
  const Row rows[] = {
      {"empty.bmp", QByteArray(), NotBannerPictureReason},
      {"text.jpg", QByteArray("hello, world"), NotBannerPictureReason},
      {"png.bmp", BuildPng(QImage(4, 4, QImage::Format_RGB32)), NotBannerPictureReason},
      {"gif.jpg", QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00", 13), NotBannerPictureReason},
      {"one.bmp", QByteArray("B"), NotBannerPictureReason},
      {"short.bmp", bmp.left(20), QStringLiteral("Bitmap data is truncated")},
      {"cut.bmp", bmp.left(bmp.size() - 4), QStringLiteral("Bitmap data is truncated")},
      {"huge.bmp", BuildBmp(huge), QStringLiteral("Bitmap is too large")},
      {"cut.jpg", jpeg.left(jpeg.size() / 2), QStringLiteral("JPEG data is truncated")},
      {"soi.jpg", QByteArray("\xFF\xD8", 2), QStringLiteral("JPEG data is truncated")},
  };
  for (const Row &r : rows)
    EXPECT_EQ(Reason(WriteTestFile(dir, QString::fromLatin1(r.name), r.bytes)), r.reason) << r.name;
  // Not files at all: gone, a folder, a named pipe (refused without blocking).
  EXPECT_NE(Reason(dir.filePath(QStringLiteral("gone.bmp"))), QStringLiteral("<read>"));
  EXPECT_EQ(Reason(dir.path()), NotRegularFileReason);
  const QString pipe = MakeNamedPipe(dir, QStringLiteral("pipe.bmp"));
  // Opening a pipe that has no writer can block, hence the time check. It is skipped when no pipe
  // path comes back.
  if (!pipe.isEmpty()) {
    EXPECT_TRUE(ReturnsPromptly([&] { EXPECT_EQ(Reason(pipe), NotRegularFileReason); }, pipe));
  }
}
