// sizes FILE...: each file measured as the image viewing page measures it.
#include "command.h"

#include "images/imagepage.h"
#include "platform/fileerror.h"

#include <QFile>

namespace quorlin_bench {

int sizes(const Invocation &invocation)
{
  if (invocation.args.isEmpty()) return kUsage;
  int status = kSuccess;
  for (const QString &path : invocation.args) {
    try {
      const ImagePageFile file = DescribeImageFile(path);
      Out(QByteArray::number(file.width) + 'x' + QByteArray::number(file.height) + '\t' + QFile::encodeName(path) +
          '\n');
    } catch (const FileError &e) {
      Report(e);
      status = kFileFailed;
    }
  }
  return status;
}

} // namespace quorlin_bench
