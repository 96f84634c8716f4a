/*
 * Checks a typed width or height against the banner's limits, giving each side its own message for
 * CheckFieldRange.
 */
#include "banner/bannersize.h"

SizeCheck CheckBannerWidth(const QString &text)
{
  return CheckFieldRange(text, MinBannerSide, MaxBannerWidth, QStringLiteral("Invalid Width entered - max 628"));
}

SizeCheck CheckBannerHeight(const QString &text)
{
  return CheckFieldRange(text, MinBannerSide, MaxBannerHeight, QStringLiteral("Invalid Height entered - max 340"));
}
