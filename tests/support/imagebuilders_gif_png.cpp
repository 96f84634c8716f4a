/*
 * Builds GIF parts, a PNG file without image data, and placeable metafiles. The GIF functions each
 * return one piece, which the caller joins in file order. PNG chunks and their checksums use
 * big-endian numbers, while the rest relies on the little-endian writers of imagebuilders.h.
 * WmfBuilder gathers records through chained calls, and Build puts the two headers in front of
 * them, since size, largest record and checksum depend on what was gathered.
 */
#include "support/imagebuilders_gif_png.h"

#include "support/imagebuilders.h"

#include <algorithm>

namespace {

void AppendBigEndian32(QByteArray &out, quint32 value)
{
  for (int shift = 24; shift >= 0; shift -= 8) out.append(char((value >> shift) & 0xFF));
}

void AppendPngChunk(QByteArray &out, const QByteArray &type, const QByteArray &data)
{
  AppendBigEndian32(out, quint32(data.size()));
  out += type;
  out += data;
  // The checksum covers type and data but not the length. For the empty IEND chunk it is
  // 0xAE426082.
  AppendBigEndian32(out, PngCrc(type + data));
}

} // namespace

QByteArray GifHeader(const QByteArray &signature, quint16 screenWidth, quint16 screenHeight, quint8 packed)
{
  QByteArray out = signature.left(6);
  // A signature shorter than 6 bytes is filled with spaces, so the fields after it keep their
  // places.
  out.append(6 - out.size(), ' ');
  AppendU16(out, screenWidth);
  AppendU16(out, screenHeight);
  AppendU8(out, packed);
  AppendU8(out, 0);  // background colour index
  AppendU8(out, 0);  // pixel aspect ratio
  return out;
}

// Three bytes per colour: sizeBits 1 means 4 colours and 12 bytes.
QByteArray GifColourTable(int sizeBits, char fill) { return QByteArray(3 * (1 << (sizeBits + 1)), fill); }

QByteArray GifImageDescriptor(quint16 left, quint16 top, quint16 width, quint16 height, quint8 packed)
{
  QByteArray out;
  AppendU8(out, 0x2C);
  AppendU16(out, left);
  AppendU16(out, top);
  AppendU16(out, width);
  AppendU16(out, height);
  AppendU8(out, packed);
  return out;
}

QByteArray GifImageData() { return QByteArray("\x02\x02\x44\x01\x00", 5); }

QByteArray GifExtension(quint8 label, const std::vector<QByteArray> &subBlocks)
{
  QByteArray out;
  AppendU8(out, 0x21);
  AppendU8(out, label);
  for (const QByteArray &block : subBlocks) {
    // The length is one byte, so a block may hold at most 255 bytes. An empty block writes a 0,
    // which a reader takes as the end of the list.
    AppendU8(out, quint8(block.size()));
    out += block;
  }
  AppendU8(out, 0);
  return out;
}

QByteArray GifGraphicControl(quint8 packed, quint16 delay, quint8 transparentIndex)
{
  QByteArray data;
  AppendU8(data, packed);
  AppendU16(data, delay);
  AppendU8(data, transparentIndex);
  return GifExtension(0xF9, {data});
}

QByteArray PngSignature() { return QByteArray("\x89PNG\r\n\x1a\n", 8); }

quint32 PngCrc(const QByteArray &bytes)
{
  quint32 crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    // The cast keeps bytes from 0x80 up from being sign-extended into the upper bits where char is
    // signed.
    crc ^= quint8(c);
    for (int k = 0; k < 8; ++k) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
  }
  return crc ^ 0xFFFFFFFFu;
}

QByteArray BuildPngHeaderFile(quint32 width, quint32 height)
{
  QByteArray out = PngSignature();
  QByteArray header;
  AppendBigEndian32(header, width);
  AppendBigEndian32(header, height);
  header.append(char(8));  // bit depth
  header.append(char(2));  // colour type: truecolour
  header.append(3, char(0));  // compression, filter, interlace
  AppendPngChunk(out, "IHDR", header);
  AppendPngChunk(out, "IEND", {});
  return out;
}

std::vector<qint16> WmfColour(int red, int green, int blue)
{
  // Red is the low byte of the first word. For 255, 128, 0 that word is 0x80FF, which is -32513 as
  // a qint16, and the second is 0.
  return {qint16(quint16((red & 0xFF) | ((green & 0xFF) << 8))), qint16(blue & 0xFF)};
}

WmfBuilder::WmfBuilder(int left, int top, int right, int bottom, quint16 unitsPerInch)
    : left_(left), top_(top), right_(right), bottom_(bottom), unitsPerInch_(unitsPerInch)
{
}

WmfBuilder &WmfBuilder::Record(quint16 function, std::initializer_list<qint16> words)
{
  // Naming the vector type selects the other overload; passing words on unchanged would call this
  // one again.
  return Record(function, std::vector<qint16>(words));
}

WmfBuilder &WmfBuilder::Record(quint16 function, const std::vector<qint16> &words)
{
  QByteArray params;
  for (const qint16 w : words) AppendU16(params, quint16(w));
  // The 3 stands for the record's own size field (two words) and function (one word), so a
  // rectangle with four parameters is 7 words long.
  return RawRecord(quint32(3 + words.size()), function, params);
}

WmfBuilder &WmfBuilder::RawRecord(quint32 sizeWords, quint16 function, const QByteArray &params)
{
  AppendU32(records_, sizeWords);
  AppendU16(records_, function);
  records_ += params;
  // Takes the size as stated, not as measured, so a false size also reaches the metafile header.
  largest_ = std::max(largest_, sizeWords);
  return *this;
}

WmfBuilder &WmfBuilder::Raw(const QByteArray &bytes)
{
  // These bytes do not count towards the largest record.
  records_ += bytes;
  return *this;
}

WmfBuilder &WmfBuilder::Pen(int style, int width, int red, int green, int blue)
{
  // The pen width is a point of which only x matters, hence the 0 after it.
  std::vector<qint16> words = {qint16(style), qint16(width), 0};
  for (const qint16 w : WmfColour(red, green, blue)) words.push_back(w);
  return Record(0x02FA, words);
}

WmfBuilder &WmfBuilder::SolidBrush(int red, int green, int blue)
{
  std::vector<qint16> words = {0};
  for (const qint16 w : WmfColour(red, green, blue)) words.push_back(w);
  words.push_back(0);
  return Record(0x02FC, words);
}

WmfBuilder &WmfBuilder::NullBrush() { return Record(0x02FC, {1, 0, 0, 0}); }
WmfBuilder &WmfBuilder::Select(int index) { return Record(0x012D, {qint16(index)}); }
WmfBuilder &WmfBuilder::Delete(int index) { return Record(0x01F0, {qint16(index)}); }

WmfBuilder &WmfBuilder::Rectangle(int left, int top, int right, int bottom)
{
  // Metafile records store these parameters last first, so the order is the reverse of the
  // arguments.
  return Record(0x041B, {qint16(bottom), qint16(right), qint16(top), qint16(left)});
}

WmfBuilder &WmfBuilder::Ellipse(int left, int top, int right, int bottom)
{
  return Record(0x0418, {qint16(bottom), qint16(right), qint16(top), qint16(left)});
}

QByteArray WmfBuilder::Build() const
{
  QByteArray out;
  AppendU32(out, 0x9AC6CDD7u);
  AppendU16(out, 0);  // handle
  AppendU16(out, quint16(left_));
  AppendU16(out, quint16(top_));
  AppendU16(out, quint16(right_));
  AppendU16(out, quint16(bottom_));
  AppendU16(out, unitsPerInch_);
  AppendU32(out, 0);  // reserved
  quint16 sum = 0;
  // XOR of the ten 16-bit words written so far, which are the 20 bytes before the checksum.
  for (int i = 0; i < 10; ++i) sum ^= quint16(quint8(out[2 * i]) | (quint8(out[2 * i + 1]) << 8));
  AppendU16(out, corruptChecksum ? quint16(sum ^ 0x5A5A) : sum);

  // Works on a copy, so Build can be called again, or more records added, without an end record
  // staying in the middle.
  QByteArray body = records_;
  if (endRecord) {
    AppendU32(body, 3);
    AppendU16(body, 0);
  }
  AppendU16(out, headerType);
  AppendU16(out, headerWords);
  AppendU16(out, version);
  // Counted in words from the 18-byte metafile header on, without the 22-byte placeable header.
  // With the end record alone it is (18 + 6) / 2 = 12.
  AppendU32(out, quint32((18 + body.size()) / 2));
  AppendU16(out, objects);
  AppendU32(out, largest_);
  AppendU16(out, 0);
  return out + body;
}

QByteArray BuildDib24(const std::vector<std::vector<quint32>> &rowsTopDown)
{
  std::vector<QByteArray> rows;
  for (auto it = rowsTopDown.rbegin(); it != rowsTopDown.rend(); ++it) {
    QByteArray row;
    for (const quint32 rgb : *it) {
      // The low byte of 0xRRGGBB is blue, which the bitmap stores first.
      row.append(char(rgb & 0xFF));
      row.append(char((rgb >> 8) & 0xFF));
      row.append(char((rgb >> 16) & 0xFF));
    }
    rows.push_back(row);
  }
  BmpSpec spec;
  spec.fileHeader = false;
  // The first row sets the width, so the other rows must be just as long.
  spec.width = rowsTopDown.empty() ? 0 : qint32(rowsTopDown.front().size());
  spec.height = qint32(rowsTopDown.size());
  spec.bitCount = 24;
  spec.pixels = PadRows(rows);
  return BuildBmp(spec);
}

std::vector<qint16> BytesToWords(const QByteArray &bytes)
{
  std::vector<qint16> words;
  for (qsizetype i = 0; i < bytes.size(); i += 2) {
    const quint8 low = quint8(bytes[i]);
    const quint8 high = i + 1 < bytes.size() ? quint8(bytes[i + 1]) : 0;
    words.push_back(qint16(quint16(low | (high << 8))));
  }
  return words;
}
