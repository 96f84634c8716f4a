#pragma once
// The fuzz targets' limit on pictures. A few bytes can declare a picture of any size, and
// decoding a large one costs milliseconds where refusing it costs nothing, so every target
// decodes none over about one million pixels (the program's own limit stays as it is). This is
// what keeps each target at thousands of inputs a second.
//
// Every fuzz target is linked with fuzzlimits.cpp, which lowers the limit that every reader
// checks before it decodes (ImagePixelLimit) when the target starts; nothing to call for that.
// A target that decodes through anything else (Qt's own readers, say) checks the declared size
// first with FitsFuzzLimit.
#include <cstdint>

inline constexpr std::int64_t kFuzzMaxPixels = std::int64_t(1) << 20;

// Whether a picture of this declared size is one to decode here.
inline bool FitsFuzzLimit(std::int64_t width, std::int64_t height)
{
  return width > 0 && height > 0 && width <= kFuzzMaxPixels && height <= kFuzzMaxPixels && width * height <= kFuzzMaxPixels;
}
