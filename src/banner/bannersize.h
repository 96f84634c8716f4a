#pragma once
// The banner's size limits and the check of the details dialog's size fields.
#include "banner/fieldchecks.h"

inline constexpr int MinBannerSide = 10;
inline constexpr int MaxBannerWidth = 628;
inline constexpr int MaxBannerHeight = 340;
// A new banner's size.
inline constexpr int NewBannerWidth = 468;
inline constexpr int NewBannerHeight = 60;

// What leaving a size field does to its text (CheckFieldRange); the message says "max" for a
// number below the range too.
SizeCheck CheckBannerWidth(const QString &text);
SizeCheck CheckBannerHeight(const QString &text);
