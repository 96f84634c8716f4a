/*
 * Turns one image file into another wholly in memory and writes the output as the last step, so a
 * failed load or encode never reaches the output file. Failures before that step are rethrown with
 * the name of the file concerned.
 */
#include "images/conversions.h"

#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/jpeg.h"
#include "platform/savefile.h"

#include <QFileInfo>

// Folders are cut off first: "my.pics/a.jpg" counts one dot and passes, "a.b.jpg" counts two and
// fails.
bool OneDotName(const QString &path) { return QFileInfo(path).fileName().count(QLatin1Char('.')) < 2; }

void ConvertBmpToJpeg(const QString &in, const QString &out, const std::function<int()> &quality)
{
  QByteArray jpeg;
  {
    QByteArray bitmap;
    std::optional<BgrRows> rows;
    QImage picture;
    try {
      bitmap = ReadWholeFile(in);
      // The common 24-bit file goes to the encoder as it lies; any other is decoded first.
      rows = Bgr24RowsOf(bitmap);
      if (!rows) picture = DecodeBmp(bitmap);
    } catch (const FileError &e) {
      throw e.WithFile(in);
    }
    // Called outside both try blocks, so whatever the callback throws passes on without a file
    // name added.
    const int chosen = quality();
    try {
      jpeg = rows ? EncodeJpegBgr(*rows, chosen) : EncodeJpeg(picture, chosen);
    } catch (const FileError &e) {
      throw e.WithFile(out);
    }
  }
  SaveFileAtomically(out, jpeg);
}

void ConvertJpegToBmp(const QString &in, const QString &out)
{
  QByteArray bitmap;
  try {
    bitmap = DecodeJpegToBmp24(ReadWholeFile(in));
  } catch (const FileError &e) {
    throw e.WithFile(in);
  }
  SaveFileAtomically(out, bitmap);
}
