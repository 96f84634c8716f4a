/*
 * Turns edited text into a checked list of colour values and works out where a newly picked colour
 * goes in it. Checking runs in two passes: the text is cut into items and padded, then the joined
 * result is tested in steps of seven characters, six digits and a blank. Merging checks neither
 * its input nor its result; it returns the new text and caret. Nothing is kept between calls.
 */
#include "banner/colourlist.h"

#include <QStringList>
#include <algorithm>

namespace {

bool IsSeparatorBlank(QChar c)
{
  return c.unicode() >= 1 && c.unicode() <= ' ';
}

bool IsListHexDigit(QChar c)
{
  const char16_t u = c.unicode();
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F');
}

// The items of a comma-separated text: blanks and commas separate, a quoted run is one item.
QStringList SplitItems(const QString &text)
{
  QStringList items;
  const qsizetype n = text.size();
  qsizetype i = 0;
  auto skipBlanks = [&] {
    while (i < n && IsSeparatorBlank(text[i])) ++i;
  };
  skipBlanks();
  while (i < n) {
    QString item;
    if (text[i] == QLatin1Char('"')) {
      ++i;
      while (i < n) {
        if (text[i] == QLatin1Char('"')) {
          if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
            item += QLatin1Char('"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item += text[i++];
      }
    } else {
      const qsizetype from = i;
      while (i < n && !IsSeparatorBlank(text[i]) && text[i] != QLatin1Char(',')) ++i;
      item = text.mid(from, i - from);
    }
    items << item;
    skipBlanks();
    // One comma (with the blanks after it) separates; a second comma right behind it starts an
    // empty item of its own.
    if (i < n && text[i] == QLatin1Char(',')) {
      // At the end of the text the loop stops after this, so "FF0000," gives one item, while
      // "A,,B" gives three.
      ++i;
      skipBlanks();
    }
  }
  return items;
}

bool GroupsAreColours(const QString &text)
{
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; i += 7) {
    if (n - i < 6) return false;
    for (qsizetype j = i; j < i + 6; ++j)
      if (!IsListHexDigit(text[j])) return false;
    if (i + 6 < n && text[i + 6] != QLatin1Char(' ')) return false;
  }
  return true;
}

} // namespace

EditedColours EditColours(const QString &list)
{
  EditedColours out;
  out.Text = list;
  if (list.isEmpty()) return out;
  QStringList items = SplitItems(list);
  for (QString &item : items) {
    if (item.size() > 6) {
      out.Error = true;
      return out;
    }
    // "FF" becomes "0000FF". Equal widths are what let the check below walk in fixed steps.
    item = item.rightJustified(6, QLatin1Char('0'));
  }
  out.Text = items.join(QLatin1Char(' '));
  out.Rewritten = true;
  // Lowercase digits fail here, since nothing raises them to capitals: "ff" becomes "0000ff" and
  // is an error.
  out.Error = !GroupsAreColours(out.Text);
  return out;
}

MergedColours MergeColour(const QString &list, int selectionStart, int selectionLength, int caret,
                          const QString &colour, bool solid)
{
  MergedColours out;
  // A selection that reaches past the text counts as none, and the rules below apply.
  if (selectionLength > 0 && selectionStart >= 0 && selectionStart + selectionLength <= list.size()) {
    const QString insert = colour + QLatin1Char(' ');
    out.Text = list.left(selectionStart) + insert + list.mid(selectionStart + selectionLength);
    out.Caret = selectionStart + int(insert.size());
    return out;
  }
  if (list.isEmpty()) {
    out.Text = colour;
  } else if (!solid) {
    const int at = std::clamp(caret, 0, int(list.size()));
    out.Text = list.left(at) + QLatin1Char(' ') + colour + QLatin1Char(' ') + list.mid(at);
  } else if (list.size() < 7) {
    out.Text = colour;
  } else {
    // Merging 0000FF into "FF0000 00FF00" gives "0000FF 00FF00".
    out.Text = colour + list.mid(6);
  }
  out.Caret = int(out.Text.size());
  return out;
}
