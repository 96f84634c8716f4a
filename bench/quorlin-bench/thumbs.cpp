// thumbs OUTDIR FILE...: each thumbnail as the thumbnails window makes it, written as
// OUTDIR/<file name>.bmp; files the window would skip are skipped. The window only shows its
// thumbnails: writing them out is this bench's own way of handing them over, so it writes them
// plainly, as the thumbnailers it is set beside do, rather than with the synced atomic save that
// keeps a user's file whole (a sync per file would measure the disk, not the thumbnails).
#include "command.h"

#include "images/thumbnailmaker.h"
#include "platform/bmp.h"
#include "platform/fileerror.h"

#include <QDir>
#include <QFile>

namespace quorlin_bench {

int thumbs(const Invocation &invocation)
{
  if (invocation.args.size() < 2) return kUsage;
  const QDir out(invocation.args[0]);
  const QStringList files = invocation.args.mid(1);
  int status = kSuccess;
  for (const qsizetype i : NameOrder(files)) {
    const QString &path = files[i];
    if (!IsThumbnailFile(path)) continue;
    try {
      const Thumbnail thumb = MakeThumbnail(path);
      const QString target = out.filePath(thumb.name + QStringLiteral(".bmp"));
      const QByteArray bytes = EncodeBmp24(thumb.image);
      QFile file(target);
      if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw FileError(QStringLiteral("Cannot write file (%1)").arg(file.errorString()), target);
    } catch (const FileError &e) {
      Report(e);
      status = kFileFailed;
    }
  }
  return status;
}

} // namespace quorlin_bench
