// Draws the program's pictures: the start window's 468 x 60 advert, the copy glyph of the copy
// buttons and the program icon. Run by the build; writes PNG files into the folder it is given.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>

namespace {

void DrawAdvert(const QString &path)
{
  QImage img(468, 60, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, 468, 0);
  const QColor stops[] = {QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0), QColor(0, 255, 255), QColor(0, 0, 255), QColor(255, 0, 255)};
  for (int i = 0; i < 6; ++i) g.setColorAt(i / 5.0, stops[i]);
  p.fillRect(img.rect(), g);
  p.fillRect(QRect(6, 6, 456, 48), QColor(0, 0, 128));
  // a row of swatches, the kit's colour tools in miniature
  for (int i = 0; i < 12; ++i) {
    const QColor c = QColor::fromHsv(i * 30, 200, 255);
    p.fillRect(QRect(14 + i * 13, 17, 10, 26), c);
  }
  p.setPen(Qt::white);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(20);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRect(180, 8, 280, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quorlin"));
  f.setPixelSize(12);
  f.setBold(false);
  p.setFont(f);
  p.drawText(QRect(180, 32, 280, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Small tools for web page makers"));
  p.end();
  img.save(path);
}

void DrawCopyGlyph(const QString &path)
{
  QImage img(16, 16, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setPen(QColor(0, 0, 0));
  p.setBrush(QColor(255, 255, 255));
  p.drawRect(1, 1, 8, 10);
  p.drawRect(6, 4, 8, 10);
  p.setPen(QColor(0, 0, 128));
  for (int y = 7; y < 13; y += 2) p.drawLine(8, y, 12, y);
  p.end();
  img.save(path);
}

void DrawIcon(const QString &path)
{
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  const QColor c[] = {QColor(255, 0, 0), QColor(0, 160, 0), QColor(0, 0, 255), QColor(255, 200, 0)};
  for (int i = 0; i < 4; ++i) p.fillRect(QRect(2 + (i % 2) * 14, 2 + (i / 2) * 14, 13, 13), c[i]);
  p.end();
  img.save(path);
}

} // namespace

int main(int argc, char **argv)
{
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: makepictures <folder>\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  DrawAdvert(dir + QStringLiteral("/advert.png"));
  DrawCopyGlyph(dir + QStringLiteral("/copy.png"));
  DrawIcon(dir + QStringLiteral("/quorlin.png"));
  return 0;
}
