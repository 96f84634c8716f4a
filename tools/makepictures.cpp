// Draws the program's pictures: the start window's 468 x 60 advert, the copy glyph of the copy
// buttons, the program icon, the seven greyscale templates of the fancy buttons and the icon
// window's tool glyphs. Run by the build; writes the files into the folder it is given.
#include <QFont>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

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

// The fancy button maker's tool glyphs, 16 x 16 on transparent: the surround of a button in
// colour (background), a button face in colour (button colour) and a letter (font).
void DrawFancyGlyphs(const QString &dir)
{
  auto canvas = [] {
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
  };
  {
    QImage img = canvas();
    QPainter p(&img);
    const QColor swatches[] = {QColor(255, 96, 96), QColor(255, 224, 64), QColor(64, 192, 96), QColor(64, 128, 255)};
    for (int i = 0; i < 4; ++i) p.fillRect(QRect((i % 2) * 8, (i / 2) * 8, 8, 8), swatches[i]);
    p.setPen(QColor(0, 0, 0));
    p.setBrush(QColor(192, 192, 192));
    p.drawRoundedRect(QRectF(3.5, 5.5, 9, 5), 2, 2);
    p.end();
    img.save(dir + QStringLiteral("/fancyback.png"));
  }
  {
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 3, 0, 13);
    g.setColorAt(0, QColor(255, 200, 255));
    g.setColorAt(1, QColor(160, 40, 160));
    p.setPen(QColor(64, 0, 64));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 4.5, 4.5);
    p.end();
    img.save(dir + QStringLiteral("/fancycolour.png"));
  }
  {
    QImage img = canvas();
    QPainter p(&img);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("A"));
    p.end();
    img.save(dir + QStringLiteral("/fancyfont.png"));
  }
}

// ---------------------------------------------------------------- fancy button templates
//
// The button maker tints these greys with the button colour: a grey of 128 gives the colour
// itself, lighter greys lighten it, darker ones darken it, and pure white is the surround that
// takes the background colour. So white appears only outside a shape, and every grey of a shape
// lies in 37..254. A shape is lit from the upper left; each one gives the grey of its surface at
// a point, or nothing outside it, and every pixel is sampled 4 x 4 so that round outlines blend
// into the white (the maker cleans such near-white pixels from the row ends). Templates that
// fill their whole bitmap end every row on a grey of 220 or darker, so that cleaning stops at
// once and their frame keeps its tint.

using Relief = std::function<std::optional<double>(double x, double y)>;

struct Vec {
  double x, y, z;
};

Vec Normalised(Vec v)
{
  const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / l, v.y / l, v.z / l};
}

// Light from the upper left, wrapped round the shape (half of it reaches the side facing away),
// so that no part of a shape goes black.
double Lit(Vec n)
{
  static const Vec light = Normalised({-1, -1, 1.6});
  return 0.5 + 0.5 * (n.x * light.x + n.y * light.y + n.z * light.z);
}

// A surface turned towards the direction (ux, uy) by `tilt`, the sine of its angle (-1..1).
Vec Tilted(double ux, double uy, double tilt)
{
  tilt = std::clamp(tilt, -0.999, 0.999);
  return {ux * tilt, uy * tilt, std::sqrt(1 - tilt * tilt)};
}

// The grey of a surface: one facing the viewer is 128; `contrast` spreads the light, `gloss`
// adds a highlight where the surface faces the light.
double Grey(Vec n, double contrast, double gloss)
{
  static const double flat = Lit({0, 0, 1});
  const double d = Lit(n);
  return 128 + contrast * (d - flat) + gloss * std::pow(d, 40);
}

// Distance from (x, y) to the horizontal segment from (x1, y0) to (x2, y0), with the direction
// from the segment to the point.
double FromSegment(double x, double y, double x1, double x2, double y0, double &ux, double &uy)
{
  const double dx = x - std::clamp(x, x1, x2), dy = y - y0;
  const double r = std::hypot(dx, dy);
  ux = r > 0 ? dx / r : 0;
  uy = r > 0 ? dy / r : 0;
  return r;
}

std::optional<double> Cylinder(double x, double y)
{
  constexpr double w = 150, h = 40, cap = 14;
  // Across the bar the surface turns from the top to the bottom; towards each end it turns
  // outwards as well, which shades the end caps.
  const double ny = std::clamp(2 * y / h - 1, -0.995, 0.995);
  double nx = 0;
  if (x < cap) nx = -(1 - x / cap);
  else if (x > w - cap) nx = (x - (w - cap)) / cap;
  nx *= 0.9;
  const double nz = std::sqrt(1 - ny * ny);
  double grey = Grey({nx * nz, ny, nz * std::sqrt(1 - nx * nx)}, 190, 90);
  // The seam where each cap meets the bar.
  const double seam = cap * (1 - 0.35 * nz);
  if (std::abs(x - seam) < 0.6 || std::abs(x - (w - seam)) < 0.6) grey -= 28;
  return grey;
}

std::optional<double> Dimple(double x, double y)
{
  constexpr double c = 31.5, outer = 30.5, inner = 19.5;
  const double dx = x - c, dy = y - c, r = std::hypot(dx, dy);
  if (r > outer) return std::nullopt;
  const double ux = r > 0 ? dx / r : 0, uy = r > 0 ? dy / r : 0;
  if (r >= inner) {
    // The rim rises from the dish and falls away outside.
    const double s = (r - inner) / (outer - inner);
    return Grey(Tilted(ux, uy, (2 * s - 1) * 0.85), 300, 40);
  }
  // The dish slopes down towards its centre, so its upper left lies in shadow.
  return Grey(Tilted(ux, uy, -0.6 * r / inner), 280, 0) - 8;
}

std::optional<double> Round(double x, double y)
{
  constexpr double c = 31.5, radius = 30.5;
  const double nx = (x - c) / radius, ny = (y - c) / radius;
  const double rr = nx * nx + ny * ny;
  if (rr > 1) return std::nullopt;
  return Grey({nx, ny, std::sqrt(1 - rr)}, 170, 100);
}

std::optional<double> Pill(double x, double y)
{
  constexpr double w = 142, c = 20.5, radius = 20;
  double ux = 0, uy = 0;
  const double r = FromSegment(x, y, c, w - c, c, ux, uy);
  if (r > radius) return std::nullopt;
  const double s = r / radius;
  return Grey({ux * s, uy * s, std::sqrt(1 - s * s)}, 170, 100);
}

// A bevel of `width` pixels inside a one-pixel outline: light along the top and left, dark along
// the bottom and right, mitred at the corners; nothing inside it.
std::optional<double> Frame(int x, int y, int w, int h, int width, double light, double dark)
{
  if (x == 0 || y == 0 || x == w - 1 || y == h - 1) return 60;
  const int left = x - 1, top = y - 1, right = w - 2 - x, bottom = h - 2 - y;
  const int nearest = std::min({left, top, right, bottom});
  if (nearest >= width) return std::nullopt;
  const bool lightSide = std::min(left, top) <= std::min(right, bottom);
  return lightSide ? light - 10 * nearest : dark + 8 * nearest;
}

std::optional<double> Oblong(double x, double y)
{
  constexpr int w = 74, h = 37;
  if (auto frame = Frame(int(x), int(y), w, h, 4, 215, 72)) return frame;
  return 128;
}

std::optional<double> Panel(double x, double y)
{
  constexpr int w = 130, h = 40, inset = 5;
  const int ix = int(x), iy = int(y);
  if (ix == 0 || iy == 0 || ix == w - 1 || iy == h - 1) return 64;
  // An etched line: dark, with a light line one pixel to the lower right.
  auto onFrame = [](int px, int py, int l, int t, int r, int b) {
    return ((px == l || px == r) && py >= t && py <= b) || ((py == t || py == b) && px >= l && px <= r);
  };
  if (onFrame(ix, iy, inset, inset, w - 2 - inset, h - 2 - inset)) return 74;
  if (onFrame(ix, iy, inset + 1, inset + 1, w - 1 - inset, h - 1 - inset)) return 196;
  // The ends curve away like the edge of a plate.
  constexpr double end = 18;
  double nx = 0;
  if (x < end) nx = -(1 - x / end);
  else if (x > w - end) nx = (x - (w - end)) / end;
  return Grey(Tilted(nx < 0 ? -1 : 1, 0, std::abs(nx) * 0.8), 260, 0);
}

std::optional<double> Gouged(double x, double y)
{
  constexpr int w = 120, h = 37;
  if (auto frame = Frame(int(x), int(y), w, h, 2, 200, 80)) return frame;
  constexpr double c = 18.5, radius = 9, x1 = 24, x2 = w - 24;
  double ux = 0, uy = 0;
  const double r = FromSegment(x, y, x1, x2, c, ux, uy);
  if (r > radius) return 136;
  // The slot's walls slope down into it: the upper wall faces away from the light.
  const double s = r / radius;
  return Grey(Tilted(ux, uy, -0.85 * s * s), 300, 0) - 14;
}

void SaveTemplate(const QString &path, int width, int height, const Relief &relief)
{
  constexpr int n = 4;
  QImage img(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      double sum = 0;
      int inside = 0;
      for (int sy = 0; sy < n; ++sy) {
        for (int sx = 0; sx < n; ++sx) {
          const std::optional<double> g = relief(x + (sx + 0.5) / n, y + (sy + 0.5) / n);
          sum += g ? *g : 255;
          if (g) ++inside;
        }
      }
      const int grey = inside ? std::clamp(int(std::lround(sum / (n * n))), 37, 254) : 255;
      img.setPixel(x, y, qRgb(grey, grey, grey));
    }
  }
  img.save(path, "BMP");
}

void DrawTemplates(const QString &dir)
{
  struct Template {
    const char *name;
    int width, height;
    std::optional<double> (*relief)(double, double);
  };
  const Template templates[] = {
      {"cylinder", 150, 40, Cylinder}, {"dimple", 63, 63, Dimple}, {"round", 63, 63, Round},   {"pill", 142, 41, Pill},
      {"oblong", 74, 37, Oblong},      {"panel", 130, 40, Panel},  {"gouged", 120, 37, Gouged},
  };
  for (const Template &t : templates)
    SaveTemplate(dir + QStringLiteral("/templates/") + QLatin1String(t.name) + QStringLiteral(".bmp"), t.width, t.height, t.relief);
}

// The icon window's tool bar: make the button, its colour, border width, bevel width, and the
// inner and outer bevel styles, each a 16 x 16 picture of what it changes.
void DrawIconToolGlyphs(const QString &dir)
{
  const QColor light(255, 255, 255), dark(128, 128, 128), black(0, 0, 0), face(212, 208, 200);
  const auto glyph = [&](const QString &name, const auto &draw) {
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    draw(p);
    p.end();
    img.save(dir + QLatin1Char('/') + name);
  };
  // A raised square with a small picture on it.
  const auto bevelled = [&](QPainter &p, int inset, const QColor &topLeft, const QColor &bottomRight) {
    p.fillRect(QRect(inset, inset, 16 - 2 * inset, 16 - 2 * inset), face);
    p.setPen(topLeft);
    p.drawLine(inset, inset, 15 - inset, inset);
    p.drawLine(inset, inset, inset, 15 - inset);
    p.setPen(bottomRight);
    p.drawLine(inset, 15 - inset, 15 - inset, 15 - inset);
    p.drawLine(15 - inset, inset, 15 - inset, 15 - inset);
  };
  glyph(QStringLiteral("iconbutton.png"), [&](QPainter &p) {
    bevelled(p, 1, light, black);
    p.fillRect(QRect(5, 5, 6, 6), QColor(0, 0, 200));
    p.fillRect(QRect(6, 6, 2, 2), QColor(255, 255, 0));
  });
  glyph(QStringLiteral("colours.png"), [&](QPainter &p) {
    const QColor c[] = {QColor(255, 0, 0), QColor(0, 170, 0), QColor(0, 0, 255), QColor(255, 220, 0)};
    for (int i = 0; i < 4; ++i) p.fillRect(QRect(1 + (i % 2) * 7, 1 + (i / 2) * 7, 7, 7), c[i]);
    p.setPen(black);
    p.drawRect(1, 1, 13, 13);
  });
  glyph(QStringLiteral("border.png"), [&](QPainter &p) {
    p.fillRect(QRect(1, 1, 14, 14), QColor(0, 0, 160));
    p.fillRect(QRect(4, 4, 8, 8), face);
  });
  glyph(QStringLiteral("bevelwidth.png"), [&](QPainter &p) {
    for (int i = 0; i < 3; ++i) bevelled(p, 1 + i, light, dark);
    p.fillRect(QRect(4, 4, 8, 8), face);
  });
  glyph(QStringLiteral("innerbevel.png"), [&](QPainter &p) {
    bevelled(p, 1, light, dark);
    bevelled(p, 4, dark, light);
  });
  glyph(QStringLiteral("outerbevel.png"), [&](QPainter &p) {
    bevelled(p, 1, dark, light);
    bevelled(p, 4, light, dark);
  });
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
  QDir().mkpath(dir + QStringLiteral("/templates"));
  DrawTemplates(dir);
  DrawFancyGlyphs(dir);
  DrawIconToolGlyphs(dir);
  return 0;
}
