#pragma once
// The checks the banner dialogs' entry fields share: a number clamped into its range when the
// field is left, and a colour field padded to six digits.
#include <QString>

// What leaving a number field does to its text: an empty text counts as "0"; the number is
// clamped into its range, and a number that was outside gives the field's message and the
// clamped number as the field's new text.
struct SizeCheck {
  int Value = 0;
  QString Text;
  bool InRange = true;
  QString Message;
};
SizeCheck CheckFieldRange(const QString &text, int min, int max, const QString &message);

// What leaving a field that holds a number in a range does when it refuses rather than clamps:
// an empty text becomes "0"; whether the number lies in [min, max].
struct NumberCheck {
  QString Text;
  int Value = 0;
  bool Valid = false;
};
NumberCheck CheckNumberIn(const QString &text, int min, int max);

// The number a digits-only field holds: as far as its digits go, 0 for none.
int FieldNumber(const QString &text);

// What leaving a colour field does: the text padded on the left with "0" to six characters,
// and whether that is a hex colour (IsHexColour).
struct ColourEntry {
  QString Text;
  bool Valid = false;
};
ColourEntry CheckColourEntry(const QString &text);
inline const QString InvalidHexMessage = QStringLiteral("Invalid hex value entered");
