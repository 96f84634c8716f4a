// icons FILE OUTDIR: every icon of the file read as the icon window reads it, each written as
// OUTDIR/<index>.ico as its Save Icon writes it.
#include "command.h"

#include "platform/fileerror.h"
#include "platform/ico.h"
#include "platform/iconextract.h"
#include "platform/savefile.h"

#include <QDir>

namespace quorlin_bench {

int icons(const Invocation &invocation)
{
  if (invocation.args.size() != 2) return kUsage;
  const QString &file = invocation.args[0];
  const QDir out(invocation.args[1]);
  if (!out.exists() && !QDir().mkpath(out.path())) {
    Report(out.path() + QStringLiteral(": Cannot create folder"));
    return kFileFailed;
  }
  const IconSource source(file);
  if (source.Count() < 1) {
    Report(file + QStringLiteral(": No icons in file"));
    return kFileFailed;
  }
  int status = kSuccess;
  for (int i = 0; i < source.Count(); ++i) {
    try {
      SaveFileAtomically(out.filePath(QString::number(i) + QStringLiteral(".ico")), EncodeIco(source.Load(i)));
    } catch (const FileError &e) {
      Report(e);
      status = kFileFailed;
    }
  }
  return status;
}

} // namespace quorlin_bench
