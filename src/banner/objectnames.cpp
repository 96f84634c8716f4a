/*
 * Builds object names and reads the number back out of them. ObjectPrefix and MakeObjectName write
 * the form that ObjectNumber parses, and NextObjectNumber relies on that parse to stay above the
 * numbers in use, so a change to the form has to be made on both sides.
 */
#include "banner/objectnames.h"

#include <algorithm>
#include <climits>

// Indexed by kind like the two tables below; all three must keep the same order.
const char *const ShapeNames[6] = {"RECT", "SQUARE", "ROUNDRECT", "ROUNDSQUARE", "ELLIPSE", "CIRCLE"};

namespace {

const char *const ToolTypes[6] = {"Rectangle", "Square", "Rounded Rectangle", "Rounded Square", "Ellipse", "Circle"};
const char *const ObjectTypes[6] = {"Rectangle", "Square", "Rounded rectangle", "Rounded square", "Ellipse", "Circle"};

int KindIndex(int kind)
{
  return kind >= 0 && kind < 6 ? kind : 0;
}

} // namespace

QString MakeObjectName(const QString &prefix, const QString &text)
{
  QString tail;
  for (QChar c : text.toLower())
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))) tail += c;
  // The cut counts the prefix too: "TEXT3_" leaves 14 characters for the tail.
  return (prefix + tail).left(MaxObjectNameLength);
}

void KeepNamePrefix(QString &name)
{
  const qsizetype bar = name.indexOf(QLatin1Char('_'));
  if (bar >= 0) name.truncate(bar + 1);
}

QString ObjectPrefix(const QString &word, int number)
{
  return word + QString::number(number) + QLatin1Char('_');
}

QString ShapeNameWord(int kind)
{
  return QString::fromLatin1(ShapeNames[KindIndex(kind)]);
}

QString ShapeSizeTail(int width, int height)
{
  return QString::number(width) + QLatin1Char('x') + QString::number(height);
}

int ObjectNumber(const QString &name)
{
  qsizetype i = 0;
  while (i < name.size() && ((name[i] >= QLatin1Char('A') && name[i] <= QLatin1Char('Z')) ||
                             (name[i] >= QLatin1Char('a') && name[i] <= QLatin1Char('z'))))
    ++i;
  if (i == 0 || i == name.size()) return 0;
  qint64 number = 0;
  qsizetype digits = 0;
  for (; i < name.size() && name[i].isDigit() && name[i].unicode() < 128; ++i, ++digits) {
    // No overflow is possible here: the value stayed below INT_MAX on the previous turn, and ten
    // times that fits easily in 64 bits.
    number = number * 10 + (name[i].unicode() - '0');
    // No counter of ours gets this far; such a number cannot meet one of ours.
    if (number >= INT_MAX) return 0;
  }
  // "TEXT3_hello" and "TEXT3" both give 3, while "TEXT3b" gives 0.
  if (digits == 0 || (i < name.size() && name[i] != QLatin1Char('_'))) return 0;
  return int(number);
}

int NextObjectNumber(int counter, const QStringList &names)
{
  int highest = std::max(counter, 0);
  for (const QString &n : names) highest = std::max(highest, ObjectNumber(n));
  // Counter 2 with a name "TEXT7_a" gives 8. At INT_MAX the number stays put, as adding one would
  // overflow.
  return highest < INT_MAX ? highest + 1 : highest;
}

QString ShapeToolTypeName(int kind)
{
  return QString::fromLatin1(ToolTypes[KindIndex(kind)]);
}

QString ShapeObjectTypeName(int kind)
{
  return QString::fromLatin1(ObjectTypes[KindIndex(kind)]);
}
