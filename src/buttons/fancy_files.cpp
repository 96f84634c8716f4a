// The fancy button maker's outputs and inputs: copy, picture save, resize, and the component
// file's save and load.
#include "buttons/fancy.h"

#include "buttons/fancyimage.h"
#include "buttons/resizebutton.h"
#include "buttons/resizelimits.h"
#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/jpeg.h"
#include "platform/runtime.h"
#include "platform/speedbutton.h"
#include "shared/colourstate.h"
#include "shared/jpegselect.h"

#include <QPointer>

// What the window shows, text included, taken from the image's own picture rather than from the
// screen, so that nothing of another window reaches the clipboard or a file.
void TfoSFancy::CaptureButton()
{
  ButtonShot = QImage();
  const QSize size = ImageSize();
  ButtonShot = imSButton->Picture().copy(0, 0, size.width(), size.height()).convertToFormat(QImage::Format_RGB32);
}

void TfoSFancy::mmSCopyClick()
{
  CaptureButton();
  services().SetClipboardImage(ButtonShot);
  ButtonShot = QImage();
}

void TfoSFancy::mmSSaveClick()
{
  const std::optional<QString> path = services().SaveFile(this, spdSSave);
  if (!path) return;
  const ImageSaveKind kind = SaveKindOf(*path);
  if (kind == ImageSaveKind::Refused) {
    services().MessageBox(this, QStringLiteral("Cannot process this image type"), QStringLiteral("Unprocessable file"), MsgButtons::Ok);
    return;
  }
  // The repaint where the dialog covered the window runs first: it may take up a colour.
  QPointer<TfoSFancy> self(this);
  services().ProcessMessages();
  if (!self) return;
  CaptureButton();
  try {
    if (kind == ImageSaveKind::Bmp) {
      SaveBmpFile(*path, ButtonShot);
    } else {
      // The dialog's Cancel keeps 70 and still writes.
      const int quality = AskJpegQuality();
      SaveJpegFile(*path, ButtonShot, quality);
    }
  } catch (const FileError &e) {
    services().ReportError(e.Message());
  }
  ButtonShot = QImage();
}

// ---------------------------------------------------------------- resize

void TfoSFancy::ApplySize(int width, int height)
{
  // Every resize starts again from the natural template, so repeated shrinking loses nothing.
  CreateMask();
  MaskBitmap = StretchTemplate(MaskBitmap, width, height);
  imSButton->resize(MaskBitmap.size());
  imSButton->SetPicture(MaskBitmap);
  PaintImage();
  sbSStatus->SetPanelText(0, IntToStr(MaskBitmap.width()) + QStringLiteral(" x ") + IntToStr(MaskBitmap.height()));
}

void TfoSFancy::mmSResizeClick()
{
  const QSize size = ImageSize();
  foTResize->edTWidth->SetText(IntToStr(size.width()));
  foTResize->edTHeight->SetText(IntToStr(size.height()));
  QPointer<TfoSFancy> self(this);
  const int result = foTResize->ShowModal();
  if (!self || result == mrCancel) return;
  // The dialog corrects each field as it is left; reading them through the same check keeps
  // the image within the template whatever ended the dialog.
  const int width = CheckButtonSide(foTResize->edTWidth->Text(), MaxWidth).Value;
  const int height = CheckButtonSide(foTResize->edTHeight->Text(), MaxHeight).Value;
  ApplySize(width, height);
}

// ---------------------------------------------------------------- the component file

FancyButtonDetails TfoSFancy::Details() const
{
  FancyButtonDetails d;
  d.ButtonHex = ForeColourHex;
  d.BackgroundHex = BackColourHex;
  d.Adjust = scbSAdjust->Position();
  d.Style = FancyStyle;
  d.Width = ImageSize().width();
  d.Height = ImageSize().height();
  d.Font = FancyFont;
  d.Text = edSText->Text();
  return d;
}

void TfoSFancy::mmSSaveInfoClick()
{
  const std::optional<QString> path = services().SaveFile(this, sdSSaveInfo);
  if (!path) return;
  try {
    WriteFancyButtonFile(*path, Details());
  } catch (const FileError &e) {
    services().ShowMessage(WithCause(CreateButtonFileMessage, e));
  }
}

void TfoSFancy::Loadbuttoninfo1Click()
{
  const std::optional<QStringList> paths = services().OpenFiles(this, odSLoadInfo);
  if (!paths || paths->isEmpty()) return;
  const FancyButtonRead read = ReadFancyButtonFile(paths->first());
  if (!read.Details) {
    services().ShowMessage(read.Error);
    return;
  }
  RestoreDetails(*read.Details);
}

void TfoSFancy::RestoreDetails(const FancyButtonDetails &d)
{
  ButtonColourChosen = false;
  // The stored colours become everyone's current colours.
  ForeColourHex = d.ButtonHex;
  ForeHexToRGB();
  paSButton->SetColor(RGBColor(ForeRed, ForeGreen, ForeBlue));
  BackColourHex = d.BackgroundHex;
  BackHexToRGB();
  paSBackground->SetColor(RGBColor(BackRed, BackGreen, BackBlue));
  scbSAdjust->SetPosition(d.Adjust);
  edSAdjust->SetText(IntToStr(d.Adjust));
  FancyStyle = d.Style;
  FancyFont = d.Font;
  SetTextQuietly(edSText, d.Text);
  NewButton();
  // A button saved after a resize comes back at its size, as RenderFancyButton draws it.
  const QSize size = LoadedButtonSize(d, MaskBitmap.size());
  if (size != MaskBitmap.size()) ApplySize(size.width(), size.height());
  edSText->setEnabled(true);
  sbSGetFont->setEnabled(true);
  SetButtonMenu();
}
