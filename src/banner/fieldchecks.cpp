/*
 * Turns the text of an entry field into a number or colour, a verdict, and the text the field
 * should show next. Both number checks read through FieldNumber, so empty or half-numeric text
 * still yields a value.
 */
#include "banner/fieldchecks.h"

#include "platform/runtime.h"
#include "shared/colourstate.h"

SizeCheck CheckFieldRange(const QString &text, int min, int max, const QString &message)
{
  SizeCheck out;
  out.Text = text.isEmpty() ? QStringLiteral("0") : text;
  out.Value = FieldNumber(out.Text);
  // Value is clamped in place, so 900 in a range of 5 to 300 leaves as 300.
  out.InRange = ClampToRange(out.Value, min, max);
  if (!out.InRange) {
    out.Message = message;
    out.Text = QString::number(out.Value);
  }
  return out;
}

NumberCheck CheckNumberIn(const QString &text, int min, int max)
{
  NumberCheck out;
  out.Text = text.isEmpty() ? QStringLiteral("0") : text;
  out.Value = FieldNumber(out.Text);
  out.Valid = out.Value >= min && out.Value <= max;
  return out;
}

int FieldNumber(const QString &text)
{
  // The fields take digits only; anything else that got in reads as far as its digits go.
  return ReadInt(text).value_or(ReadIntPartial(text));
}

ColourEntry CheckColourEntry(const QString &text)
{
  ColourEntry out;
  out.Text = text.rightJustified(6, QLatin1Char('0'));
  out.Valid = IsHexColour(out.Text);
  return out;
}
