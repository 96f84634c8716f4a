// thumbs OUTDIR FILE...: each thumbnail as the thumbnails window makes it, written as
// OUTDIR/<file name>.bmp; files the window would skip are skipped.
#include "command.h"

#include "images/thumbnailmaker.h"
#include "platform/bmp.h"
#include "platform/fileerror.h"

#include <QDir>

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
      SaveBmpFile(out.filePath(thumb.name + QStringLiteral(".bmp")), thumb.image);
    } catch (const FileError &e) {
      Report(e);
      status = kFileFailed;
    }
  }
  return status;
}

} // namespace quorlin_bench
