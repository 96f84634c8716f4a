// Any bytes given as a banner image end in a picture or a FileError, and a picture goes through
// what an image object does with it (fitted into the largest banner, stretched to that size,
// keyed for transparency) without a crash, a read outside it or a huge allocation.
#include "banner/imagefields.h"
#include "banner/objectrules.h"
#include "platform/fileerror.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
  QImage picture;
  try {
    picture = DecodeBannerPicture(bytes);
  } catch (const FileError &) {
    return 0;
  }
  if (picture.isNull() || picture.format() != QImage::Format_RGB32) __builtin_trap();
  const float ratio = float(picture.width()) / float(picture.height());
  const ImageSize fitted = FitImage(picture.width(), picture.height(), ratio, 628, 340);
  if (fitted.Width > 628 || fitted.Height > 340) __builtin_trap();
  const QImage stretched = StretchedPicture(picture, fitted.Width, fitted.Height);
  if (!stretched.isNull() && stretched.size() != QSize(fitted.Width, fitted.Height)) __builtin_trap();
  const QImage keyed = KeyedPicture(stretched);
  if (keyed.size() != stretched.size()) __builtin_trap();
  return 0;
}
