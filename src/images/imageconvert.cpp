/*
 * Each conversion command runs in one pass on the calling thread: an input dialog, an output
 * dialog, the dot check on the output name, then the conversion function. A cancel or a refused
 * name ends the command before any file is converted, and a FileError from the conversion ends as
 * a reported message. While the window is in use, menu hints are shown in its status bar.
 */
#include "images/imageconvert.h"

#include "images/conversions.h"
#include "platform/application.h"
#include "platform/fileerror.h"
#include "shared/colourstate.h"
#include "shared/jpegselect.h"

#include <QMenuBar>

#include <optional>
#include <utility>

TfoBConvertImage *foBConvertImage = nullptr;

// OK is set on both paths, so the caller's earlier value doesn't matter. A name such as
// "photo.old.jpg" brings up the message box; "photo.jpg" or a name without a dot returns silently.
void CheckOneDot(const QString &name, bool &OK, QWidget *owner)
{
  OK = true;
  if (OneDotName(name)) return;
  services().MessageBox(owner, name, QStringLiteral("Invalid file name"), MsgButtons::Ok);
  OK = false;
}

TfoBConvertImage::TfoBConvertImage() : Form(QStringLiteral("foBConvertImage"), WindowColour)
{
  SetCaption(QStringLiteral("Image file converter"));
  SetBorder(BorderStyle::Sizeable);
  SetStayOnTop(true);
  mbBMenuBar = CreateMenuBar(QStringLiteral("mbBMenuBar"));
  mbBFile = SubMenu(mbBMenuBar, QStringLiteral("mbBFile"), QStringLiteral("&File"));
  mbBBMPtoJPEG = MenuItem(mbBFile, QStringLiteral("mbBBMPtoJPEG"), QStringLiteral("&BMP to JPEG"),
                          QStringLiteral("Convert BMP file to JPEG file"), [this] { mbBBMPtoJPEGClick(); });
  mbBJPEGtoBMP = MenuItem(mbBFile, QStringLiteral("mbBJPEGtoBMP"), QStringLiteral("&JPEG to BMP"),
                          QStringLiteral("Convert JPEG file to BMP file"), [this] { mbBJPEGtoBMPClick(); });
  mbBFile->addSeparator();
  mbBExit = MenuItem(mbBFile, QStringLiteral("mbBExit"), QStringLiteral("E&xit"), QString(), [this] { mbBExitClick(); });
  mbBFile->setDefaultAction(mbBExit);
  SetBounds(200, 108, 197, 130);
  sbBStatus = new StatusBar(this, QStringLiteral("sbBStatus"), {50});

  odBInBMP.Title = QStringLiteral("Open input bitmap BMP file");
  odBInBMP.Filter = QStringLiteral("Bitmap (*.bmp)|*.bmp");
  odBInBMP.DefaultExt = QStringLiteral("bmp");
  odBInBMP.FileMustExist = true;
  odBOutJPEG.Title = QStringLiteral("File for created JPEG image");
  odBOutJPEG.Filter = QStringLiteral("JPG (*.jpg)|*.jpg");
  odBOutJPEG.DefaultExt = QStringLiteral("jpg");
  odBOutJPEG.OverwritePrompt = true;
  odBOutJPEG.PathMustExist = true;
  odBInJPEG.Title = QStringLiteral("Open input JPEG file");
  odBInJPEG.Filter = QStringLiteral("JPEG (*.jpg)|*.jpg|JPEG (*.jpeg)|*.jpeg");
  odBInJPEG.DefaultExt = QStringLiteral("jpg");
  odBInJPEG.FileMustExist = true;
  odBOutBMP.Title = QStringLiteral("File for created bitmap BMP image");
  odBOutBMP.Filter = QStringLiteral("BMP (*.bmp)|*.bmp");
  odBOutBMP.DefaultExt = QStringLiteral("bmp");
  odBOutBMP.PathMustExist = true;

  // Runs last, once the menu, status bar and dialog options exist.
  FormCreate();
}

void TfoBConvertImage::FormCreate() { SetColor(WindowColour); }

void TfoBConvertImage::FormActivate()
{
  // Installed again at each activation, so hints come here even if another window has set its own
  // handler meanwhile. The lambda holds a bare pointer to this window and must not be called after
  // the window is destroyed.
  Application::Instance().SetHintHandler([this](const QString &) { ConvertShowHint(); });
}

// Reads the hint from the application, not from the handler's argument, which the lambda drops.
void TfoBConvertImage::ConvertShowHint() { sbBStatus->SetPanelText(0, Application::Instance().Hint()); }

namespace {

// Runs the two file dialogs and the name check of a conversion; the input and output paths, or
// nothing when the user cancelled or the name was refused.
std::optional<std::pair<QString, QString>> AskFiles(QWidget *owner, const FileDialogOptions &input,
                                                    const FileDialogOptions &output)
{
  const std::optional<QStringList> in = services().OpenFiles(owner, input);
  // The dialog call returns a list, of which only the first file is converted; an empty list
  // counts as a cancel.
  if (!in || in->isEmpty()) return std::nullopt;
  const std::optional<QString> out = services().SaveFile(owner, output);
  if (!out) return std::nullopt;
  bool ok = true;
  // The name is checked after the save dialog has closed, so a refusal ends the command and the
  // user has to choose the menu item again.
  CheckOneDot(*out, ok, owner);
  if (!ok) return std::nullopt;
  return std::pair{in->first(), *out};
}

} // namespace

void TfoBConvertImage::mbBBMPtoJPEGClick()
{
  const auto files = AskFiles(this, odBInBMP, odBOutJPEG);
  if (!files) return;
  try {
    // The quality is asked once the bitmap has loaded; Cancel there still writes, at 70.
    ConvertBmpToJpeg(files->first, files->second, [] { return AskJpegQuality(); });
  } catch (const FileError &e) {
    // The message may concern either file, since loading, encoding and saving all happen inside
    // the one call.
    services().ReportError(e.Message());
  }
}

void TfoBConvertImage::mbBJPEGtoBMPClick()
{
  const auto files = AskFiles(this, odBInJPEG, odBOutBMP);
  if (!files) return;
  try {
    ConvertJpegToBmp(files->first, files->second);
  } catch (const FileError &e) {
    services().ReportError(e.Message());
  }
}

// Only hides the window, so its controls and dialog options stay as they are for the next showing.
void TfoBConvertImage::mbBExitClick() { Hide(); }
