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
  return 0;
}
