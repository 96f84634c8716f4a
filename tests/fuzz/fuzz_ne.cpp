// Any bytes given to the module icon reader as an NE file end in icons or a FileError: the
// header, the resource table with its type and resource records, and every group are checked
// before use. The seeds are whole NE icon libraries.
#include "moduleicons_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  return FuzzModuleIcons(data, size, ModuleFormat::Pe);
}
