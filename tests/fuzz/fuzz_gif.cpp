// Any bytes given to the GIF size reader give a size or 0 x 0: never a crash, an endless scan or
// a read outside the data. A size can only come from a file with the upper-case signature.
#include "images/imagefiles.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
  const ImageDimensions dims = GifSizeFromBytes(bytes);
  if ((dims.width != 0 || dims.height != 0) && !bytes.startsWith("GIF")) __builtin_trap();
  if (dims.width > 0xFFFF || dims.height > 0xFFFF) __builtin_trap();
  return 0;
}
