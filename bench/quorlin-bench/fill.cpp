// fill TYPE W H OUT.bmp COLOURS...: a banner background rendered as the details dialog renders
// it on a new banner (a white work canvas of W x H), written as the banner's BMP is written. The
// colours are the dialog's colour list, one argument each; the spectrum types replace it by the
// spectrum, as choosing them in the dialog does.
#include "command.h"

#include "banner/fills.h"
#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/imagelimits.h"
#include "platform/runtime.h"

#include <array>

namespace quorlin_bench {

namespace {

constexpr std::array<const char *, 6> kTypeNames = {"spectrum-h", "spectrum-v", "multi-h", "multi-v", "circular", "solid"};

int TypeNumber(const QString &name)
{
  for (size_t i = 0; i < kTypeNames.size(); ++i)
    if (name == QLatin1String(kTypeNames[i])) return int(i);
  return -1;
}

} // namespace

int fill(const Invocation &invocation)
{
  const QStringList &args = invocation.args;
  if (args.size() < 4) return kUsage;
  const int type = TypeNumber(args[0]);
  const std::optional<int> width = ReadInt(args[1]), height = ReadInt(args[2]);
  if (type < 0 || !width || !height || args[1].startsWith(QLatin1Char('$')) || args[2].startsWith(QLatin1Char('$')))
    return kUsage;

  const bool spectrum = type == int(BackgroundType::SpectrumHorizontal) || type == int(BackgroundType::SpectrumVertical);
  const QString list = spectrum ? BannerSpectrum : args.mid(4).join(QLatin1Char(' '));
  if (!ImageSizeAllowed(*width, *height)) {
    Report(QStringLiteral("Invalid banner size"));
    return kFileFailed;
  }
  WorkCanvas canvas;
  canvas.Bitmap = QImage(*width, *height, QImage::Format_RGB32);
  canvas.Bitmap.fill(0xFFFFFFFFu);
  canvas.Rect = {0, 0, *width, *height};
  ColourStopList stops;
  const FillOutcome out = RenderBackground(type, canvas, stops, *width, *height, list);
  if (out.result == FillOutcome::Result::Refused) {
    Report(out.Message);
    return kFileFailed;
  }
  if (out.result == FillOutcome::Result::Nothing) {
    // The dialog's OK refuses an empty list with these words.
    Report(QStringLiteral("No colour selected"));
    return kFileFailed;
  }
  try {
    SaveBmpFile(args[3], canvas.Bitmap);
  } catch (const FileError &e) {
    Report(e);
    return kFileFailed;
  }
  return kSuccess;
}

} // namespace quorlin_bench
