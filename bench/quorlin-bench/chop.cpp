// chop IN OUTDIR COLS ROWS bmp|jpg [QUALITY]: the chopper's Save Images for a picture cut into
// COLS x ROWS equal pieces (cuts at k * W / COLS and k * H / ROWS), as if the save name were
// OUTDIR/<IN's name without its extension>.<bmp or jpg>: the page and the pieces are named and
// written as the window writes them, JPEG pieces at QUALITY (70 unless given).
#include "command.h"

#include "images/chopfiles.h"
#include "platform/fileerror.h"

#include <QDir>
#include <QFileInfo>

namespace quorlin_bench {

namespace {

bool ReadCount(const QString &text, int low, int high, int &value)
{
  bool ok = false;
  value = text.toInt(&ok);
  return ok && value >= low && value <= high;
}

} // namespace

int chop(const Invocation &invocation)
{
  const QStringList &args = invocation.args;
  if (args.size() != 5 && args.size() != 6) return kUsage;
  int columnCount = 0, rowCount = 0, quality = 70;
  if (!ReadCount(args[2], 1, CutList::kMaxEntries, columnCount) || !ReadCount(args[3], 1, CutList::kMaxEntries, rowCount))
    return kUsage;
  if (args[4] != QLatin1String("bmp") && args[4] != QLatin1String("jpg")) return kUsage;
  if (args.size() == 6 && !ReadCount(args[5], 1, 100, quality)) return kUsage;
  if (!IsChopPictureFile(args[0])) {
    Report(args[0] + QStringLiteral(": Cannot process this image type"));
    return kFileFailed;
  }
  const std::optional<ChopNames> names =
      ChopNamesFor(QDir(args[1]).filePath(QFileInfo(args[0]).completeBaseName() + QLatin1Char('.') + args[4]));
  try {
    const QImage picture = LoadChopPicture(args[0]);
    CutList columns(picture.width()), rows(picture.height());
    for (const int x : EqualCuts(picture.width(), columnCount)) columns.Insert(x);
    for (const int y : EqualCuts(picture.height(), rowCount)) rows.Insert(y);
    SaveChoppedImage(picture, columns, rows, *names, quality);
  } catch (const FileError &e) {
    Report(e);
    return kFileFailed;
  }
  return kSuccess;
}

} // namespace quorlin_bench
