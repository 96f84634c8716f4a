#include "images/imagepage.h"

#include "images/imagefiles.h"
#include "platform/fileerror.h"
#include "platform/htmltext.h"
#include "platform/savefile.h"

#include <QFileInfo>
#include <QUrl>

namespace {

void AddLine(QByteArray &page, const QString &line)
{
  // Every piece of outside text went through HtmlEscapeAscii, so the line is ASCII.
  page += line.toLatin1();
  page += "\r\n";
}

} // namespace

QByteArray BuildImagePage(const QString &folder, const QList<ImagePageFile> &files)
{
  QString shownFolder = folder;
  if (!shownFolder.endsWith(QLatin1Char('/'))) shownFolder += QLatin1Char('/');

  QByteArray page;
  AddLine(page, QStringLiteral("<HTML>"));
  AddLine(page, QStringLiteral("<HEAD>"));
  AddLine(page, QStringLiteral("<TITLE>Display images</TITLE>"));
  AddLine(page, QStringLiteral("</HEAD>"));
  AddLine(page, QStringLiteral("<BODY>"));
  AddLine(page, QStringLiteral("<CENTER>"));
  AddLine(page, QStringLiteral("<H1>Images from</H1>"));
  AddLine(page, QStringLiteral("<H2>") + HtmlEscapeAscii(shownFolder) + QStringLiteral("</H2>"));
  AddLine(page, QStringLiteral("</CENTER>"));
  for (const ImagePageFile &file : files) {
    const QString path = file.fullPath.isEmpty() ? shownFolder + file.name : file.fullPath;
    // A name may hold "#", "?" or "%", which a plain path in SRC would turn into a fragment, a
    // query or an escape: the URL form percent-encodes them, and the attribute escape covers "&".
    const QString source = QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
    AddLine(page, QStringLiteral("<IMG SRC=\"") + HtmlEscapeAscii(source) + QStringLiteral("\">"));
    const QString size = file.size ? QString::number(*file.size) : QString();
    AddLine(page, QStringLiteral("<PRE>") + HtmlEscapeAscii(file.name) + QStringLiteral("      Width ") +
                      QString::number(file.width) + QStringLiteral("    Height ") + QString::number(file.height) +
                      QStringLiteral("    File Size ") + size + QStringLiteral("</PRE>"));
  }
  AddLine(page, QStringLiteral("</BODY>"));
  AddLine(page, QStringLiteral("</HTML>"));
  return page;
}

void MeasureImageFile(const QString &path, quint32 &width, quint32 &height)
{
  const QString ext = QFileInfo(path).suffix().toLower();
  if (ext == QLatin1String("bmp")) {
    GetBMPSize(path, width, height);
  } else if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) {
    GetJPEGSize(path, width, height);
  } else if (ext == QLatin1String("gif")) {
    GetGIFSize(path, width, height);
  } else if (ext == QLatin1String("png")) {
    GetPNGSize(path, width, height);
  } else {
    width = 0;
    height = 0;
  }
}

ImagePageFile DescribeImageFile(const QString &path)
{
  const QFileInfo info(path);
  ImagePageFile file;
  file.name = info.fileName();
  file.fullPath = info.absoluteFilePath();
  // exists() follows links, so a link to a regular file passes and one that leads nowhere is
  // listed like any missing file.
  if (info.exists() && !info.isFile()) throw FileError(NotRegularFileReason, path);
  if (info.isFile()) file.size = info.size();
  MeasureImageFile(path, file.width, file.height);
  return file;
}
