/*
 * Makes a button picture from a greyscale template in steps: load the template, optionally stretch
 * it, tint it, clean its row ends and draw the text. The untinted template serves as the mask all
 * the way through, because the edge cleaning needs its original greys after the tint has replaced
 * them in the picture. The steps share no state, and a failed template lookup travels on as an
 * empty image.
 */
#include "buttons/fancyimage.h"

#include <QFileInfo>
#include <algorithm>

QString StyleResourceName(int style)
{
  static const char *const names[] = {"cylinder", "dimple", "round", "pill", "oblong", "panel", "gouged"};
  if (!IsFancyStyle(style)) return QString();
  // The names stand in the order of the style codes, so style 1 reads index 0 and style 7 index 6.
  return QString::fromLatin1(names[style - 1]);
}

QImage StyleTemplate(int style)
{
  const QString name = StyleResourceName(style);
  if (name.isEmpty()) return QImage();
  QImage image(QStringLiteral(":/templates/") + name + QStringLiteral(".bmp"));
  return image.convertToFormat(QImage::Format_RGB32);
}

namespace {

inline int Clamp255(int v)
{
  return std::clamp(v, 0, 255);
}

} // namespace

QImage TintTemplate(const QImage &mask, TColor fore, TColor back, int adjust)
{
  QImage out = mask.convertToFormat(QImage::Format_RGB32);
  const QRgb surround = ToPixel(TemplateSurround);
  const QRgb background = ToPixel(back);
  const int r = RedOf(fore), g = GreenOf(fore), b = BlueOf(fore);
  for (int y = 0; y < out.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      // The top byte of an RGB32 pixel carries no meaning, so it is set to opaque before whole
      // pixels are compared.
      const QRgb p = line[x] | 0xFF000000u;
      if (p == surround) {
        line[x] = background;
        continue;
      }
      // With a fore channel of 200 and adjust 128, a template grey of 178 gives 250, while 228
      // gives 300 and is cut to 255. A larger adjust darkens the button.
      line[x] = qRgb(Clamp255(r + qRed(p) - adjust), Clamp255(g + qGreen(p) - adjust), Clamp255(b + qBlue(p) - adjust));
    }
  }
  return out;
}

void AntiAlias(QImage &picture, const QImage &mask, TColor back)
{
  if (picture.format() != QImage::Format_RGB32) picture = picture.convertToFormat(QImage::Format_RGB32);
  const QImage m = mask.convertToFormat(QImage::Format_RGB32);
  const int width = std::min(picture.width(), m.width());
  const int height = std::min(picture.height(), m.height());
  const QRgb background = ToPixel(back);
  auto nearWhite = [](QRgb p) { return qRed(p) > NearWhite && qGreen(p) > NearWhite && qBlue(p) > NearWhite; };
  for (int y = 0; y < height; ++y) {
    const auto *mline = reinterpret_cast<const QRgb *>(m.constScanLine(y));
    auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
    // The mask is tested, not the picture, whose tint hides which pixels were near white. A grey
    // of 230 inside the shape keeps its tint when darker pixels stand between it and both row
    // ends.
    for (int x = 0; x < width && nearWhite(mline[x]); ++x) line[x] = background;
    // The walk from the right starts at the mask's last pixel of the row, as the left one
    // starts at its first.
    for (int x = m.width() - 1; x >= 0 && nearWhite(mline[x]); --x)
      if (x < width) line[x] = background;
  }
}

QImage PaintTextless(const QImage &mask, int style, TColor fore, TColor back, int adjust)
{
  QImage picture = TintTemplate(mask, fore, back, adjust);
  if (style != fsCylinder) AntiAlias(picture, mask, back);
  return picture;
}

QImage StretchTemplate(const QImage &natural, int width, int height)
{
  QImage out(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
  // A side of zero or less gives a null image, which must not reach the canvas.
  if (out.isNull()) return out;
  out.fill(Qt::white);
  Canvas canvas(out);
  canvas.StretchDraw({0, 0, width, height}, natural);
  return out;
}

void DrawCentredText(QImage &picture, const QString &text, const FontSpec &font)
{
  if (picture.isNull()) return;
  Canvas canvas(picture);
  canvas.font = font;
  canvas.brush.Style = BrushStyle::Clear;
  // Each half is rounded down by itself: a picture 100 wide and a text 31 wide give 50 - 15 = 35.
  // A text wider than the picture starts at a negative x and loses both ends.
  const int x = picture.width() / 2 - canvas.TextWidth(text) / 2;
  const int y = picture.height() / 2 - canvas.TextHeight(text) / 2;
  canvas.TextOut(x, y, text);
}

ImageSaveKind SaveKindOf(const QString &path)
{
  const QString name = QFileInfo(path).fileName();
  // Only the file name is searched, so a dot in a folder's name does not count as an extension.
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot < 0) return ImageSaveKind::Refused;
  const QString ext = name.mid(dot).toLower();
  if (ext == QLatin1String(".bmp")) return ImageSaveKind::Bmp;
  if (ext == QLatin1String(".jpg") || ext == QLatin1String(".jpeg")) return ImageSaveKind::Jpeg;
  return ImageSaveKind::Refused;
}
