#pragma once
// The banner's size limits and the check of the details dialog's size fields.
#include <QString>

inline constexpr int MinBannerSide = 10;
inline constexpr int MaxBannerWidth = 628;
inline constexpr int MaxBannerHeight = 340;
// A new banner's size.
inline constexpr int NewBannerWidth = 468;
inline constexpr int NewBannerHeight = 60;

// What leaving a size field does to its text: an empty text counts as "0"; the number is clamped
// into its range, and a number that was outside gives the field's message (which says "max" for
// a number below the range too) and the clamped number as the field's new text.
struct SizeCheck {
  int Value = 0;
  QString Text;
  bool InRange = true;
  QString Message;
};
SizeCheck CheckBannerWidth(const QString &text);
SizeCheck CheckBannerHeight(const QString &text);
