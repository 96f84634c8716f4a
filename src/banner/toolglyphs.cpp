/*
 * Draws the pictures of the tool buttons in code, with no image files. A shape kind is first
 * turned into a picture by ShapeToolPicture, and ToolGlyph then paints that picture with a black
 * pen and a blue brush, either of which a case may replace.
 */
#include "banner/toolglyphs.h"

#include <QPainter>
#include <QPolygon>

ToolPicture ShapeToolPicture(int kind)
{
  switch (kind) {
  case 1: return ToolPicture::Square;
  case 2: return ToolPicture::RoundRect;
  case 3: return ToolPicture::RoundSquare;
  case 4: return ToolPicture::Ellipse;
  case 5: return ToolPicture::Circle;
  // Kind 0 and any number outside 1 to 5 get the rectangle.
  default: return ToolPicture::Rectangle;
  }
}

QImage ToolGlyph(ToolPicture picture)
{
  QImage glyph(16, 16, QImage::Format_ARGB32);
  glyph.fill(Qt::transparent);
  QPainter p(&glyph);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor ink(0, 0, 0), fill(0, 96, 192);
  p.setPen(ink);
  p.setBrush(fill);
  switch (picture) {
  case ToolPicture::Text:
    // A capital A drawn in lines, so it looks the same whatever fonts there are.
    p.setPen(QPen(ink, 2));
    p.drawPolyline(QPolygon({QPoint(2, 14), QPoint(8, 1), QPoint(14, 14)}));
    p.drawLine(5, 9, 11, 9);
    break;
  case ToolPicture::Picture:
    // A framed landscape: sky, a hill and the sun.
    p.setBrush(QColor(160, 208, 255));
    p.drawRect(0, 2, 15, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 160, 0));
    p.drawPolygon(QPolygon({QPoint(1, 14), QPoint(6, 7), QPoint(10, 11), QPoint(12, 9), QPoint(15, 14)}));
    p.setBrush(QColor(255, 208, 0));
    p.drawEllipse(10, 4, 3, 3);
    break;
  // A one-pixel outline reaches one pixel past its width and height: 13 x 8 from (1, 4) covers
  // columns 1 to 14 and rows 4 to 12.
  case ToolPicture::Rectangle: p.drawRect(1, 4, 13, 8); break;
  case ToolPicture::Square: p.drawRect(3, 3, 10, 10); break;
  case ToolPicture::RoundRect: p.drawRoundedRect(1, 4, 13, 8, 3, 3); break;
  case ToolPicture::RoundSquare: p.drawRoundedRect(3, 3, 10, 10, 3, 3); break;
  case ToolPicture::Ellipse: p.drawEllipse(1, 4, 13, 8); break;
  case ToolPicture::Circle: p.drawEllipse(3, 3, 10, 10); break;
  }
  return glyph;
}
