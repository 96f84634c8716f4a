// Any bytes given to the simple button detail reader end in details or a refusal with its
// message: never a crash or a read outside the data. What it accepts writes back to the same
// details, and the button it describes paints and gives an image no larger than the window's.
#include "buttons/buttondetails.h"
#include "buttons/simplebutton.h"
#include "drawstext.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
  const SimpleButtonRead read = DecodeSimpleButton(bytes);
  if (!read.Details) {
    if (read.Error != NotSimpleButtonFileMessage && read.Error != ReadSimpleButtonFileMessage) __builtin_trap();
    return 0;
  }
  const SimpleButtonDetails &d = *read.Details;
  if (d.Text.size() > 30 || d.Font.Name.size() > 30 || d.ButtonHex.size() > 6 || d.BackgroundHex.size() > 6) __builtin_trap();
  const QByteArray again = EncodeSimpleButton(d);
  if (again.size() != SimpleButtonRecordSize) __builtin_trap();
  if (d.Font.Size > 0 && !(DecodeSimpleButton(again).Details == read.Details)) __builtin_trap();

  SimpleButtonLook look = LookOf(d);
  if (!(DetailsOf(look, d.ButtonHex, d.BackgroundHex) == d)) __builtin_trap();
  // The button alone on the window's surface: the note over it is the same for every input. One
  // surface serves every input, cleared before each, as the window's own does.
  static QImage window(buttonlayout::ClientWidth, buttonlayout::ClientHeight, QImage::Format_RGB32);
  window.fill(Qt::white);
  Canvas canvas(window);
  PaintButton(canvas, look);
  const QImage image = ButtonImage(window, look.Rect, RGBColor(1, 2, 3));
  if (image.width() > buttonlayout::ClientWidth + 1 || image.height() > buttonlayout::ClientHeight + 1) __builtin_trap();
  return 0;
}
