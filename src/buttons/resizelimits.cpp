/*
 * Stateless helpers for size fields: the range test, the key filter and the texts. They touch no
 * control, so the caller shows messages and drops keys.
 */
#include "buttons/resizelimits.h"

#include "platform/runtime.h"
#include "shared/colourstate.h"

ButtonSideCheck CheckButtonSide(const QString &text, int max)
{
  // Unreadable text and numbers out of range end alike: with max 80, "80" gives {80, true}, while
  // "4", "81" and "" give {80, false}.
  const std::optional<int> v = ReadInt(text.isEmpty() ? QStringLiteral("0") : text);
  if (v && *v >= MinButtonSide && *v <= max) return {*v, true};
  return {max, false};
}

SizeKey FilterSizeKey(QChar &key, bool &enterPressed)
{
  enterPressed = false;
  constexpr char16_t Backspace = 8;
  // Leaves before FilterKey, with enterPressed already cleared.
  if (key == QChar(Backspace)) return SizeKey::Untouched;
  bool accepted = false;
  FilterKey(key, QChar(0), enterPressed, accepted, false);
  return accepted ? SizeKey::Accepted : SizeKey::Refused;
}

QString InvalidCharacterText(QChar key)
{
  return QStringLiteral("Invalid character \" ") + key + QStringLiteral(" \"");
}

QString WidthLabel(int maxWidth)
{
  return QStringLiteral("Button width ( max. ") + IntToStr(maxWidth) + QStringLiteral(" )");
}

// No blank before the closing bracket here, unlike the width's label.
QString HeightLabel(int maxHeight)
{
  return QStringLiteral("Button height ( max. ") + IntToStr(maxHeight) + QStringLiteral(")");
}
