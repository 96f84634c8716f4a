#include "banner/bannersize.h"

#include "platform/runtime.h"
#include "shared/colourstate.h"

namespace {

SizeCheck Check(const QString &text, int max, const QString &message)
{
  SizeCheck out;
  out.Text = text.isEmpty() ? QStringLiteral("0") : text;
  // The field takes digits only; anything else that got in reads as far as its digits go.
  out.Value = ReadInt(out.Text).value_or(ReadIntPartial(out.Text));
  out.InRange = ClampToRange(out.Value, MinBannerSide, max);
  if (!out.InRange) {
    out.Message = message;
    out.Text = QString::number(out.Value);
  }
  return out;
}

} // namespace

SizeCheck CheckBannerWidth(const QString &text)
{
  return Check(text, MaxBannerWidth, QStringLiteral("Invalid Width entered - max 628"));
}

SizeCheck CheckBannerHeight(const QString &text)
{
  return Check(text, MaxBannerHeight, QStringLiteral("Invalid Height entered - max 340"));
}
