#pragma once
// Small image files built field by field, so a test can write a good file or a broken one. Each
// builder writes what its format fixes and nothing more; none of them uses the product's codecs.
#include <QByteArray>
#include <QImage>
#include <QRgb>

#include <cstdint>
#include <optional>
#include <vector>

// Little-endian field writers.
void AppendU8(QByteArray &out, quint8 value);
void AppendU16(QByteArray &out, quint16 value);
void AppendU32(QByteArray &out, quint32 value);
void PutU16(QByteArray &out, qsizetype at, quint16 value);
void PutU32(QByteArray &out, qsizetype at, quint32 value);

// ---- Bitmaps

struct BmpSpec {
  quint32 headerSize = 40;  // written as given: 12, 40, 52, 56, 108 and 124 are the real ones
  qint32 width = 1;         // the 12-byte header stores width and height in 16 bits
  qint32 height = 1;        // negative: top-down
  quint16 planes = 1;
  quint16 bitCount = 24;
  quint32 compression = 0;
  std::optional<quint32> sizeImage;  // default: pixels.size()
  quint32 clrUsed = 0;
  // Bit masks (red, green, blue[, alpha]): inside the header when it has room for them (52 bytes
  // and up: red, green, blue; 56 and up: alpha too), otherwise right after it.
  std::vector<quint32> masks;
  std::vector<QRgb> palette;  // 4 bytes each (blue, green, red, 0), 3 for the 12-byte header
  QByteArray pixels;          // stored as given
  std::optional<quint32> pixelOffset;  // default: right after the colour table
  std::optional<quint32> fileSize;     // default: the real size
  bool fileHeader = true;              // false: a bitmap as icons hold it, from the info header on
};
QByteArray BuildBmp(const BmpSpec &spec);

// One row of palette indices of 1, 4 or 8 bits each, leftmost pixel in the high bits, unpadded.
QByteArray PackIndices(const std::vector<int> &indices, int bitCount);
// Rows in the order given, each padded with zero bytes to a multiple of 4.
QByteArray PadRows(const std::vector<QByteArray> &rows);
// The rows a 24-bit bottom-up bitmap stores for the image: blue, green, red, padded to 4.
QByteArray Bgr24Rows(const QImage &image);

// Run-length commands, for readability of hand-made streams.
QByteArray RleRun(int count, int value);                  // count > 0 pixels of one index (or nibble pair)
QByteArray RleAbsolute(int count, const QByteArray &raw); // count pixels stored as is (pads to 16 bits)
QByteArray RleEndOfLine();
QByteArray RleEndOfBitmap();
QByteArray RleDelta(int dx, int dy);

// ---- Icons

// A bitmap as an icon holds it: info header (40 bytes, height doubled), colour table, colour rows
// bottom-up, then the 1-bit mask (set where the image's alpha is below 128) unless `withMask` is
// false. bitCount 1, 4 or 8 looks every colour up in `palette` (index 0 when missing); 24 writes
// blue, green, red; 32 also writes the image's alpha, or 0 when `alphaBytes` is false.
QByteArray BuildIconDib(const QImage &image, int bitCount, const std::vector<QRgb> &palette = {},
                        bool withMask = true, bool alphaBytes = true);

// A square icon picture of one colour with a clear 6 x 4 block at its bottom left (alpha 0, the
// colour kept under it), so that row order and the mask both show.
QImage MarkedIcon(QRgb colour, int size = 32);

struct IcoEntrySpec {
  QByteArray bytes;
  int width = 32;   // directory fields; 256 is written as 0
  int height = 32;
  int colourCount = 0;
  quint16 planes = 1;
  quint16 bitCount = 32;
  std::optional<quint32> offset;  // default: where the bytes are placed
  std::optional<quint32> length;  // default: bytes.size()
};
// Header (0, type, count), the directory, then the images in order.
QByteArray BuildIco(const std::vector<IcoEntrySpec> &entries, quint16 type = 1,
                    std::optional<quint16> count = std::nullopt);

// ---- PNG and JPEG

// A PNG file of the image (Qt's writer; PNG is not what these tests exercise).
QByteArray BuildPng(const QImage &image);

enum class JpegColour { Grey, Rgb, Cmyk, Ycck };

struct JpegSpec {
  int width = 8;
  int height = 8;
  JpegColour colour = JpegColour::Rgb;
  QByteArray samples;  // width * height pixels of 1 (grey), 3 (RGB) or 4 (CMYK) samples each
  int quality = 90;
  bool progressive = false;
  bool adobeMarker = true;  // CMYK and YCCK only
};
// Encoded straight through libjpeg. For CMYK and YCCK the samples are stored as given.
QByteArray BuildJpeg(const JpegSpec &spec);

// Where a marker segment starts (the 0xFF byte), walking the segments from the start; -1 if absent.
qsizetype FindJpegMarker(const QByteArray &jpeg, quint8 marker);
// Just past the segment of the marker found at `at` (its length field counts itself).
qsizetype JpegSegmentEnd(const QByteArray &jpeg, qsizetype at);
