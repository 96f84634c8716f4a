#pragma once
// The chopper's rules without its window: the lists of column and row cuts, what the view shows
// of a picture and how far its scroll bars go, the sunken frame round the view, and the cut lines
// inverted into the working copy of the picture. The window keeps one CutList per direction and
// draws through these; the save reads the same lists.
#include "platform/canvas.h"
#include "platform/trect.h"

#include <QImage>

#include <vector>

// The edges of the columns (or rows) of a cut picture, in strictly increasing order: each entry is
// an exclusive right (bottom) edge in picture pixels, so column i runs from the entry before it
// (0 for the first) up to but not including entry i. The last entry is the picture's own width
// (height) and is never removed; every other entry is a cut. A cut at p puts pixel column p into
// the column on its right.
class CutList {
public:
  // At most this many entries: 24 cuts, 25 columns.
  static constexpr int kMaxEntries = 25;

  // One entry, the picture's extent: no cuts.
  explicit CutList(int extent = 0) { Reset(extent); }
  void Reset(int extent);

  // Entries in use: the number of columns (rows), 1 to kMaxEntries.
  int Total() const { return int(edges_.size()); }
  const std::vector<int> &Edges() const { return edges_; }
  int Extent() const { return edges_.back(); }
  // Where column i starts and ends (exclusive), i from 0.
  int Start(int i) const { return i == 0 ? 0 : edges_[size_t(i - 1)]; }
  int End(int i) const { return edges_[size_t(i)]; }

  enum class Click {
    Inserted,   // a new cut at p
    Removed,    // the cut at p is gone
    Unchanged,  // p is the picture's edge, its first pixel or outside it: no cut goes there
    Full,       // a new cut but kMaxEntries are in use: nothing changed
  };
  // What a release of the mouse at p does: removes the cut at p, or puts one there. A cut at 0
  // would leave an empty first column, so none goes there.
  Click Toggle(int p);

  // Puts a cut at p unless one is there; false (and nothing changed) when p is not inside
  // (0, Extent()) or the list is full.
  bool Insert(int p);

private:
  std::vector<int> edges_;
};

// The cuts that divide an extent into `count` parts as equal as whole pixels allow: k * extent /
// count for k = 1 .. count - 1, rounded down, without repeats or a cut at 0 (a picture narrower
// than the count gets fewer parts).
std::vector<int> EqualCuts(int extent, int count);

// Where the view of the picture lies in the window, and its limits.
inline constexpr int kChopViewLeft = 30;
inline constexpr int kChopViewTop = 25;
inline constexpr int kChopViewMaxWidth = 500;
inline constexpr int kChopViewMaxHeight = 300;

// The view's extent along one side of a picture of `extent` pixels: min(extent + 1, limit). The
// view shows one pixel fewer than this (the whole picture when it is narrower than the limit), and
// the extra one is the gap between the picture and its frame, where a press still counts.
int ChopViewExtent(int extent, int limit);

// A scroll bar of the view along one side of a picture of `extent` pixels. With extent + 1 above
// the limit it is shown, goes from 0 to extent + 1 - limit, so that at its end the view shows the
// picture's last pixels, and its page step is a tenth of that, rounded down (0 below 10); the
// arrow step is 1.
struct ChopScroll {
  bool shown = false;
  int max = 0;
  int pageStep = 0;
  bool operator==(const ChopScroll &) const = default;
};
ChopScroll ChopScrollFor(int extent, int limit);

// Where the view's pixels go on the window: (30, 25) to (29 + viewWidth, 24 + viewHeight),
// exclusive, which is one column and one row more than the pixels shown.
TRect ChopDisplayRect(int viewWidth, int viewHeight);

// Whether a window point lies on the view: 30 <= x <= 29 + viewWidth and 25 <= y <= 24 +
// viewHeight (the gap column and row right of and below the shown picture count). Nothing lies
// on an empty view.
bool InsideChopView(int x, int y, int viewWidth, int viewHeight);

// A one-pixel sunken frame just outside r: grey (0x808080) on the left column and the top row,
// white on the right column and the bottom row. From (r.Left - 1, r.Bottom + 1) the grey runs up
// to (r.Left - 1, r.Top) and across to (r.Right, r.Top - 1); the white runs from (r.Right + 1,
// r.Top - 1) down to (r.Right + 1, r.Bottom) and back to (r.Left, r.Bottom + 1). The pen is
// solid black in copy mode afterwards.
void DrawImageFrame(Canvas &canvas, const TRect &r);

// The picture with every cut of the lists inverted into it as a line: a column cut at x inverts
// pixel column x over the picture's height, a row cut at y pixel row y over its width. Where a
// column and a row cut cross the pixel is inverted twice and keeps its colour. The picture's
// extents are the lists' own (Format_RGB32).
QImage DrawCutLines(const QImage &source, const CutList &columns, const CutList &rows);

// Inverts one cut line into a picture that DrawCutLines made, so it follows one change of the
// lists: the same pixels as drawing it all again.
void InvertColumnCut(QImage &work, int x);
void InvertRowCut(QImage &work, int y);
