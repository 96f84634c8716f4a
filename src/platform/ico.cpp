#include "platform/ico.h"

#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/imagelimits.h"
#include "platform/savefile.h"

#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <tuple>

namespace {

constexpr char kNotAnIcon[] = "Not an icon file";
constexpr char kTruncated[] = "Icon file is truncated";
constexpr char kNoImages[] = "Icon file holds no images";
constexpr char kNoReadable[] = "No image in the icon file can be read";
constexpr char kTooLarge[] = "Icon image is too large";
constexpr char kBadPng[] = "Icon image is not a readable PNG";

constexpr qint64 kPixelBudget = qint64(1) << 24;
constexpr qsizetype kDirectoryEntrySize = 16;

[[noreturn]] void Fail(const char *reason)
{
  throw FileError(QString::fromLatin1(reason));
}

bool IsPng(const QByteArray &bytes)
{
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  return bytes.size() >= 8 && std::memcmp(bytes.constData(), kSignature, 8) == 0;
}

// Whether the PNG's chunks (length, type, data, check sum) all lie inside the bytes up to the end
// chunk. Checked first so that a cut-off file is refused here, not deep inside the PNG reader.
bool PngChunksComplete(const QByteArray &bytes)
{
  qint64 at = 8;
  while (bytes.size() - at >= 12) {
    const qint64 length = qFromBigEndian<quint32>(bytes.constData() + at);
    if (length > bytes.size() - at - 12) return false;
    if (std::memcmp(bytes.constData() + at + 4, "IEND", 4) == 0) return true;
    at += 12 + length;
  }
  return false;
}

// The declared size of the image, checked before anything is decoded.
QSize DeclaredSize(const QByteArray &bytes)
{
  if (IsPng(bytes)) {
    // The first chunk of a PNG file is its 13-byte header, whose first fields are the size.
    if (bytes.size() < 24 || std::memcmp(bytes.constData() + 12, "IHDR", 4) != 0) Fail(kBadPng);
    if (!PngChunksComplete(bytes)) Fail(kBadPng);
    const quint32 w = qFromBigEndian<quint32>(bytes.constData() + 16);
    const quint32 h = qFromBigEndian<quint32>(bytes.constData() + 20);
    if (!ImageSizeAllowed(w, h)) Fail(kTooLarge);
    return QSize(int(w), int(h));
  }
  const BmpInfo info = ReadDibInfo(bytes, DibKind::Icon);
  return QSize(info.width, info.height);
}

IconEntry DecodePng(const QByteArray &bytes)
{
  QImage image;
  if (!image.loadFromData(bytes, "PNG")) Fail(kBadPng);
  image = image.convertToFormat(QImage::Format_ARGB32);
  return IconEntry{image.width(), image.height(), 32, image};
}

IconEntry DecodeBitmap(const QByteArray &bytes)
{
  DibImage dib = DecodeDib(bytes, DibKind::Icon);
  QImage &image = dib.image;
  const int w = image.width();
  const int h = image.height();

  if (dib.bitCount == 32) {
    for (int y = 0; y < h; ++y) {
      const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
      for (int x = 0; x < w; ++x)
        if (qAlpha(row[x]) != 0) return IconEntry{w, h, dib.bitCount, image};
    }
    // Alpha bytes all zero: an older 32-bit icon that relies on its mask alone.
    for (int y = 0; y < h; ++y) {
      auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
      for (int x = 0; x < w; ++x) row[x] |= 0xff000000u;
    }
  }

  // The mask: 1 bit per pixel, rows bottom-up and padded to 4 bytes; a set bit is transparent.
  const qint64 stride = (qint64(w) + 31) / 32 * 4;
  const qint64 needed = stride * (h - 1) + (w + 7) / 8;
  if (dib.pixelsEnd <= bytes.size() && bytes.size() - dib.pixelsEnd >= needed) {
    const auto *mask = reinterpret_cast<const uchar *>(bytes.constData()) + dib.pixelsEnd;
    for (int r = 0; r < h; ++r) {
      const uchar *bits = mask + r * stride;
      auto *row = reinterpret_cast<QRgb *>(image.scanLine(h - 1 - r));
      for (int x = 0; x < w; ++x)
        if ((bits[x >> 3] >> (7 - (x & 7))) & 1) row[x] &= 0x00ffffffu;
    }
  }
  return IconEntry{w, h, dib.bitCount, image};
}

IconEntry DecodeWithin(const QByteArray &bytes, qint64 budget)
{
  const QSize size = DeclaredSize(bytes);
  if (qint64(size.width()) * size.height() > budget) Fail(kTooLarge);
  return IsPng(bytes) ? DecodePng(bytes) : DecodeBitmap(bytes);
}

} // namespace

IconEntry DecodeIconImage(const QByteArray &bytes)
{
  return DecodeWithin(bytes, qint64(ImagePixelLimit()));
}

std::vector<IconEntry> DecodeIco(const QByteArray &data)
{
  if (data.size() < 6) Fail(kNotAnIcon);
  const quint16 reserved = qFromLittleEndian<quint16>(data.constData());
  const quint16 type = qFromLittleEndian<quint16>(data.constData() + 2);
  const quint16 count = qFromLittleEndian<quint16>(data.constData() + 4);
  if (reserved != 0 || (type != 1 && type != 2)) Fail(kNotAnIcon);
  if (count == 0) Fail(kNoImages);
  if (data.size() < 6 + qint64(count) * kDirectoryEntrySize) Fail(kTruncated);

  std::vector<IconEntry> entries;
  qint64 budget = std::min<qint64>(kPixelBudget, ImagePixelLimit());
  for (int i = 0; i < count; ++i) {
    const char *entry = data.constData() + 6 + i * kDirectoryEntrySize;
    const qint64 length = qFromLittleEndian<quint32>(entry + 8);
    const qint64 offset = qFromLittleEndian<quint32>(entry + 12);
    if (length == 0 || offset > data.size() || length > data.size() - offset) continue;
    // Shares the file's bytes: no copy per entry (the decoded images own their pixels).
    const QByteArray bytes = QByteArray::fromRawData(data.constData() + offset, qsizetype(length));
    try {
      IconEntry decoded = DecodeWithin(bytes, budget);
      budget -= qint64(decoded.width) * decoded.height;
      entries.push_back(std::move(decoded));
    } catch (const FileError &) {
      // An entry that does not decode is left out; the others may still serve.
    }
  }
  if (entries.empty()) Fail(kNoReadable);
  return entries;
}

std::size_t ChooseIconEntry(const std::vector<IconEntry> &entries, int size)
{
  std::size_t best = 0;
  const auto key = [size](const IconEntry &e) {
    // Smaller is better in every place.
    return std::make_tuple(std::abs(e.width - size) + std::abs(e.height - size), -e.bitCount,
                           -qint64(e.width) * e.height);
  };
  for (std::size_t i = 1; i < entries.size(); ++i)
    if (key(entries[i]) < key(entries[best])) best = i;
  return best;
}

QImage LoadIcoFile(const QString &path)
{
  try {
    const std::vector<IconEntry> entries = DecodeIco(ReadWholeFile(path));
    return entries[ChooseIconEntry(entries)].image;
  } catch (const FileError &e) {
    throw e.WithFile(path);
  }
}
