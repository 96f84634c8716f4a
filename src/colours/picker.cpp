#include "colours/picker.h"

#include "colours/spectrum.h"
#include "platform/screenpixels.h"
#include "platform/services.h"
#include "platform/startup.h"
#include "shared/colourstate.h"

#include <algorithm>

Tfo6Picker *fo6Picker = nullptr;

namespace {

const QString InfoText = QStringLiteral(
    "Left click in top left square for foreground, right click background - move cursor to wanted pixel and release");

// Half the sample's side: the cursor sits this far from the sample's edges away from the
// screen's edges.
constexpr int SampleReach = 5;
// The cross's arms reach this far from the centre of the enlarged block.
constexpr int CrossReach = 4;

} // namespace

Tfo6Picker::Tfo6Picker() : ColourWindow(QStringLiteral("fo6Picker"))
{
  SetCaption(QStringLiteral("Screen colour picker"));
  SetBorder(BorderStyle::Sizeable);
  SetStayOnTop(true);
  SetBounds(200, 108, 218, 173);

  la6Fore = new Label(this, QStringLiteral("la6Fore"), QStringLiteral("Foreground"));
  PlaceAt(la6Fore, 75, 0);
  la6Back = new Label(this, QStringLiteral("la6Back"), QStringLiteral("Background"));
  PlaceAt(la6Back, 143, 1);
  ed6Hexval = new Edit(this, QStringLiteral("ed6Hexval"));
  ed6Hexval->SetReadOnlyField(true);
  Place(ed6Hexval, 75, 14, 55, 21);
  ed6back = new Edit(this, QStringLiteral("ed6back"));
  ed6back->SetReadOnlyField(true);
  Place(ed6back, 144, 14, 55, 21);
  bb6ForeCopy = new BitBtn(this, QStringLiteral("bb6ForeCopy"), CopyGlyph, QStringLiteral("Copy foreground value to clipboard"));
  Place(bb6ForeCopy, 105, 39, 25, 25);
  bb6BackCopy = new BitBtn(this, QStringLiteral("bb6BackCopy"), CopyGlyph, QStringLiteral("Copy background value to clipboard"));
  Place(bb6BackCopy, 174, 39, 25, 25);
  bu6OK = new Button(this, QStringLiteral("bu6OK"), QStringLiteral("OK"), QStringLiteral("Accept colours"));
  Place(bu6OK, 33, 70, 33, 23);
  bu6Cancel = new Button(this, QStringLiteral("bu6Cancel"), QStringLiteral("Cancel"), QStringLiteral("Ignore selections"));
  Place(bu6Cancel, 6, 97, 60, 25);
  la6Info = new Label(this, QStringLiteral("la6Info"), InfoText);
  la6Info->SetWordWrapBox(129, 52);
  PlaceAt(la6Info, 76, 68);

  bb6ForeCopy->OnClick = [this] { bb6ForeCopyClick(); };
  bb6BackCopy->OnClick = [this] { bb6BackCopyClick(); };
  bu6OK->OnClick = [this] { bu6OKClick(); };
  bu6Cancel->OnClick = [this] { bu6CancelClick(); };

  FormCreate();
}

void Tfo6Picker::FormCreate()
{
  const QSize screen = services().ScreenSize();
  ScreenWidth = screen.width();
  ScreenHeight = screen.height();
  // Each swatch sits under its value edit, leaving room for the copy button to its right.
  const QRect fore = ed6Hexval->geometry();
  const QRect back = ed6back->geometry();
  const int swatchTop = fore.top() + fore.height() + 4;
  const int swatchWidth = fore.width() - 27;
  ForeSwatch = TRect{fore.left(), swatchTop, fore.left() + swatchWidth, swatchTop + 25};
  BackSwatch = TRect{back.left(), swatchTop, back.left() + swatchWidth, swatchTop + 25};
  SetColor(WindowColour);
}

void Tfo6Picker::ActivateColours()
{
  ForePicked = false;
  BackPicked = false;
  PickedForeHex = ForeColourHex;
  PickedBackHex = BackColourHex;
}

void Tfo6Picker::EnableSides()
{
  const bool fore = ForegroundEnabled();
  const bool back = BackgroundEnabled();
  for (QWidget *w : {static_cast<QWidget *>(la6Fore), static_cast<QWidget *>(ed6Hexval), static_cast<QWidget *>(bb6ForeCopy)})
    w->setEnabled(fore);
  for (QWidget *w : {static_cast<QWidget *>(la6Back), static_cast<QWidget *>(ed6back), static_cast<QWidget *>(bb6BackCopy)})
    w->setEnabled(back);
}

void Tfo6Picker::FillSwatch(const TRect &swatch, TColor colour)
{
  Canvas &c = GetCanvas();
  c.pen = Pen{};
  c.brush = Brush{colour, BrushStyle::Solid};
  c.FillRect(swatch);
  c.brush = Brush{WindowColour, BrushStyle::Solid};
}

void Tfo6Picker::FormPaint()
{
  EnableSides();
  if (!SampleBitmap) {
    SampleBitmap = std::make_unique<QImage>(SampleSize, SampleSize, QImage::Format_RGB32);
    SampleBitmap->fill(Qt::black);
  }
  if (!MagnifiedBitmap) {
    MagnifiedBitmap = std::make_unique<QImage>(SampleSize * Magnification, SampleSize * Magnification, QImage::Format_RGB32);
    MagnifiedBitmap->fill(Qt::black);
  }

  // Drawing the empty frames is what clears an earlier sample and its enlargement.
  Canvas &c = GetCanvas();
  c.pen = Pen{};
  c.brush = Brush{WindowColour, BrushStyle::Solid};
  c.Rectangle(MagnifierFrame);
  c.Rectangle(SampleFrame);

  FillSwatch(ForeSwatch, ColourOfHex(PickedForeHex));
  ed6Hexval->SetText(PickedForeHex);
  FillSwatch(BackSwatch, ColourOfHex(PickedBackHex));
  ed6back->SetText(PickedBackHex);

  // The strip spans the window's outer width less its frame.
  const int stripWidth = width() + FrameExtent(Border()).width() - 8;
  DrawSpectrum(c, 0, SpectrumTop, stripWidth, SpectrumHeight, true);
}

void Tfo6Picker::FormResize()
{
  // The strip follows the window's width, and the whole window repaints as it does after any
  // resize; the sample and its enlargement go with it, as at every repaint.
  Invalidate();
}

void Tfo6Picker::FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int, int)
{
  if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton) return;
  if (!ButtonMayChoose(button)) return;
  PickingForeground = ChoosesForeground(button);
  if (PickingForeground) ForePicked = true;
  else BackPicked = true;
  // The press already holds the mouse for this window until the release; the explicit grab keeps
  // the moves coming to it wherever the cursor goes on the desktop.
  grabMouse();
  PickerDragging = true;
}

void Tfo6Picker::FormMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
  EndDrag();
}

void Tfo6Picker::EndDrag()
{
  releaseMouse();
  PickerDragging = false;
}

void Tfo6Picker::FormMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y)
{
  if (!PickerDragging) return;
  DragTo(ScreenPointOf(x, y));
}

QPoint Tfo6Picker::ScreenPointOf(int x, int y) const
{
  return ScreenDevicePoint(GlobalPointOf(x, y));
}

void Tfo6Picker::DragTo(QPoint screenPoint)
{
  const int screenWidth = std::max(ScreenWidth, 1);
  const int screenHeight = std::max(ScreenHeight, 1);
  // A cursor off the primary screen picks the nearest pixel on it.
  const int px = std::clamp(screenPoint.x(), 0, screenWidth - 1);
  const int py = std::clamp(screenPoint.y(), 0, screenHeight - 1);
  int left = std::max(px - SampleReach, 0);
  int top = std::max(py - SampleReach, 0);
  if (left + SampleSize > screenWidth) left = screenWidth - SampleSize;
  if (top + SampleSize > screenHeight) top = screenHeight - SampleSize;

  const ScreenGrab grab = services().GrabScreen(QRect(left, top, SampleSize, SampleSize));
  if (!grab) {
    // Black would pass for a colour: the drag ends here, said once, and nothing is picked.
    EndDrag();
    services().ShowMessage(grab.problem);
    return;
  }
  QImage grabbed = grab.image;
  if (grabbed.size() != QSize(SampleSize, SampleSize)) grabbed = grabbed.copy(0, 0, SampleSize, SampleSize);
  SampleBitmap = std::make_unique<QImage>(grabbed.convertToFormat(QImage::Format_RGB32));

  // The pixel under the cursor, which is the sample's centre except near the screen's edges.
  const int i = px - left;
  const int j = py - top;
  const int side = SampleSize * Magnification;
  if (!MagnifiedBitmap) MagnifiedBitmap = std::make_unique<QImage>(side, side, QImage::Format_RGB32);
  Canvas magnified(*MagnifiedBitmap);
  magnified.StretchDraw(TRect{0, 0, side, side}, *SampleBitmap);
  const int cx = i * Magnification + Magnification / 2;
  const int cy = j * Magnification + Magnification / 2;
  for (int d = -CrossReach; d <= CrossReach; ++d) {
    magnified.SetPixel(cx + d, cy, colours::Black);
    magnified.SetPixel(cx, cy + d, colours::Black);
  }

  Canvas &c = GetCanvas();
  c.Draw(SampleAt.x(), SampleAt.y(), *SampleBitmap);
  c.Draw(MagnifierAt.x(), MagnifierAt.y(), *MagnifiedBitmap);

  const TColor picked = FromPixel(SampleBitmap->pixel(i, j));
  const QString hex = ColourToHex(picked);
  if (PickingForeground) {
    FillSwatch(ForeSwatch, picked);
    PickedForeHex = hex;
    ed6Hexval->SetText(hex);
  } else {
    FillSwatch(BackSwatch, picked);
    PickedBackHex = hex;
    ed6back->SetText(hex);
  }
  update();
}

void Tfo6Picker::bb6ForeCopyClick()
{
  ed6Hexval->SelectAll();
  ed6Hexval->CopyToClipboard();
}

void Tfo6Picker::bb6BackCopyClick()
{
  ed6back->SelectAll();
  ed6back->CopyToClipboard();
}

void Tfo6Picker::TakePickedColours()
{
  // A way out taken from the keyboard with a button still down must not leave the mouse held.
  EndDrag();
  SampleBitmap.reset();
  MagnifiedBitmap.reset();
  if (ForePicked) {
    ForeColourHex = PickedForeHex;
    ForeHexToRGB();
  }
  if (BackPicked) {
    BackColourHex = PickedBackHex;
    BackHexToRGB();
  }
}

void Tfo6Picker::bu6OKClick()
{
  TakePickedColours();
  AcceptColours();
  BringBackPickerCaller();
  Hide();
}

void Tfo6Picker::FormClose(CloseAction &action)
{
  // The picks go in before the acceptance saves the colours for the next Cancel.
  TakePickedColours();
  ColourWindow::FormClose(action);
}

void Tfo6Picker::CloseColours()
{
  BringBackPickerCaller();
}

void Tfo6Picker::bu6CancelClick()
{
  EndDrag();
  SampleBitmap.reset();
  MagnifiedBitmap.reset();
  RestoreSavedColours();
  BringBackPickerCaller();
  Hide();
  ColourCancelled = true;
}
