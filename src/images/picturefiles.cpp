#include "images/picturefiles.h"

#include "images/imagefiles.h"
#include "platform/application.h"
#include "platform/bmp.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/fileerror.h"
#include "platform/ico.h"
#include "platform/imagelimits.h"
#include "platform/jpeg.h"
#include "platform/runtime.h"
#include "platform/savefile.h"
#include "platform/services.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>

bool GIFShown = false;
bool PNGShown = false;

namespace {

// The preview panel's layout: a 6-pixel border round a size line of 23 pixels and, under it, a
// framed paint area whose two 1-pixel bevels surround the paint box.
constexpr int PanelWidth = 169, PanelHeight = 200;
constexpr int PanelBorder = 6;
constexpr int LabelHeight = 23;
constexpr int FrameBevels = 2;

// The header's size of a bitmap or JPEG file that is too large to decode (beyond the decoder's
// limit, or a file beyond the whole-file read guard); nothing for any other file, which is then
// loaded as usual.
std::optional<ImageDimensions> UndecodableSize(const QString &fileName, const QString &ext)
{
  ImageDimensions size;
  try {
    if (ext == QLatin1String(".bmp")) GetBMPSize(fileName, size.width, size.height);
    else if (ext == QLatin1String(".jpg") || ext == QLatin1String(".jpeg")) GetJPEGSize(fileName, size.width, size.height);
    else return std::nullopt;
  } catch (const FileError &) {
    return std::nullopt;
  }
  if (ImageSizeAllowed(size.width, size.height) && QFileInfo(fileName).size() <= kMaxReadFileSize) return std::nullopt;
  return size;
}

} // namespace

TRect FitPicture(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight)
{
  // Comparing the cross products picks the side that limits the scale without rounding; the
  // rule by the picture's own shape alone (wide pictures to the box's width) would let a picture
  // whose shape is close to the box's run past its bottom or right edge.
  if (std::int64_t(pictureWidth) * boxHeight >= std::int64_t(pictureHeight) * boxWidth)
    return {0, 0, boxWidth, MulDiv(pictureHeight, boxWidth, pictureWidth)};
  return {0, 0, MulDiv(pictureWidth, boxHeight, pictureHeight), boxHeight};
}

// ---------------------------------------------------------------- PreviewPicture

int PreviewPicture::Width() const
{
  if (metafile_) return metafile_->PixelSize().width();
  return image_.isNull() ? 0 : image_.width();
}

int PreviewPicture::Height() const
{
  if (metafile_) return metafile_->PixelSize().height();
  return image_.isNull() ? 0 : image_.height();
}

void PreviewPicture::Clear()
{
  image_ = QImage();
  metafile_.reset();
  played_ = QImage();
  playedWhole_ = true;
}

void PreviewPicture::SetImage(QImage image)
{
  Clear();
  image_ = std::move(image);
}

void PreviewPicture::SetMetafile(WmfPicture picture)
{
  Clear();
  metafile_ = std::move(picture);
}

void PreviewPicture::Draw(Canvas &canvas, const TRect &dest) const
{
  if (dest.IsEmpty()) return;
  if (metafile_) {
    if (played_.isNull()) {
      played_ = QImage(dest.Width(), dest.Height(), QImage::Format_ARGB32_Premultiplied);
      if (played_.isNull()) return;
      played_.fill(Qt::transparent);
      QPainter painter(&played_);
      playedWhole_ = metafile_->DrawWithin(painter, played_.rect(), kPreviewMetafileWork);
    }
    if (played_.width() == dest.Width() && played_.height() == dest.Height()) canvas.Draw(dest.Left, dest.Top, played_);
    else canvas.Draw(dest.Left, dest.Top, played_.scaled(dest.Width(), dest.Height()));
    return;
  }
  if (image_.isNull()) return;
  if (dest.Width() == image_.width() && dest.Height() == image_.height()) canvas.Draw(dest.Left, dest.Top, image_);
  else canvas.StretchDraw(dest, image_);
}

PreviewPicture LoadPreviewPicture(const QString &fileName)
{
  const QString ext = QFileInfo(fileName).suffix().toLower();
  PreviewPicture picture;
  if (ext == QLatin1String("bmp")) picture.SetImage(LoadBmpFile(fileName));
  else if (ext == QLatin1String("ico")) picture.SetImage(LoadIcoFile(fileName));
  else if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) picture.SetImage(LoadJpegFile(fileName));
  else if (ext == QLatin1String("wmf")) picture.SetMetafile(ReadWmfFile(fileName));
  else throw FileError(QStringLiteral("Unknown picture file extension"), fileName);
  return picture;
}

// ---------------------------------------------------------------- TOpenImages

TOpenImages::TOpenImages(QWidget *owner) : QFileDialog(owner)
{
  setObjectName(QStringLiteral("TOpenImages"));
  // Our own dialog rather than the desktop's, so that the preview panel can sit beside the list.
  setOption(QFileDialog::DontUseNativeDialog, true);
  setOption(QFileDialog::HideNameFilterDetails, true);
  setAcceptMode(QFileDialog::AcceptOpen);
  setFileMode(QFileDialog::AnyFile);
  setNameFilters(ToQtFilter(Filter).split(QStringLiteral(";;")));
  setWindowTitle(QStringLiteral("Display image sizes"));

  PicturePanel = new Panel(this, QStringLiteral("PicturePanel"));
  PicturePanel->SetBevels(Bevel::None, Bevel::None, 1, PanelBorder);
  PicturePanel->setFont(ToQFont(FontSpec{}));
  PicturePanel->setGeometry(204, 5, PanelWidth, PanelHeight);
  // The layout gives the panel the dialog's height; its width stays.
  PicturePanel->setFixedWidth(PanelWidth);

  PictureLabel = new Label(PicturePanel, QStringLiteral("PictureLabel"));

  PaintPanel = new Panel(PicturePanel, QStringLiteral("PaintPanel"));
  PaintPanel->SetBevels(Bevel::Lowered, Bevel::Raised, 1, 0);

  PaintBox = new ::PaintBox(PaintPanel, QStringLiteral("PaintBox"));
  PaintBox->OnPaint = [this](Canvas &canvas) { PaintBoxPaint(canvas); };

  PicturePanel->installEventFilter(this);
  AlignPreview();
  PlacePreview();

  connect(this, &QFileDialog::currentChanged, this, &TOpenImages::DoSelectionChange);
}

// The panels and the paint box are children and go with the dialog; Picture is a member.
TOpenImages::~TOpenImages() = default;

bool TOpenImages::Execute()
{
  const bool chosen = exec() == QDialog::Accepted;
  // Like every dialog of ours, it owes a repaint to the windows it covered.
  Application::Instance().WindowHidden(frameGeometry(), this);
  return chosen;
}

void TOpenImages::PlacePreview()
{
  // The strip to the right of the standard controls, from top to bottom.
  auto *grid = qobject_cast<QGridLayout *>(layout());
  if (!grid || grid->indexOf(PicturePanel) >= 0) return;
  grid->addWidget(PicturePanel, 0, grid->columnCount(), std::max(1, grid->rowCount()), 1);
}

void TOpenImages::DoShow() { Picture.Clear(); }

void TOpenImages::showEvent(QShowEvent *event)
{
  PlacePreview();
  DoShow();
  QFileDialog::showEvent(event);
}

void TOpenImages::done(int result)
{
  QFileDialog::done(result);
  QToolTip::hideText();
}

bool TOpenImages::eventFilter(QObject *watched, QEvent *event)
{
  if (watched == PicturePanel && event->type() == QEvent::Resize) AlignPreview();
  return QFileDialog::eventFilter(watched, event);
}

void TOpenImages::AlignPreview()
{
  const int w = PicturePanel->width() - 2 * PanelBorder;
  const int h = PicturePanel->height() - 2 * PanelBorder;
  PictureLabel->setGeometry(PanelBorder, PanelBorder, w, LabelHeight);
  PaintPanel->setGeometry(PanelBorder, PanelBorder + LabelHeight, w, std::max(0, h - LabelHeight));
  PaintBox->setGeometry(FrameBevels, FrameBevels, std::max(0, PaintPanel->width() - 2 * FrameBevels),
                        std::max(0, PaintPanel->height() - 2 * FrameBevels));
}

void TOpenImages::ShowSize(quint32 width, quint32 height)
{
  PictureLabel->SetCaption(SizeCaption + QStringLiteral(" (%1x%2)").arg(width).arg(height));
  AlignPreview();
}

void TOpenImages::ShowBareLabel()
{
  PictureLabel->SetCaption(SizeCaption);
  AlignPreview();
}

void TOpenImages::DoSelectionChange(const QString &fileName)
{
  const QFileInfo info(fileName);
  QString ext;
  // A folder or a name that leads nowhere has no picture.
  bool valid = !fileName.isEmpty() && info.isFile();
  if (valid) {
    ext = QLatin1Char('.') + info.suffix().toLower();
    if (ext == QLatin1String(".gif") || ext == QLatin1String(".png")) {
      valid = false;
    } else if (const std::optional<ImageDimensions> size = UndecodableSize(fileName, ext)) {
      // A size is a header fact: it is shown even where the picture is too large to preview.
      Picture.Clear();
      GIFShown = false;
      PNGShown = false;
      ShowSize(size->width, size->height);
    } else {
      try {
        Picture = LoadPreviewPicture(fileName);
        ShowSize(quint32(Picture.Width()), quint32(Picture.Height()));
      } catch (const std::exception &) {
        // Browsing past a file that does not load is no error: the label stays bare.
        valid = false;
      }
    }
  }
  if (!valid) {
    ShowBareLabel();
    Picture.Clear();
    GIFShown = false;
    PNGShown = false;
    quint32 width = 0, height = 0;
    if (ext == QLatin1String(".gif")) {
      GetGIFSize(fileName, width, height);
      ShowSize(width, height);
      GIFShown = true;
    } else if (ext == QLatin1String(".png")) {
      // A PNG that cannot be opened (locked by another program, no permission) is treated like
      // any file that cannot be loaded: the bare label, an empty preview and no message, since
      // the user is only browsing.
      try {
        GetPNGSize(fileName, width, height);
        ShowSize(width, height);
        PNGShown = true;
      } catch (const FileError &) {
      }
    }
  }
  // The panel may have changed size without its resize event having run yet (a hidden dialog).
  AlignPreview();
  PaintBox->Repaint();
}

void TOpenImages::PaintBoxPaint(Canvas &canvas)
{
  canvas.brush.Color = PaintBox->Color();
  canvas.brush.Style = BrushStyle::Solid;
  const int w = PaintBox->width(), h = PaintBox->height();
  const int pw = Picture.Width(), ph = Picture.Height();
  if (pw > 0) {
    if (pw > w || ph > h) Picture.Draw(canvas, FitPicture(pw, ph, w, h));
    else Picture.Draw(canvas, {(w - pw) / 2, (h - ph) / 2, (w - pw) / 2 + pw, (h - ph) / 2 + ph});
    return;
  }
  const QString text = PNGShown ? QStringLiteral("PNG Image") : GIFShown ? QStringLiteral("GIF Image") : QString();
  if (text.isEmpty()) return;
  canvas.TextOut((w - canvas.TextWidth(text)) / 2, (h - canvas.TextHeight(text)) / 2, text);
}

void RunImageSizeDialog(QWidget *owner)
{
  TOpenImages dialog(owner);
  dialog.Execute();
}
