#pragma once
// The shape dialog's field checks: a shape of 3 pixels a side up to the banner's size, a border
// of 1 to 6 pixels, border and fill colours as six hex digits.
#include "banner/fieldchecks.h"

#include <optional>

inline constexpr int MinShapeSide = 3;

// Leaving a size field: clamped to 3 .. the banner's width (height).
SizeCheck CheckShapeWidth(const QString &text, int bannerWidth);
SizeCheck CheckShapeHeight(const QString &text, int bannerHeight);

// What typing in a size field reports at once. `text` is the typed side, `limit` the banner's
// size that way and `otherLimit` the other way. A side larger than the banner gives its message
// and nothing more; otherwise, for the equal-sided kinds, the other side takes the typed text
// ("0" for none) and is reported when it is larger than the banner that way.
struct TypedShapeSide {
  QString Message;
  std::optional<QString> OtherText;
};
TypedShapeSide TypedShapeWidth(const QString &text, int bannerWidth, int bannerHeight, bool equalSides);
TypedShapeSide TypedShapeHeight(const QString &text, int bannerWidth, int bannerHeight, bool equalSides);

// Leaving the pen width: an empty text becomes "0"; 1..6 (MaxPenWidth) is accepted, anything else refused with
// "Invalid pen width entered" and the text kept.
NumberCheck CheckPenWidth(const QString &text);
inline const QString InvalidPenWidthMessage = QStringLiteral("Invalid pen width entered");

// The OK check, in the order of the fields: a side larger than the banner is refused with
// "Shape width > banner width" or "Shape height > banner height"; then every field against its
// whole range as leaving it checks it (a side below 3, the pen width, the two colours), with that
// check's message and the text it writes back. Field None: accepted.
enum class ShapeField { None, Width, Height, PenWidth, PenColour, BrushColour };
struct ShapeOkCheck {
  ShapeField Field = ShapeField::None;
  QString Message;
  // The text leaving the field writes back (a clamped side, "0" for an empty pen width, a
  // padded colour).
  QString Text;
};
ShapeOkCheck CheckShapeOk(const QString &width, const QString &height, const QString &penWidth, const QString &penColour,
                          const QString &brushColour, int bannerWidth, int bannerHeight);
