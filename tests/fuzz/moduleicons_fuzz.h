#pragma once
// The body of the module icon fuzz targets: any bytes end in icons or a FileError. Each target
// leaves the other format to its sibling, so that its seeds' mutations stay on its own reader.
#include "platform/fileerror.h"
#include "platform/moduleicons.h"

#include <cstddef>
#include <cstdint>

inline int FuzzModuleIcons(const std::uint8_t *data, std::size_t size, ModuleFormat other)
{
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
  if (ModuleFormatOf(bytes) == other) return 0;
  try {
    const ModuleIcons module(bytes);
    // Every group the table lists is looked at (a hostile PE table can declare 131070), each
    // bounded by the data, as the icon window goes through them.
    for (int g = 0; g < module.GroupCount(); ++g) {
      const QImage icon = module.GroupIconOrNull(g);
      if (!icon.isNull() && (icon.size() != QSize(32, 32) || icon.format() != QImage::Format_ARGB32)) __builtin_trap();
      // The throwing form gives the same icon, or throws where there is none.
      if (g == 0) {
        try {
          if (module.GroupIcon(g) != icon) __builtin_trap();
        } catch (const FileError &) {
          if (!icon.isNull()) __builtin_trap();
        }
      }
    }
  } catch (const FileError &) {
  }
  return 0;
}
