/*
 * Judges the shape dialog's fields from their text alone, without touching a control. The
 * typed-side checks work while a size is being typed and may hand back text for the other side;
 * the leaving checks judge one field, and CheckShapeOk runs those again in turn and stops at the
 * first refusal.
 */
#include "banner/shapefields.h"

#include "banner/objectsfile.h"

namespace {

// On a banner 468 x 60, a square typed 100 wide passes its own limit, so OtherText becomes "100"
// and, as 100 > 60, otherOver is reported along with it.
TypedShapeSide Typed(const QString &text, int limit, int otherLimit, bool equalSides, const QString &over,
                     const QString &otherOver)
{
  TypedShapeSide out;
  if (!text.isEmpty() && FieldNumber(text) > limit) {
    out.Message = over;
    return out;
  }
  if (!equalSides) return out;
  out.OtherText = text.isEmpty() ? QStringLiteral("0") : text;
  if (FieldNumber(*out.OtherText) > otherLimit) out.Message = otherOver;
  return out;
}

const QString WiderMessage = QStringLiteral("Shape wider than banner");
const QString HigherMessage = QStringLiteral("Shape higher than banner");

} // namespace

SizeCheck CheckShapeWidth(const QString &text, int bannerWidth)
{
  return CheckFieldRange(text, MinShapeSide, bannerWidth, QStringLiteral("Invalid Width entered - default substituted"));
}

SizeCheck CheckShapeHeight(const QString &text, int bannerHeight)
{
  return CheckFieldRange(text, MinShapeSide, bannerHeight, QStringLiteral("Invalid Height entered - default substituted"));
}

TypedShapeSide TypedShapeWidth(const QString &text, int bannerWidth, int bannerHeight, bool equalSides)
{
  return Typed(text, bannerWidth, bannerHeight, equalSides, WiderMessage, HigherMessage);
}

TypedShapeSide TypedShapeHeight(const QString &text, int bannerWidth, int bannerHeight, bool equalSides)
{
  // The height is the typed side here, so the limits and the messages change places.
  return Typed(text, bannerHeight, bannerWidth, equalSides, HigherMessage, WiderMessage);
}

NumberCheck CheckPenWidth(const QString &text)
{
  return CheckNumberIn(text, 1, MaxPenWidth);
}

ShapeOkCheck CheckShapeOk(const QString &width, const QString &height, const QString &penWidth, const QString &penColour,
                          const QString &brushColour, int bannerWidth, int bannerHeight)
{
  // Both oversize tests come before the range checks, which would clamp the text and give their
  // own message; here the typed text goes back unchanged. Width 2 with height 100 on a banner 60
  // high therefore reports the height first.
  if (FieldNumber(width) > bannerWidth) return {ShapeField::Width, QStringLiteral("Shape width > banner width"), width};
  if (FieldNumber(height) > bannerHeight) return {ShapeField::Height, QStringLiteral("Shape height > banner height"), height};
  if (const SizeCheck w = CheckShapeWidth(width, bannerWidth); !w.InRange) return {ShapeField::Width, w.Message, w.Text};
  if (const SizeCheck h = CheckShapeHeight(height, bannerHeight); !h.InRange) return {ShapeField::Height, h.Message, h.Text};
  if (const NumberCheck p = CheckPenWidth(penWidth); !p.Valid) return {ShapeField::PenWidth, InvalidPenWidthMessage, p.Text};
  if (const ColourEntry c = CheckColourEntry(penColour); !c.Valid) return {ShapeField::PenColour, InvalidHexMessage, c.Text};
  if (const ColourEntry c = CheckColourEntry(brushColour); !c.Valid) return {ShapeField::BrushColour, InvalidHexMessage, c.Text};
  return {};
}
