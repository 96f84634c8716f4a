/*
 * Lets texts, images and shapes act as mouse-operated objects on the banner panel. Each concrete
 * class joins a widget that paints itself with a DrawObject, which passes presses, moves and
 * releases on to the global banner window, so foLBanner must exist before a mouse event arrives.
 * Shapes and transparent images paint from a cached picture, rebuilt at the next use after it has
 * gone out of date.
 */
#include "banner/drawobjects.h"

#include "banner/banners.h"
#include "banner/objectrules.h"
#include "banner/shapepaint.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

QPoint At(const QMouseEvent *e)
{
  // Floor keeps positions left of or above the control negative: -0.5 becomes -1, where a plain
  // cast would give 0.
  return {int(std::floor(e->position().x())), int(std::floor(e->position().y()))};
}

} // namespace

// ---------------------------------------------------------------- DrawObject

QWidget *DrawObject::Control()
{
  // DrawObject is no QWidget itself; the cast crosses to the widget base of the same object and
  // gives null if there is none. While the DrawObject base is still being constructed it finds no
  // widget.
  return dynamic_cast<QWidget *>(this);
}

const QWidget *DrawObject::Control() const
{
  return dynamic_cast<const QWidget *>(this);
}

void DrawObject::SetHandCursor()
{
  handCursor_ = true;
  Control()->setCursor(Qt::PointingHandCursor);
}

void DrawObject::ObjectMouseDown(Qt::MouseButton button, int x, int y)
{
  foLBanner->ObjectMouseDown(*this, button, x, y);
}

void DrawObject::ObjectMouseMove(int x, int y)
{
  foLBanner->ObjectMouseMove(*this, x, y);
}

void DrawObject::ObjectMouseUp()
{
  foLBanner->ObjectMouseUp();
}

// A second press (a double click) is a press like the first.
void DrawObject::PressedBy(QMouseEvent *e)
{
  // An accepted event stops here; an ignored one would go on to the parent widget.
  e->accept();
  const QPoint at = At(e);
  ObjectMouseDown(e->button(), at.x(), at.y());
}

void DrawObject::MovedBy(QMouseEvent *e)
{
  e->accept();
  const QPoint at = At(e);
  ObjectMouseMove(at.x(), at.y());
}

void DrawObject::ReleasedBy(QMouseEvent *e)
{
  e->accept();
  ObjectMouseUp();
}

DrawObject *AsDrawObject(QObject *control)
{
  // Null for a control that is no banner object, and also for a null argument.
  return dynamic_cast<DrawObject *>(control);
}

// ---------------------------------------------------------------- TextLabel

TextLabel::TextLabel(QWidget *parent, const QString &name) : Label(parent, name)
{
  // The member defaults are pushed into the control, so that the getters and the look agree from
  // the start.
  SizeAtOnce();
  SetFont(font_);
  SetColor(colour_);
}

void TextLabel::SetFont(const FontSpec &font)
{
  font_ = font;
  SetFontSpec(font);
}

void TextLabel::SetColor(TColor colour)
{
  colour_ = colour;
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(colour));
  setPalette(p);
}

void TextLabel::SetTransparent(bool transparent)
{
  transparent_ = transparent;
  Label::SetTransparent(transparent);
  update();
}

// ---------------------------------------------------------------- ShapeControl

ShapeControl::ShapeControl(QWidget *parent, const QString &name) : QWidget(parent)
{
  Name(this, name);
}

void ShapeControl::SetShape(int kind)
{
  shape_ = kind;
  Changed();
}

void ShapeControl::SetPen(const ::Pen &pen)
{
  pen_ = pen;
  Changed();
}

void ShapeControl::SetBrush(const ::Brush &brush)
{
  brush_ = brush;
  Changed();
}

void ShapeControl::Changed()
{
  // Only marks the picture: several setters in a row cost one rendering, at the next paint or call
  // of Rendered.
  stale_ = true;
  update();
}

const QImage &ShapeControl::Rendered()
{
  if (stale_) {
    rendered_ = RenderShape(shape_, width(), height(), pen_, brush_);
    stale_ = false;
  }
  return rendered_;
}

void ShapeControl::paintEvent(QPaintEvent *)
{
  const QImage &picture = Rendered();
  if (picture.isNull()) return;
  QPainter p(this);
  p.drawImage(0, 0, picture);
}

void ShapeControl::resizeEvent(QResizeEvent *e)
{
  QWidget::resizeEvent(e);
  // The picture is rendered for one width and height, so a new size makes it stale.
  Changed();
}

// ---------------------------------------------------------------- the three objects

TDrawLabel::TDrawLabel(QWidget *parent, const QString &name) : TextLabel(parent, name), DrawObject(ObjectKind::Text)
{
  // Without tracking, Qt sends move events only while a button is held.
  setMouseTracking(true);
}

void TDrawLabel::mousePressEvent(QMouseEvent *e) { PressedBy(e); }
void TDrawLabel::mouseDoubleClickEvent(QMouseEvent *e) { PressedBy(e); }
void TDrawLabel::mouseMoveEvent(QMouseEvent *e) { MovedBy(e); }
void TDrawLabel::mouseReleaseEvent(QMouseEvent *e) { ReleasedBy(e); }

TDrawImage::TDrawImage(QWidget *parent, const QString &name) : ImageControl(parent, name), DrawObject(ObjectKind::Image)
{
  setMouseTracking(true);
}

void TDrawImage::SetTransparent(bool transparent)
{
  transparent_ = transparent;
  update();
}

void TDrawImage::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
  ObjectMouseDown(button, x, y);
}

void TDrawImage::MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y)
{
  ObjectMouseMove(x, y);
}

void TDrawImage::MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
  ObjectMouseUp();
}

void TDrawImage::paintEvent(QPaintEvent *e)
{
  if (!transparent_) {
    ImageControl::paintEvent(e);
    return;
  }
  if (Picture().isNull()) return;
  // The cache key changes with the picture's contents, so a replaced picture is keyed anew while
  // plain repaints reuse the copy.
  if (keyed_.isNull() || keyedFrom_ != Picture().cacheKey()) {
    keyed_ = KeyedPicture(Picture());
    keyedFrom_ = Picture().cacheKey();
  }
  QPainter p(this);
  p.drawImage(0, 0, keyed_);
}

TDrawShape::TDrawShape(QWidget *parent, const QString &name) : ShapeControl(parent, name), DrawObject(ObjectKind::Shape)
{
  setMouseTracking(true);
}

void TDrawShape::mousePressEvent(QMouseEvent *e) { PressedBy(e); }
void TDrawShape::mouseDoubleClickEvent(QMouseEvent *e) { PressedBy(e); }
void TDrawShape::mouseMoveEvent(QMouseEvent *e) { MovedBy(e); }
void TDrawShape::mouseReleaseEvent(QMouseEvent *e) { ReleasedBy(e); }
