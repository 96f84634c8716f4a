// The fancy button's tint and edge cleaning run at every repaint of its window, at every move of
// the adjustment bar and after every colour choice, so a whole picture must cost well under a
// frame. Each style's template at its natural size, the largest being the cylinder's 150 x 40.
#include "buttons/fancyimage.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PaintTextless(benchmark::State &state)
{
  const int style = int(state.range(0));
  const QImage mask = StyleTemplate(style);
  for (auto _ : state) {
    QImage picture = PaintTextless(mask, style, RGBColor(0xEE, 0x88, 0xEE), RGBColor(0xFF, 0xEB, 0xD7), 128);
    benchmark::DoNotOptimize(picture.constBits());
  }
  state.SetItemsProcessed(state.iterations() * mask.width() * mask.height());
  state.SetLabel(StyleResourceName(style).toStdString());
}
BENCHMARK(BM_PaintTextless)->DenseRange(fsCylinder, fsGouged);

// A resize starts from the natural template every time.
void BM_StretchTemplate(benchmark::State &state)
{
  const QImage mask = StyleTemplate(fsCylinder);
  for (auto _ : state) {
    QImage small = StretchTemplate(mask, 75, 20);
    benchmark::DoNotOptimize(small.constBits());
  }
}
BENCHMARK(BM_StretchTemplate);

} // namespace

BENCHMARK_MAIN();
