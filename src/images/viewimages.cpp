#include "images/viewimages.h"

#include "images/imagepage.h"
#include "platform/fileerror.h"
#include "platform/services.h"
#include "shared/colourstate.h"
#include "shared/temppage.h"

#include <QFileInfo>
#include <QList>

void DisplayImagesPage(QWidget *owner)
{
  DeleteTempPage();
  ImagePageName = QStringLiteral("QRLImages.htm");

  FileDialogOptions options;
  options.Title = ViewImagesTitle;
  options.Filter = ViewImagesFilter;
  options.DefaultExt = QStringLiteral("jpg");
  options.MultiSelect = true;
  options.FileMustExist = true;
  options.PathMustExist = true;
  const std::optional<QStringList> chosen = services().OpenFiles(owner, options);
  if (!chosen) return;
  if (chosen->isEmpty()) {
    services().MessageBox(owner, QStringLiteral("No images to display"), QStringLiteral("No images selected"),
                          MsgButtons::Ok);
    return;
  }

  const QString imageFolder = QFileInfo(chosen->first()).absolutePath();

  // Every file is measured before a byte of the page is written, so a file that cannot be read
  // ends the action without leaving a half-written page behind.
  QList<ImagePageFile> files;
  try {
    for (const QString &path : *chosen) files.append(DescribeImageFile(path));
  } catch (const FileError &e) {
    services().ReportError(e.Message());
    return;
  }

  if (!WriteTemporaryPage(owner, ImagePageName, BuildImagePage(imageFolder, files), QStringLiteral("No images selected"),
                          TempPageName))
    return;
  TempPageMade = true;
  services().OpenDocument(TempPageName);
}
