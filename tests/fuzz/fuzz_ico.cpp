// Any bytes given to the icon reader end in entries or a FileError; every directory offset and
// size is checked before use.
#include "platform/fileerror.h"
#include "platform/ico.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
  try {
    const std::vector<IconEntry> entries = DecodeIco(bytes);
    if (entries.empty()) __builtin_trap();
    const IconEntry &chosen = entries[ChooseIconEntry(entries)];
    if (chosen.image.format() != QImage::Format_ARGB32) __builtin_trap();
  } catch (const FileError &) {
  }
  try {
    DecodeIconImage(bytes);
  } catch (const FileError &) {
  }
  return 0;
}
