#pragma once
// The largest picture our readers of outside files agree to decode. A header can declare any size;
// checking it against these before allocating keeps a hostile file from asking for gigabytes.
#include <cstdint>

// At most 64 Mi pixels (256 MiB as 32-bit pixels), and no side longer than 65535.
inline constexpr std::int64_t kMaxImagePixels = std::int64_t(1) << 26;
inline constexpr std::int64_t kMaxImageSide = 65535;

// The pixel limit in force: kMaxImagePixels, which the program never changes. Only the fuzz
// targets lower it (tests/fuzz/fuzzlimits.h), so that a few bytes declaring a large picture cost
// them a refusal instead of a decode and each input stays quick.
std::int64_t ImagePixelLimit();
void SetImagePixelLimit(std::int64_t pixels);

inline bool ImageSizeAllowed(std::int64_t width, std::int64_t height)
{
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= ImagePixelLimit();
}
