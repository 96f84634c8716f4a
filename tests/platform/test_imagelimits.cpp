// The pixel limit that every decoder checks before it allocates: the program's own stays at
// kMaxImagePixels, and a lowered one (what the fuzz targets use) is what each decoder obeys.
#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/imagelimits.h"
#include "platform/jpeg.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>

namespace {

QImage Picture(int width, int height)
{
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(0xff336699);
  return image;
}

TEST(ImagePixelLimit, DecodersRefuseWhatALoweredLimitRulesOut)
{
  ASSERT_EQ(ImagePixelLimit(), kMaxImagePixels) << "the program's limit is the default";
  const QByteArray fits = EncodeBmp24(Picture(64, 32)), over = EncodeBmp24(Picture(65, 32));
  const QByteArray jpegFits = EncodeJpeg(Picture(64, 32), 90), jpegOver = EncodeJpeg(Picture(65, 32), 90);
  SetImagePixelLimit(64 * 32);
  EXPECT_EQ(DecodeBmp(fits).size(), QSize(64, 32));
  EXPECT_EQ(DecodeJpeg(jpegFits).size(), QSize(64, 32));
  const struct {
    const char *name;
    std::function<void()> decode;
    const char *reason;
  } rows[] = {
      {"bitmap", [&] { DecodeBmp(over); }, "Bitmap is too large"},
      {"JPEG", [&] { DecodeJpeg(jpegOver); }, "JPEG image is too large"},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    try {
      r.decode();
      ADD_FAILURE() << "decoded";
    } catch (const FileError &e) {
      EXPECT_EQ(e.Reason(), QString(r.reason));
    }
  }
  // The header alone is still read: the size is known without decoding.
  EXPECT_EQ(ReadJpegSize(jpegOver), QSize(65, 32));
  SetImagePixelLimit(kMaxImagePixels);
  EXPECT_EQ(DecodeBmp(over).size(), QSize(65, 32));
  // Never above the program's own.
  SetImagePixelLimit(kMaxImagePixels * 4);
  EXPECT_EQ(ImagePixelLimit(), kMaxImagePixels);
}

} // namespace
