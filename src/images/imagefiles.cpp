#include "images/imagefiles.h"

#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/jpeg.h"
#include "platform/savefile.h"

#include <QBuffer>
#include <QFile>
#include <QFileDevice>

#include <algorithm>

namespace {

QString DeviceName(const QIODevice &stream)
{
  if (const auto *file = qobject_cast<const QFileDevice *>(&stream)) return file->fileName();
  return {};
}

quint32 ReadBigEndian(QIODevice &stream, int bytes)
{
  char buffer[4];
  if (stream.read(buffer, bytes) != bytes)
    throw FileError(QStringLiteral("unexpected end of file"), DeviceName(stream));
  quint32 value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | quint8(buffer[i]);
  return value;
}

quint16 LittleEndianWord(const char *p) { return quint16(quint8(p[0]) | (quint8(p[1]) << 8)); }

// Skips exactly `count` bytes; false when the device ends first.
bool SkipExactly(QIODevice &in, qint64 count) { return count == 0 || in.skip(count) == count; }

// The size of the first image: the 13-byte header, the global colour table when the header
// announces one, then blocks until the first image descriptor. Extension blocks are stepped over
// whole (label, then sub-blocks each led by its length, up to a zero length), because their data
// may hold any byte, the descriptor's separator included. A trailer, or any other byte where a
// block should start, means the file has no readable image.
ImageDimensions GifSizeFromDevice(QIODevice &in)
{
  char header[13];
  if (in.read(header, sizeof header) != qint64(sizeof header)) return {};
  // Upper case only: that is how the format writes its signature.
  if (header[0] != 'G' || header[1] != 'I' || header[2] != 'F') return {};
  const quint8 packed = quint8(header[10]);
  if (packed & 0x80) {
    const qint64 tableBytes = 3 * (qint64(1) << ((packed & 7) + 1));
    if (!SkipExactly(in, tableBytes)) return {};
  }
  for (;;) {
    char block;
    if (!in.getChar(&block)) return {};
    switch (quint8(block)) {
    case 0x2C: {
      // left, top, width, height, packed, and the byte that follows every descriptor (a local
      // colour table or the LZW code size): without it the image is cut off.
      char descriptor[10];
      if (in.read(descriptor, sizeof descriptor) != qint64(sizeof descriptor)) return {};
      return {LittleEndianWord(descriptor + 4), LittleEndianWord(descriptor + 6)};
    }
    case 0x21: {
      char label;
      if (!in.getChar(&label)) return {};
      for (;;) {
        char length;
        if (!in.getChar(&length)) return {};
        if (length == 0) break;
        if (!SkipExactly(in, quint8(length))) return {};
      }
      break;
    }
    default:
      return {};
    }
  }
}

const char kPngSignature[8] = {char(137), 'P', 'N', 'G', '\r', '\n', char(26), '\n'};

// The header chunk that the format puts first: length 8..11, type 12..15, width 16..19,
// height 20..23. A signed file too short to hold both numbers has no size.
ImageDimensions PngSizeFromDevice(QIODevice &in)
{
  char signature[8] = {};
  if (in.read(signature, sizeof signature) != qint64(sizeof signature)) return {};
  if (!std::equal(signature, signature + 8, kPngSignature)) return {};
  if (in.size() < 24 || !in.seek(16)) return {};
  ImageDimensions size;
  size.width = ReadBigEndianLong(in);
  size.height = ReadBigEndianLong(in);
  return size;
}

} // namespace

quint16 ReadBigEndianWord(QIODevice &stream) { return quint16(ReadBigEndian(stream, 2)); }

quint32 ReadBigEndianLong(QIODevice &stream) { return ReadBigEndian(stream, 4); }

void GetBMPSize(const QString &fileName, quint32 &width, quint32 &height)
{
  try {
    const BmpInfo info = ReadBmpInfo(ReadWholeFile(fileName));
    width = quint32(info.width);
    height = quint32(info.height);
  } catch (const FileError &e) {
    throw e.WithFile(fileName);
  }
}

void GetJPEGSize(const QString &fileName, quint32 &width, quint32 &height)
{
  try {
    const QSize size = ReadJpegSize(ReadWholeFile(fileName));
    width = quint32(size.width());
    height = quint32(size.height());
  } catch (const FileError &e) {
    throw e.WithFile(fileName);
  }
}

void GetGIFSize(const QString &fileName, quint32 &width, quint32 &height)
{
  width = 0;
  height = 0;
  if (fileName.isEmpty()) return;
  try {
    QFile file(fileName);
    OpenRegularFile(file);
    const ImageDimensions size = GifSizeFromDevice(file);
    width = size.width;
    height = size.height;
  } catch (...) {
    // This reader reports nothing; whatever failed leaves 0 x 0.
    width = 0;
    height = 0;
  }
}

void GetPNGSize(const QString &fileName, quint32 &width, quint32 &height)
{
  width = 0;
  height = 0;
  if (fileName.isEmpty()) throw FileError(QStringLiteral("No file name"));
  QFile file(fileName);
  OpenRegularFile(file);
  const ImageDimensions size = PngSizeFromDevice(file);
  width = size.width;
  height = size.height;
}

ImageDimensions GifSizeFromBytes(const QByteArray &data)
{
  QBuffer buffer;
  buffer.setData(data);
  if (!buffer.open(QIODevice::ReadOnly)) return {};
  return GifSizeFromDevice(buffer);
}

ImageDimensions PngSizeFromBytes(const QByteArray &data)
{
  QBuffer buffer;
  buffer.setData(data);
  if (!buffer.open(QIODevice::ReadOnly)) return {};
  return PngSizeFromDevice(buffer);
}
