#include "platform/bmp.h"

#include "platform/fileerror.h"
#include "platform/imagelimits.h"
#include "platform/pixelloop.h"
#include "platform/savefile.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr char kNotABitmap[] = "Not a bitmap file";
constexpr char kUnsupported[] = "Unsupported bitmap format";
constexpr char kInvalid[] = "Bitmap header is invalid";
constexpr char kBadPalette[] = "Bitmap colour table is invalid";
constexpr char kTruncated[] = "Bitmap data is truncated";
constexpr const char *kTooLarge = BmpTooLargeReason;
constexpr char kNoMemory[] = "Not enough memory for the bitmap";
constexpr char kEmpty[] = "The picture is empty";

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kInfoHeaderSize = 40;

enum : quint32 {
  kBiRgb = 0,
  kBiRle8 = 1,
  kBiRle4 = 2,
  kBiBitfields = 3,
  kBiAlphaBitfields = 6,
};

[[noreturn]] void Fail(const char *reason)
{
  throw FileError(QString::fromLatin1(reason));
}

// Why the parsers refuse a header, or nullptr when they accept it. They return it rather than
// throw, so that a caller asking only whether an image reads (an icon weighing its images) pays
// nothing for a refusal; the public readers turn it into the FileError.
using Refusal = const char *;

// Little-endian fields; the caller has checked that they lie inside the data.
quint16 U16(const QByteArray &d, qsizetype at)
{
  return qFromLittleEndian<quint16>(d.constData() + at);
}
quint32 U32(const QByteArray &d, qsizetype at)
{
  return qFromLittleEndian<quint32>(d.constData() + at);
}
qint32 I32(const QByteArray &d, qsizetype at)
{
  return qFromLittleEndian<qint32>(d.constData() + at);
}

// One colour channel of a bit-field pixel: the masked bits, shifted down and scaled to 0..255.
struct Channel {
  quint32 mask = 0;
  int shift = 0;
  quint32 max = 0;  // mask >> shift; 0 when the channel is absent

  explicit Channel(quint32 m = 0) : mask(m)
  {
    if (mask == 0) return;
    while (((mask >> shift) & 1u) == 0) ++shift;
    max = mask >> shift;
  }
  int Value(quint32 pixel) const
  {
    if (max == 0) return 0;
    const quint32 v = (pixel & mask) >> shift;
    if (max == 255) return int(v);
    // Masks need not be contiguous, so v can be any value up to max; round to nearest.
    return int((std::uint64_t(v) * 255u + max / 2) / max);
  }
};

// Everything the pixel decoder needs, all of it checked against the data.
struct Layout {
  int headerSize = 0;
  // The picture's size as the header gives it (height positive). The decoder's cap keeps it
  // within int whenever pixels are decoded.
  qint64 width = 0;
  qint64 height = 0;
  bool topDown = false;
  int bitCount = 0;
  quint32 compression = kBiRgb;
  std::array<quint32, 4> masks{};  // red, green, blue, alpha
  qsizetype paletteOffset = 0;
  int paletteEntrySize = 4;
  int paletteCount = 0;
  qint64 tableEnd = 0;    // just past the colour table: where a headerless bitmap's pixels start
  qsizetype pixelOffset = 0;
  qint64 stride = 0;      // bytes per stored row of an uncompressed bitmap
};

bool IsRle(quint32 compression)
{
  return compression == kBiRle8 || compression == kBiRle4;
}

bool BitCountAllowed(int headerSize, quint32 compression, int bitCount)
{
  if (headerSize == 12) return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24;
  switch (compression) {
  case kBiRgb:
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
           bitCount == 32;
  case kBiRle8: return bitCount == 8;
  case kBiRle4: return bitCount == 4;
  case kBiBitfields:
  case kBiAlphaBitfields: return bitCount == 16 || bitCount == 32;
  default: return false;  // JPEG and PNG inside a bitmap, and anything unknown
  }
}

// Whether the pixels will be decoded, so that the picture must fit ImageSizeAllowed(), or only
// the header's size is wanted, which may be anything the format can say.
enum class Purpose { Decode, Measure };

// Parses the info header at `at` and the masks and colour table that follow it; all of them
// must be in the data.
Refusal ParseInfo(const QByteArray &d, qsizetype at, DibKind kind, Purpose purpose, Layout &L)
{
  const qint64 size = d.size();
  if (size - at < 4) return kTruncated;
  const quint32 headerSize = U32(d, at);
  switch (headerSize) {
  case 12:
  case 40:
  case 52:
  case 56:
  case 108:
  case 124: break;
  default: return kUnsupported;
  }
  if (size - at < qint64(headerSize)) return kTruncated;

  L = Layout();
  L.headerSize = int(headerSize);
  qint64 width = 0;
  qint64 height = 0;
  quint32 clrUsed = 0;
  if (headerSize == 12) {
    width = U16(d, at + 4);
    height = U16(d, at + 6);
    L.bitCount = U16(d, at + 10);
    L.paletteEntrySize = 3;
  } else {
    width = I32(d, at + 4);
    height = I32(d, at + 8);
    L.bitCount = U16(d, at + 14);
    L.compression = U32(d, at + 16);
    clrUsed = U32(d, at + 32);
  }
  if (width <= 0 || height == 0) return kInvalid;
  L.topDown = height < 0;
  height = height < 0 ? -height : height;  // 64-bit, so the most negative 32-bit value is safe
  if (kind == DibKind::Icon) {
    if (L.topDown) return kUnsupported;
    height /= 2;
    if (height == 0) return kInvalid;
  }
  if (!BitCountAllowed(L.headerSize, L.compression, L.bitCount)) return kUnsupported;
  if (IsRle(L.compression) && L.topDown) return kUnsupported;
  if (purpose == Purpose::Decode && !ImageSizeAllowed(width, height)) return kTooLarge;
  L.width = width;
  L.height = height;

  qint64 pos = at + headerSize;
  const bool bitfields = L.compression == kBiBitfields || L.compression == kBiAlphaBitfields;
  if (bitfields) {
    const int count = L.compression == kBiAlphaBitfields ? 4 : 3;
    if (headerSize == kInfoHeaderSize) {
      // The plain info header has no room for masks: they follow it.
      if (size - pos < 4 * count) return kTruncated;
      for (int i = 0; i < count; ++i) L.masks[i] = U32(d, pos + 4 * i);
      pos += 4 * count;
    } else {
      for (int i = 0; i < 3; ++i) L.masks[i] = U32(d, at + 40 + 4 * i);
      if (headerSize >= 56) L.masks[3] = U32(d, at + 52);
    }
  } else if (L.bitCount == 16) {
    L.masks = {0x7C00u, 0x03E0u, 0x001Fu, 0u};
  } else if (L.bitCount == 32) {
    L.masks = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, kind == DibKind::Icon ? 0xFF000000u : 0u};
  }

  if (L.bitCount <= 8) {
    const quint32 maxEntries = 1u << L.bitCount;
    if (clrUsed > maxEntries) return kBadPalette;
    L.paletteCount = int(clrUsed == 0 ? maxEntries : clrUsed);
    if (size - pos < qint64(L.paletteCount) * L.paletteEntrySize) return kTruncated;
    L.paletteOffset = qsizetype(pos);
    L.tableEnd = pos + qint64(L.paletteCount) * L.paletteEntrySize;
  } else {
    // Deeper bitmaps may carry an optional colour table; it only moves the pixels.
    L.tableEnd = pos + qint64(clrUsed) * L.paletteEntrySize;
  }
  L.stride = (L.width * L.bitCount + 31) / 32 * 4;
  return nullptr;
}

// Sets the pixel offset and, for uncompressed bitmaps, checks that every row fits in the
// dataSize bytes that the whole file or bitmap holds.
Refusal PlacePixels(qint64 dataSize, Layout &L, qint64 offset)
{
  if (offset < 0 || offset > dataSize) return kTruncated;
  L.pixelOffset = qsizetype(offset);
  if (IsRle(L.compression)) return nullptr;
  // The last row needs only its pixels, not its padding: some writers stop there. A header may
  // declare rows whose total overflows 64 bits, so the count of full rows is found by division.
  const qint64 lastRow = (L.width * L.bitCount + 7) / 8;
  const qint64 available = dataSize - offset;
  if (available < lastRow || (available - lastRow) / L.stride < L.height - 1) return kTruncated;
  return nullptr;
}

// The file's headers are in d; dataSize is the size of the whole file.
Refusal ParseFile(const QByteArray &d, qint64 dataSize, Purpose purpose, Layout &L)
{
  if (d.size() < 2 || d[0] != 'B' || d[1] != 'M') return kNotABitmap;
  if (d.size() < kFileHeaderSize) return kTruncated;
  if (Refusal refused = ParseInfo(d, kFileHeaderSize, DibKind::Plain, purpose, L)) return refused;
  const quint32 offBits = U32(d, 10);
  // A zero offset is what some writers leave when the pixels follow the colour table directly.
  return PlacePixels(dataSize, L, offBits == 0 ? L.tableEnd : qint64(offBits));
}

Refusal ParseDib(const QByteArray &d, DibKind kind, Layout &L)
{
  if (Refusal refused = ParseInfo(d, 0, kind, Purpose::Decode, L)) return refused;
  return PlacePixels(d.size(), L, L.tableEnd);
}

// The layout of a file or bitmap that the parser accepts; its refusal as a FileError otherwise.
Layout Accepted(Refusal refused, const Layout &L)
{
  if (refused) Fail(refused);
  return L;
}

Layout ParseFile(const QByteArray &d, qint64 dataSize, Purpose purpose)
{
  Layout L;
  return Accepted(ParseFile(d, dataSize, purpose, L), L);
}

Layout ParseDib(const QByteArray &d, DibKind kind)
{
  Layout L;
  return Accepted(ParseDib(d, kind, L), L);
}

BmpInfo InfoOf(const Layout &L)
{
  return BmpInfo{int(L.width), int(L.height), L.bitCount, L.topDown, int(L.compression)};
}

std::array<QRgb, 256> ReadPalette(const QByteArray &d, const Layout &L)
{
  std::array<QRgb, 256> palette;
  palette.fill(0xff000000u);
  const auto *p = reinterpret_cast<const uchar *>(d.constData()) + L.paletteOffset;
  const int count = std::min(L.paletteCount, 256);
  for (int i = 0; i < count; ++i, p += L.paletteEntrySize) palette[i] = qRgb(p[2], p[1], p[0]);
  return palette;
}

QImage NewImage(const Layout &L, bool keepAlpha)
{
  QImage image(int(L.width), int(L.height), keepAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (image.isNull()) Fail(kNoMemory);
  return image;
}

QRgb *Row(QImage &image, int y)
{
  return reinterpret_cast<QRgb *>(image.scanLine(y));
}

// One row of pixels each; a row's depth and masks are the same for the whole picture.
PIXEL_LOOP void PaletteRow(const uchar *s, QRgb *out, int w, int bits, const QRgb *palette)
{
  switch (bits) {
  case 1:
    for (int x = 0; x < w; ++x) out[x] = palette[(s[x >> 3] >> (7 - (x & 7))) & 1];
    break;
  case 4:
    for (int x = 0; x < w; ++x) out[x] = palette[(x & 1) ? (s[x >> 1] & 0x0F) : (s[x >> 1] >> 4)];
    break;
  default:
    for (int x = 0; x < w; ++x) out[x] = palette[s[x]];
    break;
  }
}

PIXEL_LOOP void Rgb24Row(const uchar *s, QRgb *out, int w)
{
  for (int x = 0; x < w; ++x) out[x] = qRgb(s[3 * x + 2], s[3 * x + 1], s[3 * x]);
}

struct Masks {
  Channel red, green, blue, alpha;
  QRgb Pixel(quint32 v) const
  {
    const int a = alpha.max == 0 ? 255 : alpha.Value(v);
    return qRgba(red.Value(v), green.Value(v), blue.Value(v), a);
  }
};

PIXEL_LOOP void MaskedRow(const uchar *s, QRgb *out, int w, int bits, const Masks &masks)
{
  if (bits == 16) {
    for (int x = 0; x < w; ++x) out[x] = masks.Pixel(quint32(s[2 * x]) | quint32(s[2 * x + 1]) << 8);
  } else {
    for (int x = 0; x < w; ++x) out[x] = masks.Pixel(qFromLittleEndian<quint32>(s + 4 * x));
  }
}

void DecodeUncompressed(const QByteArray &d, const Layout &L, bool keepAlpha, QImage &image)
{
  const auto palette = ReadPalette(d, L);
  const Masks masks{Channel(L.masks[0]), Channel(L.masks[1]), Channel(L.masks[2]), Channel(keepAlpha ? L.masks[3] : 0u)};
  const auto *base = reinterpret_cast<const uchar *>(d.constData()) + L.pixelOffset;
  const int w = int(L.width);
  const int h = int(L.height);
  for (int r = 0; r < h; ++r) {
    const uchar *s = base + qsizetype(r) * L.stride;
    QRgb *out = Row(image, L.topDown ? r : h - 1 - r);
    switch (L.bitCount) {
    case 1:
    case 4:
    case 8: PaletteRow(s, out, w, L.bitCount, palette.data()); break;
    case 16:
    case 32: MaskedRow(s, out, w, L.bitCount, masks); break;
    case 24: Rgb24Row(s, out, w); break;
    }
  }
}

// Run-length 8 or 4 bits. Rows are counted from the bottom. A run that passes the end of its row
// is clipped there; a delta or row past the last row ends the picture. Returns the offset just
// past the last command read.
qsizetype DecodeRle(const QByteArray &d, const Layout &L, QImage &image)
{
  const auto palette = ReadPalette(d, L);
  const bool rle8 = L.compression == kBiRle8;
  const auto *begin = reinterpret_cast<const uchar *>(d.constData());
  const uchar *p = begin + L.pixelOffset;
  const uchar *end = begin + d.size();
  const int w = int(L.width);
  const int h = int(L.height);
  image.fill(0xff000000u);
  int x = 0;
  int y = 0;
  while (y < h) {
    if (end - p < 2) Fail(kTruncated);
    const int count = p[0];
    const int value = p[1];
    p += 2;
    QRgb *out = Row(image, h - 1 - y);
    if (count > 0) {
      for (int i = 0; i < count && x < w; ++i, ++x)
        out[x] = palette[rle8 ? value : ((i & 1) ? (value & 0x0F) : (value >> 4))];
      continue;
    }
    switch (value) {
    case 0:  // end of line
      x = 0;
      ++y;
      break;
    case 1:  // end of bitmap
      return p - begin;
    case 2:  // delta: move right and up
      if (end - p < 2) Fail(kTruncated);
      x = std::min(x + p[0], w);
      y += p[1];
      p += 2;
      break;
    default: {  // absolute: `value` pixels stored as they are, padded to a 16-bit boundary
      const qsizetype bytes = rle8 ? value : (value + 1) / 2;
      if (end - p < bytes) Fail(kTruncated);
      for (int i = 0; i < value && x < w; ++i, ++x)
        out[x] = palette[rle8 ? p[i] : ((i & 1) ? (p[i / 2] & 0x0F) : (p[i / 2] >> 4))];
      p += std::min<qsizetype>((bytes + 1) & ~qsizetype(1), end - p);
      break;
    }
    }
  }
  return p - begin;
}

// Decodes the pixels of a parsed bitmap; returns the offset just past them.
qsizetype DecodePixels(const QByteArray &d, const Layout &L, bool keepAlpha, QImage &image)
{
  if (IsRle(L.compression)) return DecodeRle(d, L, image);
  DecodeUncompressed(d, L, keepAlpha, image);
  return qsizetype(L.pixelOffset + L.stride * L.height);
}

void PutU16(uchar *p, quint16 v)
{
  qToLittleEndian(v, p);
}
void PutU32(uchar *p, quint32 v)
{
  qToLittleEndian(v, p);
}

} // namespace

BmpInfo ReadBmpInfo(const QByteArray &data)
{
  return InfoOf(ParseFile(data, data.size(), Purpose::Decode));
}

BmpSize ReadBmpSize(const QByteArray &head, qint64 fileSize)
{
  const Layout L = ParseFile(head, std::max<qint64>(fileSize, head.size()), Purpose::Measure);
  return BmpSize{L.width, L.height};
}

QImage DecodeBmp(const QByteArray &data)
{
  const Layout L = ParseFile(data, data.size(), Purpose::Decode);
  QImage image = NewImage(L, false);
  DecodePixels(data, L, false, image);
  return image;
}

QImage LoadBmpFile(const QString &path)
{
  try {
    return DecodeBmp(ReadWholeFile(path));
  } catch (const FileError &e) {
    throw e.WithFile(path);
  }
}

BmpInfo ReadDibInfo(const QByteArray &dib, DibKind kind)
{
  return InfoOf(ParseDib(dib, kind));
}

std::optional<BmpInfo> PeekDibInfo(const QByteArray &dib, DibKind kind)
{
  Layout L;
  if (ParseDib(dib, kind, L)) return std::nullopt;
  return InfoOf(L);
}

DibImage DecodeDib(const QByteArray &dib, DibKind kind)
{
  const Layout L = ParseDib(dib, kind);
  DibImage result;
  result.image = NewImage(L, true);
  result.bitCount = L.bitCount;
  result.pixelsEnd = DecodePixels(dib, L, kind == DibKind::Icon, result.image);
  return result;
}

QByteArray EncodeBmp24(const QImage &image)
{
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) Fail(kEmpty);
  const QImage source =
      image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
          ? image
          : image.convertToFormat(QImage::Format_ARGB32);
  const int w = source.width();
  const int h = source.height();
  QByteArray bytes = NewBmp24(w, h);
  const qint64 stride = (qint64(w) * 3 + 3) / 4 * 4;
  uchar *pixels = reinterpret_cast<uchar *>(bytes.data()) + kFileHeaderSize + kInfoHeaderSize;
  for (int y = 0; y < h; ++y) {
    const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
    uchar *out = pixels + (h - 1 - y) * stride;
    for (int x = 0; x < w; ++x) {
      out[3 * x] = uchar(qBlue(in[x]));
      out[3 * x + 1] = uchar(qGreen(in[x]));
      out[3 * x + 2] = uchar(qRed(in[x]));
    }
  }
  return bytes;
}

QByteArray NewBmp24(int w, int h)
{
  if (w <= 0 || h <= 0) Fail(kEmpty);
  const qint64 stride = (qint64(w) * 3 + 3) / 4 * 4;
  const qint64 imageSize = stride * h;
  const qint64 fileSize = kFileHeaderSize + kInfoHeaderSize + imageSize;
  if (fileSize > qint64(UINT32_MAX)) Fail(kTooLarge);

  // Not cleared as a whole: the writer fills every pixel, and only the padding must be zero.
  QByteArray bytes(qsizetype(fileSize), Qt::Uninitialized);
  std::fill_n(bytes.data(), kFileHeaderSize + kInfoHeaderSize, '\0');
  if (const qint64 padding = stride - qint64(w) * 3) {
    for (qint64 y = 0; y < h; ++y)
      std::fill_n(bytes.data() + kFileHeaderSize + kInfoHeaderSize + y * stride + qint64(w) * 3, padding, '\0');
  }
  auto *p = reinterpret_cast<uchar *>(bytes.data());
  p[0] = 'B';
  p[1] = 'M';
  PutU32(p + 2, quint32(fileSize));
  PutU32(p + 10, quint32(kFileHeaderSize + kInfoHeaderSize));
  uchar *info = p + kFileHeaderSize;
  PutU32(info + 0, quint32(kInfoHeaderSize));
  PutU32(info + 4, quint32(w));
  PutU32(info + 8, quint32(h));
  PutU16(info + 12, 1);    // planes
  PutU16(info + 14, 24);   // bits per pixel
  PutU32(info + 20, quint32(imageSize));
  // Compression, both resolutions, colours used and important stay 0.
  return bytes;
}

uchar *Bmp24Row(QByteArray &file, int y)
{
  const int w = int(U32(file, kFileHeaderSize + 4));
  const int h = int(U32(file, kFileHeaderSize + 8));
  const qint64 stride = (qint64(w) * 3 + 3) / 4 * 4;
  return reinterpret_cast<uchar *>(file.data()) + kFileHeaderSize + kInfoHeaderSize + (h - 1 - y) * stride;
}

std::optional<BgrRows> Bgr24RowsOf(const QByteArray &data)
{
  const Layout L = ParseFile(data, data.size(), Purpose::Decode);
  if (L.bitCount != 24 || L.compression != kBiRgb) return std::nullopt;
  const auto *first = reinterpret_cast<const uchar *>(data.constData()) + L.pixelOffset;
  BgrRows rows;
  rows.width = int(L.width);
  rows.height = int(L.height);
  rows.top = L.topDown ? first : first + (L.height - 1) * L.stride;
  rows.step = L.topDown ? L.stride : -L.stride;
  return rows;
}

void SaveBmpFile(const QString &path, const QImage &image)
{
  QByteArray bytes;
  try {
    bytes = EncodeBmp24(image);
  } catch (const FileError &e) {
    throw e.WithFile(path);
  }
  SaveFileAtomically(path, bytes);
}
