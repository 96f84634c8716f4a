#include "buttons/resizelimits.h"

#include "platform/runtime.h"

ButtonSideCheck CheckButtonSide(const QString &text, int max)
{
  const std::optional<int> v = ReadInt(text.isEmpty() ? QStringLiteral("0") : text);
  if (v && *v >= MinButtonSide && *v <= max) return {*v, true};
  return {max, false};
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
