#pragma once
// The banner's objects: texts, images and shapes, each a control on the banner panel that paints
// itself and holds all its data in its own properties (position and size, visibility and hint as
// every control has them; a text's caption, font, colour and transparency; an image's picture and
// transparency; a shape's kind, pen and brush), so that the objects file writes them and reads
// them back by name. The panel's order of children is their stacking order. Their mouse
// operations are the banner window's: press to select, drag or get the kind's menu.
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/imagecontrol.h"

#include <QImage>
#include <QMenu>

class QMouseEvent;

enum class ObjectKind { Text, Image, Shape };

// What the three kinds share besides their control.
class DrawObject {
public:
  explicit DrawObject(ObjectKind kind) : kind_(kind) {}
  virtual ~DrawObject() = default;
  ObjectKind Kind() const { return kind_; }
  QWidget *Control();
  const QWidget *Control() const;

  // The pointing hand is the object's cursor once the mouse has passed over it.
  bool HandCursor() const { return handCursor_; }
  void SetHandCursor();
  // The menu an objects file's reader gives the object; the window shows its kind's menu either way.
  QMenu *PopupMenu = nullptr;

protected:
  // The object's three mouse operations, all handed to the banner window.
  void ObjectMouseDown(Qt::MouseButton button, int x, int y);
  void ObjectMouseMove(int x, int y);
  void ObjectMouseUp();
  // The same from a control's own mouse events.
  void PressedBy(QMouseEvent *e);
  void MovedBy(QMouseEvent *e);
  void ReleasedBy(QMouseEvent *e);

private:
  ObjectKind kind_;
  bool handCursor_ = false;
};

// A text as a label: its caption in its font and font colour, over its own colour unless it is
// transparent, sized to its text.
class TextLabel : public Label {
  Q_OBJECT
public:
  TextLabel(QWidget *parent, const QString &name = QString());
  const FontSpec &Font() const { return font_; }
  void SetFont(const FontSpec &font);
  TColor Color() const { return colour_; }
  void SetColor(TColor colour);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

private:
  FontSpec font_;
  TColor colour_ = colours::ButtonFace;
  bool transparent_ = false;
};

// A shape control: its kind (0..5, the shape kinds) drawn in its box with its pen and filled with
// its brush by the shape rules; what the figure leaves shows what lies beneath.
class ShapeControl : public QWidget {
  Q_OBJECT
public:
  ShapeControl(QWidget *parent, const QString &name = QString());
  int Shape() const { return shape_; }
  void SetShape(int kind);
  const ::Pen &Pen() const { return pen_; }
  void SetPen(const ::Pen &pen);
  const ::Brush &Brush() const { return brush_; }
  void SetBrush(const ::Brush &brush);
  // The shape as it paints: W x H, see-through where the figure leaves the box.
  const QImage &Rendered();

protected:
  void paintEvent(QPaintEvent *e) override;
  void resizeEvent(QResizeEvent *e) override;

private:
  void Changed();
  int shape_ = 0;
  ::Pen pen_;
  ::Brush brush_;
  QImage rendered_;
  bool stale_ = true;
};

class TDrawLabel : public TextLabel, public DrawObject {
  Q_OBJECT
public:
  TDrawLabel(QWidget *parent, const QString &name = QString());

protected:
  void mousePressEvent(QMouseEvent *e) override;
  void mouseDoubleClickEvent(QMouseEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
};

// An image: its picture is exactly its size (the source already stretched to it). Transparent:
// the colour of the picture's bottom-left pixel is not drawn.
class TDrawImage : public ImageControl, public DrawObject {
  Q_OBJECT
public:
  TDrawImage(QWidget *parent, const QString &name = QString());
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) override;
  void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y) override;
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) override;

protected:
  void paintEvent(QPaintEvent *e) override;

private:
  bool transparent_ = false;
  // The keyed copy of the picture, and which picture it was made from.
  QImage keyed_;
  qint64 keyedFrom_ = 0;
};

class TDrawShape : public ShapeControl, public DrawObject {
  Q_OBJECT
public:
  TDrawShape(QWidget *parent, const QString &name = QString());

protected:
  void mousePressEvent(QMouseEvent *e) override;
  void mouseDoubleClickEvent(QMouseEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
};

// The object a control on the banner panel is, or nothing (the background).
DrawObject *AsDrawObject(QObject *control);
