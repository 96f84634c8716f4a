#pragma once
// Placeable Windows metafiles: a reader and a player for the drawing records that pictures of
// that kind use.
//
// File layout (all numbers little-endian):
//   placeable header, 22 bytes: key 0x9AC6CDD7 (4), handle (2), bounding box left, top, right,
//     bottom (2 each, signed, in metafile units), units per inch (2), reserved (4), checksum (2,
//     the xor of the ten 16-bit words before it);
//   metafile header, 18 bytes: type (1 memory, 2 disk), header size in words (9), version
//     (0x0100 or 0x0300), file size in words (4), number of objects (2), largest record in words
//     (4), unused (2);
//   records: size in 16-bit words including this 6-byte head (4), function number (2), then the
//     parameters, up to the end record (function 0).
//
// The checksum is not enforced: writers often leave it wrong, and the key together with the
// metafile header already identifies the format. ChecksumMatches() tells whether it was right.
// A file that ends right after a whole record without an end record is accepted; any record whose
// size is below 3 words or runs past the end of the data makes the file invalid.
//
// Errors are FileError with one of the reasons "Not a placeable metafile", "Metafile header is
// invalid", "Metafile record is invalid", "Metafile is truncated", "Metafile has too many records",
// "Metafile picture is empty", "Metafile picture is too large".
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <vector>

class QPainter;

// No picture may hold more records than this.
inline constexpr int kMaxWmfRecords = 1000000;
inline constexpr qsizetype kWmfWorkBytes = 64;

class WmfPicture {
public:
  // The bounding box of the placeable header, in metafile units, with left <= right and
  // top <= bottom.
  QRect BoundingBox() const { return box_; }
  int UnitsPerInch() const { return unitsPerInch_; }
  bool ChecksumMatches() const { return checksumMatches_; }
  // The number of records before the end record.
  int RecordCount() const { return int(records_.size()); }
  // The number of objects the metafile header announces.
  int ObjectCount() const { return objectCount_; }

  // The picture's size at 96 pixels per inch: the bounding box's extent * 96 / units per inch,
  // rounded to the nearest.
  QSize PixelSize() const;

  // Plays the records onto the painter, the picture's window mapped onto target (in the
  // painter's coordinates) and clipped to it, without antialiasing. Records it does not know are
  // skipped, and so are records whose parameters do not fit their size. The painter's state is
  // left as it was.
  void Draw(QPainter &painter, const QRect &target) const;

  // As Draw, but stops before the first record that would take the work done past maxWork, so
  // that a picture of a million records cannot hold its caller for long. Each record counts one,
  // and one more for every kWmfWorkBytes bytes of its parameters (a polygon's points, a bitmap's
  // pixels), so a few huge records are bounded as well as many small ones. Returns whether every
  // record was played.
  bool DrawWithin(QPainter &painter, const QRect &target, qint64 maxWork) const;

  // The picture drawn at the given size over the background, as Format_ARGB32_Premultiplied.
  // Throws FileError "Metafile picture is empty" for a size without pixels and "Metafile picture
  // is too large" for one beyond ImageSizeAllowed().
  QImage ToImage(const QSize &size, const QColor &background = Qt::transparent) const;

private:
  friend WmfPicture ReadWmf(const QByteArray &data);
  friend class WmfPlayer;

  struct Record {
    qsizetype offset = 0;  // of the record's parameters
    qsizetype length = 0;  // bytes of parameters
    quint16 function = 0;
  };

  QByteArray data_;
  std::vector<Record> records_;
  QRect box_;
  int unitsPerInch_ = 0;
  int objectCount_ = 0;
  bool checksumMatches_ = false;
};

// Parses a placeable metafile held in memory. Throws FileError.
WmfPicture ReadWmf(const QByteArray &data);

// Reads and parses a file; the FileError carries the path.
WmfPicture ReadWmfFile(const QString &path);

// The file's picture drawn at its own pixel size on a transparent background. Throws FileError
// carrying the path.
QImage LoadWmfFile(const QString &path);
