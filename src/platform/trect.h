/*
 * Integer rectangle and point types with half-open edges, converted where QRect is needed, since
 * its right() and bottom() name the last column and row inside.
 */
#pragma once
#include <QRect>
#include <algorithm>

// A rectangle as the tools give them: Right and Bottom lie one past the last column and row.
struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  constexpr int Width() const { return Right - Left; }
  constexpr int Height() const { return Bottom - Top; }
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  constexpr bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  constexpr bool operator==(const TRect &) const = default;
  QRect ToQRect() const { return QRect(Left, Top, Width(), Height()); }
  // Built from the width because right() is one less: left 10 and width 5 give right() 14 but
  // Right 15.
  static TRect FromQRect(const QRect &r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
  TRect Intersected(const TRect &o) const
  {
    TRect r{std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right), std::min(Bottom, o.Bottom)};
    // Rectangles that lie apart or only touch give all zeros, not a rectangle with crossed edges.
    if (r.IsEmpty()) return {};
    return r;
  }
};

struct TPoint {
  int X = 0, Y = 0;
  constexpr bool operator==(const TPoint &) const = default;
};
