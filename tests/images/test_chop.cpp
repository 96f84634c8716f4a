/*
 * Drives the chop window through its handlers, menu and mouse events, and compares the painted
 * pixels, the cut lists, the status panels and the written files with what the picture demands.
 * ChopWindow opens a generated picture and clicks cuts into it; ChopSaving builds on it and takes
 * a cut picture through the save questions to files on disk. A client point is the picture point
 * plus (30, 25) less the scroll position. Answers to dialogs are queued in svc before the call
 * that asks for them, and what svc records adds up until a test clears it.
 */
#include "images/chop.h"

#include "images/chopfiles.h"
#include "platform/bmp.h"
#include "platform/jpeg.h"
#include "shared/colourstate.h"
#include "shared/jpegselect.h"
#include "support/appfixture.h"
#include "support/imagebuilders.h"
#include "support/scriptedservices.h"
#include "support/testfiles.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// Red follows x and green follows y, each without a repeat inside 256 pixels, so a view or piece
// that is off by a few pixels fails the comparison. RGB32 keeps every pixel opaque, as Inverted
// expects.
QImage Pattern(int width, int height)
{
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 3) & 255, (y * 5) & 255, (x ^ y) & 255));
  return image;
}

// Flips the three colours and keeps the alpha opaque. Applied twice it gives the first colour
// back, which is why a line drawn a second time vanishes and why two crossing lines show the
// picture's own colour.
QRgb Inverted(QRgb p) { return 0xFF000000u | (~p & 0x00FFFFFFu); }

class ChopWindow : public AppFixture {
protected:
  void SetUp() override
  {
    AppFixture::SetUp();
    // A failed ASSERT only leaves this method, with w still null; GoogleTest then skips the test's
    // body because SetUp failed fatally.
    ASSERT_TRUE(dir.isValid());
    w = foFChop;
    w->MakeVisible();
    ProcessEvents();
  }
  // Opens a picture written as a 24-bit bitmap.
  QImage Open(int width, int height, const QString &name = QStringLiteral("in.bmp"))
  {
    const QImage picture = Pattern(width, height);
    // The answer has to be queued before mmFOpenClick, which takes it within the call. A 24-bit
    // bitmap loses nothing, so the pattern returned is what the window should show, pixel for
    // pixel.
    svc->openAnswers.push_back(QStringList{WriteTestFile(dir, name, EncodeBmp24(picture))});
    w->mmFOpenClick();
    return picture;
  }
  // A press, a move and a release at one window point.
  void Click(Qt::MouseButton button, int x, int y)
  {
    // The handlers are called directly and take client points, so ClientTop() plays no part here.
    // The move in the middle falls on the drag line's own place and must leave it standing.
    w->FormMouseDown(button, {}, x, y);
    w->FormMouseMove(button, {}, x, y);
    w->FormMouseUp(button, {}, x, y);
  }
  // The window's pixel at a client point.
  QRgb At(int x, int y) { return w->BackingImage().pixel(x, y); }
  // The view shows the picture's pixels from (scrollX, scrollY), with the cuts given inverted.
  ::testing::AssertionResult ViewShows(const QImage &picture, int scrollX, int scrollY, const CutList &columns,
                                       const CutList &rows)
  {
    // The expected view is built from the whole picture with its lines drawn in, then read at the
    // scroll offset. Scrolled to (200, 101), window pixel (30, 25) must equal picture pixel (200,
    // 101).
    const QImage work = DrawCutLines(picture, columns, rows);
    const QImage &window = w->BackingImage();
    // ViewWidth and ViewHeight are one more than the picture pixels on show: 301 by 201 for a
    // picture of 300 by 200, and 500 by 300 for a view of 499 by 299.
    for (int y = 0; y < w->ViewHeight - 1; ++y)
      for (int x = 0; x < w->ViewWidth - 1; ++x)
        if (window.pixel(30 + x, 25 + y) != work.pixel(scrollX + x, scrollY + y))
          return ::testing::AssertionFailure() << "window pixel (" << 30 + x << ", " << 25 + y << ")";
    return ::testing::AssertionSuccess();
  }
  QStringList Panels() const
  {
    // In order: image size, pointer location, image count, and a panel that stays empty in each
    // state checked here.
    return {w->paFInfo->PanelText(0), w->paFInfo->PanelText(1), w->paFInfo->PanelText(2), w->paFInfo->PanelText(3)};
  }
  QTemporaryDir dir;
  // Borrowed from the global foFChop in SetUp; the fixture does not delete it.
  TfoFChop *w = nullptr;
};

TEST_F(ChopWindow, LayoutMenusAndEmptyStart)
{
  EXPECT_EQ(w->Caption(), "Chop image");
  EXPECT_TRUE(w->StaysOnTop());
  EXPECT_EQ(w->pos(), QPoint(27, 12));
  EXPECT_EQ(w->Color(), WindowColour);
  EXPECT_EQ(w->mmFFile->title(), "&File");
  const QList<QAction *> items = w->mmFFile->actions();
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items[0], w->mmFOpen);
  EXPECT_EQ(w->mmFOpen->text(), "&Open");
  EXPECT_EQ(items[1], w->mmFSave);
  EXPECT_EQ(w->mmFSave->text(), "&Save Images");
  EXPECT_TRUE(items[2]->isSeparator());
  EXPECT_EQ(items[2]->objectName(), "mmFLine1");
  EXPECT_EQ(items[3], w->Exit1);
  EXPECT_EQ(w->Exit1->text(), "E&xit");
  EXPECT_EQ(w->mmFFile->defaultAction(), w->Exit1);
  EXPECT_EQ(w->mmFHelp->text(), "&Help");
  EXPECT_TRUE(w->mmFMenueBar->actions().contains(w->mmFHelp));
  EXPECT_FALSE(w->mmFSave->isEnabled());

  EXPECT_FALSE(w->sbFHorizontal->isVisible());
  EXPECT_FALSE(w->sbFVertical->isVisible());
  // Controls are placed in the window's own coordinates, so ClientTop() is added to the client y.
  // The drawing helpers and the image from BackingImage use client coordinates without it.
  EXPECT_EQ(w->sbFHorizontal->pos(), QPoint(30, 335 + w->ClientTop()));
  EXPECT_EQ(w->sbFVertical->pos(), QPoint(540, 25 + w->ClientTop()));
  EXPECT_EQ(w->paFInfo->PanelCount(), 4);
  EXPECT_EQ(Panels(), QStringList(4, QString()));
  EXPECT_FALSE(w->meFHelpInfo->isVisible());
  EXPECT_FALSE(w->buFHelpOK->isVisible());
  EXPECT_EQ(w->meFHelpInfo->geometry(), QRect(8, 16 + w->ClientTop(), 465, 261));
  EXPECT_EQ(w->buFHelpOK->geometry(), QRect(205, 232 + w->ClientTop(), 75, 25));
  EXPECT_EQ(w->buFHelpOK->text(), "OK");

  EXPECT_EQ(w->opFInFile.Filter,
            "All (*.bmp;*.jpg;*.jpeg)|*.bmp;*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|JPEG's (*.jpg;*.jpeg)|*.jpg;*.jpeg");
  EXPECT_TRUE(w->opFInFile.FileMustExist);
  EXPECT_TRUE(w->opFInFile.PathMustExist);
  EXPECT_EQ(w->sdFSaveImages.Title, "Save created image files");
  EXPECT_EQ(w->sdFSaveImages.DefaultExt, "jpg");
  EXPECT_EQ(w->sdFSaveImages.Filter, "BMP (*.bmp)|*.bmp|JPG (*.jpg)|*.jpg|JPEG (*.jpeg))|*.jpeg");
  EXPECT_TRUE(w->sdFSaveImages.PathMustExist);
  // The name picked is only a base: saving logo.bmp writes logo.htm and pieces such as
  // logoR1C1.bmp. The window asks about existing pieces in a box of its own.
  EXPECT_FALSE(w->sdFSaveImages.OverwritePrompt);

  // Empty: presses are ignored and nothing is drawn in the view area.
  const QImage before = w->BackingImage().copy();
  Click(Qt::LeftButton, 30, 25);
  EXPECT_FALSE(w->CutDragging);
  EXPECT_EQ(w->BackingImage(), before);
  EXPECT_TRUE(RegionIs(w->BackingImage(), {20, 15, 540, 330}, WindowColour));
}

TEST_F(ChopWindow, HelpShowsOverTheImageAndOkHidesIt)
{
  w->mmFHelp->trigger();
  EXPECT_TRUE(w->meFHelpInfo->isVisible());
  EXPECT_TRUE(w->buFHelpOK->isVisible());
  const QStringList lines = w->meFHelpInfo->Text().split("\r\n");
  // The text ends with a line break, so the split gives an empty last entry: fifteen lines of text
  // and blanks, then entry 15.
  ASSERT_EQ(lines.size(), 16);
  EXPECT_EQ(lines[0], "1. Select the image file to be cut using the Open option from the File menu item. Only .bmp, "
                      ".jpg or ");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[5], "remove an existing cut, simply use the appropriate click on the same line or row.");
  EXPECT_EQ(lines[14], "contains the code to re-create the original image using the segments generated by the cutting.");
  EXPECT_EQ(lines[15], "");
  w->buFHelpOK->click();
  EXPECT_FALSE(w->meFHelpInfo->isVisible());
  EXPECT_FALSE(w->buFHelpOK->isVisible());
}

TEST_F(ChopWindow, SmallPictureShowsWholeInItsSunkenFrame)
{
  const QImage picture = Open(300, 200);
  ASSERT_TRUE(w->ImageLoaded);
  EXPECT_TRUE(w->SaveAllowed);
  EXPECT_TRUE(w->mmFSave->isEnabled());
  EXPECT_EQ(w->ChopExt, ".bmp");
  EXPECT_EQ(std::make_pair(w->ViewWidth, w->ViewHeight), std::make_pair(301, 201));
  EXPECT_EQ(w->DisplayRect, (TRect{30, 25, 330, 225}));
  EXPECT_FALSE(w->sbFHorizontal->isVisible());
  EXPECT_FALSE(w->sbFVertical->isVisible());
  // The edge list ends with the picture's own size, so an uncut picture has one edge each way. The
  // image count is the product of the two totals, here 1 x 1.
  EXPECT_EQ(w->ColumnEdges.Edges(), std::vector<int>{300});
  EXPECT_EQ(w->RowEdges.Edges(), std::vector<int>{200});
  EXPECT_TRUE(ViewShows(picture, 0, 0, w->ColumnEdges, w->RowEdges));
  EXPECT_EQ(Panels(), (QStringList{"Image size 300 x 200", "", "Image Count 1", ""}));

  // Frame: grey left and top, white right and bottom, one pixel of the window's colour between the
  // picture and the frame's right and bottom sides.
  const TColor grey = RGBColor(0x80, 0x80, 0x80);
  // The rectangles leave out their right and bottom ends, so this one is the single column x = 29.
  // The picture covers x 30 to 329 and y 25 to 224, and the frame stands at x = 29 and 331, y = 24
  // and 226. The top right and bottom right corners are white, the bottom left one grey.
  EXPECT_TRUE(RegionIs(w->BackingImage(), {29, 24, 30, 227}, grey));
  EXPECT_TRUE(RegionIs(w->BackingImage(), {29, 24, 331, 25}, grey));
  EXPECT_TRUE(RegionIs(w->BackingImage(), {331, 24, 332, 226}, colours::White));
  EXPECT_TRUE(RegionIs(w->BackingImage(), {30, 226, 332, 227}, colours::White));
  EXPECT_TRUE(RegionIs(w->BackingImage(), {330, 25, 331, 226}, WindowColour));
  EXPECT_TRUE(RegionIs(w->BackingImage(), {30, 225, 331, 226}, WindowColour));
  EXPECT_TRUE(RegionIs(w->BackingImage(), {28, 23, 333, 24}, WindowColour));
}

TEST_F(ChopWindow, ClicksPlaceAndRemoveCutsWithInvertedLines)
{
  const QImage picture = Open(300, 200);
  // Left button: a column cut at picture column 120.
  Click(Qt::LeftButton, 150, 60);
  // Window x 150 less the view's left side, 30, is column 120; the 300 after it is the picture's
  // edge.
  EXPECT_EQ(w->ColumnEdges.Edges(), (std::vector<int>{120, 300}));
  EXPECT_EQ(w->paFInfo->PanelText(2), "Image Count 2");
  // Window y 25 is picture row 0 and y 224 is row 199, so these two check both ends of the line.
  EXPECT_EQ(At(150, 25), Inverted(picture.pixel(120, 0)));
  EXPECT_EQ(At(150, 224), Inverted(picture.pixel(120, 199)));
  EXPECT_EQ(At(150, 225), ToPixel(WindowColour)) << "the line covers the picture's rows only";
  EXPECT_TRUE(ViewShows(picture, 0, 0, w->ColumnEdges, w->RowEdges));

  // Right and middle buttons: row cuts; where lines cross the picture shows its own colour.
  Click(Qt::RightButton, 40, 75);
  Click(Qt::MiddleButton, 40, 125);
  EXPECT_EQ(w->RowEdges.Edges(), (std::vector<int>{50, 100, 200}));
  // Two columns by three rows.
  EXPECT_EQ(w->paFInfo->PanelText(2), "Image Count 6");
  EXPECT_EQ(At(150, 75), picture.pixel(120, 50));
  EXPECT_TRUE(ViewShows(picture, 0, 0, w->ColumnEdges, w->RowEdges));

  // A second click on a cut removes it and the picture shows its own pixels there again.
  Click(Qt::LeftButton, 150, 190);
  EXPECT_EQ(w->ColumnEdges.Edges(), std::vector<int>{300});
  // One column by the three rows left: removing a column cut does not touch the row cuts.
  EXPECT_EQ(w->paFInfo->PanelText(2), "Image Count 3");
  EXPECT_EQ(At(150, 25), picture.pixel(120, 0));
  EXPECT_TRUE(ViewShows(picture, 0, 0, w->ColumnEdges, w->RowEdges));

  // A repaint (as when the window is uncovered) shows the same cuts.
  const QImage shown = w->BackingImage().copy();
  w->Repaint();
  EXPECT_EQ(w->BackingImage(), shown);
}

TEST_F(ChopWindow, PressesOnTheEdgeTheFirstPixelOrOutsideLeaveNoLine)
{
  Open(300, 200);
  const QImage shown = w->BackingImage().copy();
  // x = 330 is the gap beside the picture: inside, at position 300, the picture's edge.
  w->FormMouseDown(Qt::LeftButton, {}, 330, 100);
  // Position 300 counts as inside although the picture's last column is 299, so a drag may start
  // here.
  EXPECT_TRUE(w->CutDragging);
  EXPECT_NE(w->BackingImage(), shown) << "the drag line shows";
  w->FormMouseUp(Qt::LeftButton, {}, 330, 100);
  // Position 300 is already the last edge. The release must neither add it again nor, as a second
  // click on a cut would, take it away.
  EXPECT_EQ(w->ColumnEdges.Total(), 1);
  EXPECT_EQ(w->paFInfo->PanelText(2), "Image Count 1");
  EXPECT_EQ(w->BackingImage(), shown);
  // Picture column 0 and row 0 take no cut.
  Click(Qt::LeftButton, 30, 100);
  Click(Qt::RightButton, 100, 25);
  EXPECT_EQ(w->ColumnEdges.Total(), 1);
  EXPECT_EQ(w->RowEdges.Total(), 1);
  // A cut at 0 would make a piece of no width or height. Both the lists and the pixels must be as
  // before, so no line is left over from the press either.
  EXPECT_EQ(w->BackingImage(), shown);

  // A drag that leaves the picture loses its line, and its release outside changes nothing.
  w->FormMouseDown(Qt::LeftButton, {}, 100, 100);
  w->FormMouseMove(Qt::LeftButton, {}, 110, 100);
  w->FormMouseMove(Qt::LeftButton, {}, 400, 100);
  EXPECT_FALSE(w->CutDragging);
  EXPECT_EQ(w->BackingImage(), shown);
  // Coming back with the button still down does not start the drag again; only a new press does.
  w->FormMouseMove(Qt::LeftButton, {}, 120, 100);
  w->FormMouseUp(Qt::LeftButton, {}, 120, 100);
  EXPECT_EQ(w->ColumnEdges.Total(), 1) << "the drag ended when it left";
  EXPECT_EQ(w->BackingImage(), shown);
  // A release outside without a move first takes the line away too.
  w->FormMouseDown(Qt::RightButton, {}, 100, 100);
  w->FormMouseUp(Qt::RightButton, {}, 500, 100);
  EXPECT_EQ(w->RowEdges.Total(), 1);
  EXPECT_EQ(w->BackingImage(), shown);
  // A press outside starts nothing.
  Click(Qt::LeftButton, 29, 100);
  // y = 226 is position 201, one past the gap row that still counts as inside; x = 29 above is
  // position -1.
  Click(Qt::LeftButton, 100, 226);
  EXPECT_EQ(w->ColumnEdges.Total(), 1);
  EXPECT_EQ(w->BackingImage(), shown);
}

TEST_F(ChopWindow, DragLineMovesByInvertingTwoLinesAndSurvivesARepaint)
{
  const QImage picture = Open(300, 200);
  w->FormMouseDown(Qt::LeftButton, {}, 100, 50);
  // Window point (100, 30) shows picture pixel (70, 5).
  EXPECT_EQ(At(100, 30), Inverted(picture.pixel(70, 5)));
  w->FormMouseMove(Qt::LeftButton, {}, 140, 60);
  EXPECT_EQ(At(100, 30), picture.pixel(70, 5)) << "the old line is erased";
  EXPECT_EQ(At(140, 30), Inverted(picture.pixel(110, 5)));
  EXPECT_EQ(At(140, 225), ToPixel(WindowColour)) << "the drag line covers the rows shown";
  // The window repaints under the drag: the line is still there to be erased by the next move.
  w->Repaint();
  EXPECT_EQ(At(140, 30), Inverted(picture.pixel(110, 5)));
  // The move erases the old line by inverting it once more. Had the repaint dropped the line, this
  // would draw one at column 110 instead of removing it.
  w->FormMouseMove(Qt::LeftButton, {}, 160, 60);
  EXPECT_EQ(At(140, 30), picture.pixel(110, 5));
  w->FormMouseUp(Qt::LeftButton, {}, 160, 60);
  // The cut goes where the button is released, 160 - 30 = 130, not where the drag began.
  EXPECT_EQ(w->ColumnEdges.Edges(), (std::vector<int>{130, 300}));
  EXPECT_TRUE(ViewShows(picture, 0, 0, w->ColumnEdges, w->RowEdges));
  // A row drag spans the columns shown.
  w->FormMouseDown(Qt::RightButton, {}, 60, 90);
  // Window row 90 is picture row 65. The line must reach from column 0 to column 299 and stop
  // before the gap at x = 330.
  EXPECT_EQ(At(30, 90), Inverted(picture.pixel(0, 65)));
  EXPECT_EQ(At(329, 90), Inverted(picture.pixel(299, 65)));
  EXPECT_EQ(At(330, 90), ToPixel(WindowColour));
}

TEST_F(ChopWindow, StatusGivesThePointerInPictureCoordinates)
{
  Open(300, 200);
  // No button is held, so this is plain hovering: (150 - 30, 35 - 25) gives 120 : 10.
  w->FormMouseMove({}, {}, 150, 35);
  EXPECT_EQ(w->paFInfo->PanelText(1), " Current location 120 : 10");
  EXPECT_EQ(w->cursor().shape(), Qt::CrossCursor);
  w->FormMouseMove({}, {}, 10, 35);
  EXPECT_EQ(w->paFInfo->PanelText(1), "");
  EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ChopWindow, LargePictureScrollsAndCutsAtPictureCoordinates)
{
  const QImage picture = Open(1000, 400);
  EXPECT_TRUE(w->sbFHorizontal->isVisible());
  EXPECT_TRUE(w->sbFVertical->isVisible());
  // The view shows 499 of the 1000 columns, so the last position is 1000 - 499 = 501, and a page
  // is a tenth of that, 50. Down the side it is 400 - 299 = 101 and 10.
  EXPECT_EQ(std::make_pair(w->sbFHorizontal->minimum(), w->sbFHorizontal->maximum()), std::make_pair(0, 501));
  EXPECT_EQ(w->sbFHorizontal->pageStep(), 50);
  EXPECT_EQ(w->sbFHorizontal->singleStep(), 1);
  EXPECT_EQ(w->sbFHorizontal->geometry(), QRect(30, 335 + w->ClientTop(), 500, 16));
  EXPECT_EQ(w->sbFVertical->maximum(), 101);
  EXPECT_EQ(w->sbFVertical->pageStep(), 10);
  EXPECT_EQ(w->sbFVertical->geometry(), QRect(540, 25 + w->ClientTop(), 16, 300));
  EXPECT_EQ(std::make_pair(w->ViewWidth, w->ViewHeight), std::make_pair(500, 300));
  EXPECT_EQ(w->DisplayRect, (TRect{30, 25, 529, 324}));
  EXPECT_TRUE(ViewShows(picture, 0, 0, w->ColumnEdges, w->RowEdges));

  w->sbFHorizontal->SetPosition(200);
  w->sbFVertical->SetPosition(101);
  EXPECT_EQ(std::make_pair(w->ScrollX, w->ScrollY), std::make_pair(200, 101));
  EXPECT_TRUE(ViewShows(picture, 200, 101, w->ColumnEdges, w->RowEdges));
  // The first column on show is picture column 200 here, so it takes a cut, unlike column 0 of an
  // unscrolled picture.
  Click(Qt::LeftButton, 30, 100);
  Click(Qt::RightButton, 100, 323);
  EXPECT_EQ(w->ColumnEdges.Edges(), (std::vector<int>{200, 1000}));
  // Window y 323 is row 323 - 25 + 101 = 399, the last one, which leaves a bottom piece one row
  // high.
  EXPECT_EQ(w->RowEdges.Edges(), (std::vector<int>{399, 400})) << "the view reaches the last row";
  EXPECT_EQ(w->paFInfo->PanelText(1), " Current location 270 : 399");
  EXPECT_TRUE(ViewShows(picture, 200, 101, w->ColumnEdges, w->RowEdges));
  // The cuts stay with the picture when the view moves.
  w->sbFHorizontal->SetPosition(501);
  // Columns 501 to 999 are on show, so the cut at 200 must be out of sight while the row cut at
  // 399 still crosses the view.
  EXPECT_TRUE(ViewShows(picture, 501, 101, w->ColumnEdges, w->RowEdges));
  w->sbFHorizontal->SetPosition(150);
  // With the view at (150, 101), column 200 stands at window x 30 + 50 = 80, and window y 100 is
  // row 176.
  EXPECT_EQ(At(80, 100), Inverted(picture.pixel(200, 176)));
}

TEST_F(ChopWindow, ScrollBarsFollowThePicturesSize)
{
  const struct {
    int width;
    bool shown;
    // 499 columns just fit. At 500 one column is hidden, so the range is 1 and its tenth rounds
    // down to a page of 0. The numbers of a hidden bar are not compared.
    int max, page;
  } rows[] = {{499, false, 0, 0}, {500, true, 1, 0}, {1000, true, 501, 50}};
  for (const auto &r : rows) {
    // The same window is used for each row, so the bar's range must be worked out anew at every
    // opening.
    Open(r.width, 20);
    EXPECT_EQ(w->sbFHorizontal->isVisible(), r.shown) << r.width;
    EXPECT_FALSE(w->sbFVertical->isVisible()) << r.width;
    if (r.shown) {
      EXPECT_EQ(w->sbFHorizontal->maximum(), r.max) << r.width;
      EXPECT_EQ(w->sbFHorizontal->pageStep(), r.page) << r.width;
    }
  }
}

TEST_F(ChopWindow, TwentyFourCutsAtMostEachWay)
{
  const QImage picture = Open(300, 200);
  for (int k = 1; k <= 24; ++k) Click(Qt::LeftButton, 30 + k * 10, 100);
  // Cuts at 10, 20 up to 240 make 24 edges, and the picture's own edge at 300 is the 25th.
  ASSERT_EQ(w->ColumnEdges.Total(), 25);
  EXPECT_EQ(w->paFInfo->PanelText(2), "Image Count 25");
  const QImage full = w->BackingImage().copy();
  // Column 5 has no cut yet, so this click would add a 25th one.
  Click(Qt::LeftButton, 35, 100);
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].text, "Column cuts maximum reached");
  EXPECT_EQ(svc->shown[0].caption, "Cut ignored");
  EXPECT_EQ(svc->shown[0].owner, w);
  EXPECT_EQ(w->ColumnEdges.Total(), 25);
  // Lets a pending repaint run first, so that a line left by the refused click would show in the
  // comparison.
  ProcessEvents();
  EXPECT_EQ(w->BackingImage(), full) << "no line where no cut is";
  // An existing cut still goes, exactly that one.
  Click(Qt::LeftButton, 30 + 70, 100);
  EXPECT_EQ(w->ColumnEdges.Total(), 24);
  // The total alone would not tell which cut went; column 70 is the one clicked.
  EXPECT_EQ(std::count(w->ColumnEdges.Edges().begin(), w->ColumnEdges.Edges().end(), 70), 0);
  EXPECT_TRUE(ViewShows(picture, 0, 0, w->ColumnEdges, w->RowEdges));

  for (int k = 1; k <= 24; ++k) Click(Qt::RightButton, 100, 25 + k * 8);
  svc->shown.clear();
  // Row cuts stand at 8, 16 up to 192, so row 1 is free and the limit is what refuses it. The
  // columns have 23 cuts by now, so the two limits are counted apart.
  Click(Qt::RightButton, 100, 26);
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].text, "Row cuts maximum reached");
  EXPECT_EQ(svc->shown[0].caption, "Cut ignored");
  EXPECT_EQ(w->RowEdges.Total(), 25);
}

TEST_F(ChopWindow, MouseEventsReachTheHandlersInClientCoordinates)
{
  const QImage picture = Open(300, 200);
  // Real mouse events carry window coordinates, so ClientTop() is added here and the window has to
  // take it off again before its handlers see y = 60.
  const QPoint point(150, 60 + w->ClientTop());
  QTest::mousePress(w, Qt::LeftButton, {}, point);
  QTest::mouseMove(w, point);
  QTest::mouseRelease(w, Qt::LeftButton, {}, point);
  EXPECT_EQ(w->ColumnEdges.Edges(), (std::vector<int>{120, 300}));
  EXPECT_TRUE(ViewShows(picture, 0, 0, w->ColumnEdges, w->RowEdges));
  // The window as it shows, controls and all, carries the cut at its place.
  // Read in logical pixels, whatever the screen's scale.
  const QImage snapshot = w->Snapshot();
  const qreal scale = snapshot.devicePixelRatio();
  // At a scale of 2, logical point (150, 100) is read at snapshot pixel (300, 200).
  const auto at = [&](int x, int y) { return snapshot.pixel(int(x * scale), int(y * scale)); };
  EXPECT_EQ(at(150, 100), Inverted(picture.pixel(120, 75)));
  // The column beside the cut keeps its own colour, so the line is exactly one picture column wide
  // and in its right place.
  EXPECT_EQ(at(149, 100), picture.pixel(119, 75));
  EXPECT_EQ(at(29, 100), ToPixel(RGBColor(0x80, 0x80, 0x80)));
}

TEST_F(ChopWindow, OpeningRefusalsAndFailuresLeaveTheWindowEmpty)
{
  Open(300, 200);
  Click(Qt::LeftButton, 100, 100);
  // Cancel: the picture that was open is gone all the same.
  w->mmFOpenClick();
  // No answer was queued for the dialog, which stands for Cancel.
  EXPECT_FALSE(w->ImageLoaded);
  EXPECT_FALSE(w->SaveAllowed);
  EXPECT_FALSE(w->mmFSave->isEnabled());
  EXPECT_EQ(Panels(), QStringList(4, QString()));
  ProcessEvents();
  EXPECT_TRUE(RegionIs(w->BackingImage(), {20, 15, 540, 330}, WindowColour));
  Click(Qt::LeftButton, 100, 100);
  EXPECT_FALSE(w->CutDragging);

  // Another kind of file: the message, nothing opened.
  svc->openAnswers.push_back(QStringList{WriteTestFile(dir, "a.png", "x")});
  w->mmFOpenClick();
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].text, "Cannot process this image type");
  EXPECT_EQ(svc->shown[0].caption, "Unprocessable file");
  EXPECT_EQ(svc->shown[0].owner, w);
  EXPECT_FALSE(w->SaveAllowed);

  // A file that does not load: nothing said, nothing opened.
  svc->shown.clear();
  // The extension passes the check on the kind of file, so it is the decoding that fails here.
  svc->openAnswers.push_back(QStringList{WriteTestFile(dir, "broken.jpg", "not a picture")});
  w->mmFOpenClick();
  EXPECT_TRUE(svc->shown.empty());
  EXPECT_FALSE(w->ImageLoaded);
  EXPECT_FALSE(w->mmFSave->isEnabled());

  // JPEG files open too, whatever the case of the extension.
  svc->openAnswers.push_back(QStringList{WriteTestFile(dir, "p.JPEG", EncodeJpeg(Pattern(40, 30), 90))});
  w->mmFOpenClick();
  EXPECT_TRUE(w->ImageLoaded);
  // Kept in lower case although the file is named p.JPEG.
  EXPECT_EQ(w->ChopExt, ".jpeg");
  EXPECT_EQ(w->paFInfo->PanelText(0), "Image size 40 x 30");
}

TEST_F(ChopWindow, ExitAndCloseHideTheWindowAndDisableSaving)
{
  Open(300, 200);
  w->Exit1->trigger();
  EXPECT_FALSE(w->Visible());
  EXPECT_FALSE(w->ImageLoaded);
  EXPECT_FALSE(w->mmFSave->isEnabled());
  // The window was hidden, not destroyed, so it can be shown again, but the picture does not come
  // back with it.
  w->MakeVisible();
  EXPECT_FALSE(w->mmFSave->isEnabled()) << "until a picture is opened again";
  Open(30, 20);
  EXPECT_TRUE(w->mmFSave->isEnabled());
  w->Close();
  EXPECT_FALSE(w->Visible());
  EXPECT_FALSE(w->SaveAllowed);
  EXPECT_EQ(Panels(), QStringList(4, QString()));
}

// Saves go to a folder of their own, so the input bitmap in dir never appears among the files
// written.
class ChopSaving : public ChopWindow {
protected:
  void SetUp() override
  {
    ChopWindow::SetUp();
    ASSERT_TRUE(out.isValid());
  }
  // The 300 x 200 picture cut at columns 100 and 200 and at row 50.
  QImage OpenCut()
  {
    const QImage picture = Open(300, 200);
    // Column 200 is cut before column 100; the edge list must put them in order, since the pieces
    // are numbered from left to right.
    Click(Qt::LeftButton, 230, 100);
    Click(Qt::LeftButton, 130, 100);
    Click(Qt::RightButton, 100, 75);
    return picture;
  }
  void Save(const QString &name)
  {
    svc->saveAnswers.push_back(out.filePath(name));
    w->mmFSaveClick();
  }
  // Folders are left out, so one that holds a file's name does not count as written. Hidden files
  // are listed, so a hidden leftover would show. Sorting by name lets the tests compare whole
  // lists.
  QStringList Written() const { return QDir(out.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
  // Answers the quality dialog once it runs.
  void AnswerQuality(int position, bool ok)
  {
    // Must be called before Save, which does not return while the quality dialog is open. The
    // timer fires once the dialog's event loop runs, and notes the position offered before it
    // changes it.
    QTimer::singleShot(0, [this, position, ok] {
      qualityPreset = foRJPEG->sbRCompression->Position();
      foRJPEG->sbRCompression->SetPosition(position);
      (ok ? foRJPEG->buROK : foRJPEG->buRCancel)->click();
    });
  }
  QTemporaryDir out;
  // Stays -1 until the timer has run, so a test that finds a real position here knows it was read.
  int qualityPreset = -1;
};

TEST_F(ChopSaving, WritesSixPiecesAndThePageAfterTheAdvice)
{
  const QImage picture = OpenCut();
  Save("logo.bmp");
  // The first of the two is the dialog that opened the picture.
  ASSERT_EQ(svc->fileDialogs.size(), 2u);
  EXPECT_EQ(svc->fileDialogs[1].Title, "Save created image files");
  ASSERT_EQ(svc->shown.size(), 1u) << "no warning where no piece exists yet";
  EXPECT_EQ(svc->shown[0].caption, "Output file advice");
  EXPECT_EQ(svc->shown[0].owner, w);
  const QString base = out.filePath("logo");
  EXPECT_EQ(svc->shown[0].text, "6 image files will now be created named\n" + base +
                                    "R1C1.bmp\n ( R indicates Row, C indicates Column ) to \n" + base +
                                    "R2C3.bmp\n plus HTML file " + base + ".htm");
  EXPECT_EQ(Written(), (QStringList{"logo.htm", "logoR1C1.bmp", "logoR1C2.bmp", "logoR1C3.bmp", "logoR2C1.bmp",
                                    "logoR2C2.bmp", "logoR2C3.bmp"}));
  // The page is compared with what ChopTablePage makes from the same names and edges. The next
  // check holds one cell to literal text: columns 200 to 299 and rows 50 to 199 give 100 x 150.
  EXPECT_EQ(ReadTestFile(base + ".htm"), ChopTablePage(*ChopNamesFor(base + ".bmp"), w->ColumnEdges, w->RowEdges));
  EXPECT_TRUE(ReadTestFile(base + ".htm").contains("<TD><IMG SRC = \"logoR2C3.bmp\" WIDTH=100 HEIGHT=150 ></TD>\r\n"));
  EXPECT_EQ(DecodeBmp(ReadTestFile(base + "R1C1.bmp")), picture.copy(0, 0, 100, 50));
  // Column 200 and row 50 carry inverted lines in the view, yet the piece that starts there must
  // have the picture's own colours.
  EXPECT_EQ(DecodeBmp(ReadTestFile(base + "R2C3.bmp")), picture.copy(200, 50, 100, 150));
  EXPECT_EQ(svc->waitCursor, (std::vector<bool>{true, false}));
  EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
  // The cuts are the user's still, and the view shows them.
  EXPECT_EQ(w->ColumnEdges.Edges(), (std::vector<int>{100, 200, 300}));
  EXPECT_TRUE(ViewShows(picture, 0, 0, w->ColumnEdges, w->RowEdges));

  // The second time the pieces are there: the warning first, and OK writes them again.
  WriteTestFile(base + "R1C1.bmp", "older");
  svc->shown.clear();
  Save("logo.bmp");
  ASSERT_EQ(svc->shown.size(), 2u);
  EXPECT_EQ(svc->shown[0].caption, "File name warning");
  EXPECT_EQ(svc->shown[0].text,
            "Warning - some files to be created already exist.\nPress OK to continue, else CANCEL to exit save");
  EXPECT_EQ(svc->shown[1].caption, "Output file advice");
  EXPECT_EQ(DecodeBmp(ReadTestFile(base + "R1C1.bmp")), picture.copy(0, 0, 100, 50));
}

TEST_F(ChopSaving, CancelInEitherQuestionWritesNothing)
{
  OpenCut();
  // The first box asked is the advice, as no piece exists yet. A box without a queued answer goes
  // on as if OK had been pressed, as the test above relies on.
  svc->messageBoxAnswers.push_back(IDCANCEL);
  Save("logo.bmp");
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].caption, "Output file advice");
  EXPECT_TRUE(Written().isEmpty());

  // With pieces there, Cancel in the warning: the advice never comes and nothing changes.
  WriteTestFile(out.filePath("logoR9.bmp"), "someone's");
  svc->shown.clear();
  svc->messageBoxAnswers.push_back(IDCANCEL);
  Save("logo.bmp");
  ASSERT_EQ(svc->shown.size(), 1u);
  // This save would write no piece called logoR9.bmp. The warning goes by the start of the name,
  // not by the exact list of pieces.
  EXPECT_EQ(svc->shown[0].caption, "File name warning");
  EXPECT_EQ(Written(), QStringList{"logoR9.bmp"});
  // ... and after OK there, Cancel in the advice.
  svc->shown.clear();
  svc->messageBoxAnswers = {IDOK, IDCANCEL};
  Save("logo.bmp");
  EXPECT_EQ(svc->shown.size(), 2u);
  EXPECT_EQ(Written(), QStringList{"logoR9.bmp"});
  EXPECT_EQ(ReadTestFile(out.filePath("logoR9.bmp")), "someone's");
  // The wait cursor comes on only after both questions are answered with OK.
  EXPECT_TRUE(svc->waitCursor.empty());

  // Cancel in the save dialog: nothing asked, nothing written.
  svc->shown.clear();
  w->mmFSaveClick();
  EXPECT_TRUE(svc->shown.empty());
  EXPECT_EQ(Written(), QStringList{"logoR9.bmp"});
}

TEST_F(ChopSaving, OnlyBmpAndJpgNamesAreAccepted)
{
  OpenCut();
  // A .jpeg file can be opened but not written. A name that ends in a dot counts as having an
  // extension, an empty one, so it is refused rather than given the default.
  for (const char *name : {"logo.jpeg", "logo.png", "logo."}) {
    svc->shown.clear();
    Save(name);
    ASSERT_EQ(svc->shown.size(), 1u) << name;
    EXPECT_EQ(svc->shown[0].text, "Can only produce .bmp or .jpg files");
    EXPECT_EQ(svc->shown[0].caption, "Unacceptable file extension");
    EXPECT_EQ(svc->shown[0].owner, w);
  }
  EXPECT_TRUE(Written().isEmpty());
  // A name without an extension gets ".jpg" from the dialog.
  svc->shown.clear();
  AnswerQuality(70, true);
  Save("Logo");
  EXPECT_TRUE(Written().contains("LogoR2C3.jpg"));
}

TEST_F(ChopSaving, JpegPiecesAtTheChosenQualityAndSeventyAfterCancel)
{
  const QImage picture = OpenCut();
  const struct {
    int position;
    bool ok;
    // The scale is 5000 / 25 = 200 percent at quality 25, giving 32, and 200 - 2 x 70 = 60 percent
    // at 70, giving 9.6, rounded to 10. Cancel at 95 must give the 10 of quality 70.
    int firstQuantiser;  // 16 scaled by the quality: 32 at 25, 10 at 70
  } rows[] = {{25, true, 32}, {95, false, 10}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.position);
    AnswerQuality(r.position, r.ok);
    // Set afresh each round: the first save asks only for the advice and leaves one answer over,
    // while the second finds the pieces of the first and asks both.
    svc->messageBoxAnswers = {IDOK, IDOK};
    Save("Shot.JPG");
    // The dialog offers 70 the second time too, although 25 was chosen before.
    EXPECT_EQ(qualityPreset, 70);
    EXPECT_EQ(foRJPEG->edRPercent->Text(), QString::number(r.position));
    const QByteArray piece = ReadTestFile(out.filePath("ShotR2C2.jpg"));
    const qsizetype dqt = FindJpegMarker(piece, 0xDB);
    ASSERT_GE(dqt, 0);
    // The marker takes two bytes, the segment's length two and the table's number one, so the
    // first table value is the sixth byte.
    EXPECT_EQ(quint8(piece[dqt + 5]), r.firstQuantiser);
    EXPECT_EQ(ReadJpegSize(piece), QSize(100, 150));
    // Equal bytes show that the piece was encoded once, straight from the picture's pixels, with
    // no cut lines in it.
    EXPECT_EQ(piece, EncodeJpeg(picture.copy(100, 50, 100, 150), r.ok ? r.position : 70));
  }
  EXPECT_TRUE(Written().contains("Shot.htm"));
  EXPECT_FALSE(Written().contains("ShotZTemp.bmp"));
  // The page and six pieces: the second round wrote over the files of the first.
  EXPECT_EQ(Written().size(), 7);
}

TEST_F(ChopSaving, FailuresAreReportedAndWhatWasWrittenStays)
{
  OpenCut();
  // The page cannot be written (a folder holds its name): the box, and nothing else.
  ASSERT_TRUE(QDir(out.path()).mkdir("logo.htm"));
  Save("logo.bmp");
  // The advice comes first, then the failure.
  ASSERT_EQ(svc->shown.size(), 2u);
  EXPECT_EQ(svc->shown[1].text, "Cannot create temporary file " + out.filePath("logo.htm") + ": Is a directory");
  EXPECT_EQ(svc->shown[1].caption, "No images selected");
  EXPECT_EQ(svc->shown[1].owner, w);
  // The page is written before the pieces, so when it fails no piece is begun. The folder named
  // logo.htm is not listed, as Written gives files only.
  EXPECT_TRUE(Written().isEmpty());
  // The wait cursor is taken back on the failing path too.
  EXPECT_EQ(svc->waitCursor, (std::vector<bool>{true, false}));
  ASSERT_TRUE(QDir(out.path()).rmdir("logo.htm"));

  // A folder that cannot be searched ends the save without a word.
  svc->shown.clear();
  svc->waitCursor.clear();
  svc->saveAnswers.push_back(out.filePath("missing/logo.bmp"));
  w->mmFSaveClick();
  EXPECT_TRUE(svc->shown.empty());
  EXPECT_TRUE(svc->waitCursor.empty());

  // A piece cannot be written: the error report, and the files before it stay.
  ASSERT_TRUE(QDir(out.path()).mkdir("logoR2C1.bmp"));
  svc->shown.clear();
  svc->waitCursor.clear();
  Save("logo.bmp");
  // The warning, the advice and then the error.
  ASSERT_EQ(svc->shown.size(), 3u);
  EXPECT_EQ(svc->shown[0].caption, "File name warning") << "the folder in a piece's place matches";
  EXPECT_EQ(svc->shown[2].kind, "error");
  EXPECT_TRUE(svc->shown[2].text.startsWith(out.filePath("logoR2C1.bmp") + ": Cannot create file"))
      << svc->shown[2].text.toStdString();
  // Pieces are written row by row: the whole first row is there, and the save stops at R2C1
  // without trying the two after it.
  EXPECT_EQ(Written(), (QStringList{"logo.htm", "logoR1C1.bmp", "logoR1C2.bmp", "logoR1C3.bmp"}));
  EXPECT_EQ(svc->waitCursor, (std::vector<bool>{true, false}));
}

TEST_F(ChopSaving, NothingHappensWithoutAnOpenPicture)
{
  // The menu item is disabled in this state, so the handler is called directly to show that it
  // checks for a picture itself, before it opens the save dialog.
  w->mmFSaveClick();
  EXPECT_TRUE(svc->fileDialogs.empty());
  EXPECT_TRUE(svc->shown.empty());
}

} // namespace
