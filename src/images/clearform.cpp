#include "images/clearform.h"

#include "images/clearpopup.h"
#include "images/screenselection.h"
#include "platform/screenpixels.h"
#include "platform/services.h"
#include "shared/colourstate.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

TfoGClear *foGClear = nullptr;
QImage SelectionBitmap;
bool SelectionMade = false;
bool AreaMode = false;

TfoGClear::TfoGClear() : Form(QStringLiteral("foGClear"))
{
  SetBorder(BorderStyle::None);
  SetStayOnTop(true);
  FormCreate();
}

void TfoGClear::FormCreate()
{
  FitScreen(services().ScreenSize());
  Banding = false;
}

void TfoGClear::FitScreen(QSize pixels)
{
  const QScreen *screen = QGuiApplication::primaryScreen();
  Ratio = screen ? screen->devicePixelRatio() : 1;
  move(screen ? screen->geometry().topLeft() : QPoint());
  SetClientSize(int(std::ceil(pixels.width() / Ratio)), int(std::ceil(pixels.height() / Ratio)));
  SetDeviceBacking(pixels, Ratio);
}

TPoint TfoGClear::DevicePointOf(int x, int y) const
{
  // The event's exact position: at a scale factor a whole layout point covers several device
  // pixels, and only the exact one tells which.
  const QPointF client = GlobalPointOf(x, y) - QPointF(mapToGlobal(QPoint(0, 0)));
  const QPoint p = LogicalToDevice(client, Ratio);
  return {p.x(), p.y()};
}

void TfoGClear::FormPaint()
{
  Canvas &c = GetCanvas();
  if (ScreenCopied && ScreenCopyBitmap) c.Draw(0, 0, *ScreenCopyBitmap);
  // Erasing a band inverts its pixels back, so a band being dragged must be on the picture.
  if (Banding) DrawBand(c, BandStart, BandEnd);
}

void TfoGClear::FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
  PressAt(button, DevicePointOf(x, y));
}

void TfoGClear::FormMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y)
{
  DragTo(DevicePointOf(x, y));
}

void TfoGClear::FormMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
  ReleaseAt(DevicePointOf(x, y));
}

void TfoGClear::FormClose(CloseAction &action)
{
  // The start window is hidden while the tool runs: a frozen screen closed, and then a menu window
  // closed too, would leave the program running with no window to come back by.
  action = CloseAction::Hide;
  // A drag cut short by the close leaves no band for the next copy to start from.
  Banding = false;
  foHMenu->pmHMainMenuClick();
}

void TfoGClear::PressAt(Qt::MouseButton button, TPoint at)
{
  if (!AreaMode) {
    foHMenu->Show();
    return;
  }
  // A second button pressed during a drag would start a new band over the old one, which then
  // could never be erased.
  if (button == Qt::RightButton || Banding) return;
  BandStart = BandEnd = at;
  Banding = true;
}

void TfoGClear::DragTo(TPoint at)
{
  if (!Banding || at == BandEnd) return;
  Canvas &c = GetCanvas();
  DrawBand(c, BandStart, BandEnd);
  UpdateBand(BandStart, BandEnd);
  BandEnd = at;
  DrawBand(c, BandStart, BandEnd);
  UpdateBand(BandStart, BandEnd);
}

void TfoGClear::ReleaseAt(TPoint at)
{
  if (!Banding) return;
  // The selection ends where the button comes up, even when no move reported that point.
  DragTo(at);
  DrawBand(GetCanvas(), BandStart, BandEnd);
  UpdateBand(BandStart, BandEnd);
  GetImage();
  Banding = false;
  foHMenu->MakeVisible();
}

void TfoGClear::GetImage()
{
  const QImage &picture = BackingImage();
  const TRect area = SelectionRect(BandStart, BandEnd, picture.size());
  if (area.IsEmpty()) return;
  SelectionBitmap = SelectionImage(picture, area);
  SelectionMade = true;
  foHMenu->EnableSaveItems(true);
}

void TfoGClear::UpdateBand(TPoint start, TPoint end)
{
  const TRect r = BandBounds(start, end);
  if (r.IsEmpty()) return;
  // Only the outline changes: its four sides, each widened to whole layout pixels.
  const TRect sides[] = {{r.Left, r.Top, r.Right, r.Top + 1},
                         {r.Left, r.Bottom - 1, r.Right, r.Bottom},
                         {r.Left, r.Top, r.Left + 1, r.Bottom},
                         {r.Right - 1, r.Top, r.Right, r.Bottom}};
  for (const TRect &s : sides) {
    const int left = int(std::floor(s.Left / Ratio)), top = int(std::floor(s.Top / Ratio));
    const int right = int(std::ceil(s.Right / Ratio)), bottom = int(std::ceil(s.Bottom / Ratio));
    update(QRect(left, top, right - left + 1, bottom - top + 1));
  }
}
