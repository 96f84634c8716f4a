// Any bytes given to the bitmap reader end in a picture or a FileError: never a crash, a read
// outside the data or a huge allocation.
#include "platform/bmp.h"
#include "platform/fileerror.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
  std::optional<BmpInfo> info;
  try {
    info = ReadBmpInfo(bytes);
  } catch (const FileError &) {
  }
  // As the size reader sees a file: its head, and a file size that may be anything at all.
  const QByteArray head = bytes.left(kBmpHeadBytes);
  const qint64 claimed[] = {qint64(size), qint64(size) << 20, std::numeric_limits<qint64>::max()};
  for (qint64 fileSize : claimed) {
    try {
      const BmpSize measured = ReadBmpSize(head, fileSize);
      if (measured.width <= 0 || measured.height <= 0) __builtin_trap();
      // Wherever the decoder's header check accepts the whole file, the size reader agrees with it.
      if (fileSize == qint64(size) && info && (measured.width != info->width || measured.height != info->height))
        __builtin_trap();
    } catch (const FileError &) {
    }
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
