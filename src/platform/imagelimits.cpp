#include "platform/imagelimits.h"

#include <algorithm>
#include <atomic>

namespace {
// Constant-initialised, so that a fuzz target may lower it from a static initialiser.
std::atomic<std::int64_t> pixelLimit{kMaxImagePixels};
} // namespace

std::int64_t ImagePixelLimit() { return pixelLimit.load(std::memory_order_relaxed); }

void SetImagePixelLimit(std::int64_t pixels) { pixelLimit.store(std::clamp<std::int64_t>(pixels, 1, kMaxImagePixels), std::memory_order_relaxed); }
