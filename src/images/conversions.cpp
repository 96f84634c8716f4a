#include "images/conversions.h"

#include "platform/bmp.h"
#include "platform/jpeg.h"

#include <QFileInfo>

bool OneDotName(const QString &path) { return QFileInfo(path).fileName().count(QLatin1Char('.')) < 2; }

void ConvertBmpToJpeg(const QString &in, const QString &out, const std::function<int()> &quality)
{
  const QImage picture = LoadBmpFile(in);
  SaveJpegFile(out, picture, quality());
}

void ConvertJpegToBmp(const QString &in, const QString &out) { SaveBmpFile(out, LoadJpegFile(in)); }
