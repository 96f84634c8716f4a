/*
 * Runs the thumbnail window: the Select command empties the grid, asks for files, and fills the
 * grid cell by cell with one ThumbInfo record for each picture made. Cell and record are tied by
 * index = row * columns + column, and drawing, status bar, keyboard and Copy all go through that
 * index and check it against ThumbCount. The grid itself holds only the short names; the pictures
 * are painted from ThumbInfo on demand. ClearGrid undoes a filling and has to run before the next
 * one.
 */
#include "images/thumbnails.h"

#include "platform/application.h"
#include "platform/fileerror.h"
#include "shared/colourstate.h"

#include <QMenuBar>
#include <QPainter>

TfoJThumbnails *foJThumbnails = nullptr;

namespace {

constexpr int GridLeft = 29, GridTop = 8;
// Thumbnails sit this far below the middle of their cell, clear of the name above them.
constexpr int PictureDrop = 5;

} // namespace

TfoJThumbnails::TfoJThumbnails() : Form(QStringLiteral("foJThumbnails"), WindowColour)
{
  SetCaption(QStringLiteral("Thumbnail display of image files"));
  SetBorder(BorderStyle::Sizeable);
  mmJMenu = CreateMenuBar(QStringLiteral("mmJMenu"));
  mmJFile = SubMenu(mmJMenu, QStringLiteral("mmJFile"), QStringLiteral("&File"));
  mmJOpen = MenuItem(mmJFile, QStringLiteral("mmJOpen"), QStringLiteral("Select &Image files"), QString(),
                     [this] { mmJOpenClick(); });
  mmJCopy = MenuItem(mmJFile, QStringLiteral("mmJCopy"), QStringLiteral("&Copy filename to clipboard"), QString(),
                     [this] { mmJCopyClick(); });
  mmJFile->addSeparator();
  mmJExit = MenuItem(mmJFile, QStringLiteral("mmJExit"), QStringLiteral("E&xit"), QString(), [this] { Finish(); });
  mmJFile->setDefaultAction(mmJExit);
  SetBounds(120, 90, 383, 290);

  sgJImages = new StringGrid(this, QStringLiteral("sgJImages"), QStringLiteral("Thumbnail images of image files"));
  sgJImages->SetDefaultCellSize(kThumbCell, kThumbCell);
  sgJImages->SetColCount(3);
  sgJImages->SetRowCount(2);
  // Seven stands for any larger number too, so the grid starts with its widest shape; it stays
  // hidden until files are chosen.
  const ThumbGridShape shape = GridShapeFor(7);
  Place(sgJImages, GridLeft, GridTop, shape.width, shape.height);
  sgJImages->hide();
  sgJImages->OnDrawCell = [this](QPainter &painter, int col, int row, const QRect &cell) {
    sgJImagesDrawCell(painter, col, row, cell);
  };
  sgJImages->OnMouseUp = [this] { sgJImagesMouseUp(); };
  sgJImages->OnKeyUp = [this](int key, Qt::KeyboardModifiers shift) { sgJImagesKeyUp(key, shift); };

  sbJStatus = new StatusBar(this, QStringLiteral("sbJStatus"), {70, 150, 250});
  edJTemp = new Edit(this, QStringLiteral("edJTemp"));
  edJTemp->hide();

  odJOpen.Title = QStringLiteral("Open image files");
  odJOpen.DefaultExt = QStringLiteral("bmp");
  odJOpen.Filter = QStringLiteral(
      "All image files (*.bmp, *.jpeg, *.jpg)|*.bmp;*.jpeg;*.jpg|BMP files (*.bmp)|*.bmp|JPEG files (*.jpeg, "
      "*.jpg)|*.jpeg;*.jpg");
  odJOpen.MultiSelect = true;
  odJOpen.FileMustExist = true;

  FormCreate();
}

void TfoJThumbnails::FormCreate()
{
  SetColor(WindowColour);
  GridFilled = false;
}

void TfoJThumbnails::FormActivate()
{
  ClearPanels();
  mmJCopy->setEnabled(false);
}

// Closing takes the same way out as the Exit command, and the Hide action keeps the form so that
// it can be shown again.
void TfoJThumbnails::FormClose(CloseAction &action)
{
  Finish();
  action = CloseAction::Hide;
}

void TfoJThumbnails::ClearPanels()
{
  for (int i = 0; i < 3; ++i) sbJStatus->SetPanelText(i, QString());
}

void TfoJThumbnails::mmJOpenClick()
{
  // The old thumbnails go before the dialog opens, so cancelling it leaves an empty window with
  // the grid hidden.
  ClearGrid();
  sgJImages->hide();
  const std::optional<QStringList> chosen = services().OpenFiles(this, odJOpen);
  if (!chosen) return;

  // The shape counts all chosen files, including those the loop below skips.
  const ThumbGridShape shape = GridShapeFor(int(chosen->size()));
  sgJImages->SetColCount(shape.columns);
  sgJImages->SetRowCount(shape.rows);
  sgJImages->setVerticalScrollBarPolicy(chosen->size() >= 7 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  Place(sgJImages, GridLeft, GridTop, shape.width, shape.height);
  sgJImages->show();

  ThumbInfo.clear();
  ThumbCount = 0;
  GridFilled = true;  // from here on whatever is placed is released by ClearGrid
  const int columns = sgJImages->ColCount();
  for (const qsizetype index : NameOrder(*chosen)) {
    const QString &path = chosen->at(index);
    // A skipped file does not advance ThumbCount, so it leaves no gap in the grid.
    if (!IsThumbnailFile(path)) continue;
    Thumbnail thumb;
    try {
      thumb = MakeThumbnail(path);
    } catch (const FileError &e) {
      // The thumbnails placed so far stay, each with its record.
      sgJImages->viewport()->update();
      services().ReportError(e.Message());
      return;
    }
    ThumbFolder = thumb.folder;
    // Rows are added as they are needed: with 3 columns and 2 rows the seventh thumbnail has
    // ThumbCount 6, and 6 / 3 = 2 calls for a third row.
    if (ThumbCount / columns >= sgJImages->RowCount()) sgJImages->SetRowCount(sgJImages->RowCount() + 1);
    sgJImages->SetCell(ThumbCount % columns, ThumbCount / columns, ShortName(thumb.name));
    // The move empties thumb, so its folder and name have to be used before this. The count goes
    // up only once the record is there, which keeps every index below ThumbCount valid in
    // ThumbInfo.
    ThumbInfo.push_back(std::move(thumb));
    ++ThumbCount;
  }
  sgJImages->SetCurrent(0, 0);
  PanelInfo();
  mmJCopy->setEnabled(true);
}

void TfoJThumbnails::sgJImagesDrawCell(QPainter &painter, int col, int row, const QRect &cell)
{
  const int index = row * sgJImages->ColCount() + col;
  // Cells after the last thumbnail have no record and get no picture.
  if (index < 0 || index >= ThumbCount) return;
  const Thumbnail &thumb = ThumbInfo[size_t(index)];
  // Centres the picture in its cell: one of 67 x 50 starts 16 pixels from the left and 25 + 5 = 30
  // from the top.
  painter.drawImage(cell.left() + (kThumbCell - thumb.size.width) / 2,
                    cell.top() + (kThumbCell - thumb.size.height) / 2 + PictureDrop, thumb.image);
}

// The result may lie past the last thumbnail: with five files in 3 columns, the last cell of the
// second row gives 5, equal to ThumbCount. Callers therefore check the range before using it.
int TfoJThumbnails::ConvertToIndex() const { return sgJImages->Row() * sgJImages->ColCount() + sgJImages->Col(); }

void TfoJThumbnails::PanelInfo()
{
  const int index = ConvertToIndex();
  if (index < 0 || index >= ThumbCount) {
    ClearPanels();
    return;
  }
  const Thumbnail &thumb = ThumbInfo[size_t(index)];
  sbJStatus->SetPanelText(0, QStringLiteral("%1 x %2").arg(thumb.pictureWidth).arg(thumb.pictureHeight));
  sbJStatus->SetPanelText(1, thumb.name);
  sbJStatus->SetPanelText(2, thumb.folder);
}

// Goes by the grid's current cell, as the handler is given no mouse position; a cell without a
// thumbnail blanks the status bar.
void TfoJThumbnails::sgJImagesMouseUp()
{
  const int index = ConvertToIndex();
  if (index >= 0 && index < ThumbCount) PanelInfo();
  else ClearPanels();
}

void TfoJThumbnails::sgJImagesKeyUp(int key, Qt::KeyboardModifiers shift)
{
  if (key != Qt::Key_Tab) return;
  // Only Shift on its own steps back; Shift together with Ctrl, Alt or Meta steps forward like a
  // plain Tab. The mask drops other modifier flags, so they do not affect the comparison.
  const int step = (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ==
                           Qt::ShiftModifier
                       ? -1
                       : 1;
  const int next = ConvertToIndex() + step;
  // No wrapping round: at the first or last thumbnail the selection stays put.
  if (next < 0 || next >= ThumbCount) return;
  const int columns = sgJImages->ColCount();
  // Stepping runs on across rows: from index 2 in 3 columns, next is 3, which is column 0 of row
  // 1.
  sgJImages->SetCurrent(next % columns, next / columns);
  PanelInfo();
}

void TfoJThumbnails::mmJCopyClick()
{
  const int index = ConvertToIndex();
  // After a cancelled selection the grid is empty and ThumbCount is 0, so nothing is copied and
  // the clipboard keeps its content.
  if (index < 0 || index >= ThumbCount) return;
  const Thumbnail &thumb = ThumbInfo[size_t(index)];
  edJTemp->SetText(thumb.folder + thumb.name);
  // The hidden edit field serves as the way to the clipboard, with its whole text selected before
  // the copy.
  edJTemp->SelectAll();
  edJTemp->CopyToClipboard();
}

void TfoJThumbnails::ClearGrid()
{
  // Makes repeated calls harmless, for instance leaving the window when nothing was loaded.
  if (!GridFilled) return;
  const int columns = sgJImages->ColCount();
  // The texts are blanked while the old column count still holds, since i % columns and i /
  // columns find the cells only in the shape they were filled in. Shrinking to 1 x 1 and resetting
  // the count come after.
  for (int i = 0; i < ThumbCount; ++i) sgJImages->SetCell(i % columns, i / columns, QString());
  sgJImages->SetColCount(1);
  sgJImages->SetRowCount(1);
  ThumbCount = 0;
  ThumbInfo.clear();
  GridFilled = false;
}

void TfoJThumbnails::Finish()
{
  ClearGrid();
  sgJImages->hide();
  // The start window is looked up by name and shown before this one hides; if no such form exists,
  // this window just hides.
  if (Form *start = Application::Instance().FindForm(QStringLiteral("fo1Start"))) start->Show();
  Hide();
}
