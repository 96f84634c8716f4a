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

// The labels of the two fields with their maximum.
QString WidthLabel(int maxWidth);
QString HeightLabel(int maxHeight);
