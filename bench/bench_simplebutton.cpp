// The simple button maker draws its rubber band twice at every mouse move (the old band off, the
// new one on) and paints the whole button at every repaint, so both must cost far less than a
// frame even for a button that fills the drawing surface and a bevel of 5.
#include "buttons/simplebutton.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

QImage Surface()
{
  QImage image(buttonlayout::ClientWidth, buttonlayout::ClientHeight, QImage::Format_RGB32);
  image.fill(QColor(0xFF, 0xEB, 0xD7));
  return image;
}

const ButtonBox LargeBox{2, 62, 368, 260};

void BM_RubberBandMove(benchmark::State &state)
{
  const int shape = int(state.range(0));
  QImage image = Surface();
  Canvas canvas(image);
  canvas.pen = Pen{colours::Black, 1, PenStyle::Solid, PenMode::Not};
  canvas.brush.Style = BrushStyle::Clear;
  ButtonBox band = LargeBox;
  for (auto _ : state) {
    DrawRubberBand(canvas, shape, band);
    band.x2 = band.x2 == LargeBox.x2 ? LargeBox.x2 - 1 : LargeBox.x2;
    DrawRubberBand(canvas, shape, band);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetLabel(ButtonShapeNames[size_t(shape)].toStdString());
}
BENCHMARK(BM_RubberBandMove)->DenseRange(bsEllipse, bsRounded)->Unit(benchmark::kMicrosecond);

void BM_PaintButton(benchmark::State &state)
{
  const int shape = int(state.range(0));
  QImage image = Surface();
  Canvas canvas(image);
  SimpleButtonLook look;
  look.Shape = shape;
  look.BevelWidth = 5;
  look.ButtonColour = RGBColor(0xEE, 0x88, 0xEE);
  look.Text = QStringLiteral("Home page");
  for (auto _ : state) {
    look.Rect = LargeBox;
    PaintButton(canvas, look);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetLabel(ButtonShapeNames[size_t(shape)].toStdString());
}
BENCHMARK(BM_PaintButton)->DenseRange(bsEllipse, bsRounded)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
  // The button's text needs the font database.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  InstallFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
