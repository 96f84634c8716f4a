#pragma once
// A grid of one row of equal cells that its owner draws, with a horizontal scroll bar when the
// columns do not all fit, as the icon window shows icons: no fixed cells, no grid lines, the
// current cell drawn selected, a frame and a scroll bar of fixed widths so that the grid's outer
// size says exactly how many cells show. Columns are counted, not made, so a strip of many
// thousand columns costs no more than one of five. (StringGrid is the grid of text cells.)
#include "platform/controls.h"

#include <QWidget>
#include <functional>

class CellStrip : public QWidget {
  Q_OBJECT
public:
  CellStrip(QWidget *parent, const QString &name, const QString &hint = QString());

  // The sunken frame around the cells, and the scroll bar's height when it is shown.
  static constexpr int FrameWidth = 2;
  static constexpr int ScrollBarHeight = 16;

  void SetColCount(int count);
  int ColCount() const { return colCount_; }
  // The current column; moving it scrolls it into view. Clamped to the columns there are.
  void SetCol(int col);
  int Col() const { return col_; }
  // The first column in view.
  int LeftCol() const { return leftCol_; }
  void SetCellSize(int width, int height);
  void SetScrollBarShown(bool shown);
  bool ScrollBarShown() const { return scrollShown_; }
  ScrollBar *HorizontalScrollBar() const { return scroll_; }

  // Draws one cell into its rectangle (in the grid's own coordinates); `selected` for the
  // current cell, whose background is already the selection colour.
  std::function<void(QPainter &, int col, const QRect &cell, bool selected)> OnDrawCell;
  // The grid lost the keyboard focus.
  std::function<void()> OnExit;
  // The user moved the current column.
  std::function<void()> OnSelectCell;

  // The column under a point of the grid, or -1.
  int ColumnAt(const QPoint &point) const;

protected:
  void paintEvent(QPaintEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  void wheelEvent(QWheelEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;
  void resizeEvent(QResizeEvent *e) override;

private:
  int VisibleCols() const;
  void UpdateScrollBar();
  void MoveTo(int col);
  int colCount_ = 0;
  int col_ = 0;
  int leftCol_ = 0;
  int cellWidth_ = 64, cellHeight_ = 24;
  bool scrollShown_ = false;
  ScrollBar *scroll_ = nullptr;
};
