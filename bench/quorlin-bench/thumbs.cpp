// thumbs OUTDIR FILE...: each thumbnail as the thumbnails window makes it, written as
// OUTDIR/<file name>.bmp; files the window would skip are skipped. The window only shows its
// thumbnails: writing them out is this bench's own way of handing them over. They are written as
// the program writes a user's files when it makes many at once, in one SaveBatch: each atomically,
// all on the disk before the command succeeds. A file that fails is reported and the others go on.
#include "command.h"

#include "images/thumbnailmaker.h"
#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/savefile.h"

#include <QDir>

namespace quorlin_bench {

int thumbs(const Invocation &invocation)
{
  if (invocation.args.size() < 2) return kUsage;
  const QDir out(invocation.args[0]);
  const QStringList files = invocation.args.mid(1);
  int status = kSuccess;
  SaveBatch batch;
  for (const qsizetype i : NameOrder(files)) {
    const QString &path = files[i];
    if (!IsThumbnailFile(path)) continue;
    try {
      const Thumbnail thumb = MakeThumbnail(path);
      batch.Add(out.filePath(thumb.name + QStringLiteral(".bmp")), EncodeBmp24(thumb.image));
    } catch (const FileError &e) {
      Report(e);
      status = kFileFailed;
    }
  }
  try {
    batch.Commit();
  } catch (const FileError &e) {
    Report(e);
    status = kFileFailed;
  }
  return status;
}

} // namespace quorlin_bench
