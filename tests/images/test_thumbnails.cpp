/*
 * Drives the thumbnail window through a scripted open dialog and checks grid size, cell texts,
 * thumbnail sizes, status panels and copied paths. The tests write picture files into a temporary
 * folder, queue them as the dialog's answer and call the menu handler directly, then read the
 * window's public state. The services object carries traffic both ways: answers go in before a
 * click, and shown messages, dialog options and clipboard text come out after it. Cells are
 * addressed column first, so with three columns index 3 is cell (0, 1).
 */
#include "images/thumbnails.h"

#include "platform/application.h"
#include "platform/bmp.h"
#include "platform/jpeg.h"
#include "support/appfixture.h"
#include "support/scriptedservices.h"
#include "support/testfiles.h"

#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

QImage Solid(int width, int height, QRgb colour)
{
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

class ThumbnailWindow : public AppFixture {
protected:
  void SetUp() override
  {
    AppFixture::SetUp();
    ASSERT_TRUE(dir.isValid());
    // The form is a global that this fixture points at and does not delete.
    w = foJThumbnails;
    w->Show();
  }
  QString Bmp(const QString &name, int width, int height, QRgb colour = qRgb(200, 0, 0))
  {
    return WriteTestFile(dir, name, EncodeBmp24(Solid(width, height, colour)));
  }
  QString Jpeg(const QString &name, int width, int height)
  {
    return WriteTestFile(dir, name, EncodeJpeg(Solid(width, height, qRgb(0, 0, 200)), 90));
  }
  void Choose(const QStringList &files)
  {
    // The answer is queued first, since the handler asks for it within the call.
    svc->openAnswers.push_back(files);
    w->mmJOpenClick();
  }
  QStringList Panels() const
  {
    return {w->sbJStatus->PanelText(0), w->sbJStatus->PanelText(1), w->sbJStatus->PanelText(2)};
  }
  void KeyUp(Qt::KeyboardModifiers modifiers)
  {
    // Shift turns Tab into Backtab, as Qt reports it for a real keyboard, so Ctrl+Shift+Tab
    // arrives as Backtab with two modifiers. No key press goes before the release.
    QKeyEvent release(QEvent::KeyRelease, modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
    // sendEvent delivers at once and leaves ownership with the caller, so a stack event works and
    // assertions can follow directly.
    QCoreApplication::sendEvent(w->sgJImages, &release);
  }
  QTemporaryDir dir;
  TfoJThumbnails *w = nullptr;
};

TEST_F(ThumbnailWindow, ShowsTheChosenPicturesInNameOrderWithShortNames)
{
  // The files come out of order, in mixed case and with a text file among them. Five files size
  // the grid but four become thumbnails. A case-sensitive sort would put A.jpg first.
  Choose({Bmp("c.bmp", 640, 480), Jpeg("A.jpg", 300, 100), Bmp("b.bmp", 40, 30), WriteTestFile(dir, "notes.txt", "x"),
          Jpeg("a-long-picture-name.jpeg", 100, 125)});
  EXPECT_TRUE(w->sgJImages->isVisible());
  EXPECT_EQ(w->sgJImages->geometry(), QRect(29, 8 + w->ClientTop(), 307, 206)) << "five files: two rows of three";
  EXPECT_EQ(w->sgJImages->ColCount(), 3);
  EXPECT_EQ(w->ThumbCount, 4);
  const QStringList cells = {w->sgJImages->Cell(0, 0), w->sgJImages->Cell(1, 0), w->sgJImages->Cell(2, 0),
                             w->sgJImages->Cell(0, 1)};
  EXPECT_EQ(cells, (QStringList{"   a-long-pictu..", "       A.jpg", "       b.bmp", "       c.bmp"}));
  ASSERT_EQ(w->ThumbInfo.size(), 4u);
  // Thumbnails keep their aspect ratio: 300 x 100 shrinks by four to 75 x 25, while 640 x 480 is
  // bound by its height, 640 * 50 / 480 = 66.7, rounded to 67.
  EXPECT_EQ(w->ThumbInfo[1].size, (ThumbSize{75, 25}));
  EXPECT_EQ(w->ThumbInfo[3].size, (ThumbSize{67, 50}));
  EXPECT_EQ(w->ThumbInfo[3].image.size(), QSize(67, 50));
  // The first thumbnail is current and described.
  EXPECT_EQ(Panels(), (QStringList{"100 x 125", "a-long-picture-name.jpeg", dir.path() + "/"}));
  EXPECT_TRUE(w->mmJCopy->isEnabled());

  // Each picture is drawn centred in its cell, five pixels low: c.bmp's 67 x 50 in cell (0, 1).
  // Read in logical pixels, whatever the screen's scale.
  const QImage shot = w->sgJImages->viewport()->grab().toImage();
  const qreal scale = shot.devicePixelRatio();
  const auto at = [&](QPoint p) { return QColor(shot.pixel(int(p.x() * scale), int(p.y() * scale))); };
  const QRect cell = w->sgJImages->CellRect(0, 1);
  // The offset inside the cell is (16, 30). The probes take the picture's first and last pixel,
  // then one just outside on the right and one above. BMP stores colours without loss, so exact
  // comparison works.
  const QPoint corner = cell.topLeft() + QPoint((100 - 67) / 2, (100 - 50) / 2 + 5);
  EXPECT_EQ(at(corner), QColor(200, 0, 0));
  EXPECT_EQ(at(corner + QPoint(66, 49)), QColor(200, 0, 0));
  EXPECT_NE(at(corner + QPoint(67, 0)), QColor(200, 0, 0));
  EXPECT_NE(at(corner - QPoint(0, 1)), QColor(200, 0, 0));
}

TEST_F(ThumbnailWindow, GridSizeFollowsTheNumberOfFiles)
{
  // Widths are 101 a column plus 4, heights 100 a row plus 6. Eight files need three rows, but the
  // height stays at two rows and the width grows by 16, from 307 to 323, when the scroll bar
  // shows.
  const struct {
    int files;
    QRect geometry;
    int columns, rows;
  } rows[] = {
      {1, {29, 8, 105, 106}, 1, 1}, {2, {29, 8, 206, 106}, 2, 1}, {3, {29, 8, 307, 106}, 3, 1},
      {6, {29, 8, 307, 206}, 3, 2}, {8, {29, 8, 323, 206}, 3, 3},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.files);
    QStringList files;
    for (int i = 0; i < r.files; ++i) files << Bmp(QStringLiteral("p%1.bmp").arg(i), 10, 10);
    Choose(files);
    EXPECT_EQ(w->sgJImages->geometry(), r.geometry.translated(0, w->ClientTop()));
    EXPECT_EQ(w->sgJImages->ColCount(), r.columns);
    EXPECT_EQ(w->sgJImages->RowCount(), r.rows);
    EXPECT_EQ(w->sgJImages->verticalScrollBar()->isVisible(), r.files >= 7);
  }
}

TEST_F(ThumbnailWindow, TabMovesAlongTheThumbnailsAndCopyGivesThePath)
{
  Choose({Bmp("a.bmp", 20, 20), Bmp("b.bmp", 30, 20), Bmp("c.bmp", 40, 20), Bmp("d.bmp", 50, 20)});
  KeyUp(Qt::ShiftModifier);  // Shift+Tab on the first: nothing
  EXPECT_EQ(w->ConvertToIndex(), 0);
  KeyUp(Qt::NoModifier);
  EXPECT_EQ(w->ConvertToIndex(), 1);
  EXPECT_EQ(Panels()[1], "b.bmp");
  // This goes from index 1 to 2, and the next Tab wraps to the first cell of row 1.
  KeyUp(Qt::ControlModifier | Qt::ShiftModifier);  // not Shift alone: forward
  KeyUp(Qt::NoModifier);
  EXPECT_EQ(w->ConvertToIndex(), 3);
  EXPECT_EQ(w->sgJImages->Row(), 1);
  EXPECT_EQ(Panels()[0], "50 x 20");
  KeyUp(Qt::NoModifier);  // Tab on the last: nothing
  EXPECT_EQ(w->ConvertToIndex(), 3);
  KeyUp(Qt::ShiftModifier);
  EXPECT_EQ(w->ConvertToIndex(), 2);

  w->mmJCopy->trigger();
  EXPECT_EQ(svc->clipboardText, dir.filePath("c.bmp"));

  // An empty cell of the last row: the panels empty, and nothing is copied.
  w->sgJImages->SetCurrent(2, 1);
  w->sgJImagesMouseUp();
  EXPECT_EQ(Panels(), (QStringList{"", "", ""}));
  // The path of c.bmp is still there from the copy above and would spoil the emptiness check.
  svc->clipboardText.clear();
  w->mmJCopy->trigger();
  EXPECT_TRUE(svc->clipboardText.isEmpty());
}

TEST_F(ThumbnailWindow, AFailedFileKeepsTheThumbnailsPlacedBeforeIt)
{
  // In name order the broken file comes second: a.bmp is placed, b.jpg raises the one error and
  // c.bmp gets no cell.
  Choose({Bmp("a.bmp", 20, 20), WriteTestFile(dir, "b.jpg", "broken"), Bmp("c.bmp", 20, 20)});
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].kind, "error");
  EXPECT_TRUE(svc->shown[0].text.startsWith(dir.filePath("b.jpg")));
  EXPECT_TRUE(w->GridFilled);
  EXPECT_EQ(w->ThumbCount, 1);
  ASSERT_EQ(w->ThumbInfo.size(), 1u);
  EXPECT_EQ(w->ThumbInfo[0].name, "a.bmp");
  EXPECT_EQ(w->sgJImages->Cell(0, 0), "       a.bmp");
  EXPECT_TRUE(w->sgJImages->Cell(1, 0).isEmpty());

  // Leaving clears everything and brings the start window back.
  w->Finish();
  EXPECT_FALSE(w->GridFilled);
  EXPECT_EQ(w->ThumbCount, 0);
  EXPECT_TRUE(w->ThumbInfo.empty());
  EXPECT_TRUE(w->sgJImages->Cell(0, 0).isEmpty());
  EXPECT_FALSE(w->sgJImages->isVisible());
  EXPECT_FALSE(w->Visible());
  EXPECT_TRUE(Application::Instance().FindForm("fo1Start")->Visible());
}

TEST_F(ThumbnailWindow, CancelLeavesTheWindowEmptyAndActivationDisablesCopy)
{
  Choose({Bmp("a.bmp", 20, 20)});
  ASSERT_TRUE(w->mmJCopy->isEnabled());
  // nullopt is the scripted Cancel. The earlier thumbnails do not survive it.
  svc->openAnswers.push_back(std::nullopt);
  w->mmJOpenClick();
  EXPECT_FALSE(w->sgJImages->isVisible());
  EXPECT_EQ(w->ThumbCount, 0);
  w->FormActivate();
  EXPECT_FALSE(w->mmJCopy->isEnabled());
  EXPECT_EQ(Panels(), (QStringList{"", "", ""}));
  ASSERT_FALSE(svc->fileDialogs.empty());
  EXPECT_EQ(svc->fileDialogs.back().Title, "Open image files");
  EXPECT_TRUE(svc->fileDialogs.back().MultiSelect);
}

} // namespace
