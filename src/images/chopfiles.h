#pragma once
// The chopper's files without its window: the picture it opens, the names of the pieces and of
// the page that a chosen save name gives, the questions' texts, the page's table, and the pieces
// themselves. The window's Save Images and `quorlin-bench chop` write through the same functions.
#include "images/chopmodel.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// Whether the chopper opens a file of this name: extension ".bmp", ".jpg" or ".jpeg" in any case.
bool IsChopPictureFile(const QString &path);

// The picture of a BMP file (".bmp" in any case) or else a JPEG file, as Format_RGB32. Throws
// FileError naming the file.
QImage LoadChopPicture(const QString &path);

// The names a save writes, built from the path the save dialog gave.
struct ChopNames {
  QString base;  // the path without its extension, as it was typed; the folder stays in it
  QString ext;   // ".bmp" or ".jpg"
  // base + ".htm"
  QString PageFile() const;
  // base + "R" + row + "C" + column + ext, rows and columns counted from 1, in decimal.
  QString PieceFile(int row, int column) const;
  // The same without the folder: how the page, which lies beside the pieces, refers to them.
  QString PieceName(int row, int column) const;
  bool Jpeg() const { return ext == QLatin1String(".jpg"); }
};

// The names for a chosen path, or nothing when its extension (from the last "." of the file's own
// name, in lower case) is neither ".bmp" nor ".jpg": "Logo.JPG" gives the base "Logo" and pieces
// "LogoR1C1.jpg"; "logo.jpeg" is refused.
std::optional<ChopNames> ChopNamesFor(const QString &path);

// Whether the folder already holds a file (of any kind, hidden ones too) whose name starts with
// the base's own name and "R" and ends with the extension, as the pieces' names do. Nothing when
// the folder cannot be read.
std::optional<bool> ChopPiecesExist(const ChopNames &names);

// The two questions before anything is written. Lines are separated by "\n".
QString ChopWarningText();
// "N image files will now be created named", the first and the last piece's file, and the page's.
QString ChopAdviceText(const ChopNames &names, const CutList &columns, const CutList &rows);

// The piece in row r and column c (both from 0): from the edges before it (0 for the first) to its
// own edges, exclusive. The pieces of all rows and columns tile the picture.
TRect ChopPieceRect(const CutList &columns, const CutList &rows, int r, int c);

// The page that shows the pieces in their places: ASCII, each line ended by CR LF:
//   <TABLE CELLSPACING = 0 CELLPADDING = 0 BORDER = 0>
// then for each row "<TR>", one line per piece, left to right:
//   <TD><IMG SRC = "LogoR1C1.jpg" WIDTH=100 HEIGHT=50 ></TD>
// and "</TR>"; then "</TABLE>". The source is the piece's name relative to the page,
// percent-encoded UTF-8 and then HTML-escaped, so that the page still shows the picture when it
// is moved or uploaded with its pieces and whatever characters the name holds.
QByteArray ChopTablePage(const ChopNames &names, const CutList &columns, const CutList &rows);

// A piece of the picture (Format_RGB32) as a file's bytes: a 24-bit bitmap, or a baseline JPEG
// at the quality (1..100), encoded straight from the picture's rows. Throws FileError.
QByteArray EncodeChopPiece(const QImage &picture, const TRect &piece, bool jpeg, int quality);

// What Save Images writes once the questions are answered: the page first (it is known whole
// before any piece is cut, so a page that cannot be written stops the save before anything is),
// then every piece, row by row and left to right within a row, JPEG pieces at the quality; all in
// one SaveBatch, so each file is written atomically and all are on the disk when this returns.
// The first file that fails throws its FileError, which names that file; the files before it stay
// written, unless the disk fails them too as they are flushed.
void SaveChoppedImage(const QImage &picture, const CutList &columns, const CutList &rows, const ChopNames &names,
                      int quality);
