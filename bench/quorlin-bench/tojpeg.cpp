// tojpeg IN.bmp OUT.jpg QUALITY and tobmp IN.jpg OUT.bmp: the image file converter's two
// conversions, the quality given where the window asks for it.
#include "command.h"

#include "images/conversions.h"
#include "platform/fileerror.h"

namespace quorlin_bench {

int tojpeg(const Invocation &invocation)
{
  if (invocation.args.size() != 3) return kUsage;
  bool ok = false;
  const int quality = invocation.args[2].toInt(&ok);
  if (!ok || quality < 1 || quality > 100) return kUsage;
  try {
    ConvertBmpToJpeg(invocation.args[0], invocation.args[1], [quality] { return quality; });
  } catch (const FileError &e) {
    Report(e);
    return kFileFailed;
  }
  return kSuccess;
}

int tobmp(const Invocation &invocation)
{
  if (invocation.args.size() != 2) return kUsage;
  try {
    ConvertJpegToBmp(invocation.args[0], invocation.args[1]);
  } catch (const FileError &e) {
    Report(e);
    return kFileFailed;
  }
  return kSuccess;
}

} // namespace quorlin_bench
