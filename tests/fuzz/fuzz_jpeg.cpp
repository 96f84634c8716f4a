// Any bytes given to the JPEG reader end in a size, a picture or a FileError: libjpeg never exits,
// never prints and never reads outside the data.
#include "platform/fileerror.h"
#include "platform/jpeg.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
  try {
    ReadJpegSize(bytes);
  } catch (const FileError &) {
  }
  try {
    const QImage image = DecodeJpeg(bytes);
    if (image.format() != QImage::Format_RGB32) __builtin_trap();
  } catch (const FileError &) {
  }
  // The converter's and the thumbnails' decoders: straight into bitmap rows, and at a DCT scale.
  try {
    const QByteArray bmp = DecodeJpegToBmp24(bytes);
    if (bmp.size() < 54 || bmp[0] != 'B') __builtin_trap();
  } catch (const FileError &) {
  }
  try {
    QSize full;
    const QImage small = DecodeJpegScaled(bytes, QSize(75, 50), full);
    if (small.width() > full.width() || small.height() > full.height()) __builtin_trap();
  } catch (const FileError &) {
  }
  return 0;
}
