/*
 * Builds BMP, icon, PNG and JPEG data in memory and finds segments in JPEG data. The little-endian
 * Append functions grow a byte array at its end, and the bitmap and icon builders are made of
 * them. Pixel data is packed into rows first, padded by PadRows, then handed to BuildBmp inside a
 * BmpSpec; BuildIconDib takes that path without a file header, and its result can serve as the
 * bytes of an entry for BuildIco. PNG goes through Qt and JPEG through libjpeg. No state is kept
 * between calls.
 */
#include "support/imagebuilders.h"

#include <QBuffer>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

void AppendU8(QByteArray &out, quint8 value)
{
  out.append(char(value));
}

void AppendU16(QByteArray &out, quint16 value)
{
  out.append(char(value & 0xFF));
  out.append(char(value >> 8));
}

void AppendU32(QByteArray &out, quint32 value)
{
  // Lowest byte first: 0x12345678 is appended as 78 56 34 12.
  for (int i = 0; i < 4; ++i) out.append(char((value >> (8 * i)) & 0xFF));
}

// Overwrites bytes already there instead of growing the array, so at and at + 1 must both lie
// inside it. PutU32 needs four such bytes.
void PutU16(QByteArray &out, qsizetype at, quint16 value)
{
  out[at] = char(value & 0xFF);
  out[at + 1] = char(value >> 8);
}

void PutU32(QByteArray &out, qsizetype at, quint32 value)
{
  for (int i = 0; i < 4; ++i) out[at + i] = char((value >> (8 * i)) & 0xFF);
}

// Collects everything from the info header to the palette in one array first, because the default
// pixel offset is derived from that array's length.
QByteArray BuildBmp(const BmpSpec &spec)
{
  QByteArray info;
  AppendU32(info, spec.headerSize);
  // The 12-byte header ends after the bit count, so compression, sizeImage and clrUsed have no
  // effect on it.
  if (spec.headerSize == 12) {
    AppendU16(info, quint16(spec.width));
    AppendU16(info, quint16(spec.height));
    AppendU16(info, spec.planes);
    AppendU16(info, spec.bitCount);
  } else {
    AppendU32(info, quint32(spec.width));
    AppendU32(info, quint32(spec.height));
    AppendU16(info, spec.planes);
    AppendU16(info, spec.bitCount);
    AppendU32(info, spec.compression);
    AppendU32(info, spec.sizeImage.value_or(quint32(spec.pixels.size())));
    AppendU32(info, 0);  // x pixels per metre
    AppendU32(info, 0);  // y pixels per metre
    AppendU32(info, spec.clrUsed);
    AppendU32(info, 0);  // colours important
  }
  QByteArray afterHeader;
  for (std::size_t i = 0; i < spec.masks.size(); ++i) {
    // Mask i belongs at byte 40 + 4 * i of the header. With a 52-byte header the blue mask (i = 2)
    // ends at 52 and fits, while an alpha mask would end at 56 and goes after the header instead.
    const qsizetype field = 40 + qsizetype(i) * 4;
    if (spec.headerSize >= field + 4 && spec.headerSize > 40) {
      while (info.size() < field) AppendU8(info, 0);
      AppendU32(info, spec.masks[i]);
    } else {
      AppendU32(afterHeader, spec.masks[i]);
    }
  }
  // The rest of a long header (colour space, end points, gamma, intent, profile) stays zero; a
  // header size shorter than the fields written truncates them, as a broken file would.
  if (info.size() > qsizetype(spec.headerSize) && spec.headerSize >= 4) info.truncate(spec.headerSize);
  while (info.size() < qsizetype(spec.headerSize)) AppendU8(info, 0);
  // Added only once the header has its stated length; earlier, the masks would be cut off or
  // counted as header bytes.
  info += afterHeader;
  for (QRgb c : spec.palette) {
    AppendU8(info, quint8(qBlue(c)));
    AppendU8(info, quint8(qGreen(c)));
    AppendU8(info, quint8(qRed(c)));
    if (spec.headerSize != 12) AppendU8(info, 0);
  }

  if (!spec.fileHeader) return info + spec.pixels;

  QByteArray out;
  out.append("BM");
  // The 14 bytes are the file header. A 40-byte info header with a palette of two colours gives 14
  // + 40 + 8 = 62.
  const quint32 offset = spec.pixelOffset.value_or(quint32(14 + info.size()));
  const quint32 size = quint32(14 + info.size() + spec.pixels.size());
  AppendU32(out, spec.fileSize.value_or(size));
  AppendU32(out, 0);
  AppendU32(out, offset);
  out += info;
  // An explicit offset past the table leaves a gap of zero bytes before the pixels.
  while (spec.pixelOffset && out.size() < qsizetype(offset) && out.size() < qsizetype(1) << 20)
    AppendU8(out, 0);
  // The gap stops growing at 1048576 bytes, so a huge offset is written to the header without a
  // file of that size. An offset that falls inside the headers or table moves nothing.
  out += spec.pixels;
  return out;
}

QByteArray PackIndices(const std::vector<int> &indices, int bitCount)
{
  // Rounds up to whole bytes: nine 1-bit indices need (9 + 7) / 8 = 2.
  QByteArray row(qsizetype((indices.size() * std::size_t(bitCount) + 7) / 8), '\0');
  for (std::size_t i = 0; i < indices.size(); ++i) {
    const std::size_t bit = i * std::size_t(bitCount);
    // Works for bit counts that divide 8, where no index crosses a byte. At 4 bits, index 0 is
    // shifted by 4 into the high half and index 1 by 0 into the low half. Bits above bitCount are
    // masked off, so 17 is stored as 1.
    const int shift = 8 - bitCount - int(bit % 8);
    row[qsizetype(bit / 8)] = char(uchar(row[qsizetype(bit / 8)]) | ((indices[i] & ((1 << bitCount) - 1)) << shift));
  }
  return row;
}

QByteArray PadRows(const std::vector<QByteArray> &rows)
{
  QByteArray out;
  for (const QByteArray &row : rows) {
    out += row;
    // A row of 5 bytes gets 3 zeros; an empty row or one of 8 bytes gets none.
    for (qsizetype n = row.size(); n % 4 != 0; ++n) AppendU8(out, 0);
  }
  return out;
}

QByteArray Bgr24Rows(const QImage &image)
{
  std::vector<QByteArray> rows;
  // Starts at the last image row because a bitmap of positive height stores the bottom row first.
  for (int y = image.height() - 1; y >= 0; --y) {
    QByteArray row;
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      AppendU8(row, quint8(qBlue(c)));
      AppendU8(row, quint8(qGreen(c)));
      AppendU8(row, quint8(qRed(c)));
    }
    rows.push_back(row);
  }
  return PadRows(rows);
}

// The count is stored in one byte, so it must be 1 to 255; 256 would wrap to 0, which introduces
// an escape command instead of a run.
QByteArray RleRun(int count, int value)
{
  QByteArray out;
  AppendU8(out, quint8(count));
  AppendU8(out, quint8(value));
  return out;
}

// Counts of 0, 1 and 2 would read as end of line, end of bitmap and delta, so an absolute run
// needs at least 3. The count is not compared with the raw bytes: 3 with the bytes a b c gives 00
// 03 a b c 00.
QByteArray RleAbsolute(int count, const QByteArray &raw)
{
  QByteArray out;
  AppendU8(out, 0);
  AppendU8(out, quint8(count));
  out += raw;
  if (raw.size() % 2 != 0) AppendU8(out, 0);
  return out;
}

QByteArray RleEndOfLine()
{
  // The length is passed because a string that starts with a zero byte would otherwise be taken as
  // empty.
  return QByteArray("\0\0", 2);
}

QByteArray RleEndOfBitmap()
{
  return QByteArray("\0\1", 2);
}

QByteArray RleDelta(int dx, int dy)
{
  QByteArray out("\0\2", 2);
  AppendU8(out, quint8(dx));
  AppendU8(out, quint8(dy));
  return out;
}

QByteArray BuildIconDib(const QImage &source, int bitCount, const std::vector<QRgb> &palette, bool withMask,
                        bool alphaBytes)
{
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  const int w = image.width();
  const int h = image.height();
  std::vector<QByteArray> rows;
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row;
    if (bitCount <= 8) {
      std::vector<int> indices;
      for (int x = 0; x < w; ++x) {
        // Opacity is forced on both sides of the comparison, so a transparent pixel still finds
        // its palette entry by the colour kept under it.
        const QRgb c = image.pixel(x, y) | 0xff000000u;
        int index = 0;
        for (std::size_t i = 0; i < palette.size(); ++i)
          if ((palette[i] | 0xff000000u) == c) {
            // The first match wins when the palette repeats a colour.
            index = int(i);
            break;
          }
        indices.push_back(index);
      }
      row = PackIndices(indices, bitCount);
    } else {
      for (int x = 0; x < w; ++x) {
        const QRgb c = image.pixel(x, y);
        AppendU8(row, quint8(qBlue(c)));
        AppendU8(row, quint8(qGreen(c)));
        AppendU8(row, quint8(qRed(c)));
        if (bitCount == 32) AppendU8(row, alphaBytes ? quint8(qAlpha(c)) : 0);
      }
    }
    rows.push_back(row);
  }
  QByteArray pixels = PadRows(rows);
  if (withMask) {
    std::vector<QByteArray> maskRows;
    for (int y = h - 1; y >= 0; --y) {
      std::vector<int> bits;
      // Alpha 127 sets the mask bit, 128 leaves it clear.
      for (int x = 0; x < w; ++x) bits.push_back(qAlpha(image.pixel(x, y)) < 128 ? 1 : 0);
      maskRows.push_back(PackIndices(bits, 1));
    }
    pixels += PadRows(maskRows);
  }
  BmpSpec spec;
  spec.width = w;
  // Covers the colour rows and the mask rows together, and stays doubled even when the mask is
  // left out.
  spec.height = 2 * h;
  spec.bitCount = quint16(bitCount);
  spec.palette = bitCount <= 8 ? palette : std::vector<QRgb>{};
  spec.clrUsed = bitCount <= 8 ? quint32(palette.size()) : 0;
  // The default sizeImage counts the mask too: 32 x 32 at 32 bits gives 4096 + 32 * 4 = 4224
  // bytes.
  spec.pixels = pixels;
  spec.fileHeader = false;
  return BuildBmp(spec);
}

QImage MarkedIcon(QRgb colour, int size)
{
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(colour);
  // For size 32 this clears columns 0 to 5 of rows 28 to 31. A size below 6 would put some of
  // these pixels outside the image.
  for (int y = size - 4; y < size; ++y)
    for (int x = 0; x < 6; ++x) image.setPixel(x, y, colour & 0x00ffffffu);
  return image;
}

QByteArray BuildIco(const std::vector<IcoEntrySpec> &entries, quint16 type, std::optional<quint16> count)
{
  QByteArray out;
  AppendU16(out, 0);
  AppendU16(out, type);
  AppendU16(out, count.value_or(quint16(entries.size())));
  // Counts the entries really written, not an overriding count: two entries put the first image at
  // 6 + 32 = 38.
  quint32 place = quint32(6 + 16 * entries.size());
  for (const IcoEntrySpec &e : entries) {
    AppendU8(out, quint8(e.width >= 256 ? 0 : e.width));
    AppendU8(out, quint8(e.height >= 256 ? 0 : e.height));
    AppendU8(out, quint8(e.colourCount));
    AppendU8(out, 0);
    AppendU16(out, e.planes);
    AppendU16(out, e.bitCount);
    AppendU32(out, e.length.value_or(quint32(e.bytes.size())));
    AppendU32(out, e.offset.value_or(place));
    // Moves on by the real byte count, so an overridden offset or length in one entry leaves the
    // defaults of the later ones right.
    place += quint32(e.bytes.size());
  }
  for (const IcoEntrySpec &e : entries) out += e.bytes;
  return out;
}

QByteArray BuildPng(const QImage &image)
{
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::runtime_error("PNG writer failed");
  return bytes;
}

QByteArray BuildJpeg(const JpegSpec &spec)
{
  const int components = spec.colour == JpegColour::Grey ? 1 : spec.colour == JpegColour::Rgb ? 3 : 4;
  // The scanline loop below reads width * components samples for each row without further checks,
  // so a short array must be refused here.
  if (spec.samples.size() != qsizetype(spec.width) * spec.height * components)
    throw std::invalid_argument("BuildJpeg: wrong number of samples");
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr errors{};
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char *buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = JDIMENSION(spec.width);
  cinfo.image_height = JDIMENSION(spec.height);
  cinfo.input_components = components;
  cinfo.in_color_space = spec.colour == JpegColour::Grey  ? JCS_GRAYSCALE
                         : spec.colour == JpegColour::Rgb ? JCS_RGB
                                                          : JCS_CMYK;
  // Reads in_color_space, so that is set before. It also resets the colour space, quality and scan
  // settings, so the calls that change those come after it.
  jpeg_set_defaults(&cinfo);
  if (spec.colour == JpegColour::Cmyk) jpeg_set_colorspace(&cinfo, JCS_CMYK);
  if (spec.colour == JpegColour::Ycck) jpeg_set_colorspace(&cinfo, JCS_YCCK);
  // Must follow jpeg_set_colorspace, which itself switches the marker on for CMYK and YCCK.
  if (spec.colour == JpegColour::Cmyk || spec.colour == JpegColour::Ycck) cinfo.write_Adobe_marker = spec.adobeMarker;
  jpeg_set_quality(&cinfo, spec.quality, TRUE);
  if (spec.progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  const auto *samples = reinterpret_cast<const JSAMPLE *>(spec.samples.constData());
  // jpeg_write_scanlines advances next_scanline, which ends the loop.
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPLE *>(samples + std::size_t(cinfo.next_scanline) * std::size_t(spec.width) *
                                                       std::size_t(components));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // The buffer and size are final only after jpeg_finish_compress. libjpeg allocated the buffer
  // with malloc and leaves it to the caller, so it is copied and then freed.
  QByteArray out(reinterpret_cast<const char *>(buffer), qsizetype(size));
  std::free(buffer);
  return out;
}

qsizetype FindJpegMarker(const QByteArray &jpeg, quint8 marker)
{
  qsizetype at = 2;  // past the start-of-image marker
  // Four bytes must remain: the marker's two and the length field's two.
  while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
    // Tested before the scan check, so a search for 0xDA itself succeeds.
    if (uchar(jpeg[at + 1]) == marker) return at;
    if (uchar(jpeg[at + 1]) == 0xDA) return -1;  // the scan data that follows has no segment lengths
    at = JpegSegmentEnd(jpeg, at);
  }
  return -1;
}

qsizetype JpegSegmentEnd(const QByteArray &jpeg, qsizetype at)
{
  // The length is big-endian. For FF E0 00 10 at 2 the result is 2 + 2 + 16 = 20. The caller must
  // make sure that at + 3 is inside the data.
  return at + 2 + ((qsizetype(uchar(jpeg[at + 2])) << 8) | uchar(jpeg[at + 3]));
}
