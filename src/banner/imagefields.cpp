/*
 * Works out picture sizes and checks the two size fields from plain arguments, keeping no state
 * between calls. While the user types, both sides go through the template Typed, which differs
 * only in the limits, messages and formulas handed to it. Leaving a field and closing the dialog
 * both use CheckFieldRange, so they agree on limits and wording. Proportions are width divided by
 * height throughout.
 */
#include "banner/imagefields.h"

#include "platform/runtime.h"

#include <climits>
#include <cmath>

namespace {

const QString WiderMessage = QStringLiteral("Image wider than banner");
const QString HigherMessage = QStringLiteral("Image higher than banner");

// A typed side v: past `limit` it is reported and nothing more; with the proportion kept the
// other side becomes keptOther(v) (a single, then rounded; 0 for an empty field), reported past
// `otherLimit`; otherwise the proportion shown is freeRatio(v) (0 for an empty field).
template <class KeptOther, class FreeRatio>
TypedImageSide Typed(const QString &text, int limit, int otherLimit, bool keepRatio, const QString &over, const QString &otherOver,
                     KeptOther keptOther, FreeRatio freeRatio)
{
  TypedImageSide out;
  const int v = FieldNumber(text);
  if (!text.isEmpty() && v > limit) {
    out.Message = over;
    return out;
  }
  if (keepRatio) {
    const int other = text.isEmpty() ? 0 : RoundSingle(keptOther(v));
    // The other side is written even when it is too large, and the message comes in addition. A
    // typed side past its own limit has already returned above without touching it.
    out.OtherText = QString::number(other);
    if (other > otherLimit) out.Message = otherOver;
    return out;
  }
  out.Proportion = ProportionText(text.isEmpty() ? 0.0f : freeRatio(v));
  return out;
}

} // namespace

QString ProportionText(float ratio)
{
  // Padding never shortens: 12345.5 shows as "12345.50", eight characters wide.
  return QString::number(double(ratio), 'f', 2).rightJustified(7, QLatin1Char(' '));
}

int RoundSingle(double value)
{
  // Infinity has to be caught before the range tests, which would turn it into INT_MAX. Those
  // tests in turn keep what reaches RoundHalfEven within the range of int.
  if (!std::isfinite(value)) return 0;
  if (value >= double(INT_MAX)) return INT_MAX;
  if (value <= double(INT_MIN)) return INT_MIN;
  return RoundHalfEven(value);
}

ImageSize FitImage(int sourceWidth, int sourceHeight, float sourceRatio, int bannerWidth, int bannerHeight)
{
  ImageSize s{sourceWidth, sourceHeight};
  if (bannerWidth < s.Width) {
    s.Width = bannerWidth;
    s.Height = RoundSingle(double(bannerWidth) / double(sourceRatio));
  }
  // Tests the height left by the first step, not the source height, so both limits hold at the
  // end. A 400 x 300 picture in a 200 x 100 banner first becomes 200 x 150, then 133 x 100.
  if (s.Height > bannerHeight) {
    s.Height = bannerHeight;
    s.Width = RoundSingle(double(bannerHeight) * double(sourceRatio));
  }
  return s;
}

ImageSize SampleSize(float actualWidth, float actualHeight, float actualRatio)
{
  ImageSize s{RoundSingle(actualWidth), RoundSingle(actualHeight)};
  // The limit is tested on the rounded sides, so 60.4 counts as 60 and is not scaled. A 120 x 90
  // picture becomes 60 x 45.
  if (s.Width > SampleLimit || s.Height > SampleLimit) {
    if (s.Height <= s.Width) {
      s.Width = SampleLimit;
      s.Height = RoundSingle(double(SampleLimit) / double(actualRatio));
    } else {
      s.Height = SampleLimit;
      s.Width = RoundSingle(double(SampleLimit) * double(actualRatio));
    }
  }
  return s;
}

TypedImageSide TypedImageWidth(const QString &text, int bannerWidth, int bannerHeight, bool keepRatio, float actualRatio,
                               float actualHeight)
{
  return Typed(
      text, bannerWidth, bannerHeight, keepRatio, WiderMessage, HigherMessage,
      [&](int v) { return float(double(v) / double(actualRatio)); },
      [&](int v) { return actualHeight == 0 ? 0.0f : float(v) / actualHeight; });
}

// Mirrors TypedImageWidth with limits and messages swapped. The typed side is the divisor of the
// proportion here, which is why 0 needs its own test; a typed width of 0 gives 0.00 by itself.
TypedImageSide TypedImageHeight(const QString &text, int bannerWidth, int bannerHeight, bool keepRatio, float actualRatio,
                                float actualWidth)
{
  // A height of 0 shows 0.00 like an empty field, rather than a proportion of nothing.
  return Typed(
      text, bannerHeight, bannerWidth, keepRatio, HigherMessage, WiderMessage,
      [&](int v) { return float(double(v) * double(actualRatio)); },
      [&](int v) { return actualWidth == 0 || v == 0 ? 0.0f : actualWidth / float(v); });
}

SizeCheck CheckImageWidth(const QString &text, int bannerWidth)
{
  return CheckFieldRange(text, MinImageSide, bannerWidth, QStringLiteral("Invalid Width entered - default substituted"));
}

SizeCheck CheckImageHeight(const QString &text, int bannerHeight)
{
  return CheckFieldRange(text, MinImageSide, bannerHeight, QStringLiteral("Invalid Height entered - default substituted"));
}

ImageCloseCheck CheckImageClose(const QString &width, const QString &height, int bannerWidth, int bannerHeight, bool ok)
{
  if (FieldNumber(width) > bannerWidth) return {1, QStringLiteral("Image width > banner width"), width};
  if (FieldNumber(height) > bannerHeight) return {2, QStringLiteral("Image height > banner height"), height};
  if (!ok) return {};
  // The upper limits have passed by now, so with a banner at least 5 wide just a width below 5
  // fails here. An empty field reads as 0 and comes back as "5".
  if (const SizeCheck w = CheckImageWidth(width, bannerWidth); !w.InRange) return {1, w.Message, w.Text};
  if (const SizeCheck h = CheckImageHeight(height, bannerHeight); !h.InRange) return {2, h.Message, h.Text};
  return {};
}
