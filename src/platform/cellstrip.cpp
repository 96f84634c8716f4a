/*
 * Keeps a current column and a first visible column over a plain column count, and paints just the
 * columns in view through OnDrawCell. Mouse and keys go through MoveTo, which lets SetCol clamp
 * and scroll, then reports a real change through OnSelectCell; SetCol called directly reports
 * nothing. Changes of column count, cell size or widget size run UpdateScrollBar, which brings
 * leftCol_ back into range and copies it to the bar, while the bar's OnChange carries its position
 * back into leftCol_.
 */
#include "platform/cellstrip.h"

#include <QKeyEvent>
#include <QPainter>

CellStrip::CellStrip(QWidget *parent, const QString &name, const QString &hint) : QWidget(parent)
{
  Name(this, name, hint);
  setFocusPolicy(Qt::StrongFocus);
  scroll_ = new ScrollBar(this, name + QStringLiteral("HorzScrollBar"));
  scroll_->SetTabStop(false);
  scroll_->hide();
  scroll_->OnChange = [this] {
    leftCol_ = scroll_->Position();
    update();
  };
}

void CellStrip::SetColCount(int count)
{
  colCount_ = std::max(0, count);
  col_ = std::clamp(col_, 0, std::max(0, colCount_ - 1));
  // The view returns to the first column, whichever column stays current.
  leftCol_ = 0;
  UpdateScrollBar();
  update();
}

void CellStrip::SetCol(int col)
{
  col_ = std::clamp(col, 0, std::max(0, colCount_ - 1));
  if (col_ < leftCol_) leftCol_ = col_;
  // Scrolls just far enough to make the column the last whole one: with 5 visible, column 7 gives
  // leftCol_ 3.
  if (col_ >= leftCol_ + VisibleCols()) leftCol_ = col_ - VisibleCols() + 1;
  UpdateScrollBar();
  update();
}

void CellStrip::SetCellSize(int width, int height)
{
  cellWidth_ = std::max(1, width);
  cellHeight_ = std::max(1, height);
  UpdateScrollBar();
  update();
}

void CellStrip::SetScrollBarShown(bool shown)
{
  scrollShown_ = shown;
  UpdateScrollBar();
}

int CellStrip::VisibleCols() const
{
  // Counts whole cells: 324 pixels wide with 64-pixel cells gives 320 / 64 = 5. At least 1, so
  // that paging still moves in a very narrow strip.
  return std::max(1, (width() - 2 * FrameWidth) / cellWidth_);
}

void CellStrip::UpdateScrollBar()
{
  // The largest first column that still fills the view: 12 columns with 5 visible give 7.
  const int last = std::max(0, colCount_ - VisibleCols());
  leftCol_ = std::clamp(leftCol_, 0, last);
  scroll_->setGeometry(FrameWidth, height() - FrameWidth - ScrollBarHeight, width() - 2 * FrameWidth, ScrollBarHeight);
  {
    // leftCol_ already holds its final value, so the bar's Qt signals are held back while its
    // range and position are brought into line.
    const QSignalBlocker quiet(scroll_);
    scroll_->SetRange(0, last);
    scroll_->SetSteps(1, VisibleCols());
    scroll_->SetPosition(leftCol_);
  }
  // Visibility follows the owner's flag alone, even when all columns fit.
  scroll_->setVisible(scrollShown_);
}

int CellStrip::ColumnAt(const QPoint &point) const
{
  const int x = point.x() - FrameWidth;
  const int y = point.y() - FrameWidth;
  if (x < 0 || y < 0 || y >= cellHeight_ || x >= width() - 2 * FrameWidth) return -1;
  const int col = leftCol_ + x / cellWidth_;
  return col < colCount_ ? col : -1;
}

void CellStrip::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  const QRect inner = rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
  p.fillRect(inner, palette().color(QPalette::Base));
  p.setClipRect(inner);
  for (int col = leftCol_; col < colCount_; ++col) {
    const QRect cell(FrameWidth + (col - leftCol_) * cellWidth_, FrameWidth, cellWidth_, cellHeight_);
    // QRect::right() is the last pixel inside, hence the + 1; a cell cut by the right edge is
    // still drawn, clipped.
    if (cell.left() >= inner.right() + 1) break;
    const bool selected = col == col_;
    if (selected) p.fillRect(cell, palette().color(QPalette::Highlight));
    if (OnDrawCell) {
      // Pens, fonts or clips the owner sets for one cell must not carry over to the next.
      p.save();
      OnDrawCell(p, col, cell, selected);
      p.restore();
    }
  }
  p.setClipping(false);
  // The sunken frame: grey and black outside, white and face colour inside.
  const QColor shadow(128, 128, 128), dark(0, 0, 0), light(255, 255, 255), face(212, 208, 200);
  const QRect r = rect().adjusted(0, 0, -1, -1);
  p.setPen(shadow);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(light);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  const QRect s = r.adjusted(1, 1, -1, -1);
  p.setPen(dark);
  p.drawLine(s.topLeft(), s.topRight());
  p.drawLine(s.topLeft(), s.bottomLeft());
  p.setPen(face);
  p.drawLine(s.bottomLeft(), s.bottomRight());
  p.drawLine(s.topRight(), s.bottomRight());
}

void CellStrip::MoveTo(int col)
{
  if (colCount_ == 0) return;
  const int before = col_;
  SetCol(col);
  if (col_ != before && OnSelectCell) OnSelectCell();
}

void CellStrip::mousePressEvent(QMouseEvent *e)
{
  setFocus(Qt::MouseFocusReason);
  const int col = ColumnAt(e->position().toPoint());
  if (col >= 0) MoveTo(col);
}

void CellStrip::keyPressEvent(QKeyEvent *e)
{
  switch (e->key()) {
  case Qt::Key_Left: MoveTo(col_ - 1); break;
  case Qt::Key_Right: MoveTo(col_ + 1); break;
  case Qt::Key_Home: MoveTo(0); break;
  case Qt::Key_End: MoveTo(colCount_ - 1); break;
  case Qt::Key_PageUp: MoveTo(col_ - VisibleCols()); break;
  // Overshooting is fine, as SetCol clamps: from column 8 of 10 with 5 visible, 13 becomes 9.
  case Qt::Key_PageDown: MoveTo(col_ + VisibleCols()); break;
  default: QWidget::keyPressEvent(e); return;
  }
  e->accept();
}

void CellStrip::wheelEvent(QWheelEvent *e)
{
  if (!scrollShown_) return;
  // Vertical movement wins over horizontal; only the sign counts, so one event moves one column.
  const int steps = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
  scroll_->SetPosition(scroll_->Position() + (steps < 0 ? 1 : -1));
  e->accept();
}

void CellStrip::focusOutEvent(QFocusEvent *e)
{
  QWidget::focusOutEvent(e);
  // Only a move to another control counts, as for the edits: not a menu opening or the window
  // losing the desktop's focus.
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
  if (OnExit) OnExit();
}

void CellStrip::resizeEvent(QResizeEvent *)
{
  UpdateScrollBar();
}
