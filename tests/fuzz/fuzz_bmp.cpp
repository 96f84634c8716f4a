// Any bytes given to the bitmap reader end in a picture or a FileError: never a crash, a read
// outside the data or a huge allocation.
#include "platform/bmp.h"
#include "platform/fileerror.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
  try {
    ReadBmpInfo(bytes);
  } catch (const FileError &) {
  }
  try {
    const QImage image = DecodeBmp(bytes);
    if (image.format() != QImage::Format_RGB32) __builtin_trap();
  } catch (const FileError &) {
  }
  // The same bytes as a bitmap without file header, as icons and resources hold them.
  for (DibKind kind : {DibKind::Plain, DibKind::Icon}) {
    try {
      DecodeDib(bytes, kind);
    } catch (const FileError &) {
    }
  }
  return 0;
}
