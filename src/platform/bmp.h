#pragma once
// Windows bitmap files: a reader for the forms found in the wild and a 24-bit writer.
//
// Reader: info headers of 12 (core), 40, 52, 56, 108 (V4) and 124 (V5) bytes; 1, 4 and 8 bits
// with a colour table (a short table is allowed, an index past its end reads as black), 16 bits
// (5-5-5 unless bit fields say otherwise), 24 bits, 32 bits (blue, green, red, unused unless bit
// fields say otherwise), run-length 8 and 4 bits, bottom-up and top-down (uncompressed only).
// Every size and offset is checked against the data, and no picture larger than ImageSizeAllowed()
// allows is decoded. Errors are FileError with one of the reasons "Not a bitmap file",
// "Unsupported bitmap format", "Bitmap header is invalid", "Bitmap colour table is invalid",
// "Bitmap data is truncated", "Bitmap is too large".
#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// The reason given for a picture larger than ImageSizeAllowed() allows.
inline constexpr char BmpTooLargeReason[] = "Bitmap is too large";

struct BmpInfo {
  int width = 0;
  int height = 0;     // always positive; topDown tells the row order
  int bitCount = 0;
  bool topDown = false;
  int compression = 0;  // 0 none, 1 run-length 8, 2 run-length 4, 3 bit fields, 6 bit fields with alpha
};

// Parses and validates the headers as the decoder does, its size limit included. For uncompressed
// and bit-field files it also checks that the pixel rows fit in the data (the last row may lack
// its padding). Throws FileError.
BmpInfo ReadBmpInfo(const QByteArray &data);

// Enough of a file's first bytes for ReadBmpSize: the largest file and info headers, bit-field
// masks and a full colour table.
inline constexpr qint64 kBmpHeadBytes = 14 + 124 + 16 + 256 * 4;

struct BmpSize {
  qint64 width = 0;   // 1 .. 2^31 - 1
  qint64 height = 0;  // 1 .. 2^31, positive whatever the row order
};

// The picture's size from the headers at the start of a file of fileSize bytes: the same checks
// as ReadBmpInfo, except that any size the header can give is accepted (only decoding is
// limited) and rows are checked against fileSize rather than read. head needs at most
// kBmpHeadBytes. Throws FileError.
BmpSize ReadBmpSize(const QByteArray &head, qint64 fileSize);

// The picture as QImage::Format_RGB32 (every pixel 0xffRRGGBB). Pixels that a run-length file
// skips (delta, end of line or end of bitmap) are black. Throws FileError.
QImage DecodeBmp(const QByteArray &data);

// Reads and decodes a file; the FileError carries the path.
QImage LoadBmpFile(const QString &path);

// A 24-bit bottom-up bitmap file: a 14-byte file header ("BM", file size, 0, pixel offset 54) and
// a 40-byte info header (1 plane, no compression, image size = padded row * height, no
// resolution recorded: both pixels-per-metre fields are 0, no colour table), then the rows from
// the bottom up, blue-green-red, each padded with zero bytes to a multiple of 4. The colour of each
// pixel is written as it is; alpha has no place in the file and is dropped.
// Throws FileError for an empty picture.
// sync: DecodeBmp reads what this writes.
QByteArray EncodeBmp24(const QImage &image);

// An EncodeBmp24 file of width x height whose pixels are still to be written (each row's padding
// already zero), for a decoder that writes rows straight into the file's bytes: Bmp24Row gives
// where row y (0 is the top row) starts. Throws FileError for an empty or too large picture.
// sync: EncodeBmp24 writes the same headers.
QByteArray NewBmp24(int width, int height);
uchar *Bmp24Row(QByteArray &file, int y);

// The rows of an uncompressed 24-bit bitmap as they lie in its data (blue, green, red), top row
// first: row y starts at top + y * step (step is negative for a bottom-up file), so that an
// encoder can take them without a copy. Nothing for any other kind of bitmap. Throws FileError
// as DecodeBmp does.
struct BgrRows {
  const uchar *top = nullptr;
  qint64 step = 0;
  int width = 0;
  int height = 0;
};
std::optional<BgrRows> Bgr24RowsOf(const QByteArray &data);

// EncodeBmp24 saved atomically to path; the FileError carries the path.
void SaveBmpFile(const QString &path, const QImage &image);

// Bitmaps without the file header, as icons and program resources keep them: the info header,
// then the colour table, then the pixel rows.
enum class DibKind {
  Plain,  // the header height is the picture's; the fourth byte of 32-bit pixels is unused
  Icon,   // the header height counts the colour rows and the mask rows below them (twice the
          // picture's), and the fourth byte of 32-bit pixels is alpha
};

struct DibImage {
  QImage image;             // Format_ARGB32; alpha 255 except what an icon's 32-bit pixels carry
  int bitCount = 0;
  qsizetype pixelsEnd = 0;  // offset in the data just past the colour rows (an icon's mask follows)
};

// As ReadBmpInfo for a headerless bitmap; height is the picture's (for Icon, half the header's).
BmpInfo ReadDibInfo(const QByteArray &dib, DibKind kind);
// As ReadDibInfo, with nothing where it would throw: for a caller that only weighs which of
// several images read, and so has no use for the reason.
std::optional<BmpInfo> PeekDibInfo(const QByteArray &dib, DibKind kind);
// Decodes a headerless bitmap. Throws FileError.
DibImage DecodeDib(const QByteArray &dib, DibKind kind);
