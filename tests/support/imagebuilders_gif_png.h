#pragma once
// GIF, PNG and placeable-metafile files built field by field, so a test can write a good file or
// a broken one. The builders write what each format fixes and nothing more; none uses the
// product's readers.
#include <QByteArray>
#include <QRect>

#include <cstdint>
#include <initializer_list>
#include <vector>

// ---- GIF

// The 13-byte header: signature and version (6 bytes, as given), logical screen width and height,
// packed field (bit 7 global colour table, bits 0-2 its size), background index, aspect ratio.
QByteArray GifHeader(const QByteArray &signature, quint16 screenWidth, quint16 screenHeight, quint8 packed);
// A global or local colour table of 3 * 2^(sizeBits + 1) bytes, each of them `fill`.
QByteArray GifColourTable(int sizeBits, char fill);
// An image descriptor: separator 0x2C, left, top, width, height, packed.
QByteArray GifImageDescriptor(quint16 left, quint16 top, quint16 width, quint16 height, quint8 packed = 0);
// A tiny image data part: LZW minimum code size 2, one data sub-block, the zero terminator.
QByteArray GifImageData();
// An extension: 0x21, the label, each sub-block led by its length, the zero terminator.
QByteArray GifExtension(quint8 label, const std::vector<QByteArray> &subBlocks);
// A graphic control extension whose four data bytes are given (packed, delay low/high,
// transparent index).
QByteArray GifGraphicControl(quint8 packed, quint16 delay, quint8 transparentIndex);
inline constexpr char kGifTrailer = 0x3B;

// ---- PNG

// The 8-byte signature, the header chunk (length 13, "IHDR", width, height, bit depth 8, colour
// type 2, compression, filter, interlace 0, CRC-32) and an empty "IEND" chunk.
QByteArray PngSignature();
QByteArray BuildPngHeaderFile(quint32 width, quint32 height);
// CRC-32 as the PNG format computes it over a chunk's type and data.
quint32 PngCrc(const QByteArray &bytes);

// ---- Placeable metafiles

// A colour reference as a metafile stores it: red, green, blue, 0, as two 16-bit words.
std::vector<qint16> WmfColour(int red, int green, int blue);

class WmfBuilder {
public:
  // box in metafile units (left, top, right, bottom as stored), units per inch.
  WmfBuilder(int left, int top, int right, int bottom, quint16 unitsPerInch);

  // A record of 3 + words.size() words with the parameters given.
  WmfBuilder &Record(quint16 function, std::initializer_list<qint16> words);
  WmfBuilder &Record(quint16 function, const std::vector<qint16> &words);
  // A record with any size field and parameter bytes, for broken files.
  WmfBuilder &RawRecord(quint32 sizeWords, quint16 function, const QByteArray &params = {});
  // Any bytes after the records so far.
  WmfBuilder &Raw(const QByteArray &bytes);

  // Convenience records.
  WmfBuilder &Pen(int style, int width, int red, int green, int blue);
  WmfBuilder &SolidBrush(int red, int green, int blue);
  WmfBuilder &NullBrush();
  WmfBuilder &Select(int index);
  WmfBuilder &Delete(int index);
  WmfBuilder &Rectangle(int left, int top, int right, int bottom);
  WmfBuilder &Ellipse(int left, int top, int right, int bottom);

  quint16 objects = 8;           // the metafile header's number of objects
  bool corruptChecksum = false;  // write the checksum wrong
  bool endRecord = true;         // end with the end record (function 0)
  quint16 headerType = 1;
  quint16 headerWords = 9;
  quint16 version = 0x0300;

  QByteArray Build() const;
  // The records alone, from the first after the metafile header.
  const QByteArray &Records() const { return records_; }

private:
  int left_, top_, right_, bottom_;
  quint16 unitsPerInch_;
  QByteArray records_;
  quint32 largest_ = 3;
};

// A headerless 24-bit bottom-up bitmap as metafile records embed it: a 40-byte info header and
// the rows. `rowsTopDown` lists the pixels' colours (0xRRGGBB) from the top row down.
QByteArray BuildDib24(const std::vector<std::vector<quint32>> &rowsTopDown);
// Words of a byte string, for record parameters (an odd length is padded with a zero byte).
std::vector<qint16> BytesToWords(const QByteArray &bytes);
