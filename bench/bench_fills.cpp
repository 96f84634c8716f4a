// The banner backgrounds as the details dialog renders them. The ring fill is the slow one by
// nature (a ring per pixel of half the longer side); every fill must stay linear in the banner's
// area, so each runs at a quarter, one and four times the largest banner's sides.
#include "banner/fills.h"

#include <benchmark/benchmark.h>

namespace {

const QString Colours = QStringLiteral("FF0000 FFFF00 00FF00 00FFFF 0000FF FF00FF 000000 FFFFFF");

void BM_Fill(benchmark::State &state, BackgroundType type)
{
  const int w = int(state.range(0)), h = int(state.range(1));
  WorkCanvas canvas;
  canvas.Bitmap = QImage(w, h, QImage::Format_RGB32);
  canvas.Bitmap.fill(Qt::white);
  canvas.Rect = {0, 0, w, h};
  ColourStopList stops;
  for (auto _ : state) {
    const FillOutcome out = RenderBackground(int(type), canvas, stops, w, h, Colours);
    if (out.result != FillOutcome::Result::Rendered) state.SkipWithError("not rendered");
    benchmark::DoNotOptimize(canvas.Bitmap.constBits());
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(w) * h);
}

void Sizes(benchmark::internal::Benchmark *b)
{
  b->Args({157, 85})->Args({628, 340})->Args({2512, 1360})->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_Fill, spectrum_h, BackgroundType::SpectrumHorizontal)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Fill, spectrum_v, BackgroundType::SpectrumVertical)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Fill, multi_h, BackgroundType::MultiblendHorizontal)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Fill, multi_v, BackgroundType::MultiblendVertical)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Fill, circular, BackgroundType::Circular)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Fill, solid, BackgroundType::Solid)->Apply(Sizes);

} // namespace

BENCHMARK_MAIN();
