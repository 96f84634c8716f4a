#include "images/chopmodel.h"

#include <algorithm>

void CutList::Reset(int extent) { edges_.assign(1, extent); }

CutList::Click CutList::Toggle(int p)
{
  if (p <= 0 || p >= Extent()) return Click::Unchanged;
  const auto at = std::lower_bound(edges_.begin(), edges_.end(), p);
  if (*at == p) {
    edges_.erase(at);
    return Click::Removed;
  }
  if (Total() >= kMaxEntries) return Click::Full;
  edges_.insert(at, p);
  return Click::Inserted;
}

bool CutList::Insert(int p)
{
  if (p <= 0 || p >= Extent() || Total() >= kMaxEntries) return false;
  const auto at = std::lower_bound(edges_.begin(), edges_.end(), p);
  if (*at == p) return false;
  edges_.insert(at, p);
  return true;
}

std::vector<int> EqualCuts(int extent, int count)
{
  std::vector<int> cuts;
  for (int k = 1; k < count; ++k) {
    const int p = int(qint64(k) * extent / count);
    if (p > 0 && p < extent && (cuts.empty() || cuts.back() != p)) cuts.push_back(p);
  }
  return cuts;
}

int ChopViewExtent(int extent, int limit) { return std::min(extent + 1, limit); }

ChopScroll ChopScrollFor(int extent, int limit)
{
  const int work = extent + 1;
  if (work <= limit) return {};
  return {true, work - limit, (work - limit) / 10};
}

TRect ChopDisplayRect(int viewWidth, int viewHeight)
{
  return {kChopViewLeft, kChopViewTop, kChopViewLeft - 1 + viewWidth, kChopViewTop - 1 + viewHeight};
}

bool InsideChopView(int x, int y, int viewWidth, int viewHeight)
{
  return x >= kChopViewLeft && x <= kChopViewLeft - 1 + viewWidth && y >= kChopViewTop &&
         y <= kChopViewTop - 1 + viewHeight;
}

void DrawImageFrame(Canvas &canvas, const TRect &r)
{
  canvas.pen = Pen{};
  canvas.pen.Color = RGBColor(0x80, 0x80, 0x80);
  canvas.MoveTo(r.Left - 1, r.Bottom + 1);
  canvas.LineTo(r.Left - 1, r.Top - 1);
  canvas.LineTo(r.Right + 1, r.Top - 1);
  canvas.pen.Color = colours::White;
  canvas.LineTo(r.Right + 1, r.Bottom + 1);
  canvas.LineTo(r.Left - 1, r.Bottom + 1);
  canvas.pen = Pen{};
}

// Cut lines are pixel-wide and axis-parallel, so they are inverted straight in the rows rather
// than walked as lines: a column over a tall picture would otherwise cost a point list per cut.
// Inverting is what a white pen in xor mode does.
void InvertColumnCut(QImage &work, int x)
{
  if (x < 0 || x >= work.width()) return;
  for (int y = 0; y < work.height(); ++y) reinterpret_cast<QRgb *>(work.scanLine(y))[x] ^= 0x00FFFFFFu;
}

void InvertRowCut(QImage &work, int y)
{
  if (y < 0 || y >= work.height()) return;
  QRgb *line = reinterpret_cast<QRgb *>(work.scanLine(y));
  for (int x = 0; x < work.width(); ++x) line[x] ^= 0x00FFFFFFu;
}

QImage DrawCutLines(const QImage &source, const CutList &columns, const CutList &rows)
{
  // Shared with the source until the first line is inverted, so a picture without cuts costs no copy.
  QImage work = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
  for (int i = 0; i + 1 < columns.Total(); ++i) InvertColumnCut(work, columns.End(i));
  for (int i = 0; i + 1 < rows.Total(); ++i) InvertRowCut(work, rows.End(i));
  return work;
}
