// button IN.qbd OUT.bmp: the simple button maker opens a detail file and saves its button.
#include "command.h"

#include "buttons/buttondetails.h"
#include "buttons/simplebutton.h"
#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "shared/colourstate.h"

namespace quorlin_bench {

int button(const Invocation &invocation)
{
  if (invocation.args.size() != 2) return kUsage;
  const SimpleButtonRead read = ReadSimpleButtonFile(invocation.args[0]);
  if (!read.Details) {
    Report(read.Error + QStringLiteral(": ") + invocation.args[0]);
    return kFileFailed;
  }
  // Loading makes the file's colours the current ones; the window paints with them.
  ForeColourHex = read.Details->ButtonHex;
  ForeHexToRGB();
  BackColourHex = read.Details->BackgroundHex;
  BackHexToRGB();
  SimpleButtonLook look = LookOf(*read.Details);
  const TColor background = RGBColor(BackRed, BackGreen, BackBlue);
  const QImage window = RenderButtonWindow(look, background, true);
  try {
    SaveBmpFile(invocation.args[1], ButtonImage(window, look.Rect, background));
  } catch (const FileError &e) {
    Report(e);
    return kFileFailed;
  }
  return kSuccess;
}

} // namespace quorlin_bench
