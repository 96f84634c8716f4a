/*
 * Adapts Qt's table to a grid whose cells are painted entirely by CellPainter: background, text,
 * then the owner's OnDrawCell. The painter asks the grid for its current cell, so the methods and
 * events that can move that cell also repaint the viewport. This interface takes the column first
 * and Qt takes the row first, so the two are exchanged at each call. The cell size is kept in the
 * grid and applied again whenever the number of columns or rows is set.
 */
#include "platform/stringgrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int TextInset = 2;

class CellPainter : public QStyledItemDelegate {
public:
  explicit CellPainter(StringGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
  {
    // The highlight follows the grid's current cell, not the selection state that Qt passes in
    // option.
    const bool current = index.row() == grid_->Row() && index.column() == grid_->Col();
    const QPalette &palette = grid_->palette();
    // The save and restore pair keeps the clip, pen, font and whatever OnDrawCell sets from
    // reaching the next cell, which is drawn with the same painter.
    painter->save();
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect, current ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base));
    painter->setPen(current ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text));
    painter->setFont(grid_->font());
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty())
      painter->drawText(option.rect.adjusted(TextInset, TextInset, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    if (grid_->OnDrawCell) grid_->OnDrawCell(*painter, index.column(), index.row(), option.rect);
    painter->restore();
  }

private:
  StringGrid *grid_;
};

} // namespace

StringGrid::StringGrid(QWidget *parent, const QString &name, const QString &hint) : QTableWidget(parent)
{
  Name(this, name, hint);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // The style's own minimum could be larger than a small cell and would stop it from getting its
  // exact size.
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  setShowGrid(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setTabKeyNavigation(false);
  // setItemDelegate takes no ownership; the delegate is deleted with the grid because the grid is
  // its parent.
  setItemDelegate(new CellPainter(this));
}

void StringGrid::SetDefaultCellSize(int width, int height)
{
  cellWidth_ = width;
  cellHeight_ = height;
  // A section holds its cell and the grid line drawn at its right and bottom edge.
  horizontalHeader()->setDefaultSectionSize(width + 1);
  verticalHeader()->setDefaultSectionSize(height + 1);
  for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, width + 1);
  for (int r = 0; r < rowCount(); ++r) setRowHeight(r, height + 1);
}

void StringGrid::SetColCount(int count)
{
  setColumnCount(count);
  // Each column takes the stored width again, so one that had been resized separately loses that
  // size.
  for (int c = 0; c < count; ++c) setColumnWidth(c, cellWidth_ + 1);
}

void StringGrid::SetRowCount(int count)
{
  setRowCount(count);
  for (int r = 0; r < count; ++r) setRowHeight(r, cellHeight_ + 1);
}

QString StringGrid::Cell(int col, int row) const
{
  // A cell that was never given a text has no item and reads as empty; SetCell makes the item on
  // first use.
  const QTableWidgetItem *cell = item(row, col);
  return cell ? cell->text() : QString();
}

void StringGrid::SetCell(int col, int row, const QString &text)
{
  if (QTableWidgetItem *cell = item(row, col)) cell->setText(text);
  else setItem(row, col, new QTableWidgetItem(text));
}

void StringGrid::SetCurrent(int col, int row)
{
  setCurrentCell(row, col);
  viewport()->update();
}

QRect StringGrid::CellRect(int col, int row) const
{
  // A cell that does not exist has an invalid index, for which Qt gives an empty rectangle, and it
  // stays empty here.
  return visualRect(model()->index(row, col)).adjusted(0, 0, -1, -1);
}

void StringGrid::mouseReleaseEvent(QMouseEvent *event)
{
  // Qt handles the release first, so OnMouseUp finds the grid in its final state.
  QTableWidget::mouseReleaseEvent(event);
  viewport()->update();
  if (OnMouseUp) OnMouseUp();
}

void StringGrid::keyPressEvent(QKeyEvent *event)
{
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
    // Accepting the key keeps it from travelling on to the parent widget. Its release still
    // reaches OnKeyUp.
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
  viewport()->update();
}

void StringGrid::keyReleaseEvent(QKeyEvent *event)
{
  QTableWidget::keyReleaseEvent(event);
  // Shift+Tab arrives as Backtab; the owner sees Tab with the shift state, as the keyboard gave it.
  const int key = event->key() == Qt::Key_Backtab ? int(Qt::Key_Tab) : event->key();
  // A held key sends repeated releases; skipping those gives the owner one call, when the key is
  // really let go.
  if (OnKeyUp && !event->isAutoRepeat()) OnKeyUp(key, event->modifiers());
}

// Qt asks this before it delivers Tab as a key press; false keeps the focus here and lets
// keyPressEvent have the key.
bool StringGrid::focusNextPrevChild(bool) { return false; }
