#include "images/imagefiles.h"

#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/jpeg.h"
#include "platform/savefile.h"

#include <QFileDevice>

#include <algorithm>
#include <optional>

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

// What a header parser makes of the first bytes of a file: an answer, or the news that the
// bytes ran out before one was found.
struct HeadScan {
  ImageDimensions size;
  bool ranOut = false;
};

// The size of the first image: the 13-byte header, the global colour table when the header
// announces one, then blocks until the first image descriptor. Extension blocks are stepped over
// whole (label, then sub-blocks each led by its length, up to a zero length), because their data
// may hold any byte, the descriptor's separator included. A trailer, or any other byte where a
// block should start, means the file has no readable image.
HeadScan ScanGif(const QByteArray &data)
{
  const char *d = data.constData();
  const qint64 n = data.size();
  const HeadScan ranOut{{}, true};
  if (n < 3) return ranOut;
  // Upper case only: that is how the format writes its signature.
  if (d[0] != 'G' || d[1] != 'I' || d[2] != 'F') return {};
  if (n < 13) return ranOut;
  qint64 p = 13;
  const quint8 packed = quint8(d[10]);
  if (packed & 0x80) p += 3 * (qint64(1) << ((packed & 7) + 1));
  for (;;) {
    if (p >= n) return ranOut;
    switch (quint8(d[p++])) {
    case 0x2C:
      // left, top, width, height, packed, and the byte that follows every descriptor (a local
      // colour table or the LZW code size): without it the image is cut off.
      if (n - p < 10) return ranOut;
      return {{LittleEndianWord(d + p + 4), LittleEndianWord(d + p + 6)}, false};
    case 0x21:
      ++p;  // the label
      for (;;) {
        if (p >= n) return ranOut;
        const quint8 length = quint8(d[p++]);
        if (length == 0) break;
        p += length;
      }
      break;
    default:
      return {};
    }
  }
}

const char kPngSignature[8] = {char(137), 'P', 'N', 'G', '\r', '\n', char(26), '\n'};
// The header chunk that the format puts first: length 8..11, type 12..15, width 16..19,
// height 20..23.
constexpr qint64 kPngHeadBytes = 24;

quint32 BigEndianLongAt(const char *p)
{
  return quint32(quint8(p[0])) << 24 | quint32(quint8(p[1])) << 16 | quint32(quint8(p[2])) << 8 | quint8(p[3]);
}

// Headers are read from a first piece of the file, which grows only for the rare file whose
// header runs past it (a JPEG with large embedded data before its frame, a GIF with long
// comments before its first image).
constexpr qint64 kFirstHeadBytes = 64 * 1024;
constexpr qint64 kHeadGrowth = 16;

// Calls scan(bytes, last) on ever longer heads of the file until it answers; it returns nothing
// when the bytes ran out first. `last` is true when no more bytes will come: the whole file is
// in, or the head has reached the largest read any reader makes.
template <class Result, class Scan>
Result ScanFileHead(const QString &path, Scan scan)
{
  for (qint64 want = kFirstHeadBytes;; want = std::min(want * kHeadGrowth, kMaxReadFileSize)) {
    const FileHead head = ReadFileHead(path, want);
    if (std::optional<Result> result = scan(head.bytes, head.Whole() || want >= kMaxReadFileSize)) return *result;
  }
}

} // namespace

quint16 ReadBigEndianWord(QIODevice &stream) { return quint16(ReadBigEndian(stream, 2)); }

quint32 ReadBigEndianLong(QIODevice &stream) { return ReadBigEndian(stream, 4); }

void GetBMPSize(const QString &fileName, quint32 &width, quint32 &height)
{
  try {
    const FileHead head = ReadFileHead(fileName, kBmpHeadBytes);
    const BmpSize size = ReadBmpSize(head.bytes, head.size);
    width = quint32(size.width);
    height = quint32(size.height);
  } catch (const FileError &e) {
    throw e.WithFile(fileName);
  }
}

void GetJPEGSize(const QString &fileName, quint32 &width, quint32 &height)
{
  try {
    const QSize size = ScanFileHead<QSize>(fileName, [](const QByteArray &bytes, bool last) -> std::optional<QSize> {
      try {
        return ReadJpegSize(bytes);
      } catch (const FileError &e) {
        if (!last && e.Reason() == JpegTruncatedReason) return std::nullopt;
        throw;
      }
    });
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
    const ImageDimensions size =
        ScanFileHead<ImageDimensions>(fileName, [](const QByteArray &bytes, bool last) -> std::optional<ImageDimensions> {
          const HeadScan scan = ScanGif(bytes);
          if (scan.ranOut && !last) return std::nullopt;
          return scan.size;
        });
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
  const ImageDimensions size = PngSizeFromBytes(ReadFileHead(fileName, kPngHeadBytes).bytes);
  width = size.width;
  height = size.height;
}

ImageDimensions GifSizeFromBytes(const QByteArray &data) { return ScanGif(data).size; }

// A signed file too short to hold both numbers has no size.
ImageDimensions PngSizeFromBytes(const QByteArray &data)
{
  if (data.size() < 8 || !std::equal(kPngSignature, kPngSignature + 8, data.constData())) return {};
  if (data.size() < kPngHeadBytes) return {};
  return {BigEndianLongAt(data.constData() + 16), BigEndianLongAt(data.constData() + 20)};
}
