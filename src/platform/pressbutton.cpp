#include "platform/pressbutton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

void PressButton::mousePressEvent(QMouseEvent *e)
{
  e->accept();
  // Shown pressed while the press is handled; the handler may close the window, and a button
  // left down would come back down with it.
  if (e->button() == Qt::LeftButton) QPushButton::mousePressEvent(e);
  QPointer<PressButton> self(this);
  if (OnMouseDown) OnMouseDown(e->button());
  if (self) setDown(false);
}

void PressButton::keyPressEvent(QKeyEvent *e)
{
  // Space and Enter do not press it; the keys that move the focus still do.
  if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Select) {
    e->accept();
    return;
  }
  QPushButton::keyPressEvent(e);
}
