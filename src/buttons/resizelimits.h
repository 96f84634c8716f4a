#pragma once
// The limits of the button resize: a fancy button may be made smaller than its template, never
// larger, and no side below five pixels.
#include <QString>

inline constexpr int MinButtonSide = 5;

// What a size field holds once it is left: the number typed when it lies in
// MinButtonSide..max (an empty field reads as 0), otherwise max.
struct ButtonSideCheck {
  int Value = 0;
  bool Accepted = false;
};
ButtonSideCheck CheckButtonSide(const QString &text, int max);

// The key filter of the resize dialog's fields and the fancy maker's adjustment: Backspace passes
// untouched; any other key goes through FilterKey in decimal mode with no extra character, so
// Enter is accepted, swallowed and sets enterPressed (cleared first). The key itself is left for
// the caller, which drops a refused one after reporting it with InvalidCharacterText.
enum class SizeKey { Untouched, Accepted, Refused };
SizeKey FilterSizeKey(QChar &key, bool &enterPressed);
// "Invalid character \" k \"": the refused key between blanks and double quotes.
QString InvalidCharacterText(QChar key);

// The labels of the two fields with their maximum.
QString WidthLabel(int maxWidth);
QString HeightLabel(int maxHeight);
