#pragma once
// The largest picture our readers of outside files agree to decode. A header can declare any size;
// checking it against these before allocating keeps a hostile file from asking for gigabytes.
#include <cstdint>

// At most 64 Mi pixels (256 MiB as 32-bit pixels), and no side longer than 65535.
inline constexpr std::int64_t kMaxImagePixels = std::int64_t(1) << 26;
inline constexpr std::int64_t kMaxImageSide = 65535;

inline bool ImageSizeAllowed(std::int64_t width, std::int64_t height)
{
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}
