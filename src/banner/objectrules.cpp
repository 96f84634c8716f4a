/*
 * Holds the rules for placing a dragged object and for loading, stretching and keying banner
 * pictures. Loading picks the decoder by the leading bytes of the data, so the file's extension
 * plays no part.
 */
#include "banner/objectrules.h"

#include "platform/bmp.h"
#include "platform/canvas.h"
#include "platform/fileerror.h"
#include "platform/imagelimits.h"
#include "platform/jpeg.h"
#include "platform/pixelloop.h"
#include "platform/savefile.h"

int DraggedPosition(int position, int dragAt, int mouseAt, int size, int limit)
{
  int p = position - (dragAt - mouseAt);
  if (p < 0) p = 0;
  // The far edge is applied last and wins: an object of 120 in a limit of 100 ends at -20.
  if (p + size > limit) p = limit - size;
  return p;
}

namespace {
PIXEL_LOOP void KeyRow(QRgb *line, int width, QRgb key)
{
  // Alpha is forced to opaque before comparing, so only the colour decides; matching pixels become
  // fully transparent.
  for (int x = 0; x < width; ++x) line[x] = (line[x] | 0xFF000000u) == key ? 0 : (line[x] | 0xFF000000u);
}
} // namespace

QImage KeyedPicture(const QImage &picture)
{
  if (picture.isNull()) return {};
  QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
  // The key is the bottom left pixel, read before the loop clears it.
  const QRgb key = keyed.pixel(0, keyed.height() - 1) | 0xFF000000u;
  for (int y = 0; y < keyed.height(); ++y) KeyRow(reinterpret_cast<QRgb *>(keyed.scanLine(y)), keyed.width(), key);
  return keyed;
}

QImage StretchedPicture(const QImage &source, int width, int height)
{
  if (!ImageSizeAllowed(width, height)) return {};
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(ToPixel(colours::White));
  Canvas canvas(picture);
  canvas.StretchDraw({0, 0, width, height}, source);
  return picture;
}

QImage DecodeBannerPicture(const QByteArray &data)
{
  if (data.startsWith("BM")) return DecodeBmp(data);
  if (data.size() >= 2 && uchar(data[0]) == 0xFF && uchar(data[1]) == 0xD8) return DecodeJpeg(data);
  throw FileError(NotBannerPictureReason);
}

QImage LoadBannerPicture(const QString &path)
{
  const QByteArray data = ReadWholeFile(path);
  try {
    return DecodeBannerPicture(data);
  } catch (const FileError &e) {
    // The decoder sees only bytes, so the path is added to its error here.
    throw e.WithFile(path);
  }
}
