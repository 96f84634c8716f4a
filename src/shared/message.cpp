#include "shared/message.h"

#include "shared/colourstate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>

TfoDMessage *foDMessage = nullptr;

namespace {
// Long enough for a window manager to frame and map a window, short enough not to be a delay.
constexpr int kExposeWaitMs = 1000;
} // namespace

TfoDMessage::TfoDMessage() : Form(QStringLiteral("foDMessage"), WindowColour)
{
  SetBorder(BorderStyle::Dialog, false);
  SetHasCloseBox(false);
  FontSpec f;
  f.Height = -16;
  SetFormFont(f);
  move(365, 123);
  SetClientSize(143, 58);
  FormCreate();
}

void TfoDMessage::FormCreate()
{
  SetColor(WindowColour);
  SetCaption(QString());
}

void TfoDMessage::ShowNotice(const QString &line)
{
  line_ = line;
  Show();
  // A window manager maps the window in its own time, and until then nothing drawn reaches the
  // screen; the long work that follows lets no message through, so the wait is here, bounded.
  QElapsedTimer waited;
  waited.start();
  while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < kExposeWaitMs)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  // The window shows before the long work starts: its first repaint runs now, then the line.
  FlushPaint();
  Canvas &c = GetCanvas();
  c.font = FormFont();
  c.brush = Brush{Color(), BrushStyle::Solid};
  c.TextOut(5, 20, line);
  repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
