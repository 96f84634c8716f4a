#pragma once
// Drawing on an image with the rules the tools were designed against. Every operation is clipped
// to the image, draws without antialiasing, and touches each pixel at most once, so an operation
// in xor mode drawn twice gives the original pixels back. Lines and figures whose coordinates
// reach beyond +-raster::kCoordinateLimit draw nothing.
#include "platform/raster.h"
#include "platform/tcolor.h"
#include "platform/trect.h"

#include <QImage>
#include <QString>
#include <vector>

enum class PenStyle { Solid, Dot, InsideFrame, Clear };
enum class PenMode { Copy, Not, Xor };
enum class BrushStyle { Solid, Clear };

struct Pen {
  TColor Color = colours::Black;
  int Width = 1;
  PenStyle Style = PenStyle::Solid;
  PenMode Mode = PenMode::Copy;
};

struct Brush {
  TColor Color = colours::White;
  BrushStyle Style = BrushStyle::Solid;
};

// A font as the tools name it. Height < 0 is the character height in pixels (the usual form),
// Height > 0 the cell height; Height 0 takes Size in points at 96 pixels per inch.
struct FontSpec {
  QString Name = QStringLiteral("MS Sans Serif");
  int Height = -11;
  int Size = 0;
  TColor Color = colours::Black;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  int PixelSize() const;
  // The size in points: Size when it is set, else the pixel height at 96 pixels per inch.
  int PointSize() const;
  bool operator==(const FontSpec &) const = default;
};

class Canvas {
public:
  // Draws on `image`, which must outlive the canvas; it is converted to Format_RGB32 if needed.
  explicit Canvas(QImage &image);

  Pen pen;
  Brush brush;
  FontSpec font;

  QImage &Image() { return *image_; }
  int Width() const { return image_->width(); }
  int Height() const { return image_->height(); }

  // The colour at (x, y); 0xFFFFFFFF outside the image.
  TColor Pixel(int x, int y) const;
  // Sets one pixel with the given colour, ignoring the pen mode; nothing outside the image.
  void SetPixel(int x, int y, TColor colour);

  TPoint PenPos() const { return penPos_; }
  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  // Paints from the pen position up to, not including, (x, y); the pen moves to (x, y).
  void LineTo(int x, int y);
  // LineTo through every point after the first; the last point is not painted.
  void Polyline(const std::vector<TPoint> &points);

  // Fills [x1, x2) x [y1, y2) with the brush; the pen outline sits on the outermost pixels
  // (wider pens are centred on them, an InsideFrame pen stays inside). The fill and the outline
  // never share a pixel.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect &r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  // The ellipse inscribed in [x1, x2) x [y1, y2), pen and brush as for Rectangle.
  void Ellipse(int x1, int y1, int x2, int y2);
  // Rectangle's box with corners the quarters of a cornerWidth x cornerHeight ellipse (clamped
  // to the box), pen and brush as for Rectangle; corners of 0 give the plain rectangle.
  void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
  // Ellipse's outline counter-clockwise from the ray centre->(x3, y3) to the ray centre->(x4, y4),
  // both rays included (equal rays: the whole outline); nothing filled, the pen position kept.
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // Arc's part of the ellipse closed by the radii to the arc's two ends: the brush fills it, the
  // arc and the radii are the outline (kept inside the pen's outer edge of the ellipse).
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // Arc's part of the ellipse closed by the straight line between the arc's ends, as for Pie.
  void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // Fills [Left, Right) x [Top, Bottom) with the brush colour (a clear brush fills nothing).
  void FillRect(const TRect &r);
  // A one-pixel frame on the outermost pixels of r, in the brush colour.
  void FrameRect(const TRect &r);

  // Text with its top-left corner at (x, y) in the canvas font. A solid brush first fills the
  // text's extent (TextWidth x TextHeight) with the brush colour; a clear brush leaves it.
  void TextOut(int x, int y, const QString &text);
  int TextWidth(const QString &text) const;
  int TextHeight(const QString &text) const;

  // Copies the image with its top-left corner at (x, y); pixels with alpha are blended.
  void Draw(int x, int y, const QImage &source);
  // Copies the whole source scaled into dest, nearest neighbour, never smoothed.
  void StretchDraw(const TRect &dest, const QImage &source);
  // Copies sourceRect of source scaled into dest, nearest neighbour.
  void CopyRect(const TRect &dest, const QImage &source, const TRect &sourceRect);

private:
  enum class Part { Whole, Arc, Pie, Chord };
  void Plot(int x, int y, TColor colour, PenMode mode);
  void PlotMask(const std::vector<TPoint> &pixels, TColor colour, PenMode mode);
  // The pixels of the path through `points`, each segment without its last point, walked where
  // they can reach the image grown by `margin`; dotted, every other step goes to `off`.
  void PathPixels(const std::vector<TPoint> &points, bool dotted, int margin, std::vector<TPoint> &on,
                  std::vector<TPoint> &off) const;
  void DrawFigure(raster::Figure figure, Part part, TPoint start, TPoint end);
  void PlotOutline(std::vector<TPoint> &on, std::vector<TPoint> &off);

  QImage *image_;
  TPoint penPos_;
};

// The QFont a FontSpec draws with (Windows face names go through the font substitutions).
class QFont;
QFont ToQFont(const FontSpec &spec);
// Windows face names are kept (they are written to files) and drawn with the nearest fonts
// here. Every process that draws text installs these once, so the program and the bench draw
// a text alike.
void InstallFontSubstitutions();
