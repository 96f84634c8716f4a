/*
 * Paints a picture and turns Qt's mouse events into calls that carry picture pixels. Each event
 * goes through PicturePoint to a virtual operation, whose default calls the handler if one is set.
 * Painting and the canvas share picture_, so a drawing needs only a repaint to show.
 */
#include "platform/imagecontrol.h"

#include "platform/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>

ImageControl::ImageControl(QWidget *parent, const QString &name, const QString &hint) : QWidget(parent)
{
  Name(this, name, hint);
}

void ImageControl::SetPicture(const QImage &picture)
{
  // The canvas keeps its pen and brush: it works on the same image object, now the new picture.
  picture_ = picture.convertToFormat(QImage::Format_RGB32);
  // A null picture leaves the control at its present size.
  if (!stretch_ && !picture_.isNull()) resize(picture_.size());
  update();
}

Canvas &ImageControl::GetCanvas()
{
  // Made on first use and then kept, bound to the member picture_ rather than to a copy.
  if (!canvas_) canvas_ = std::make_unique<Canvas>(picture_);
  return *canvas_;
}

void ImageControl::SetStretch(bool stretch)
{
  stretch_ = stretch;
  update();
}

QPoint ImageControl::PicturePoint(const QPointF &position) const
{
  double x = position.x(), y = position.y();
  // The size checks keep the divisions below from dividing by zero.
  if (stretch_ && width() > 0 && height() > 0 && !picture_.isNull()) {
    // A picture 100 wide in a control 200 wide: position 51 gives 25.5, which is pixel 25.
    x = x * picture_.width() / width();
    y = y * picture_.height() / height();
  }
  // Floor, not a plain cast: -0.5 becomes -1, where a cast would give 0 and count as inside the
  // picture. Points outside are not clamped, so handlers can get negative or too large values.
  return {int(std::floor(x)), int(std::floor(y))};
}

void ImageControl::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)
{
  if (OnMouseDown) OnMouseDown(button, modifiers, x, y);
}

void ImageControl::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y)
{
  if (OnMouseMove) OnMouseMove(buttons, modifiers, x, y);
}

void ImageControl::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)
{
  if (OnMouseUp) OnMouseUp(button, modifiers, x, y);
}

void ImageControl::Click()
{
  if (OnClick) OnClick();
}

void ImageControl::paintEvent(QPaintEvent *)
{
  if (picture_.isNull()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (stretch_) p.drawImage(rect(), picture_);
  else p.drawImage(0, 0, picture_);
}

void ImageControl::mousePressEvent(QMouseEvent *e)
{
  e->accept();
  if (e->button() == Qt::LeftButton) leftPressed_ = true;
  const QPoint at = PicturePoint(e->position());
  MouseDown(e->button(), e->modifiers(), at.x(), at.y());
}

// leftPressed_ is set again here, so the second release is a click too.
void ImageControl::mouseDoubleClickEvent(QMouseEvent *e)
{
  // A second press is a press like the first.
  mousePressEvent(e);
}

void ImageControl::mouseMoveEvent(QMouseEvent *e)
{
  e->accept();
  const QPoint at = PicturePoint(e->position());
  MouseMove(e->buttons(), e->modifiers(), at.x(), at.y());
}

void ImageControl::mouseReleaseEvent(QMouseEvent *e)
{
  e->accept();
  const QPoint at = PicturePoint(e->position());
  // Tested in control coordinates, not picture pixels, and before leftPressed_ is cleared.
  const bool click = e->button() == Qt::LeftButton && leftPressed_ && rect().contains(e->position().toPoint());
  if (e->button() == Qt::LeftButton) leftPressed_ = false;
  // A MouseUp handler may delete this control; the pointer then turns null and Click is not called
  // on a dead object.
  QPointer<ImageControl> self(this);
  MouseUp(e->button(), e->modifiers(), at.x(), at.y());
  if (self && click) Click();
}
