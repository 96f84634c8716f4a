// Any bytes given to the component file reader end in details or a refusal with its message:
// never a crash or a read outside the data. What it accepts writes back to the same details,
// and the size a load restores never exceeds the template's.
#include "buttons/fancyfile.h"
#include "buttons/fancyimage.h"
#include "buttons/resizelimits.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
  const FancyButtonRead read = DecodeFancyButton(bytes);
  if (!read.Details) {
    if (read.Error != NotButtonFileMessage && read.Error != ReadButtonFileMessage) __builtin_trap();
    return 0;
  }
  const FancyButtonDetails &d = *read.Details;
  if (!IsFancyStyle(d.Style) || d.Text.size() > 30 || d.Font.Name.size() > 30 || d.ButtonHex.size() > 6) __builtin_trap();
  const QByteArray again = EncodeFancyButton(d);
  if (again.size() != FancyRecordSize) __builtin_trap();
  if (d.Font.Size > 0 && !(DecodeFancyButton(again).Details == read.Details)) __builtin_trap();
  const QSize natural(150, 40);
  const QSize restored = LoadedButtonSize(d, natural);
  if (restored.width() < MinButtonSide || restored.height() < MinButtonSide || restored.width() > natural.width() ||
      restored.height() > natural.height())
    __builtin_trap();
  return 0;
}
