// The banner window: a new banner and its details, the tools and the rubber band, the grid, the
// capture behind Save and Copy, and the key check and error report its dialogs use.
#include "bannertesting.h"

#include "app/startform.h"
#include "banner/shapes.h"
#include "colours/all.h"
#include "platform/application.h"
#include "platform/bmp.h"
#include "platform/jpeg.h"
#include "shared/colourstate.h"
#include "shared/jpegselect.h"

#include <QMenuBar>
#include <QTemporaryDir>

namespace {

using Banner = BannerFixture;

// The tests read three panels: 0 holds the banner's size, 1 the mouse position, and 2 the hints
// and entry errors.
QString StatusText(int i)
{
  return foLBanner->sbLStatus->PanelText(i);
}

// Keeps the order of the items passed in, so a whole group of menu items can be compared with one
// list of expected states.
std::vector<bool> Enabled(const std::vector<QAction *> &items)
{
  std::vector<bool> out;
  for (QAction *a : items) out.push_back(a->isEnabled());
  return out;
}

// A stand-in object on the banner: a plain coloured block, as every object is a control on the
// banner panel drawn by itself.
::Panel *Block(TColor colour, const TRect &r)
{
  // The banner panel is the parent and owns the block, so nobody deletes it by hand. Tests count
  // the blocks by searching that parent for panels.
  auto *block = new ::Panel(foLBanner->paLBanner, QStringLiteral("block"));
  // Without a bevel every pixel of the block has its own colour, which the region checks on
  // captures rely on.
  block->SetBevels(Bevel::None);
  block->SetColor(colour);
  block->setGeometry(r.ToQRect());
  block->show();
  return block;
}

} // namespace

// With no banner only New, Open and Exit make sense; whatever needs a picture or objects is
// disabled.
TEST_F(Banner, StartsWithNoBanner)
{
  // isVisibleTo() asks whether the panel would show inside its window, so the answer does not
  // depend on the window itself being on screen.
  EXPECT_FALSE(w->paLBanner->isVisibleTo(w));
  for (SpeedButton *b : w->ToolButtons()) {
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(b->Down());
  }
  EXPECT_EQ(Enabled({w->mmLNew, w->mmLOpenObjects, w->mmLExit}), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Enabled({w->mmLClose, w->mmLSave, w->mmLCopy, w->mmLSaveObjects, w->mmLGrid, w->mmLFront, w->mmLRestore}),
            std::vector<bool>(7, false));
  EXPECT_EQ(w->Caption(), QStringLiteral("Create banners"));
  EXPECT_EQ(w->Color(), WindowColour);
}

// The shared colour starts out as something other than white, so the FFFFFF found later must have
// come from the dialog's presets.
TEST_F(Banner, NewWithThePresetsGivesAWhiteBanner)
{
  ForeColourHex = QStringLiteral("123456");
  // Brings the separate red, green and blue values in line with the hex text just assigned.
  ForeHexToRGB();
  EXPECT_FALSE(NewBanner([&] {
    EXPECT_EQ(d->edMBannerWidth->Text(), QStringLiteral("468"));
    EXPECT_EQ(d->edMBannerHeight->Text(), QStringLiteral("60"));
    EXPECT_EQ(d->edMColours->Text(), QStringLiteral("FFFFFF"));
    // Position 6 is behind the last of the six digits, ready for more typing.
    EXPECT_EQ(d->edMColours->cursorPosition(), 6);
    EXPECT_EQ(d->rgMDisplay->ItemIndex(), 5);
    EXPECT_EQ(StatusText(0), QStringLiteral("468 x 60"));
  }));
  EXPECT_EQ(ForeColourHex, QStringLiteral("FFFFFF"));
  EXPECT_TRUE(w->paLBanner->isVisibleTo(w));
  EXPECT_EQ(w->paLBanner->size(), QSize(468, 60));
  // The panel's Tag records the index of the chosen display.
  EXPECT_EQ(w->paLBanner->Tag, 5);
  // The hint holds the colour list of the banner, closed by an asterisk.
  EXPECT_EQ(HintOf(w->paLBanner), QStringLiteral("FFFFFF*"));
  EXPECT_EQ(BannerRect, (TRect{0, 0, 468, 60}));
  ASSERT_EQ(Shown().size(), QSize(468, 60));
  EXPECT_TRUE(RegionIs(Shown(), {0, 0, 468, 60}, colours::White));
  EXPECT_EQ(StatusText(0), QStringLiteral("468 x 60"));
  EXPECT_EQ(Enabled({w->mmLClose, w->mmLSave, w->mmLCopy, w->mmLSaveObjects, w->mmLGrid}), std::vector<bool>(5, true));
  // Components can be opened only while there is no banner, and the other two items need objects,
  // of which a new banner has none.
  EXPECT_EQ(Enabled({w->mmLOpenObjects, w->mmLFront, w->mmLRestore}), std::vector<bool>(3, false));
  for (SpeedButton *b : w->ToolButtons()) EXPECT_TRUE(b->isEnabled());
}

// Each field gets the focus before its text is set, as it would when a user types into it.
TEST_F(Banner, NewTakesTheDialogsSizeListAndPicture)
{
  NewBanner([&] {
    d->edMBannerWidth->SetFocus();
    d->edMBannerWidth->SetText(QStringLiteral("100"));
    d->edMBannerHeight->SetFocus();
    d->edMBannerHeight->SetText(QStringLiteral("30"));
    Choose(QStringLiteral("FF0000 0000FF"), 3);
  });
  EXPECT_EQ(w->paLBanner->size(), QSize(100, 30));
  EXPECT_EQ(w->paLBanner->Tag, 3);
  EXPECT_EQ(HintOf(w->paLBanner), QStringLiteral("FF0000 0000FF*"));
  ASSERT_EQ(Shown().size(), QSize(100, 30));
  // Two colours shown with choice 3 put the first at the left end, column 0, and the second at the
  // right end, column 99 of 100.
  EXPECT_EQ(FromPixel(Shown().pixel(0, 10)), RGBColor(255, 0, 0));
  EXPECT_EQ(FromPixel(Shown().pixel(99, 10)), RGBColor(0, 0, 255));
  EXPECT_EQ(Shown(), BannerBitmap) << "a copy of the background";
  EXPECT_EQ(StatusText(0), QStringLiteral("100 x 30"));
}

// A new banner replaces the open one only when its dialog ends with OK.
TEST_F(Banner, CancelledNewLeavesTheOpenBannerAsItWas)
{
  // Builds up everything a cancelled New could damage: a picture, an object, the grid and a
  // running object number.
  NewBanner([&] { Choose(QStringLiteral("00FF00"), 5); });
  Block(colours::Red, {10, 10, 30, 30});
  w->MakeGrid();
  w->imLBase->Tag = 4;
  // These copies keep the old pixels, since a QImage shares its data only until one side is
  // written to. The two differ by the grid, which is drawn on the shown picture only.
  const QImage background = BannerBitmap, shown = Shown();
  // A list of pointers, so the later comparison proves that the very same objects are there in the
  // same order, not just as many.
  const QObjectList children = w->paLBanner->children();
  // The colour is altered after the banner was made. Cancel must bring back this value and not the
  // banner's green.
  ForeColourHex = QStringLiteral("ABCDEF");
  ForeHexToRGB();
  EXPECT_FALSE(NewBanner([&] { Choose(QStringLiteral("FF0000 0000FF"), 4); }, false));
  EXPECT_EQ(w->paLBanner->children(), children) << "the objects stay";
  EXPECT_EQ(BannerBitmap, background);
  EXPECT_EQ(BannerRect, (TRect{0, 0, 468, 60}));
  EXPECT_EQ(Shown(), shown) << "grid and all";
  EXPECT_TRUE(w->GridShown);
  EXPECT_EQ(w->paLBanner->Tag, 5);
  EXPECT_EQ(w->imLBase->Tag, 4);
  EXPECT_EQ(ForeColourHex, QStringLiteral("ABCDEF"));
  // The red part must agree with the restored hex text: AB are its first two digits.
  EXPECT_EQ(ForeRed, 0xAB);
  EXPECT_TRUE(w->paLBanner->isVisibleTo(w));
  EXPECT_EQ(Enabled({w->mmLClose, w->mmLSave, w->mmLCopy, w->mmLSaveObjects, w->mmLGrid}), std::vector<bool>(5, true));
  EXPECT_FALSE(w->mmLOpenObjects->isEnabled());
  // The dialog holds the banner's details again for the next change.
  EXPECT_EQ(d->edMColours->Text(), QStringLiteral("00FF00"));
  EXPECT_EQ(d->rgMDisplay->ItemIndex(), 5);
  EXPECT_EQ(StatusText(0), QStringLiteral("468 x 60"));
}

TEST_F(Banner, AcceptedNewEmptiesTheOldBanner)
{
  NewBanner();
  Block(colours::Red, {10, 10, 30, 30});
  // Enabled by hand, because the block is put on the panel directly and not through the window's
  // own way of adding objects.
  w->mmLFront->setEnabled(true);
  w->MakeGrid();
  w->imLBase->Tag = 7;
  NewBanner();
  EXPECT_EQ(w->paLBanner->findChildren<::Panel *>().size(), 0);
  EXPECT_FALSE(w->GridShown);
  // Back at 0, so the first object on the new banner is number 1 again.
  EXPECT_EQ(w->imLBase->Tag, 0);
  EXPECT_FALSE(w->mmLFront->isEnabled());
  EXPECT_TRUE(RegionIs(Shown(), {0, 0, 468, 60}, colours::White)) << "no grid";
}

// A change of details keeps the objects and the grid, where a new banner drops both.
TEST_F(Banner, ARightPressChangesTheDetailsAndKeepsTheGrid)
{
  NewBanner();
  // The block starts at x = 400, which lies outside the banner once its width is cut to 200.
  Block(colours::Red, {400, 40, 460, 58});
  w->MakeGrid();
  EditDetails(
      [&] {
        d->edMBannerWidth->SetFocus();
        d->edMBannerWidth->SetText(QStringLiteral("200"));
        Choose(QStringLiteral("FF0000"), 0);
      },
      true);
  EXPECT_EQ(w->paLBanner->size(), QSize(200, 60));
  EXPECT_EQ(w->paLBanner->Tag, 0);
  // Display 0 is the spectrum. It records its own list in the hint, and the FF0000 that was typed
  // does not appear.
  EXPECT_EQ(HintOf(w->paLBanner), QString(BannerSpectrum + QLatin1Char('*')));
  EXPECT_TRUE(w->GridShown);
  // The grid is on the new picture: taking it away leaves the spectrum.
  w->MakeGrid();
  EXPECT_EQ(Shown(), BannerBitmap);
  EXPECT_EQ(w->paLBanner->findChildren<::Panel *>().size(), 1) << "objects stay, also outside a smaller banner";
}

// The dialog works on the live banner while it is open, so Cancel has to undo changes already
// made: the display, the picture, the shared colours, the size and the dialog's own fields.
TEST_F(Banner, ACancelledChangeOfDetailsPutsBackWhatTheDialogFound)
{
  NewBanner([&] { Choose(QStringLiteral("00FF00"), 5); });
  const QImage background = BannerBitmap;
  EditDetails(
      [&] {
        d->edMBannerHeight->SetFocus();
        d->edMBannerHeight->SetText(QStringLiteral("100"));
        Choose(QStringLiteral("FF0000 0000FF"), 4);
        // Renders the new choice at once. The panel's Tag and the size in the status bar therefore
        // change before the dialog has been accepted, and both must be put back.
        d->PaintSwatch();
        EXPECT_EQ(w->paLBanner->Tag, 4) << "the dialog renders while it is open";
        EXPECT_EQ(StatusText(0), QStringLiteral("468 x 100"));
      },
      false);
  EXPECT_EQ(w->paLBanner->Tag, 5);
  EXPECT_EQ(BannerBitmap, background);
  EXPECT_EQ(BannerRect, (TRect{0, 0, 468, 60}));
  EXPECT_EQ(ForeColourHex, QStringLiteral("00FF00"));
  EXPECT_EQ(StatusText(0), QStringLiteral("468 x 60"));
  EXPECT_EQ(d->edMBannerHeight->Text(), QStringLiteral("60"));
  EXPECT_EQ(d->edMColours->Text(), QStringLiteral("00FF00"));
  EXPECT_EQ(d->rgMDisplay->ItemIndex(), 5);
  EXPECT_EQ(w->paLBanner->size(), QSize(468, 60));
}

TEST_F(Banner, ToolButtonsFormOneGroupThatMayBeAllUp)
{
  NewBanner();
  Click(w->sbLText);
  EXPECT_TRUE(w->sbLText->Down());
  EXPECT_TRUE(w->TextToolOn);
  // Pressing one button of the group raises the other, and the flags for the tools follow: text
  // goes off as shape comes on.
  Click(w->sbLCircle);
  EXPECT_FALSE(w->sbLText->Down());
  EXPECT_TRUE(w->sbLCircle->Down());
  EXPECT_FALSE(w->TextToolOn);
  EXPECT_TRUE(w->ShapeToolOn);
  EXPECT_EQ(w->ToolShape, 5);
  EXPECT_TRUE(EqualSides);
  Click(w->sbLRectangle);
  EXPECT_EQ(w->ToolShape, 0);
  EXPECT_FALSE(EqualSides);
  // A second click raises the button and ends the tool: a drag then draws nothing.
  Click(w->sbLRectangle);
  EXPECT_FALSE(w->sbLRectangle->Down());
  EXPECT_FALSE(w->ShapeToolOn);
  const QImage before = Shown();
  // The handlers are called directly, so nothing but the tool's state can stop the drag from
  // starting.
  w->imLBaseMouseDown(Qt::LeftButton, 10, 10);
  w->imLBaseMouseMove(50, 40);
  EXPECT_FALSE(w->DrawingShape);
  EXPECT_EQ(Shown(), before);
  const struct {
    SpeedButton *button;
    int kind;
  } shapes[] = {{w->sbLSquare, 1}, {w->sbLRectangle, 0}, {w->sbLRoundSquare, 3}, {w->sbLRoundRect, 2}, {w->sbLCircle, 5}, {w->sbLEllipse, 4}};
  // The button's Tag is the kind number that becomes ToolShape when it is pressed. The kinds with
  // equal sides are the odd ones: square 1, rounded square 3 and circle 5.
  for (const auto &s : shapes) EXPECT_EQ(s.button->Tag, s.kind);
}

TEST_F(Banner, RubberBandFollowsTheDragAndTakesItselfAway)
{
  // A picture whose colours vary, so that a restore which merely painted one colour over the
  // outline would be noticed.
  NewBanner([&] { Choose(QStringLiteral("FF0000 00FF00 0000FF"), 0); });
  // Moves lists the mouse positions in order; end is the corner that the window must have settled
  // on after the last of them.
  struct Row {
    const char *name;
    SpeedButton *TfoLBanner::*tool;
    TPoint press;
    std::vector<TPoint> moves;
    TPoint end;
  };
  // Back past the press, the end is held one pixel beyond it: (100, 30) gives (101, 31). Past the
  // edges it stops at (468, 60). The square moves 50 across and 15 down and takes 15, ending at
  // (25, 20); the circle moves 10 and 45 and takes 10, ending at (20, 15).
  const Row rows[] = {
      {"rectangle", &TfoLBanner::sbLRectangle, {10, 5}, {{20, 10}, {60, 40}}, {60, 40}},
      {"left of and above the press: one pixel", &TfoLBanner::sbLRectangle, {100, 30}, {{90, 20}}, {101, 31}},
      {"past the right and bottom edges", &TfoLBanner::sbLEllipse, {400, 30}, {{600, 90}}, {468, 60}},
      {"square: the smaller distance", &TfoLBanner::sbLSquare, {10, 5}, {{60, 20}}, {25, 20}},
      {"circle: the smaller distance", &TfoLBanner::sbLCircle, {10, 5}, {{20, 50}}, {20, 15}},
      {"rounded square", &TfoLBanner::sbLRoundSquare, {10, 5}, {{60, 20}}, {25, 20}},
      {"no move: 0 x 0", &TfoLBanner::sbLRoundRect, {30, 20}, {}, {30, 20}},
  };
  const QImage clean = Shown();
  for (const Row &row : rows) {
    SpeedButton *tool = w->*row.tool;
    // The tool stays down between rows, and the rectangle comes twice in a row. A click on it
    // while it is down would raise it and end the tool.
    if (!tool->Down()) Click(tool);
    w->imLBaseMouseDown(Qt::LeftButton, row.press.X, row.press.Y);
    EXPECT_TRUE(w->DrawingShape) << row.name;
    for (const TPoint &m : row.moves) w->imLBaseMouseMove(m.X, m.Y);
    // Skips the rows whose outline is only one pixel wide or has no size, where the picture need
    // not look different.
    if (!row.moves.empty() && row.end.X - row.press.X > 2) {
      EXPECT_NE(Shown(), clean) << row.name << ": the outline shows";
    }
    EXPECT_EQ(BannerBitmap, clean) << row.name << ": never on the background itself";
    // The release asks for the new shape's details; Cancel makes none.
    WhenModal(foQShape, [] { foQShape->buQCancel->Click(); });
    // The release opens a modal dialog and returns only when that has closed, so the answer is
    // arranged before this call. The point (0, 0) passed here does not count; the end stays where
    // the last move left it.
    w->imLBaseMouseUp(Qt::LeftButton, 0, 0);
    EXPECT_FALSE(w->DrawingShape) << row.name;
    EXPECT_EQ(w->StartPoint, row.press) << row.name;
    EXPECT_EQ(w->EndPoint, row.end) << row.name;
    EXPECT_EQ(Shown(), clean) << row.name << ": the release takes the outline away";
    EXPECT_TRUE(tool->Down()) << row.name << ": the tool stays on";
  }
  // This is the mouse's own position from the rounded square row. The shape's corner was (25, 20),
  // and the last row has no move to overwrite the text.
  EXPECT_EQ(StatusText(1), QStringLiteral("60,20")) << "the position of the last move";
}

TEST_F(Banner, AnotherButtonDuringADragEndsItFirst)
{
  NewBanner();
  Click(w->sbLRectangle);
  const QImage clean = Shown();
  w->imLBaseMouseDown(Qt::LeftButton, 10, 10);
  w->imLBaseMouseMove(80, 40);
  // Makes sure an outline is showing, since otherwise its removal by the right press would prove
  // nothing.
  ASSERT_NE(Shown(), clean);
  // The right press opens the details; Cancel there leaves no outline and no drag behind.
  EditDetails({}, false);
  EXPECT_FALSE(w->DrawingShape);
  EXPECT_EQ(Shown(), clean);
  EXPECT_FALSE(w->sbLRectangle->Down()) << "the press raised the tools";
  // A move after the interrupted drag must draw nothing, even though no left release ever arrived.
  w->imLBaseMouseMove(120, 50);
  EXPECT_EQ(Shown(), clean);
}

TEST_F(Banner, ARightPressRaisesTheToolsBeforeTheDialogShows)
{
  NewBanner();
  Block(colours::Red, {10, 10, 30, 30});
  Click(w->sbLText);
  const QImage shown = Shown();
  bool raisedWhileShown = false;
  // The flag is set from inside the open dialog, which shows that the tools went up before it and
  // not when it closed.
  EditDetails([&] { raisedWhileShown = !w->sbLText->Down() && !w->TextToolOn; }, false);
  EXPECT_TRUE(raisedWhileShown);
  EXPECT_EQ(Shown(), shown);
  EXPECT_EQ(w->paLBanner->findChildren<::Panel *>().size(), 1);
}

// The grid inverts the pixels it covers, and inverting twice gives the old value back: FF0000
// becomes 00FFFF and then FF0000 again. No copy of the picture is needed to take it away.
TEST_F(Banner, GridShownTwiceLeavesThePictureBitForBit)
{
  NewBanner([&] { Choose(QStringLiteral("FF0000 00FF00"), 4); });
  const QImage clean = Shown();
  w->mmLGrid->trigger();
  EXPECT_TRUE(w->GridShown);
  EXPECT_NE(Shown(), clean);
  EXPECT_EQ(FromPixel(Shown().pixel(9, 0)), FromPixel(clean.pixel(9, 0)) ^ 0xFFFFFF) << "dots invert";
  // The pixel just below a dot is untouched, so the grid consists of separate dots and not of full
  // lines in this column.
  EXPECT_EQ(FromPixel(Shown().pixel(9, 1)), FromPixel(clean.pixel(9, 1)));
  EXPECT_EQ(BannerBitmap, clean);
  w->mmLGrid->trigger();
  EXPECT_FALSE(w->GridShown);
  EXPECT_EQ(Shown(), clean);
}

// The picture is composed from the background and the objects, so neither the grid nor windows
// lying on top can get into it.
TEST_F(Banner, CaptureRendersTheBackgroundAndTheVisibleObjectsInOrder)
{
  NewBanner([&] { Choose(QStringLiteral("0000FF"), 5); });
  Block(colours::Red, {10, 10, 40, 40});
  // Overlaps the red block in columns 30 to 39 and rows 20 to 39. The later block must win there,
  // which is why the red check below stops at column 30.
  Block(RGBColor(0, 255, 0), {30, 20, 60, 50});
  ::Panel *hidden = Block(RGBColor(255, 255, 0), {0, 0, 468, 60});
  hidden->hide();
  Block(RGBColor(255, 0, 255), {460, 50, 500, 90}); // partly outside the banner
  // A window on top of the banner must not get into the picture.
  fo2all->Show();
  fo2all->move(w->mapToGlobal(QPoint(0, 40)));
  w->MakeGrid();
  const QImage withGrid = Shown();
  w->CaptureBanner();
  ASSERT_EQ(w->BannerCapture.size(), QSize(468, 60));
  EXPECT_EQ(w->BannerCapture.format(), QImage::Format_RGB32);
  EXPECT_TRUE(RegionIs(w->BannerCapture, {10, 10, 30, 40}, colours::Red));
  EXPECT_TRUE(RegionIs(w->BannerCapture, {30, 20, 60, 50}, RGBColor(0, 255, 0))) << "the later object above";
  // The block reaches to (500, 90), but the capture ends at 468 x 60, so only 8 x 10 pixels of it
  // are left.
  EXPECT_TRUE(RegionIs(w->BannerCapture, {460, 50, 468, 60}, RGBColor(255, 0, 255)));
  // The hidden yellow block covers the whole banner. Had it been drawn, no blue would be left in
  // this area.
  EXPECT_TRUE(RegionIs(w->BannerCapture, {100, 0, 460, 60}, RGBColor(0, 0, 255))) << "no grid, no hidden object";
  EXPECT_TRUE(svc->grabs.empty()) << "the screen is never read";
  EXPECT_TRUE(w->GridShown);
  EXPECT_EQ(Shown(), withGrid) << "the grid is back";
  fo2all->Hide();
}

TEST_F(Banner, SaveWritesTheBannerWithoutTheGrid)
{
  QTemporaryDir dir;
  NewBanner([&] { Choose(QStringLiteral("FF0000 00FF00 0000FF"), 2); });
  Block(RGBColor(255, 255, 0), {100, 10, 150, 30});
  w->MakeGrid();
  const QImage withGrid = Shown();
  // A deep copy, so that drawing the expected block does not touch the banner's own background.
  QImage want = BannerBitmap.copy();
  {
    // The canvas is confined to this block and is gone before the image is encoded and compared.
    Canvas c(want);
    c.brush.Color = RGBColor(255, 255, 0);
    c.FillRect({100, 10, 150, 30});
  }
  // The name has no extension. The dialog's default, bmp, is added to it, so the file is read back
  // as banner.bmp.
  svc->saveAnswers.push_back(dir.filePath(QStringLiteral("banner")));
  Click(w->sbLEllipse);
  w->mmLSaveClick();
  ASSERT_EQ(svc->fileDialogs.size(), 1u);
  const FileDialogOptions &o = svc->fileDialogs[0];
  EXPECT_EQ(o.Title, QStringLiteral("Save banner image"));
  EXPECT_EQ(o.Filter, QStringLiteral("Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg"));
  EXPECT_EQ(o.DefaultExt, QStringLiteral("bmp"));
  EXPECT_TRUE(o.PathMustExist);
  EXPECT_FALSE(o.OverwritePrompt);
  EXPECT_FALSE(w->sbLEllipse->Down()) << "Save raises the tools";
  const QByteArray bytes = ReadTestFile(dir.filePath(QStringLiteral("banner.bmp")));
  ASSERT_TRUE(bytes.startsWith("BM"));
  EXPECT_EQ(bytes, EncodeBmp24(want));
  // Decoding as well as comparing bytes shows that the file really holds the picture, and not
  // merely that the encoder repeats itself.
  EXPECT_EQ(DecodeBmp(bytes), want);
  EXPECT_TRUE(w->GridShown);
  EXPECT_EQ(Shown(), withGrid);
  EXPECT_TRUE(w->BannerCapture.isNull()) << "the capture is freed";
  EXPECT_GE(svc->processMessagesCalls, 1);
}

TEST_F(Banner, SaveChoosesTheFormatByTheExtensionWhateverItsCase)
{
  QTemporaryDir dir;
  NewBanner([&] { Choose(QStringLiteral("336699"), 5); });
  struct Row {
    const char *name;
    bool ok;
    int moveTo;
    int quality;
  };
  // OK takes the bar's position; Cancel still writes, at 70.
  const Row rows[] = {{"a.JPEG", true, 95, 95}, {"b.jpg", false, 20, 70}, {"c.Jpg", true, -1, 70}};
  for (const Row &row : rows) {
    svc->saveAnswers.push_back(dir.filePath(QString::fromLatin1(row.name)));
    // Set up before Save is called, because the quality dialog opens inside that call and blocks
    // it until it is answered.
    WhenModal(foRJPEG, [&] {
      // Checked in every round: the 95 accepted for the first file must not be the starting value
      // for the next.
      EXPECT_EQ(foRJPEG->edRPercent->Text(), QStringLiteral("70"));
      // The cancelled row moves the bar to 20 and still expects 70, so Cancel has to ignore the
      // bar. A value of -1 leaves the bar alone.
      if (row.moveTo > 0) foRJPEG->sbRCompression->SetPosition(row.moveTo);
      (row.ok ? foRJPEG->buROK : foRJPEG->buRCancel)->click();
    });
    w->mmLSaveClick();
    const QByteArray bytes = ReadTestFile(dir.filePath(QString::fromLatin1(row.name)));
    // A JPEG file begins with the bytes FF D8, whatever its name says.
    ASSERT_TRUE(bytes.startsWith("\xFF\xD8")) << row.name;
    QImage expected(468, 60, QImage::Format_RGB32);
    expected.fill(qRgb(0x33, 0x66, 0x99));
    EXPECT_EQ(bytes, EncodeJpeg(expected, row.quality)) << row.name;
  }
}

TEST_F(Banner, SaveRefusesOtherExtensions)
{
  QTemporaryDir dir;
  NewBanner();
  // The extension must match as a whole: "bmpx" merely begins like an accepted one, and "c." has
  // an empty one.
  for (const char *name : {"a.gif", "b.bmpx", "c."}) {
    svc->shown.clear();
    svc->saveAnswers.push_back(dir.filePath(QString::fromLatin1(name)));
    w->mmLSaveClick();
    ASSERT_EQ(svc->shown.size(), 1u) << name;
    EXPECT_EQ(svc->shown[0].kind, QStringLiteral("box"));
    EXPECT_EQ(svc->shown[0].caption, QStringLiteral("Unprocessable file"));
    EXPECT_EQ(svc->shown[0].text, QStringLiteral("Cannot process this image type"));
    EXPECT_EQ(svc->shown[0].owner, w);
    EXPECT_FALSE(QFile::exists(dir.filePath(QString::fromLatin1(name)))) << name;
  }
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
  // A cancelled dialog writes nothing and says nothing.
  svc->shown.clear();
  w->mmLSaveClick();
  EXPECT_TRUE(svc->shown.empty());
}

// The folder does not exist, so writing fails after the capture has been made. The capture must be
// released on this path as well.
TEST_F(Banner, AFailedWriteIsReportedAndTheCaptureFreed)
{
  NewBanner();
  svc->saveAnswers.push_back(QStringLiteral("/nonexistent-folder/banner.bmp"));
  w->mmLSaveClick();
  ASSERT_EQ(svc->shown.size(), 1u);
  // A failed write is reported as an error, unlike the plain message box for a refused extension.
  EXPECT_EQ(svc->shown[0].kind, QStringLiteral("error"));
  EXPECT_TRUE(svc->shown[0].text.contains(QStringLiteral("/nonexistent-folder/banner.bmp")));
  EXPECT_TRUE(w->BannerCapture.isNull());
}

TEST_F(Banner, CopyPutsTheCaptureOnTheClipboard)
{
  NewBanner([&] { Choose(QStringLiteral("FF00FF"), 5); });
  Block(colours::Red, {0, 0, 10, 10});
  Click(w->sbLText);
  w->mmLCopyClick();
  EXPECT_FALSE(w->sbLText->Down());
  ASSERT_EQ(svc->clipboardImage.size(), QSize(468, 60));
  EXPECT_TRUE(RegionIs(svc->clipboardImage, {0, 0, 10, 10}, colours::Red));
  // Starts beside the red block and covers the full height, so the rest of the copy must be pure
  // background.
  EXPECT_TRUE(RegionIs(svc->clipboardImage, {10, 0, 468, 60}, RGBColor(255, 0, 255)));
  EXPECT_TRUE(w->BannerCapture.isNull());
}

// Close empties the banner and leaves the window open. Leaving the window, by closing it or
// through Exit, hides it, frees the background too and shows the start window.
TEST_F(Banner, CloseAndExitEmptyTheBanner)
{
  NewBanner();
  Block(colours::Red, {0, 0, 10, 10});
  w->MakeGrid();
  w->mmLCloseClick();
  EXPECT_TRUE(w->Visible()) << "Close keeps the window open";
  EXPECT_FALSE(w->paLBanner->isVisibleTo(w));
  EXPECT_EQ(w->paLBanner->findChildren<::Panel *>().size(), 0);
  EXPECT_FALSE(BannerBitmapMade);
  EXPECT_FALSE(w->GridShown);
  EXPECT_TRUE(w->mmLOpenObjects->isEnabled());
  EXPECT_EQ(Enabled({w->mmLClose, w->mmLSave, w->mmLCopy, w->mmLSaveObjects, w->mmLGrid}), std::vector<bool>(5, false));

  NewBanner();
  // Hidden first, so that finding it visible afterwards shows that leaving the window brought it
  // up.
  fo1Start->Hide();
  // The banner is still open at this point, so closing the window has to free it without a
  // separate Close.
  w->Close();
  EXPECT_FALSE(w->Visible());
  EXPECT_TRUE(fo1Start->Visible()) << "leaving shows the start window";
  EXPECT_FALSE(BannerBitmapMade);
  w->Show();
  fo1Start->Hide();
  w->mmLExit->trigger();
  EXPECT_FALSE(w->Visible());
  EXPECT_TRUE(fo1Start->Visible());
}

TEST_F(Banner, KeyCheckOfTheDialogsFields)
{
  // The key goes in by reference and comes back as 0 when it is not to reach the field. Extra is
  // one more character to accept, or 0 for none, and hex admits A to F in either case.
  struct Row {
    char16_t key;
    char16_t extra;
    bool hex;
    char16_t after;
    const char *panel;
    bool beep;
    bool enter;
  };
  // Backspace passes and leaves the message alone. Enter is swallowed, sets its flag and clears
  // the message. Digits pass with or without hex. A letter that is not accepted is swallowed with
  // a beep and named in the message. A refused space shows as three spaces between the quotes: one
  // on either side and the character itself.
  const Row rows[] = {
      {8, 0, true, 8, "before", false, false},
      {13, 0, false, 0, "", false, true},
      {'7', 0, false, '7', "", false, false},
      {'A', 0, false, 0, "Invalid character \" A \"", true, false},
      {'a', 0, true, 'a', "", false, false},
      {'F', 0, true, 'F', "", false, false},
      {'G', 0, true, 0, "Invalid character \" G \"", true, false},
      {' ', ' ', true, ' ', "", false, false},
      {' ', 0, false, 0, "Invalid character \"   \"", true, false},
  };
  for (const Row &row : rows) {
    svc->beeps = 0;
    EnterPressed = false;
    // A known text in the panel tells a message that was left alone from one that was cleared.
    w->sbLStatus->SetPanelText(2, QStringLiteral("before"));
    QChar key(row.key);
    w->CheckKeyPress(key, QChar(row.extra), row.hex);
    EXPECT_EQ(key, QChar(row.after)) << int(row.key);
    EXPECT_EQ(StatusText(2), QString::fromUtf8(row.panel)) << int(row.key);
    EXPECT_EQ(svc->beeps, row.beep ? 1 : 0) << int(row.key);
    EXPECT_EQ(EnterPressed, row.enter) << int(row.key);
  }
  svc->beeps = 0;
  w->EntryError(QStringLiteral("Shape wider than banner"));
  EXPECT_EQ(svc->beeps, 1);
  EXPECT_EQ(StatusText(2), QStringLiteral("Shape wider than banner"));
}

TEST_F(Banner, HintsOfTheControlUnderTheMouseGoToPanelTwo)
{
  NewBanner();
  w->FormActivate();
  // Sets the hint directly in place of moving the mouse over the control.
  Application::Instance().SetHint(HintOf(w->imLBase));
  EXPECT_EQ(StatusText(2), QStringLiteral("Right click to edit banner - left click and drag on item to move item"));
  Application::Instance().SetHint(HintOf(w->sbLPicture));
  EXPECT_TRUE(StatusText(2).startsWith(QStringLiteral("Click to add image")));
}

TEST_F(Banner, MenuAndLayout)
{
  QStringList bar;
  for (QAction *a : w->mmLMenu->actions()) bar << a->text();
  EXPECT_EQ(bar, (QStringList{"&File", "&Bring to front", "&Show/hide grid", "&Restore Hidden"}));
  QStringList file;
  for (QAction *a : w->mmlFile->actions()) file << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(file, (QStringList{"&New banner", "&Open existing banner", "C&lose banner", "-", "&Save banner image", "&Copy to clipboard", "-",
                               "Sa&ve banner components", "-", "E&xit"}));
  EXPECT_EQ(w->mmlFile->defaultAction(), w->mmLExit);
  EXPECT_EQ(w->mmLNew->statusTip(), QStringLiteral("Create new banner"));
  EXPECT_EQ(w->paLBanner->geometry().topLeft(), QPoint(0, 32 + w->ClientTop()));
  EXPECT_EQ(w->paLBanner->Color(), colours::Silver);
  // Starts at -1 so that a first button at x = 0 still counts as further right.
  int x = -1;
  for (SpeedButton *b : w->ToolButtons()) {
    EXPECT_EQ(b->size(), QSize(25, 25));
    EXPECT_GT(b->x(), x) << "side by side in order";
    x = b->x();
    EXPECT_FALSE(b->Glyph().isNull());
    // Buttons of one group exclude each other; this setting also lets a second click raise the one
    // that is down, leaving no tool on.
    EXPECT_TRUE(b->AllowAllUp);
    EXPECT_EQ(b->GroupIndex, 1);
  }
  // Positions are laid out from the top of the client area, so ClientTop() is added to every
  // expected y.
  EXPECT_EQ(w->lbLObjects->geometry(), QRect(136, 192 + w->ClientTop(), 121, 105));
  w->resize(800, w->height());
  EXPECT_EQ(w->tbLTools->width(), 800) << "the tool bar spans the window";
  EXPECT_FALSE(w->lbLObjects->isVisibleTo(w));
  EXPECT_FALSE(w->lbLHidden->isVisibleTo(w));
}
