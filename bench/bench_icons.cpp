// The icon readers on a large library of the kind desktops ship: 300 group icons, each with
// 16, 32 and 48 pixel images at 4, 8 and 32 bits and a 256 pixel PNG. Counting is what the folder
// search does for every file; loading every icon is what opening the file in the icon window does.
#include "platform/iconextract.h"
#include "support/imagebuilders.h"
#include "support/modulebuilders.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QImage Picture(int size, int seed)
{
  QImage image(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      image.setPixel(x, y, qRgba((x * 7 + seed) & 0xFF, (y * 5 + seed) & 0xFF, (x ^ y) & 0xFF, (x + y) % 3 ? 255 : 0));
  return image;
}

std::vector<QRgb> Palette(int colours)
{
  std::vector<QRgb> palette;
  for (int i = 0; i < colours; ++i) palette.push_back(qRgb(i * 37 & 0xFF, i * 11 & 0xFF, i * 5 & 0xFF));
  return palette;
}

// The library file, written once for all benchmarks of the run.
const QString &LibraryPath()
{
  static QTemporaryDir dir;
  static const QString path = [] {
    const QByteArray png = BuildPng(Picture(256, 1));
    std::vector<std::vector<QByteArray>> groups;
    for (int g = 0; g < 300; ++g) {
      std::vector<QByteArray> images;
      for (int size : {16, 32, 48}) {
        images.push_back(BuildIconDib(Picture(size, g), 4, Palette(16)));
        images.push_back(BuildIconDib(Picture(size, g), 8, Palette(256)));
        images.push_back(BuildIconDib(Picture(size, g), 32));
      }
      images.push_back(png);
      groups.push_back(images);
    }
    const QString p = dir.filePath("library.dll");
    QFile file(p);
    file.open(QIODevice::WriteOnly);
    file.write(BuildPe(IconResources(groups)).bytes);
    return p;
  }();
  return path;
}

void BM_CountIconsOfALibrary(benchmark::State &state)
{
  const QString &path = LibraryPath();
  for (auto _ : state) benchmark::DoNotOptimize(IconCountOf(path));
}
BENCHMARK(BM_CountIconsOfALibrary)->Unit(benchmark::kMillisecond);

void BM_LoadEveryIconOfALibrary(benchmark::State &state)
{
  const QString &path = LibraryPath();
  for (auto _ : state) {
    const IconSource source(path);
    for (int i = 0; i < source.Count(); ++i) benchmark::DoNotOptimize(source.Load(i));
  }
}
BENCHMARK(BM_LoadEveryIconOfALibrary)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
  // PNG images are decoded through Qt's image plug-ins, which a GUI application loads.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
