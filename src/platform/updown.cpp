/*
 * Draws two stacked arrow buttons and turns a left click on one into a step of the position. A
 * press only records the arrow in pressed_, which the painting shows as sunken; the release clears
 * it and calls Click, which steps, repaints and then tells the owner.
 */
#include "platform/updown.h"

#include "platform/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

UpDown::UpDown(QWidget *parent, const QString &name, const QString &hint) : QWidget(parent)
{
  Name(this, name, hint);
  setFocusPolicy(Qt::NoFocus);
  resize(17, 23);
}

void UpDown::SetPosition(int position)
{
  // std::clamp needs ordered bounds, so the two ends are sorted first in case Min is above Max. A
  // later change of Min or Max does not move the position by itself.
  position_ = std::clamp(position, std::min(Min, Max), std::max(Min, Max));
  update();
}

void UpDown::Click(UpDownButton button)
{
  if (!isEnabled()) return;
  // Worked out in long long, since a step near the limits of int, or the negation of its lowest
  // value, would overflow.
  const long long step = button == UpDownButton::Next ? Increment : -static_cast<long long>(Increment);
  const long long next = position_ + step;
  // A wrapped step lands on the end itself and drops the excess: in 0 to 100, from 98 by 5, the
  // sum 103 gives 0 with Wrap and 100 without.
  if (next > Max) position_ = Wrap ? Min : Max;
  else if (next < Min) position_ = Wrap ? Max : Min;
  else position_ = int(next);
  update();
  if (OnClick) OnClick(button);
}

void UpDown::mousePressEvent(QMouseEvent *e)
{
  e->accept();
  if (e->button() != Qt::LeftButton || !isEnabled()) return;
  pressed_ = e->position().y() < height() / 2.0 ? 0 : 1;
  update();
}

void UpDown::mouseReleaseEvent(QMouseEvent *e)
{
  e->accept();
  if (e->button() != Qt::LeftButton || pressed_ < 0) return;
  const int arrow = pressed_;
  // Cleared before Click, so OnClick runs with no arrow held down.
  pressed_ = -1;
  update();
  const QRect half = arrow == 0 ? QRect(0, 0, width(), height() / 2) : QRect(0, height() / 2, width(), height() - height() / 2);
  // Letting go outside the pressed arrow cancels the step.
  if (half.contains(e->position().toPoint())) Click(arrow == 0 ? UpDownButton::Next : UpDownButton::Previous);
}

void UpDown::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  const QColor face = palette().color(QPalette::Button);
  const QColor arrow = isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128);
  for (int i = 0; i < 2; ++i) {
    const QRect r = i == 0 ? QRect(0, 0, width(), height() / 2) : QRect(0, height() / 2, width(), height() - height() / 2);
    p.fillRect(r, face);
    // Swapping the light and dark edges makes the button look pressed in.
    const bool sunken = pressed_ == i;
    p.setPen(sunken ? QColor(128, 128, 128) : QColor(255, 255, 255));
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(sunken ? QColor(255, 255, 255) : QColor(64, 64, 64));
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    const int cx = r.center().x(), cy = r.center().y();
    QPolygon tip;
    if (i == 0) tip << QPoint(cx - 3, cy + 1) << QPoint(cx + 3, cy + 1) << QPoint(cx, cy - 2);
    else tip << QPoint(cx - 3, cy - 1) << QPoint(cx + 3, cy - 1) << QPoint(cx, cy + 2);
    p.setPen(Qt::NoPen);
    p.setBrush(arrow);
    p.drawPolygon(tip);
  }
}
