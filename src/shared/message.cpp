#include "shared/message.h"

#include "shared/colourstate.h"

#include <QCoreApplication>

TfoDMessage *foDMessage = nullptr;

TfoDMessage::TfoDMessage() : Form(QStringLiteral("foDMessage"))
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
  // The window shows before the long work starts: its first repaint runs now, then the line.
  FlushPaint();
  Canvas &c = GetCanvas();
  c.font = FormFont();
  c.brush = Brush{Color(), BrushStyle::Solid};
  c.TextOut(5, 20, line);
  repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
