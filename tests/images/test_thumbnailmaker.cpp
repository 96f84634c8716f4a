/*
 * Checks the thumbnail rules from plain arithmetic up to real files. The first tests are pure
 * table checks of size, grid shape, caption, order and file type, and touch no disk. The later
 * ones write encoded pictures into a temporary folder and pass their paths to MakeThumbnail, so
 * decoding, shrinking and the size rule are tested together. Failures are expected as a FileError
 * carrying the path.
 */
#include "images/thumbnailmaker.h"

#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/jpeg.h"
#include "support/testfiles.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ThumbnailSize, FollowsTheRatioRulesInSinglePrecision)
{
  // The longer side decides: 640 / 480 = 1.33 is within 1.5, so the short side becomes 50 and the
  // long one 50 * 1.33 = 66.7, rounded to 67. Above 1.5 the long side becomes 75 instead, so 300 x
  // 100 gives 75 / 3 = 25. A very thin picture can round to a zero side, as 10000 x 1 does.
  const struct {
    int w, h;
    ThumbSize expected;
  } rows[] = {
      {640, 480, {67, 50}},
      {150, 100, {75, 50}},   // r exactly 1.5: the 50-side branch
      {151, 100, {75, 50}},   // 75 / 1.51 = 49.67
      {300, 100, {75, 25}},
      {125, 100, {62, 50}},   // 62.5 rounds to even
      {100, 125, {50, 62}},
      {100, 100, {50, 50}},
      {4000, 4000, {50, 50}},
      {51, 51, {50, 50}},
      {40, 30, {40, 30}},     // computed 67 x 50: keeps its own size
      {60, 40, {60, 40}},     // computed 75 x 50
      {50, 50, {50, 50}},
      {1, 1, {1, 1}},
      // Where single precision decides: 100 / 34 and 69 / 60 held as floats.
      {34, 100, {26, 75}},
      {60, 69, {50, 58}},
      {31, 150, {15, 75}},
      {3000, 2000, {75, 50}},
      {10000, 1, {75, 0}},
  };
  for (const auto &r : rows) {
    const ThumbSize got = ThumbnailSize(r.w, r.h);
    EXPECT_EQ(got, r.expected) << r.w << " x " << r.h << " gave " << got.width << " x " << got.height;
  }
}

TEST(GridShapeFor, SizesTheGridByTheNumberOfFiles)
{
  // Up to six files, a column adds 101 to the width and a row 100 to the height. From the seventh
  // file the shape stays 3 x 2 and only the width grows, by 16.
  const struct {
    int files;
    ThumbGridShape expected;
  } rows[] = {
      {1, {1, 1, 105, 106}}, {2, {2, 1, 206, 106}}, {3, {3, 1, 307, 106}}, {4, {3, 2, 307, 206}},
      {6, {3, 2, 307, 206}}, {7, {3, 2, 323, 206}}, {50, {3, 2, 323, 206}},
  };
  for (const auto &r : rows) EXPECT_EQ(GridShapeFor(r.files), r.expected) << r.files << " files";
}

TEST(ShortName, CutsLongNamesAndCentresWithBlanks)
{
  // The left padding is (20 - length) / 2 rounded down, counted after the cut: 5 characters get 7
  // blanks, 13 or 14 get 3, an empty name 10.
  const struct {
    const char *name;
    const char *expected;
  } rows[] = {
      {"a.bmp", "       a.bmp"},
      {"abcdefghi.bmp", "   abcdefghi.bmp"},        // 13 characters stay whole
      {"abcdefghij.bmp", "   abcdefghij.b.."},       // 14: the first 12 and ".."
      {"a-very-long-picture-name.jpeg", "   a-very-long-.."},
      {"", "          "},
  };
  for (const auto &r : rows) EXPECT_EQ(ShortName(QString::fromUtf8(r.name)), QString::fromUtf8(r.expected)) << r.name;
}

TEST(NameOrder, SortsByFileNameRegardlessOfCase)
{
  const QStringList files = {"/p/c.bmp", "/q/A.jpg", "/p/b.bmp", "/p/B2.jpeg"};
  // The result holds indexes into the list, which itself keeps its order. Folders do not count, so
  // /q/A.jpg comes first.
  const std::vector<qsizetype> order = NameOrder(files);
  EXPECT_EQ(order, (std::vector<qsizetype>{1, 2, 3, 0}));
  EXPECT_TRUE(NameOrder({}).empty());
}

TEST(IsThumbnailFile, TakesBitmapsAndJpegsInAnyCase)
{
  for (const char *name : {"a.bmp", "a.BMP", "a.jpg", "a.JPEG", "x.y.jpeg"}) EXPECT_TRUE(IsThumbnailFile(name)) << name;
  // Only the last extension decides, and a bare "bmp" without a dot is not one.
  for (const char *name : {"a.gif", "a.png", "a", "bmp", "a.jpg.txt"}) EXPECT_FALSE(IsThumbnailFile(name)) << name;
}

class MakeThumbnailTest : public ::testing::Test {
protected:
  QTemporaryDir dir_;
};

QImage Halves(int width, int height)
{
  // Red on the left half, blue on the right: an averaging shrink keeps both.
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, x < width / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
  return image;
}

TEST_F(MakeThumbnailTest, ShrinksBitmapsAndJpegsToTheirThumbnailSize)
{
  const struct {
    const char *name;
    QByteArray bytes;
    int w, h;
    ThumbSize size;
  } rows[] = {
      {"wide.bmp", EncodeBmp24(Halves(640, 480)), 640, 480, {67, 50}},
      {"small.bmp", EncodeBmp24(Halves(40, 30)), 40, 30, {40, 30}},
      {"large.jpg", EncodeJpeg(Halves(3000, 2000), 90), 3000, 2000, {75, 50}},
      {"tall.JPEG", EncodeJpeg(Halves(31, 150), 90), 31, 150, {15, 75}},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    const QString path = WriteTestFile(dir_, r.name, r.bytes);
    const Thumbnail thumb = MakeThumbnail(path);
    EXPECT_EQ(thumb.name, QString::fromLatin1(r.name));
    EXPECT_EQ(thumb.folder, dir_.path() + "/");
    EXPECT_EQ(thumb.pictureWidth, r.w);
    EXPECT_EQ(thumb.pictureHeight, r.h);
    EXPECT_EQ(thumb.size, r.size);
    // Fatal on mismatch, because the pixel reads below need these dimensions.
    ASSERT_EQ(thumb.image.size(), QSize(r.size.width, r.size.height));
    EXPECT_EQ(thumb.image.format(), QImage::Format_RGB32);
    // Sampled one pixel in from each side at mid-height; the loose colour limits leave room for
    // JPEG loss.
    const QRgb left = thumb.image.pixel(1, r.size.height / 2), right = thumb.image.pixel(r.size.width - 2, r.size.height / 2);
    EXPECT_GT(qRed(left), 200);
    EXPECT_LT(qBlue(left), 60);
    EXPECT_GT(qBlue(right), 200);
    EXPECT_LT(qRed(right), 60);
  }
}

TEST_F(MakeThumbnailTest, FailuresNameTheFile)
{
  const QString bad = WriteTestFile(dir_, "bad.jpg", "no picture");
  const QString badBmp = WriteTestFile(dir_, "bad.bmp", "BM");
  // The last path is never written, so a missing file must fail the same way as an undecodable
  // one.
  for (const QString &path : {bad, badBmp, dir_.filePath("none.jpg")}) {
    try {
      MakeThumbnail(path);
      ADD_FAILURE() << "made";
    } catch (const FileError &e) {
      EXPECT_EQ(e.File(), path);
    }
  }
}

} // namespace
