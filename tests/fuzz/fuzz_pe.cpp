// Any bytes given to the module icon reader as a PE file end in icons or a FileError: the
// headers, the section table and every resource directory, data entry and group are checked
// before use, and the walk has a fixed depth. The seeds are whole PE files (32 and 64 bit).
#include "moduleicons_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  return FuzzModuleIcons(data, size, ModuleFormat::Ne);
}
