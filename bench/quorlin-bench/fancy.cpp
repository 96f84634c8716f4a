// fancy IN.btn OUT.bmp: the fancy button maker opens a component file and saves its button.
#include "command.h"

#include "buttons/fancyfile.h"
#include "platform/bmp.h"
#include "platform/fileerror.h"

namespace quorlin_bench {

int fancy(const Invocation &invocation)
{
  if (invocation.args.size() != 2) return kUsage;
  const FancyButtonRead read = ReadFancyButtonFile(invocation.args[0]);
  if (!read.Details) {
    Report(read.Error + QStringLiteral(": ") + invocation.args[0]);
    return kFileFailed;
  }
  try {
    SaveBmpFile(invocation.args[1], RenderFancyButton(*read.Details));
  } catch (const FileError &e) {
    Report(e);
    return kFileFailed;
  }
  return kSuccess;
}

} // namespace quorlin_bench
