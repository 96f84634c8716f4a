// Any bytes given to the program-module icon reader as an NE file end in icons or a FileError: the
// headers, the section table and every resource directory, data entry and group are checked
// before use.
#include "platform/fileerror.h"
#include "platform/moduleicons.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  // The seeds are whole NE files; the mutations keep the signature often enough, and a file that
  // is no module still exercises the signature checks.
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
  if (ModuleFormatOf(bytes) == ModuleFormat::Pe) return 0;  // the other target's format
  try {
    const ModuleIcons module(bytes);
    // Every group the table lists is looked at, each bounded by the data.
    for (int g = 0; g < module.GroupCount(); ++g) {
      try {
        const QImage icon = module.GroupIcon(g);
        if (icon.size() != QSize(32, 32) || icon.format() != QImage::Format_ARGB32) __builtin_trap();
      } catch (const FileError &) {
      }
    }
  } catch (const FileError &) {
  }
  return 0;
}
