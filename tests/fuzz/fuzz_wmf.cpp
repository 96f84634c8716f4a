// Any bytes given to the metafile reader end in a picture or a FileError, and any picture plays
// onto a small image: never a crash, an endless loop or a huge allocation. Besides the raw bytes,
// the input is also played as records behind a good header, so the player sees every record kind.
#include "drawstext.h"
#include "images/wmf.h"
#include "platform/fileerror.h"

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray GoodHeader()
{
  // Placeable header: key, handle, box (0, 0, 200, 100), 96 per inch, reserved, checksum.
  QByteArray h("\xD7\xCD\xC6\x9A\x00\x00\x00\x00\x00\x00\xC8\x00\x64\x00\x60\x00\x00\x00\x00\x00", 20);
  quint16 sum = 0;
  for (int i = 0; i < 10; ++i) sum ^= quint16(quint8(h[2 * i]) | (quint8(h[2 * i + 1]) << 8));
  h.append(char(sum & 0xFF));
  h.append(char(sum >> 8));
  // Metafile header: disk type, 9 words, version 3, size, 16 objects, largest record, unused.
  h.append(QByteArray("\x02\x00\x09\x00\x00\x03\x00\x00\x00\x00\x10\x00\x00\x00\x00\x00\x00\x00", 18));
  return h;
}

void Play(const QByteArray &bytes)
{
  try {
    const WmfPicture picture = ReadWmf(bytes);
    (void)picture.PixelSize();
    QImage image(48, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.Draw(painter, image.rect());
    picture.Draw(painter, QRect(5, 7, 20, 9));
  } catch (const FileError &) {
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
  Play(bytes);
  Play(GoodHeader() + bytes);
  return 0;
}
