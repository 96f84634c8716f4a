/*
 * Draws and runs the flat tool buttons and their bar. A left press only sets pressing_; the
 * release inside the button calls Click, which applies the group rules through SetDown and then
 * runs OnClick. Painting reads down_ and pressing_, so each change of either is followed by
 * update().
 */
#include "platform/speedbutton.h"

#include "platform/controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The raised or sunken edge of a button face, one pixel of light and one of shadow.
void PaintEdge(QPainter &p, const QRect &r, bool sunken)
{
  const QColor light(255, 255, 255), shadow(128, 128, 128), dark(64, 64, 64);
  const QColor topLeft = sunken ? shadow : light;
  const QColor bottomRight = sunken ? light : dark;
  p.setPen(topLeft);
  // The light lines stop one pixel short, leaving the top-right and bottom-left corners to the
  // second colour.
  p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
  p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
  p.setPen(bottomRight);
  p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

// The glyph as a disabled button shows it: its dark pixels in grey, the rest left out.
QImage DisabledGlyph(const QImage &glyph)
{
  QImage out(glyph.size(), QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  const QImage source = glyph.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) {
      const QRgb c = source.pixel(x, y);
      // Pixels with a grey value of 192 or more stay transparent, so a light glyph background
      // vanishes.
      if (qAlpha(c) > 0 && qGray(c) < 192) out.setPixel(x, y, qRgb(128, 128, 128));
    }
  return out;
}

} // namespace

SpeedButton::SpeedButton(QWidget *parent, const QString &name, const QString &hint) : QAbstractButton(parent)
{
  Name(this, name, hint);
  setFocusPolicy(Qt::NoFocus);
  resize(25, 25);
}

void SpeedButton::SetDown(bool down)
{
  if (GroupIndex == 0) down = false;
  if (down && parentWidget()) {
    // The others are raised before the early return below, so at most one stays down even when
    // this button already was. OnClick is not run for any of them.
    for (SpeedButton *other : parentWidget()->findChildren<SpeedButton *>(QString(), Qt::FindDirectChildrenOnly))
      if (other != this && other->GroupIndex == GroupIndex && other->down_) {
        other->down_ = false;
        other->update();
      }
  }
  if (down_ == down) return;
  down_ = down;
  update();
}

void SpeedButton::SetGlyph(const QImage &glyph)
{
  glyph_ = glyph;
  update();
}

void SpeedButton::Click()
{
  if (!isEnabled()) return;
  // The new state is set before OnClick, so the handler can read Down(). OnClick runs even when
  // the button was down and has to stay so.
  if (GroupIndex > 0) {
    if (!down_) SetDown(true);
    else if (AllowAllUp) SetDown(false);
  }
  if (OnClick) OnClick();
}

void SpeedButton::mousePressEvent(QMouseEvent *e)
{
  e->accept();
  if (e->button() != Qt::LeftButton || !isEnabled()) return;
  pressing_ = true;
  update();
}

void SpeedButton::mouseReleaseEvent(QMouseEvent *e)
{
  e->accept();
  if (e->button() != Qt::LeftButton || !pressing_) return;
  pressing_ = false;
  update();
  // A release outside the button cancels the press without a click.
  if (rect().contains(e->position().toPoint())) Click();
}

void SpeedButton::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  const QRect r = rect();
  const bool sunken = down_ || pressing_;
  // A button that is down shows a lighter, dotted face, as pressed tool buttons do.
  p.fillRect(r, palette().color(QPalette::Button));
  if (down_ && !pressing_) {
    // Odd rows start one pixel further right, which makes a checkerboard inside the edge.
    for (int y = r.top() + 1; y < r.bottom(); ++y)
      for (int x = r.left() + 1 + (y % 2); x < r.right(); x += 2) p.fillRect(x, y, 1, 1, QColor(255, 255, 255));
  }
  PaintEdge(p, r, sunken);
  if (glyph_.isNull()) return;
  // The conditional yields a temporary image, which this reference keeps alive until the function
  // ends.
  const QImage &shown = isEnabled() ? glyph_ : DisabledGlyph(glyph_);
  // The glyph moves one pixel right and down with the sunken face.
  const int offset = sunken ? 1 : 0;
  p.drawImage((r.width() - shown.width()) / 2 + offset, (r.height() - shown.height()) / 2 + offset, shown);
}

ToolBar::ToolBar(QWidget *parent, const QString &name) : QWidget(parent)
{
  Name(this, name);
}

void ToolBar::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Button));
  PaintEdge(p, rect(), false);
}
