// Start-up's cost on the offscreen platform: all windows in start-up order, each window alone (so
// a new window's cost shows), and a bare Qt Widgets program that makes as many windows with as
// many text controls of each kind, which our layer over Qt should not make much slower.
#include "app/windows.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// What one of our windows holds, as the bare program rebuilds it.
struct WindowShape {
  QString caption;
  QSize size;
  int labels = 0, edits = 0, memos = 0, buttons = 0;
};

std::vector<WindowShape> MeasureWindows()
{
  std::vector<WindowShape> shapes;
  CreateAllForms();
  for (Form *f : Application::Instance().Forms()) {
    WindowShape s{f->Caption(), f->size()};
    s.labels = int(f->findChildren<QLabel *>().size());
    s.edits = int(f->findChildren<QLineEdit *>().size());
    s.memos = int(f->findChildren<QPlainTextEdit *>().size());
    s.buttons = int(f->findChildren<QAbstractButton *>().size());
    shapes.push_back(s);
  }
  DestroyAllForms();
  QApplication::processEvents();
  return shapes;
}

const std::vector<WindowShape> &Shapes()
{
  static const std::vector<WindowShape> shapes = MeasureWindows();
  return shapes;
}

// Frees what a pass made and lets the deferred deletions and posted repaints run, untimed.
void Settle(benchmark::State &state, const std::function<void()> &free)
{
  state.PauseTiming();
  free();
  QApplication::processEvents();
  state.ResumeTiming();
}

void BM_StartUpAllWindows(benchmark::State &state)
{
  for (auto _ : state) {
    CreateAllForms();
    Settle(state, DestroyAllForms);
  }
  state.counters["windows"] = double(StartupWindows().size());
}

void BM_BareQtSameWindows(benchmark::State &state)
{
  const std::vector<WindowShape> &shapes = Shapes();
  std::vector<std::unique_ptr<QWidget>> windows;
  for (auto _ : state) {
    for (const WindowShape &s : shapes) {
      auto w = std::make_unique<QWidget>();
      w->setWindowTitle(s.caption);
      w->resize(s.size);
      int y = 0;
      for (int i = 0; i < s.labels; ++i) (new QLabel(QStringLiteral("Label %1").arg(i), w.get()))->move(4, y += 2);
      for (int i = 0; i < s.edits; ++i) (new QLineEdit(QStringLiteral("Edit %1").arg(i), w.get()))->move(4, y += 2);
      for (int i = 0; i < s.memos; ++i) (new QPlainTextEdit(QStringLiteral("Memo %1").arg(i), w.get()))->move(4, y += 2);
      for (int i = 0; i < s.buttons; ++i) (new QPushButton(QStringLiteral("Button %1").arg(i), w.get()))->move(4, y += 2);
      windows.push_back(std::move(w));
    }
    Settle(state, [&] { windows.clear(); });
  }
  state.counters["windows"] = double(shapes.size());
}

// One window of the table, made with every window before it in place, as start-up makes it.
void BM_StartUpWindow(benchmark::State &state, std::size_t index)
{
  const auto windows = StartupWindows();
  for (std::size_t i = 0; i < index; ++i) windows[i].create();
  for (auto _ : state) {
    windows[index].create();
    Settle(state, windows[index].destroy);
  }
  for (std::size_t i = index; i-- > 0;) windows[i].destroy();
  QApplication::processEvents();
}

} // namespace

BENCHMARK(BM_StartUpAllWindows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQtSameWindows)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InitPlatform();
  // The first pass loads fonts, styles and pictures once for both sides.
  Shapes();
  const auto windows = StartupWindows();
  for (std::size_t i = 0; i < windows.size(); ++i)
    benchmark::RegisterBenchmark((std::string("BM_StartUpWindow/") + windows[i].name).c_str(), BM_StartUpWindow, i)
        ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  RemoveProgramTempFolder();
  return 0;
}
