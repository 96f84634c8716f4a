/*
 * Paints each tool button's picture from lines, rectangles, ellipses and letters on a transparent
 * square. MakeButtonGlyph sets a black pen and leaves the brush empty, then a case changes either
 * as it goes, so the order of the brush changes decides which outlines are filled. The four size
 * arrows share one helper, which works out the head from the direction of the shaft.
 */
#include "buttons/buttonglyphs.h"

#include <QPainter>
#include <QPolygon>

namespace {

// An arrow along one axis: the shaft and a head at the far end.
void Arrow(QPainter &p, QPoint from, QPoint to)
{
  p.drawLine(from, to);
  // Each is -1, 0 or 1. From (14, 8) to (4, 8) dx is -1 and dy 0, so the tip is (2, 8) and the
  // base runs from (6, 5) to (6, 11): the head goes two pixels past the end given, which must
  // leave room for it.
  const int dx = (to.x() > from.x()) - (to.x() < from.x()), dy = (to.y() > from.y()) - (to.y() < from.y());
  QPolygon head;
  head << to + QPoint(dx * 2, dy * 2) << to + QPoint(-dx * 2 + dy * 3, -dy * 2 + dx * 3)
       << to + QPoint(-dx * 2 - dy * 3, -dy * 2 - dx * 3);
  p.setBrush(p.pen().color());
  p.drawPolygon(head);
}

} // namespace

QImage MakeButtonGlyph(ButtonGlyph glyph)
{
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  const QColor ink(0, 0, 0), grey(128, 128, 128), white(255, 255, 255);
  p.setPen(ink);
  switch (glyph) {
  case ButtonGlyph::Draw:  // a pencil over an outlined oval
    p.setPen(grey);
    p.drawEllipse(1, 7, 11, 7);
    p.setPen(ink);
    p.setBrush(QColor(255, 210, 80));
    p.drawPolygon(QPolygon({QPoint(6, 10), QPoint(13, 2), QPoint(15, 4), QPoint(8, 12)}));
    p.drawLine(6, 10, 5, 13);
    p.drawLine(5, 13, 8, 12);
    break;
  case ButtonGlyph::PaintForm:  // a roller over a painted sheet
    p.fillRect(1, 9, 14, 6, QColor(0, 128, 255));
    // No brush is set yet, so this outlines the blue sheet without covering it.
    p.drawRect(1, 9, 13, 5);
    p.setBrush(white);
    p.drawRect(3, 1, 10, 4);
    p.drawLine(8, 5, 8, 9);
    break;
  case ButtonGlyph::Colour:  // three colour drops
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(1, 1, 7, 7);
    p.setBrush(QColor(0, 192, 0));
    p.drawEllipse(8, 1, 7, 7);
    p.setBrush(QColor(0, 0, 255));
    p.drawEllipse(4, 8, 7, 7);
    break;
  case ButtonGlyph::Narrower: Arrow(p, QPoint(14, 8), QPoint(4, 8)); break;
  case ButtonGlyph::Wider: Arrow(p, QPoint(1, 8), QPoint(11, 8)); break;
  case ButtonGlyph::Lower: Arrow(p, QPoint(8, 1), QPoint(8, 11)); break;
  case ButtonGlyph::Higher: Arrow(p, QPoint(8, 14), QPoint(8, 4)); break;
  case ButtonGlyph::Font: {  // a large and a small letter
    QFont f(QStringLiteral("Serif"));
    f.setPixelSize(14);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.drawText(QRect(0, 0, 11, 16), Qt::AlignCenter, QStringLiteral("A"));
    f.setPixelSize(9);
    // The painter holds its own copy of the font, so the new size must be set on it again.
    p.setFont(f);
    p.drawText(QRect(9, 5, 7, 11), Qt::AlignCenter, QStringLiteral("a"));
    break;
  }
  case ButtonGlyph::UpDown:  // a raised and a pressed square
    p.fillRect(1, 1, 7, 7, QColor(192, 192, 192));
    p.setPen(white);
    p.drawLine(1, 1, 7, 1);
    p.drawLine(1, 1, 1, 7);
    p.setPen(grey);
    p.drawLine(7, 2, 7, 7);
    p.drawLine(2, 7, 7, 7);
    p.fillRect(8, 8, 7, 7, QColor(192, 192, 192));
    p.setPen(grey);
    p.drawLine(8, 8, 14, 8);
    p.drawLine(8, 8, 8, 14);
    p.setPen(white);
    p.drawLine(14, 9, 14, 14);
    p.drawLine(9, 14, 14, 14);
    break;
  case ButtonGlyph::Shade:  // light and dark halves
    p.fillRect(1, 1, 14, 14, QColor(224, 224, 224));
    p.fillRect(8, 1, 7, 14, QColor(64, 64, 64));
    p.drawRect(1, 1, 13, 13);
    break;
  case ButtonGlyph::BevelColour:  // a grey frame round a coloured face
    p.fillRect(1, 1, 14, 14, grey);
    // Three pixels of grey stay on each side, 1 to 3 and 12 to 14, and the outline takes the
    // outermost.
    p.fillRect(4, 4, 8, 8, QColor(238, 136, 238));
    p.drawRect(1, 1, 13, 13);
    break;
  }
  return image;
}
