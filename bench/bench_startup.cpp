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
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// What one of our windows holds, as the bare program rebuilds it: its text controls with their
// texts, fonts and places.
struct TextControl {
  enum Kind { Label, Edit, Memo, Button } kind;
  QString text;
  QFont font;
  QRect geometry;
};
// Our other controls, as the plain Qt widgets they are built on.
struct OtherControl {
  enum Kind { Plain, ScrollBar, List, Tabs, Group, MenuBar } kind;
  int items; // list entries, pages or menus
  QRect geometry;
};
struct WindowShape {
  QString caption;
  QSize size;
  std::vector<TextControl> controls;
  std::vector<OtherControl> others;
};

std::vector<WindowShape> MeasureWindows()
{
  std::vector<WindowShape> shapes;
  // Not through CreateAllForms, so that a profile of that call holds the timed passes only.
  for (const StartupWindow &w : StartupWindows()) w.create();
  for (Form *f : Application::Instance().Forms()) {
    WindowShape s{f->Caption(), f->size(), {}};
    for (QWidget *w : f->findChildren<QWidget *>()) {
      if (auto *l = qobject_cast<QLabel *>(w)) s.controls.push_back({TextControl::Label, l->text(), l->font(), l->geometry()});
      else if (auto *e = qobject_cast<QLineEdit *>(w)) s.controls.push_back({TextControl::Edit, e->text(), e->font(), e->geometry()});
      else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        s.controls.push_back({TextControl::Memo, m->toPlainText(), m->font(), m->geometry()});
      else if (auto *b = qobject_cast<QAbstractButton *>(w))
        s.controls.push_back({TextControl::Button, b->text(), b->font(), b->geometry()});
      // Qt's own parts of a control and the pages of a page control come with their control.
      else if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
               qobject_cast<QStackedWidget *>(w->parentWidget()))
        continue;
      else if (auto *list = qobject_cast<QListWidget *>(w))
        s.others.push_back({OtherControl::List, list->count(), w->geometry()});
      else if (auto *t = qobject_cast<QTabWidget *>(w)) s.others.push_back({OtherControl::Tabs, t->count(), w->geometry()});
      else if (auto *bar = qobject_cast<QMenuBar *>(w))
        s.others.push_back({OtherControl::MenuBar, int(bar->actions().size()), w->geometry()});
      else if (qobject_cast<QScrollBar *>(w)) s.others.push_back({OtherControl::ScrollBar, 0, w->geometry()});
      else if (qobject_cast<QGroupBox *>(w)) s.others.push_back({OtherControl::Group, 0, w->geometry()});
      else s.others.push_back({OtherControl::Plain, 0, w->geometry()});
    }
    shapes.push_back(std::move(s));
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

// The same windows in plain Qt: each text control of the same kind with the same text and font;
// a label placed at a point is left for Qt to size to its text when its window is first shown,
// as plain Qt does and as ours are (measuring them here would time work our side no longer does
// at start-up), and the others take our places.
// With `others`, every other control of ours is there too as the Qt widget it is built on.
std::unique_ptr<QWidget> BareWindow(const WindowShape &s, bool others)
{
  auto w = std::make_unique<QWidget>();
  w->setWindowTitle(s.caption);
  w->resize(s.size);
  for (const TextControl &c : s.controls) {
    switch (c.kind) {
    case TextControl::Label: {
      auto *l = new QLabel(c.text, w.get());
      l->setFont(c.font);
      l->move(c.geometry.topLeft());
      break;
    }
    case TextControl::Edit: (new QLineEdit(c.text, w.get()))->setGeometry(c.geometry); break;
    case TextControl::Memo: (new QPlainTextEdit(c.text, w.get()))->setGeometry(c.geometry); break;
    case TextControl::Button: (new QPushButton(c.text, w.get()))->setGeometry(c.geometry); break;
    }
  }
  if (!others) return w;
  for (const OtherControl &c : s.others) {
    QWidget *made = nullptr;
    switch (c.kind) {
    case OtherControl::Plain: made = new QWidget(w.get()); break;
    case OtherControl::ScrollBar: made = new QScrollBar(Qt::Horizontal, w.get()); break;
    case OtherControl::Group: made = new QGroupBox(w.get()); break;
    case OtherControl::List: {
      auto *l = new QListWidget(w.get());
      for (int i = 0; i < c.items; ++i) l->addItem(QStringLiteral("Item %1").arg(i));
      made = l;
      break;
    }
    case OtherControl::Tabs: {
      auto *t = new QTabWidget(w.get());
      for (int i = 0; i < c.items; ++i) t->addTab(new QWidget, QStringLiteral("Page %1").arg(i));
      made = t;
      break;
    }
    case OtherControl::MenuBar: {
      auto *m = new QMenuBar(w.get());
      for (int i = 0; i < c.items; ++i) m->addMenu(QStringLiteral("Menu %1").arg(i));
      made = m;
      break;
    }
    }
    made->setGeometry(c.geometry);
  }
  return w;
}

// One bare pass, kept out of line so that a profile can single it out (callgrind's
// --toggle-collect='*CreateBareWindows*'), as CreateAllForms is for ours.
[[gnu::noinline]] void CreateBareWindows(const std::vector<WindowShape> &shapes, bool others,
                                         std::vector<std::unique_ptr<QWidget>> &windows)
{
  for (const WindowShape &s : shapes) windows.push_back(BareWindow(s, others));
}

void BareQt(benchmark::State &state, bool others)
{
  const std::vector<WindowShape> &shapes = Shapes();
  std::vector<std::unique_ptr<QWidget>> windows;
  std::size_t texts = 0, rest = 0;
  for (const WindowShape &s : shapes) {
    texts += s.controls.size();
    rest += s.others.size();
  }
  for (auto _ : state) {
    CreateBareWindows(shapes, others, windows);
    Settle(state, [&] { windows.clear(); });
  }
  state.counters["windows"] = double(shapes.size());
  state.counters["text_controls"] = double(texts);
  if (others) state.counters["other_controls"] = double(rest);
}

// The comparison start-up is held to: as many windows with as many text controls.
void BM_BareQtSameWindows(benchmark::State &state) { BareQt(state, false); }
// For the record: the same windows with our other controls too.
void BM_BareQtSameWidgets(benchmark::State &state) { BareQt(state, true); }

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
BENCHMARK(BM_BareQtSameWidgets)->Unit(benchmark::kMillisecond);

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
