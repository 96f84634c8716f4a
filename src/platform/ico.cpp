#include "platform/ico.h"

#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/imagelimits.h"
#include "platform/savefile.h"

#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <optional>
#include <tuple>

namespace {

constexpr char kNotAnIcon[] = "Not an icon file";
constexpr char kTruncated[] = "Icon file is truncated";
constexpr char kNoImages[] = "Icon file holds no images";
constexpr char kNoReadable[] = "No image in the icon file can be read";
constexpr char kTooLarge[] = "Icon image is too large";
constexpr char kBadPng[] = "Icon image is not a readable PNG";
constexpr char kNoIconImage[] = "No image of the icon can be read";
constexpr char kCannotWrite[] = "An icon file holds pictures of 1 to 256 pixels a side";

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

// The size a PNG image declares in its header, or why it is refused. The walk through its
// chunks is left to the decoding, so that a look at the size costs the same for every image.
enum class Chunks { Walk, Skip };
const char *PngRefusal(const QByteArray &bytes, Chunks chunks, QSize &size)
{
  // The first chunk of a PNG file is its 13-byte header, whose first fields are the size.
  if (bytes.size() < 24 || std::memcmp(bytes.constData() + 12, "IHDR", 4) != 0) return kBadPng;
  if (chunks == Chunks::Walk && !PngChunksComplete(bytes)) return kBadPng;
  const quint32 w = qFromBigEndian<quint32>(bytes.constData() + 16);
  const quint32 h = qFromBigEndian<quint32>(bytes.constData() + 20);
  if (!ImageSizeAllowed(w, h)) return kTooLarge;
  size = QSize(int(w), int(h));
  return nullptr;
}

// The declared size of the image, checked before anything is decoded.
QSize DeclaredSize(const QByteArray &bytes)
{
  if (IsPng(bytes)) {
    QSize size;
    if (const char *refused = PngRefusal(bytes, Chunks::Walk, size)) Fail(refused);
    return size;
  }
  const BmpInfo info = ReadDibInfo(bytes, DibKind::Icon);
  return QSize(info.width, info.height);
}

// What an image's own header declares (size and bit count; 32 for a PNG image), read without
// decoding a pixel, or nothing when it does not read: the loops that weigh many images only need
// to know which of them read, and pay nothing for one that does not.
std::optional<IconEntry> Declared(const QByteArray &bytes, Chunks chunks)
{
  if (IsPng(bytes)) {
    QSize size;
    if (PngRefusal(bytes, chunks, size)) return std::nullopt;
    return IconEntry{size.width(), size.height(), 32, QImage()};
  }
  const std::optional<BmpInfo> info = PeekDibInfo(bytes, DibKind::Icon);
  if (!info) return std::nullopt;
  return IconEntry{info->width, info->height, info->bitCount, QImage()};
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

// Decodes an image whose header has been read.
IconEntry DecodeDeclared(const QByteArray &bytes)
{
  return IsPng(bytes) ? DecodePng(bytes) : DecodeBitmap(bytes);
}

IconEntry DecodeWithin(const QByteArray &bytes, qint64 budget)
{
  const QSize size = DeclaredSize(bytes);
  if (qint64(size.width()) * size.height() > budget) Fail(kTooLarge);
  return DecodeDeclared(bytes);
}

// The image decoded, when its header reads, its pixels fit the budget and they decode; nothing
// otherwise.
std::optional<IconEntry> DecodeIfWithin(const QByteArray &bytes, qint64 budget)
{
  const std::optional<IconEntry> declared = Declared(bytes, Chunks::Walk);
  if (!declared || qint64(declared->width) * declared->height > budget) return std::nullopt;
  try {
    return DecodeDeclared(bytes);
  } catch (const FileError &) {
    return std::nullopt;
  }
}

// Shares the data's bytes: no copy per image (the decoded images own their pixels).
QByteArray View(const QByteArray &data, const ByteSpan &span)
{
  return QByteArray::fromRawData(data.constData() + span.offset, qsizetype(span.length));
}

} // namespace

IconEntry DecodeIconImage(const QByteArray &bytes)
{
  return DecodeWithin(bytes, qint64(ImagePixelLimit()));
}

std::vector<ByteSpan> IcoImageSpans(const QByteArray &data)
{
  if (data.size() < 6) Fail(kNotAnIcon);
  const quint16 reserved = qFromLittleEndian<quint16>(data.constData());
  const quint16 type = qFromLittleEndian<quint16>(data.constData() + 2);
  const quint16 count = qFromLittleEndian<quint16>(data.constData() + 4);
  if (reserved != 0 || (type != 1 && type != 2)) Fail(kNotAnIcon);
  if (count == 0) Fail(kNoImages);
  if (data.size() < 6 + qint64(count) * kDirectoryEntrySize) Fail(kTruncated);

  std::vector<ByteSpan> spans;
  for (int i = 0; i < count; ++i) {
    const char *entry = data.constData() + 6 + i * kDirectoryEntrySize;
    const qint64 length = qFromLittleEndian<quint32>(entry + 8);
    const qint64 offset = qFromLittleEndian<quint32>(entry + 12);
    if (length == 0 || offset > data.size() || length > data.size() - offset) continue;
    spans.push_back(ByteSpan{offset, length});
  }
  return spans;
}

std::vector<IconEntry> DecodeIco(const QByteArray &data)
{
  std::vector<IconEntry> entries;
  qint64 budget = std::min<qint64>(kPixelBudget, ImagePixelLimit());
  for (const ByteSpan &span : IcoImageSpans(data)) {
    // An entry that does not decode is left out; the others may still serve.
    std::optional<IconEntry> decoded = DecodeIfWithin(View(data, span), budget);
    if (!decoded) continue;
    budget -= qint64(decoded->width) * decoded->height;
    entries.push_back(std::move(*decoded));
  }
  if (entries.empty()) Fail(kNoReadable);
  return entries;
}

std::vector<std::size_t> RankIconEntries(const std::vector<IconEntry> &entries, int size)
{
  const auto key = [size](const IconEntry &e) {
    // Smaller is better in every place.
    return std::make_tuple(std::abs(e.width - size) + std::abs(e.height - size), -e.bitCount,
                           -qint64(e.width) * e.height);
  };
  std::vector<std::size_t> order(entries.size());
  std::iota(order.begin(), order.end(), std::size_t(0));
  // Stable, so that equal entries keep their order and the first of them wins.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return key(entries[a]) < key(entries[b]); });
  return order;
}

std::size_t ChooseIconEntry(const std::vector<IconEntry> &entries, int size)
{
  return RankIconEntries(entries, size).front();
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

const SlotImageCache::Slot *SlotImageCache::Find(const ByteSpan &span, int size) const
{
  const auto found = slots_.find({span.offset, span.length, size});
  return found == slots_.end() ? nullptr : &found->second;
}

void SlotImageCache::Keep(const ByteSpan &span, int size, Slot slot)
{
  constexpr qint64 kKeptPixels = qint64(1) << 22;
  const qint64 pixels = qint64(slot.picture.width()) * slot.picture.height();
  if (pixels > kKeptPixels - pixels_) return;
  pixels_ += pixels;
  slots_.emplace(std::make_tuple(span.offset, span.length, size), std::move(slot));
}

namespace {

QImage ForSlot(const QByteArray &data, const std::vector<ByteSpan> &images, int size,
               SlotImageCache *cache)
{
  std::vector<IconEntry> declared;
  std::vector<ByteSpan> readable;
  for (const ByteSpan &span : images) {
    if (std::optional<IconEntry> entry = Declared(View(data, span), Chunks::Skip)) {
      declared.push_back(*entry);
      readable.push_back(span);
    }
  }
  // Images that fail to decode give way to the next best, within one budget for all attempts, so
  // that a group listing one broken image thousands of times stays cheap. A remembered image
  // spends the budget as decoding it would, so that the same icon wins with or without a cache.
  qint64 budget = std::min<qint64>(kPixelBudget, ImagePixelLimit());
  for (std::size_t i : RankIconEntries(declared, size)) {
    const qint64 pixels = qint64(declared[i].width) * declared[i].height;
    if (pixels > budget) continue;
    budget -= pixels;
    if (cache) {
      if (const SlotImageCache::Slot *kept = cache->Find(readable[i], size)) {
        if (kept->decoded) return kept->picture;
        continue;
      }
    }
    const std::optional<IconEntry> entry = DecodeIfWithin(View(data, readable[i]), pixels);
    SlotImageCache::Slot slot;
    if (entry) {
      slot.decoded = true;
      slot.picture = entry->width == size && entry->height == size
                         ? entry->image
                         : entry->image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_ARGB32);
    }
    if (cache) cache->Keep(readable[i], size, slot);
    if (slot.decoded) return slot.picture;
  }
  return QImage();
}

} // namespace

QImage IconForSlotOrNull(const QByteArray &data, const std::vector<ByteSpan> &images, int size)
{
  return ForSlot(data, images, size, nullptr);
}

QImage IconForSlotOrNull(const QByteArray &data, const std::vector<ByteSpan> &images, int size,
                         SlotImageCache &cache)
{
  return ForSlot(data, images, size, &cache);
}

QImage IconForSlot(const QByteArray &data, const std::vector<ByteSpan> &images, int size)
{
  QImage icon = IconForSlotOrNull(data, images, size);
  if (icon.isNull()) Fail(kNoIconImage);
  return icon;
}

QImage IconForSlot(const QByteArray &data, const std::vector<ByteSpan> &images, int size,
                   SlotImageCache &cache)
{
  QImage icon = IconForSlotOrNull(data, images, size, cache);
  if (icon.isNull()) Fail(kNoIconImage);
  return icon;
}

QByteArray EncodeIco(const QImage &source)
{
  const int w = source.width();
  const int h = source.height();
  if (w < 1 || h < 1 || w > 256 || h > 256) Fail(kCannotWrite);
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  const qint64 maskStride = (w + 31) / 32 * 4;
  const qint64 colourBytes = qint64(w) * h * 4;
  const qint64 imageBytes = 40 + colourBytes + maskStride * h;

  QByteArray out;
  out.reserve(qsizetype(22 + imageBytes));
  const auto u8 = [&out](quint8 v) { out.append(char(v)); };
  const auto u16 = [&out](quint16 v) {
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
  };
  const auto u32 = [&out](quint32 v) {
    for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
  };
  u16(0);  // reserved
  u16(1);  // an icon, not a cursor
  u16(1);  // one image
  u8(quint8(w & 0xFF));  // 256 is written as 0
  u8(quint8(h & 0xFF));
  u8(0);   // no colour table
  u8(0);
  u16(1);  // planes
  u16(32); // bits per pixel
  u32(quint32(imageBytes));
  u32(22); // the image follows the one directory entry

  u32(40);
  u32(quint32(w));
  u32(quint32(2 * h));  // the colour rows and the mask rows
  u16(1);
  u16(32);
  u32(0);  // no compression
  u32(quint32(colourBytes + maskStride * h));
  u32(0);
  u32(0);
  u32(0);
  u32(0);
  for (int y = h - 1; y >= 0; --y) {
    const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      u8(quint8(qBlue(row[x])));
      u8(quint8(qGreen(row[x])));
      u8(quint8(qRed(row[x])));
      u8(quint8(qAlpha(row[x])));
    }
  }
  for (int y = h - 1; y >= 0; --y) {
    const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    QByteArray bits(qsizetype(maskStride), '\0');
    for (int x = 0; x < w; ++x)
      if (qAlpha(row[x]) == 0) bits[x >> 3] = char(uchar(bits[x >> 3]) | (0x80 >> (x & 7)));
    out += bits;
  }
  return out;
}
