#pragma once
// A grid of text cells with a current cell, as the thumbnail window uses it: no fixed rows or
// columns, grid lines one pixel wide between cells, each cell's text drawn at its top-left
// corner, then whatever the owner draws over it. Tab stays inside the grid and does not move
// the current cell (the owner's key-up handler decides); the other keys move it as usual.
#include "platform/controls.h"

#include <QTableWidget>
#include <functional>

class QPainter;

class StringGrid : public QTableWidget {
  Q_OBJECT
public:
  StringGrid(QWidget *parent, const QString &name, const QString &hint = QString());

  // Cell sizes without the grid line that follows each cell.
  void SetDefaultCellSize(int width, int height);
  void SetColCount(int count);
  void SetRowCount(int count);
  int ColCount() const { return columnCount(); }
  int RowCount() const { return rowCount(); }
  QString Cell(int col, int row) const;
  void SetCell(int col, int row, const QString &text);
  // The current cell.
  int Col() const { return currentColumn(); }
  int Row() const { return currentRow(); }
  void SetCurrent(int col, int row);
  // The cell's rectangle in the grid's viewport, grid line excluded.
  QRect CellRect(int col, int row) const;

  // Called after a cell's text is drawn, the painter clipped to the cell.
  std::function<void(QPainter &painter, int col, int row, const QRect &cell)> OnDrawCell;
  std::function<void()> OnMouseUp;
  std::function<void(int key, Qt::KeyboardModifiers modifiers)> OnKeyUp;

protected:
  void mouseReleaseEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;
  bool focusNextPrevChild(bool next) override;

private:
  int cellWidth_ = 64;
  int cellHeight_ = 24;
};
