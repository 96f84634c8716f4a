#include "fuzzlimits.h"

#include "platform/imagelimits.h"

namespace {
// Before the fuzzer's first input: static initialisation runs ahead of main.
[[maybe_unused]] const bool limited = (SetImagePixelLimit(kFuzzMaxPixels), true);
} // namespace
