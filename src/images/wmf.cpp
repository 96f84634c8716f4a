/*
 * Turns the bytes of a placeable metafile into a WmfPicture: both headers are checked first, then
 * one pass over the records notes where the parameters of each lie. Parsing draws nothing; ToImage
 * later plays the records from the retained data. The path-based functions wrap the in-memory
 * parser and add the path to its errors.
 */
#include "images/wmf.h"
#include "images/wmfrecords.h"

#include "platform/fileerror.h"
#include "platform/runtime.h"
#include "platform/savefile.h"

#include <algorithm>
#include <cstdlib>

using namespace wmf;

QSize WmfPicture::PixelSize() const
{
  if (unitsPerInch_ <= 0) return {};
  // 2880 units at 1440 per inch give 192 pixels; a tiny box can round to 0, which ToImage rejects
  // as empty.
  return {MulDiv(box_.width(), 96, unitsPerInch_), MulDiv(box_.height(), 96, unitsPerInch_)};
}

WmfPicture ReadWmf(const QByteArray &data)
{
  const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
  const qsizetype size = data.size();
  if (size < 22 || Long(bytes) != 0x9AC6CDD7u) throw FileError(QStringLiteral("Not a placeable metafile"));

  const QString badHeader = QStringLiteral("Metafile header is invalid");
  WmfPicture picture;
  const int left = qint16(Word(bytes + 6)), top = qint16(Word(bytes + 8));
  const int right = qint16(Word(bytes + 10)), bottom = qint16(Word(bytes + 12));
  picture.box_ = QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                       QSize(std::abs(right - left), std::abs(bottom - top)));
  picture.unitsPerInch_ = Word(bytes + 14);
  quint16 sum = 0;
  for (int i = 0; i < 10; ++i) sum ^= Word(bytes + 2 * i);
  picture.checksumMatches_ = sum == Word(bytes + 20);
  if (picture.unitsPerInch_ == 0 || picture.box_.isEmpty()) throw FileError(badHeader);

  if (size < 40) throw FileError(QStringLiteral("Metafile is truncated"));
  const quint16 type = Word(bytes + 22), headerWords = Word(bytes + 24), version = Word(bytes + 26);
  if ((type != 1 && type != 2) || headerWords != 9 || (version != 0x0100 && version != 0x0300))
    throw FileError(badHeader);
  picture.objectCount_ = Word(bytes + 34);

  qsizetype offset = 40;
  while (offset < size) {
    if (size - offset < 6) throw FileError(QStringLiteral("Metafile is truncated"));
    const quint32 words = Long(bytes + offset);
    const quint16 function = Word(bytes + offset + 4);
    // The size includes the 3-word head, so a smaller one would make the parameter length
    // negative, and 0 would keep the loop from advancing.
    if (words < 3) throw FileError(QStringLiteral("Metafile record is invalid"));
    // Widened before doubling, since a large 32-bit word count could wrap and pass this check.
    if (qint64(words) * 2 > qint64(size - offset)) throw FileError(QStringLiteral("Metafile is truncated"));
    if (function == kEof) break;
    if (picture.records_.size() >= size_t(kMaxWmfRecords)) throw FileError(QStringLiteral("Metafile has too many records"));
    // A 5-word record at offset 40 is stored as offset 46, length 4; the next starts at 50.
    picture.records_.push_back({offset + 6, qsizetype(words) * 2 - 6, function});
    offset += qsizetype(words) * 2;
  }
  // The stored offsets index into this array, so the picture must keep it.
  picture.data_ = data;
  return picture;
}

WmfPicture ReadWmfFile(const QString &path)
{
  const QByteArray data = ReadWholeFile(path);
  try {
    return ReadWmf(data);
  } catch (const FileError &e) {
    throw e.WithFile(path);
  }
}

QImage LoadWmfFile(const QString &path)
{
  // Stays outside the try because parse errors already carry the path.
  const WmfPicture picture = ReadWmfFile(path);
  try {
    return picture.ToImage(picture.PixelSize());
  } catch (const FileError &e) {
    throw e.WithFile(path);
  }
}
