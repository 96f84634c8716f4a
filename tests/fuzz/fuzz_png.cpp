// Any bytes given to the PNG size reader give 0 x 0 or exactly the two big-endian numbers of the
// header chunk, and only behind the PNG signature.
#include "images/imagefiles.h"

#include <cstddef>
#include <cstdint>

namespace {
quint32 BigEndianAt(const std::uint8_t *p) { return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]; }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
  const ImageDimensions dims = PngSizeFromBytes(bytes);
  const bool signed_ = bytes.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8));
  if (signed_ && size >= 24) {
    if (dims.width != BigEndianAt(data + 16) || dims.height != BigEndianAt(data + 20)) __builtin_trap();
  } else if (dims.width != 0 || dims.height != 0) {
    __builtin_trap();
  }
  return 0;
}
