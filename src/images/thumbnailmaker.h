#pragma once
// The thumbnails window's rules without the window: the thumbnail sizes, the grid's shape for a
// number of files, the short names above the pictures, the order the files are shown in, and the
// making of one thumbnail from a BMP or JPEG file. The window and the command-line bench both
// make their thumbnails here.
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

// The side of a grid cell, in pixels.
inline constexpr int kThumbCell = 100;

struct ThumbSize {
  int width = 0;
  int height = 0;
  bool operator==(const ThumbSize &) const = default;
};

// The thumbnail of a picture of W x H: 50 x 50 for a square; a side ratio r above 1.5 gives the
// long side 75 and the short one 75 / r, any other the short side 50 and the long one 50 * r;
// a picture that is no larger than that keeps its own size. Computed in single precision, each
// quotient and product held as a 32-bit float, rounded to the nearest with halves to even (so
// 640 x 480 gives 67 x 50, 125 x 100 gives 62 x 50, 60 x 69 gives 50 x 58). Both sides above 0.
ThumbSize ThumbnailSize(int pictureWidth, int pictureHeight);

struct ThumbGridShape {
  int columns = 3;
  int rows = 2;
  int width = 0;   // outer size of the grid control
  int height = 0;
  bool operator==(const ThumbGridShape &) const = default;
};

// The grid for `fileCount` chosen files: up to six files it is just large enough (1 file
// 105 x 106 with one column, 2 files 206 x 106 with two, 3 files 307 x 106, 4 to 6 files
// 307 x 206); from seven on 323 x 206, two rows in view and a scroll bar, rows added as
// thumbnails need them.
ThumbGridShape GridShapeFor(int fileCount);

// The text above a thumbnail: names longer than 13 characters are cut to their first 12 and
// "..", then (20 - length) / 2 blanks go in front.
QString ShortName(const QString &name);

// The indexes of `paths` in the order of their file names (without folders), regardless of case.
std::vector<qsizetype> NameOrder(const QStringList &paths);

// Whether the window makes a thumbnail of the file: extension ".bmp", ".jpeg" or ".jpg" in any case.
bool IsThumbnailFile(const QString &path);

// One thumbnail, everything the grid and the status bar show of it.
struct Thumbnail {
  QString name;    // the file's name without its folder
  QString folder;  // its folder, with a trailing "/"
  int pictureWidth = 0;
  int pictureHeight = 0;
  ThumbSize size;
  QImage image;    // size.width x size.height, Format_RGB32
};

// Loads the BMP or JPEG file (by its extension) and shrinks it into its thumbnail with an
// averaging filter. A large JPEG is decoded at a reduced scale that still covers the thumbnail,
// never smaller, so the sizes are those of ThumbnailSize for the picture's own size. Throws
// FileError naming the file.
Thumbnail MakeThumbnail(const QString &path);
