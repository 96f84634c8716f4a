#include "images/chopfiles.h"

#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/htmltext.h"
#include "platform/jpeg.h"
#include "platform/savefile.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// The part of a path after its last folder separator.
QString OwnName(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

// The extension of the file's own name, from its last "." (a folder's dots do not count), in
// lower case; empty without one.
QString ExtensionOf(const QString &path)
{
  const QString name = OwnName(path);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? QString() : name.mid(dot).toLower();
}

QString PieceSuffix(int row, int column, const QString &ext)
{
  return QStringLiteral("R%1C%2").arg(row).arg(column) + ext;
}

void AddLine(QByteArray &page, const QString &line)
{
  // Names reach the page percent-encoded and escaped, so every line is ASCII.
  page += line.toLatin1();
  page += "\r\n";
}

} // namespace

bool IsChopPictureFile(const QString &path)
{
  const QString ext = ExtensionOf(path);
  return ext == QLatin1String(".bmp") || ext == QLatin1String(".jpg") || ext == QLatin1String(".jpeg");
}

QImage LoadChopPicture(const QString &path)
{
  QImage picture = ExtensionOf(path) == QLatin1String(".bmp") ? LoadBmpFile(path) : LoadJpegFile(path);
  if (picture.format() != QImage::Format_RGB32) picture = picture.convertToFormat(QImage::Format_RGB32);
  return picture;
}

QString ChopNames::PageFile() const { return base + QStringLiteral(".htm"); }

QString ChopNames::PieceFile(int row, int column) const { return base + PieceSuffix(row, column, ext); }

QString ChopNames::PieceName(int row, int column) const { return OwnName(base) + PieceSuffix(row, column, ext); }

std::optional<ChopNames> ChopNamesFor(const QString &path)
{
  const QString ext = ExtensionOf(path);
  if (ext != QLatin1String(".bmp") && ext != QLatin1String(".jpg")) return std::nullopt;
  return ChopNames{path.left(path.size() - ext.size()), ext};
}

std::optional<bool> ChopPiecesExist(const ChopNames &names)
{
  const qsizetype slash = names.base.lastIndexOf(QLatin1Char('/'));
  const QDir folder(slash < 0 ? QStringLiteral(".") : names.base.left(slash + 1));
  if (!folder.isReadable()) return std::nullopt;
  const QString prefix = OwnName(names.base) + QLatin1Char('R');
  // Matched here rather than by a name filter, which would read "[" or "*" in the name as a pattern.
  const QStringList entries =
      folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
  for (const QString &entry : entries)
    if (entry.size() >= prefix.size() + names.ext.size() && entry.startsWith(prefix) && entry.endsWith(names.ext))
      return true;
  return false;
}

QString ChopWarningText()
{
  return QStringLiteral("Warning - some files to be created already exist.\nPress OK to continue, else CANCEL to exit save");
}

QString ChopAdviceText(const ChopNames &names, const CutList &columns, const CutList &rows)
{
  return QString::number(columns.Total() * rows.Total()) + QStringLiteral(" image files will now be created named\n") +
         names.PieceFile(1, 1) + QStringLiteral("\n ( R indicates Row, C indicates Column ) to \n") +
         names.PieceFile(rows.Total(), columns.Total()) + QStringLiteral("\n plus HTML file ") + names.PageFile();
}

TRect ChopPieceRect(const CutList &columns, const CutList &rows, int r, int c)
{
  return {columns.Start(c), rows.Start(r), columns.End(c), rows.End(r)};
}

QByteArray ChopTablePage(const ChopNames &names, const CutList &columns, const CutList &rows)
{
  QByteArray page;
  AddLine(page, QStringLiteral("<TABLE CELLSPACING = 0 CELLPADDING = 0 BORDER = 0>"));
  for (int r = 0; r < rows.Total(); ++r) {
    AddLine(page, QStringLiteral("<TR>"));
    for (int c = 0; c < columns.Total(); ++c) {
      const TRect piece = ChopPieceRect(columns, rows, r, c);
      // "#", "?", "%" or a blank in a name would otherwise end the reference or change it.
      const QString source = QString::fromLatin1(QUrl::toPercentEncoding(names.PieceName(r + 1, c + 1)));
      AddLine(page, QStringLiteral("<TD><IMG SRC = \"") + HtmlEscapeAscii(source) + QStringLiteral("\" WIDTH=") +
                        QString::number(piece.Width()) + QStringLiteral(" HEIGHT=") + QString::number(piece.Height()) +
                        QStringLiteral(" ></TD>"));
    }
    AddLine(page, QStringLiteral("</TR>"));
  }
  AddLine(page, QStringLiteral("</TABLE>"));
  return page;
}

QByteArray EncodeChopPiece(const QImage &picture, const TRect &piece, bool jpeg, int quality)
{
  const TRect inside = piece.Intersected({0, 0, picture.width(), picture.height()});
  if (piece.IsEmpty() || inside != piece || picture.format() != QImage::Format_RGB32)
    throw FileError(QStringLiteral("The piece lies outside the picture"));
  // The piece's rows as they lie in the picture: the encoders read them in place, no copy made.
  const QImage rows(picture.constScanLine(piece.Top) + qsizetype(piece.Left) * 4, piece.Width(), piece.Height(),
                    picture.bytesPerLine(), QImage::Format_RGB32);
  return jpeg ? EncodeJpeg(rows, quality) : EncodeBmp24(rows);
}

void SaveChoppedImage(const QImage &picture, const CutList &columns, const CutList &rows, const ChopNames &names,
                      int quality)
{
  // Hundreds of small files: flushed to the disk one by one they would cost a journal commit each.
  SaveBatch batch;
  batch.Add(names.PageFile(), ChopTablePage(names, columns, rows));
  for (int r = 0; r < rows.Total(); ++r) {
    for (int c = 0; c < columns.Total(); ++c) {
      const QString file = names.PieceFile(r + 1, c + 1);
      try {
        batch.Add(file, EncodeChopPiece(picture, ChopPieceRect(columns, rows, r, c), names.Jpeg(), quality));
      } catch (const FileError &e) {
        // The page and the pieces before this one are whole: they stay, as the pieces of a save
        // that stopped half-way always have.
        batch.Commit();
        throw e.WithFile(file);
      }
    }
  }
  batch.Commit();
}
