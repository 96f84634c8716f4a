/*
 * Works out the layout figures for a set of picture files and turns one BMP or JPEG file into a
 * small picture, with no widget involved. MakeThumbnail asks ThumbnailSize for the target first
 * and then shrinks to exactly that size, so a record's size and image agree. The functions share
 * no state. IsThumbnailFile has to come before MakeThumbnail, which reads whatever does not end in
 * "bmp" as a JPEG.
 */
#include "images/thumbnailmaker.h"

#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/jpeg.h"
#include "platform/runtime.h"
#include "platform/savefile.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// A float rounded to the nearest integer, halves to even; exact, since a float converts to
// double without loss.
int RoundSingle(float value) { return RoundHalfEven(double(value)); }

} // namespace

ThumbSize ThumbnailSize(int pictureWidth, int pictureHeight)
{
  ThumbSize size{50, 50};
  // Each step is stored in a float before the next, so no wider intermediate can change a
  // rounding.
  if (pictureWidth > pictureHeight) {
    const float r = float(pictureWidth) / float(pictureHeight);
    if (r > 1.5f) {
      // 300 x 100 has r = 3 and gives 75 x 25.
      const float side = 75.0f / r;
      size = {75, RoundSingle(side)};
    } else {
      const float side = 50.0f * r;
      size = {RoundSingle(side), 50};
    }
  } else if (pictureWidth < pictureHeight) {
    const float r = float(pictureHeight) / float(pictureWidth);
    if (r > 1.5f) {
      const float side = 75.0f / r;
      size = {RoundSingle(side), 75};
    } else {
      const float side = 50.0f * r;
      size = {50, RoundSingle(side)};
    }
  }
  // Both sides must fit, or a small picture would be enlarged: 40 x 30 comes out above as 67 x 50
  // and goes back to 40 x 30.
  if (size.width >= pictureWidth && pictureHeight <= size.height) size = {pictureWidth, pictureHeight};
  return size;
}

ThumbGridShape GridShapeFor(int fileCount)
{
  // The shape for seven files and more, 323 x 206; the branch below replaces the parts that differ
  // for fewer.
  ThumbGridShape shape{3, 2, 3 * kThumbCell + 3 + 20, 2 * kThumbCell + 2 + 4};
  if (fileCount < 7) {
    // Zero files are treated as one, so the grid has at least one row and one column.
    const int n = std::max(fileCount, 1);
    shape.rows = (n - 1) / 3 + 1;
    shape.height = shape.rows * kThumbCell + 6;
    if (n > 2) shape.width = 3 * kThumbCell + 3 + 4;
    if (n == 1) shape = {1, shape.rows, kThumbCell + 5, shape.height};
    if (n == 2) shape = {2, shape.rows, 2 * kThumbCell + 6, shape.height};
  }
  return shape;
}

QString ShortName(const QString &name)
{
  QString text = name.size() > 13 ? name.left(12) + QStringLiteral("..") : name;
  // A name of 10 characters gets 5 blanks, a cut one of 14 gets 3.
  const int blanks = (20 - int(text.size())) / 2;
  if (blanks > 0) text.prepend(QString(blanks, QLatin1Char(' ')));
  return text;
}

std::vector<qsizetype> NameOrder(const QStringList &paths)
{
  std::vector<QString> names;
  names.reserve(size_t(paths.size()));
  for (const QString &path : paths) names.push_back(QFileInfo(path).fileName());
  std::vector<qsizetype> order(size_t(paths.size()));
  for (qsizetype i = 0; i < paths.size(); ++i) order[size_t(i)] = i;
  // Equal names, such as the same file name in two folders, keep the order they were chosen in.
  std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
    return names[size_t(a)].compare(names[size_t(b)], Qt::CaseInsensitive) < 0;
  });
  return order;
}

bool IsThumbnailFile(const QString &path)
{
  const QString ext = QFileInfo(path).suffix().toLower();
  return ext == QLatin1String("bmp") || ext == QLatin1String("jpeg") || ext == QLatin1String("jpg");
}

Thumbnail MakeThumbnail(const QString &path)
{
  const QFileInfo info(path);
  Thumbnail thumb;
  thumb.name = info.fileName();
  thumb.folder = info.absolutePath();
  // The root folder already ends in a slash; with one on all the others, folder + name is a full
  // path.
  if (!thumb.folder.endsWith(QLatin1Char('/'))) thumb.folder += QLatin1Char('/');

  QImage picture;
  if (info.suffix().toLower() == QLatin1String("bmp")) {
    picture = LoadBmpFile(path);
    thumb.pictureWidth = picture.width();
    thumb.pictureHeight = picture.height();
    thumb.size = ThumbnailSize(thumb.pictureWidth, thumb.pictureHeight);
  } else {
    try {
      const QByteArray bytes = ReadWholeFile(path);
      // The full size comes first because the decoder needs the thumbnail's size to choose its
      // scale.
      const QSize full = ReadJpegSize(bytes);
      thumb.size = ThumbnailSize(full.width(), full.height());
      QSize decodedFrom;
      picture = DecodeJpegScaled(bytes, QSize(thumb.size.width, thumb.size.height), decodedFrom);
      thumb.pictureWidth = decodedFrom.width();
      thumb.pictureHeight = decodedFrom.height();
    } catch (const FileError &e) {
      // The JPEG readers see only bytes, so the path is added to their error here.
      throw e.WithFile(path);
    }
  }
  // The aspect ratio is ignored because the rounded target already carries it; keeping it here
  // could yield a side that differs from thumb.size.
  if (picture.width() == thumb.size.width && picture.height() == thumb.size.height) thumb.image = picture;
  else thumb.image = picture.scaled(thumb.size.width, thumb.size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (thumb.image.format() != QImage::Format_RGB32) thumb.image = thumb.image.convertToFormat(QImage::Format_RGB32);
  return thumb;
}
