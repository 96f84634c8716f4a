#pragma once
// The image dialog's arithmetic: fitting a picture into the banner, the sample's size, the
// proportion shown, and the checks of the two size fields. Sizes and proportions are
// single-precision numbers as the dialog keeps them; rounding goes to the nearest integer with
// halves to the even one.
#include "banner/fieldchecks.h"

#include <QString>
#include <optional>

inline constexpr int MinImageSide = 5;
// The sample is shown at its own size up to 60 x 60 and scaled down to fit within that.
inline constexpr int SampleLimit = 60;

// A proportion as shown: two decimals with "." in every locale, right-aligned in 7 characters
// (7.8 shows as "   7.80").
QString ProportionText(float ratio);

// Rounds as the dialog does; a number that is not finite (a proportion of a zero side) gives 0,
// and one beyond the integers the nearest of them.
int RoundSingle(double value);

struct ImageSize {
  int Width = 0, Height = 0;
  bool operator==(const ImageSize &) const = default;
};

// The source size fitted into the banner, never enlarged: a width above the banner's becomes it,
// with the height Round(bw / ratio); then a height above the banner's becomes it, with the width
// Round(bh x ratio). Both rounded from the full-precision quotient or product.
ImageSize FitImage(int sourceWidth, int sourceHeight, float sourceRatio, int bannerWidth, int bannerHeight);

// The sample's size: the size on the banner rounded, or, when either side passes 60, 60 on the
// longer side (the width when they are equal) and the other side from the proportion.
ImageSize SampleSize(float actualWidth, float actualHeight, float actualRatio);

// What typing in a size field reports and writes at once (nothing of the kept sizes changes):
// a side above the banner's is reported and nothing more; with the proportion kept the other side
// follows (the quotient or product stored as a single first) and is reported when it passes the
// banner; otherwise the proportion shown follows the typed side and the other kept side (0.00
// when the field is empty or a side is 0).
struct TypedImageSide {
  QString Message;
  std::optional<QString> OtherText;
  std::optional<QString> Proportion;
};
TypedImageSide TypedImageWidth(const QString &text, int bannerWidth, int bannerHeight, bool keepRatio, float actualRatio,
                               float actualHeight);
TypedImageSide TypedImageHeight(const QString &text, int bannerWidth, int bannerHeight, bool keepRatio, float actualRatio,
                                float actualWidth);

// Leaving a size field: clamped to 5 .. the banner's width (height).
SizeCheck CheckImageWidth(const QString &text, int bannerWidth);
SizeCheck CheckImageHeight(const QString &text, int bannerHeight);

// Whether the dialog may close: a side above the banner's keeps it open, with "Image width >
// banner width" (the width field first) or "Image height > banner height". For OK the sides
// are also held to their lower limit, as leaving the fields holds them: the message of that
// check, and the clamped text. Field 0: it may close; 1 the width, 2 the height.
struct ImageCloseCheck {
  int Field = 0;
  QString Message;
  QString Text;
};
ImageCloseCheck CheckImageClose(const QString &width, const QString &height, int bannerWidth, int bannerHeight, bool ok);
