// Any bytes given to the banner objects reader end in the panel and the objects read, with or
// without one of the class library's messages: never a crash, a read outside the data or a
// picture larger than a banner. Nothing it keeps lies outside what the program's dialogs make,
// and a file read whole writes back to records that read back to the same banner.
#include "banner/bannersize.h"
#include "banner/objectsfile.h"

#include <cstddef>
#include <cstdint>

namespace {

bool KnownError(const QString &e)
{
  return e == stream_text::ReadError || e == stream_text::InvalidFormat || e.startsWith(QLatin1String("Error reading ")) ||
         (e.startsWith(QLatin1String("Class ")) && e.endsWith(QLatin1String(" not found"))) ||
         e.endsWith(QLatin1String("' is not a valid component name")) || e.startsWith(QLatin1String("A component named "));
}

bool Within(const BannerObjectData &o)
{
  const bool text = o.Class == BannerClass::Text;
  if (o.Left < -MaxObjectPosition || o.Left > MaxObjectPosition || o.Top < -MaxObjectPosition || o.Top > MaxObjectPosition) return false;
  if (o.Width < 0 || o.Height < 0 || o.Width > (text ? MaxTextBox : MaxBannerWidth) || o.Height > (text ? MaxTextBox : MaxBannerHeight))
    return false;
  if (qint64(o.Picture.width()) * o.Picture.height() > qint64(MaxBannerWidth) * MaxBannerHeight) return false;
  if (o.Pen.Width < 1 || o.Pen.Width > MaxPenWidth || o.Shape < 0 || o.Shape > 5) return false;
  return o.Font.Height != 0 && o.Font.Height >= -MaxFontHeight && o.Font.Height <= MaxFontHeight;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
  const QStringList inUse = {PanelName, QStringLiteral("imLBase")};
  const BannerFileContents read = DecodeBannerObjects(bytes, BannerPanelData(), inUse);
  if (!read.Complete() && !KnownError(read.Error)) __builtin_trap();
  const BannerPanelData &p = read.Panel;
  if (p.Width < MinBannerSide || p.Width > MaxBannerWidth || p.Height < MinBannerSide || p.Height > MaxBannerHeight) __builtin_trap();
  for (const BannerObjectData &o : read.Objects)
    if (!Within(o)) __builtin_trap();
  if (!read.Complete()) return 0;

  // Every object read whole has a name of its own.
  for (size_t i = 0; i < read.Objects.size(); ++i)
    for (size_t j = i + 1; j < read.Objects.size(); ++j)
      if (read.Objects[i].Name.compare(read.Objects[j].Name, Qt::CaseInsensitive) == 0) __builtin_trap();
  const QByteArray again = EncodeBannerObjects(read.Panel, read.Objects);
  const BannerFileContents back = DecodeBannerObjects(again, BannerPanelData(), inUse);
  if (!back.Complete() || !(back.Panel == read.Panel) || back.Objects.size() != read.Objects.size()) __builtin_trap();
  for (size_t i = 0; i < read.Objects.size(); ++i)
    if (!(back.Objects[i] == read.Objects[i])) __builtin_trap();
  if (EncodeBannerObjects(back.Panel, back.Objects) != again) __builtin_trap();
  return 0;
}
