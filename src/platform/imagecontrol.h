#pragma once
// A picture control that is drawn on in place: its canvas works on the picture itself, so what a
// window draws there (an alignment grid, a rubber band) shows at the next paint and goes into the
// picture. At its own size the control fits its picture; stretched, the picture fills the control,
// nearest neighbour. Mouse positions are picture pixels. The three mouse operations are virtual so
// that a subclass can take them over; by default they call the On... handlers, and a left press
// and release inside the control is also a click.
#include "platform/canvas.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class ImageControl : public QWidget {
  Q_OBJECT
public:
  ImageControl(QWidget *parent, const QString &name, const QString &hint = QString());

  // A copy of the picture, kept as 32-bit pixels; at its own size the control takes its size.
  void SetPicture(const QImage &picture);
  const QImage &Picture() const { return picture_; }
  // The canvas on the picture; its pen and brush persist between uses. Call Changed() after
  // drawing so the control shows it.
  Canvas &GetCanvas();
  void Changed() { update(); }

  void SetStretch(bool stretch);
  bool Stretch() const { return stretch_; }

  int Tag = 0;

  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> OnMouseDown;
  std::function<void(Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y)> OnMouseMove;
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> OnMouseUp;
  std::function<void()> OnClick;

  virtual void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
  virtual void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
  virtual void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
  virtual void Click();

protected:
  void paintEvent(QPaintEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
  QPoint PicturePoint(const QPointF &position) const;

  QImage picture_;
  std::unique_ptr<Canvas> canvas_;
  bool stretch_ = false;
  bool leftPressed_ = false;
};
