#pragma once
// Width and height in pixels of BMP, JPEG, GIF and PNG files. Every reader reads the file's
// header only (ReadFileHead), never its pixels, so measuring a folder of large pictures costs
// little, and a size is known even for pictures the program cannot or will not decode (too large
// for the decoder, larger than the whole-file read guard). Sizes are full 32-bit values.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QIODevice;

struct ImageDimensions {
  quint32 width = 0;
  quint32 height = 0;
  bool operator==(const ImageDimensions &) const = default;
};

// Two bytes from the device's position, the first the high byte. Throws FileError when fewer
// than two bytes are left.
quint16 ReadBigEndianWord(QIODevice &stream);
// Four bytes from the device's position, most significant first; FileError when fewer are left.
quint32 ReadBigEndianLong(QIODevice &stream);

// The size of a BMP file from its headers (ReadBmpSize): uncompressed rows are checked against
// the file's size, not read. Throws FileError (with the file name) when the file cannot be read
// or is not a valid bitmap; width and height are then unchanged.
void GetBMPSize(const QString &fileName, quint32 &width, quint32 &height);

// The size of a JPEG file from its frame header; no pixels are decoded. Errors as GetBMPSize.
void GetJPEGSize(const QString &fileName, quint32 &width, quint32 &height);

// The size of the first image of a GIF file. After the 13-byte header ("GIF" in upper case) and
// the global colour table it announces, extension blocks (0x21, label, sub-blocks up to a zero
// length) are stepped over whole, so separator bytes inside their data do not count; the first
// image descriptor (0x2C) gives the size, and it must be followed by at least the byte that
// starts the image's data. The trailer (0x3B), or any other byte where a block should start,
// means there is no image. Never throws: 0 x 0 whenever the size cannot be read (no name, no
// file, not a regular file, wrong signature, truncated file, no image). The file is always closed.
void GetGIFSize(const QString &fileName, quint32 &width, quint32 &height);

// The size in a PNG file's header chunk. Width and height are set to 0 first; throws FileError
// when the file cannot be opened or is not a regular file; 0 x 0 when the signature differs or the file ends before the
// header chunk's height (offset 24).
void GetPNGSize(const QString &fileName, quint32 &width, quint32 &height);

// The parsers behind GetGIFSize and GetPNGSize, on bytes in memory (same results, never throw).
ImageDimensions GifSizeFromBytes(const QByteArray &data);
ImageDimensions PngSizeFromBytes(const QByteArray &data);
