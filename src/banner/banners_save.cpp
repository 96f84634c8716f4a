// The banner as a picture: captured from the banner panel, saved as BMP or JPEG, copied.
#include "banner/banners.h"

#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/jpeg.h"
#include "shared/jpegselect.h"

#include <QFileInfo>
#include <QPainter>

void TfoLBanner::CaptureBanner()
{
  if (GridShown) {
    MakeGrid();
    GridShown = true;
    services().ProcessMessages();
  }
  // The panel paints itself and its visible children in their stacking order, straight into
  // the picture: no other window and nothing outside the banner can get in.
  BannerCapture = QImage(paLBanner->size(), QImage::Format_RGB32);
  BannerCapture.fill(ToQColor(colours::Silver));
  {
    QPainter painter(&BannerCapture);
    paLBanner->render(&painter, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
  }
  if (GridShown) {
    MakeGrid();
    GridShown = true;
  }
}

void TfoLBanner::mmLSaveClick()
{
  PopTools();
  const std::optional<QString> path = services().SaveFile(this, spdLSave);
  if (!path) return;
  const QString extension = QFileInfo(*path).suffix().toLower();
  const bool jpeg = extension == QLatin1String("jpg") || extension == QLatin1String("jpeg");
  if (!jpeg && extension != QLatin1String("bmp")) {
    services().MessageBox(this, QStringLiteral("Cannot process this image type"), QStringLiteral("Unprocessable file"), MsgButtons::Ok);
    return;
  }
  // The window repaints where the dialog was before its pixels are taken.
  services().ProcessMessages();
  CaptureBanner();
  WriteCapture(*path, jpeg);
  BannerCapture = QImage();
}

void TfoLBanner::WriteCapture(const QString &path, bool jpeg)
{
  try {
    if (jpeg) {
      const int quality = AskJpegQuality();
      SaveJpegFile(path, BannerCapture, quality);
    } else {
      SaveBmpFile(path, BannerCapture);
    }
  } catch (const FileError &e) {
    services().ReportError(e.Message());
  }
}

void TfoLBanner::mmLCopyClick()
{
  PopTools();
  CaptureBanner();
  services().SetClipboardImage(BannerCapture);
  BannerCapture = QImage();
}
