// The chopper's costs that a user waits for: cutting a large picture into its most pieces (the
// save's encoding, without the disk), rebuilding the working copy with every cut (opening and the
// view's restore after a question), and following one click, which must stay a line's work.
#include "images/chopfiles.h"
#include "images/chopmodel.h"

#include <benchmark/benchmark.h>

namespace {

QImage Picture(int width, int height)
{
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < width; ++x) line[x] = qRgb((x * 7 + y) & 255, (y * 3) & 255, (x ^ y) & 255);
  }
  return image;
}

struct Cuts {
  CutList columns, rows;
  Cuts(int width, int height, int count) : columns(width), rows(height)
  {
    for (const int x : EqualCuts(width, count)) columns.Insert(x);
    for (const int y : EqualCuts(height, count)) rows.Insert(y);
  }
};

void BM_EncodeAllPieces(benchmark::State &state, bool jpeg)
{
  const QImage picture = Picture(4000, 3000);
  const Cuts cuts(4000, 3000, 25);
  for (auto _ : state) {
    qint64 bytes = 0;
    for (int r = 0; r < cuts.rows.Total(); ++r)
      for (int c = 0; c < cuts.columns.Total(); ++c)
        bytes += EncodeChopPiece(picture, ChopPieceRect(cuts.columns, cuts.rows, r, c), jpeg, 90).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * 625);
}
BENCHMARK_CAPTURE(BM_EncodeAllPieces, jpeg, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EncodeAllPieces, bmp, false)->Unit(benchmark::kMillisecond);

void BM_DrawCutLines(benchmark::State &state)
{
  const QImage picture = Picture(4000, 3000);
  const Cuts cuts(4000, 3000, 25);
  for (auto _ : state) benchmark::DoNotOptimize(DrawCutLines(picture, cuts.columns, cuts.rows).constBits());
}
BENCHMARK(BM_DrawCutLines)->Unit(benchmark::kMillisecond);

void BM_OneClick(benchmark::State &state)
{
  QImage work = Picture(4000, 3000);
  CutList columns(4000);
  for (auto _ : state) {
    columns.Toggle(1234);
    InvertColumnCut(work, 1234);
    benchmark::DoNotOptimize(work.constBits());
  }
}
BENCHMARK(BM_OneClick)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
