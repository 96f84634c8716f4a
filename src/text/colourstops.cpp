#include "text/colourstops.h"

#include "platform/runtime.h"
#include "shared/colourstate.h"

#include <QList>
#include <algorithm>

namespace {

// UTF-16 length of one code point starting at i (a lone surrogate counts as one).
qsizetype CodePointWidth(const QString &s, qsizetype i)
{
  if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) return 2;
  return 1;
}

// UTF-16 offset of each code point of s, and s.size() at the end.
QList<qsizetype> CodePointOffsets(const QString &s)
{
  QList<qsizetype> offsets;
  offsets.reserve(s.size() + 1);
  for (qsizetype i = 0; i < s.size(); i += CodePointWidth(s, i)) offsets.append(i);
  offsets.append(s.size());
  return offsets;
}

int ClampChannel(int v)
{
  return std::clamp(v, 0, 255);
}

} // namespace

void SplitColourStop(const QString &entry, QString &hex, int &count)
{
  qsizetype cut = 0;
  for (int c = 0; c < 6 && cut < entry.size(); ++c) cut += CodePointWidth(entry, cut);
  hex = entry.left(cut);
  count = ReadInt(entry.mid(cut)).value_or(0);
}

void ColourStopList::FreeColourList()
{
  if (!ColourListMade) return;
  ColourList.clear();
  ColourListMade = false;
}

void ColourStopList::CreateColourList()
{
  ColourList.clear();
  ColourListMade = true;
}

void ColourStopList::AddStop(const QString &hex, int count)
{
  ColourList.append(hex + QString::number(count));
}

void ColourStopList::UnpackMultiColour(const QString &list, QString &colours, const MessageFn &message)
{
  FreeColourList();
  ColourError = false;
  colours.clear();
  colours.reserve(list.size());
  qsizetype length = 0; // in code points
  for (qsizetype i = 0; i < list.size();) {
    const qsizetype w = CodePointWidth(list, i);
    if (list[i] != QLatin1Char(' ') && list[i] != QLatin1Char(',')) {
      colours += QStringView(list).mid(i, w);
      ++length;
    }
    i += w;
  }
  if (length == 0) {
    colours = QStringLiteral("000000");
    length = 6;
  }
  if (length <= 6) {
    colours += colours;
    length *= 2;
  }
  if (length % 6 == 0 && length >= 12) {
    ColourCount = int(std::min<qsizetype>(length / 6, INT32_MAX));
  } else {
    if (message) message(QStringLiteral("Incorrect hex value entered"));
    ColourError = true;
  }
}

void ColourStopList::SetIncrements(int steps, const QString &colours)
{
  const long long k = static_cast<long long>(steps) - ColourCount;
  const long long d = std::max(ColourCount - 1, 1);
  LettersPerColour = int(k / d);
  ExtraLetters = int(k - d * LettersPerColour);

  CreateColourList();
  const QList<qsizetype> offsets = CodePointOffsets(colours);
  const qsizetype codePoints = offsets.size() - 1;
  ColourList.reserve(std::max(ColourCount, 0));
  for (int i = 1; i <= ColourCount; ++i) {
    // Colour i is code points 6i - 5 .. 6i; a short string gives a short (or empty) colour.
    const qsizetype from = offsets[std::min<qsizetype>(6LL * (i - 1), codePoints)];
    const qsizetype to = offsets[std::min<qsizetype>(6LL * i, codePoints)];
    AddStop(colours.mid(from, to - from), i <= ExtraLetters ? LettersPerColour + 1 : LettersPerColour);
  }
}

ColourStopReader::ColourStopReader(ColourStopList &list) : list_(list)
{
  // A list that was freed while ColourCount kept its value has fewer entries than stops.
  stops_ = int(std::min<qsizetype>(std::max(list.ColourCount, 0), list.ColourList.size()));
  if (stops_ < 1) return;
  list.ColourList.append(list.ColourList.at(stops_ - 1));
  QString hex;
  int count = 0;
  SplitColourStop(list.ColourList.at(0), hex, count);
  HexToRGB(hex, first_.Red, first_.Green, first_.Blue);
}

void ColourStopReader::TakeStop()
{
  QString hex;
  SplitColourStop(list_.ColourList.at(stopIndex_), hex, n_);
  HexToRGB(hex, current_.Red, current_.Green, current_.Blue);

  StopRGB next;
  int unused = 0;
  SplitColourStop(list_.ColourList.at(stopIndex_ + 1), hex, unused);
  HexToRGB(hex, next.Red, next.Green, next.Blue);

  const int here[3] = {current_.Red, current_.Green, current_.Blue};
  const int there[3] = {next.Red, next.Green, next.Blue};
  for (int c = 0; c < 3; ++c) {
    accumulator_[c] = float(here[c]);
    // The quotient is formed exactly enough and then kept as a float: the stepping below must
    // accumulate in single precision to land on the same values.
    increment_[c] = n_ > 0 ? float(double(there[c] - here[c]) / (double(n_) + 1.0)) : 0.0f;
  }
  k_ = 0;
  ++stopIndex_;
}

StopRGB ColourStopReader::Next()
{
  if (stops_ < 1) return StopRGB{};
  if (takeStop_ && stopIndex_ < stops_) {
    TakeStop();
  } else {
    int *channel[3] = {&current_.Red, &current_.Green, &current_.Blue};
    for (int c = 0; c < 3; ++c) {
      const float sum = accumulator_[c] + increment_[c]; // a float sum, stored as a float
      accumulator_[c] = sum;
      *channel[c] = ClampChannel(RoundHalfEven(double(sum)));
    }
    ++k_;
  }
  takeStop_ = (k_ == n_);
  return current_;
}
