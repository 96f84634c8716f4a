#pragma once
// The image viewing page: an HTML page that shows chosen image files one under another, each with
// a line giving its name, width, height and size in bytes. The page is pure ASCII text with lines
// ended by CR LF; the caller writes the bytes to the page file and opens it.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

struct ImagePageFile {
  QString name;                // the file's name without its folder
  quint32 width = 0;           // 0 x 0 when the size is unknown
  quint32 height = 0;
  std::optional<qint64> size;  // bytes; empty when the file could not be found
  QString fullPath;            // the file the page shows; empty means folder + name
};

// The page for the files of `folder`, in the given order. The folder is shown with a trailing
// "/" (added when missing); names are HTML-escaped and each image's source is the file's URL,
// percent-encoded.
QByteArray BuildImagePage(const QString &folder, const QList<ImagePageFile> &files);

// The size of an image file chosen by its extension in lower case: ".bmp" GetBMPSize, ".jpg" and
// ".jpeg" GetJPEGSize, ".gif" GetGIFSize, ".png" GetPNGSize, anything else 0 x 0. FileError from
// the BMP, JPEG and PNG readers passes to the caller.
void MeasureImageFile(const QString &path, quint32 &width, quint32 &height);

// Everything the page lists about one file: its name, its size in bytes when it can be found,
// and its width and height from MeasureImageFile (whose errors pass to the caller). A name that
// leads to something other than a regular file (a folder, a named pipe, a device) is refused
// whatever its extension, with FileError NotRegularFileReason: the page would send the browser
// to it.
ImagePageFile DescribeImageFile(const QString &path);
