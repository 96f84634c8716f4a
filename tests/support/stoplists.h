#pragma once
// Looking into colour-stop lists in tests: the counts of the stops and colours as text.
#include "text/colourstops.h"

#include <QString>
#include <vector>

inline QString Hex(const StopRGB &c)
{
  return QString::asprintf("%02X%02X%02X", c.Red, c.Green, c.Blue);
}

// The count n of each stop, in order.
inline std::vector<int> Counts(const ColourStopList &stops)
{
  std::vector<int> counts;
  for (int i = 0; i < stops.ColourCount; ++i) {
    QString hex;
    int n = 0;
    SplitColourStop(stops.ColourList.at(i), hex, n);
    counts.push_back(n);
  }
  return counts;
}
