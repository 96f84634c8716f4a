/*
 * Drives the colour names window through its mouse, key and button handlers and checks three
 * things after each step: the shared colour globals (hex strings and their red, green and blue
 * parts), the window's own record of the picks, and the pixels it has drawn. A pick sets a name, a
 * list row, a chart cell and a shared colour together, so most tests pick once and then look at
 * all of them. The pixel checks read the window's backing image, which must have been painted
 * first. Hiding the window and opening it again starts a new activation, which several tests use
 * to reset what counts as picked.
 */
#include "app/startform.h"
#include "colours/htmlnames.h"
#include "colours/namespage.h"
#include "platform/application.h"
#include "shared/colourstate.h"
#include "support/appfixture.h"
#include "support/testfiles.h"

#include <QTest>
#include <string>

namespace {

// Helpers for tests on the global window fo3Names. Chart cells count from 1 and table indexes from
// 0; Centre, Release and the pixel checks take cells, while IndexOf returns an index and CellOf
// converts a name to its cell.
class NamesWindow : public AppFixture {
protected:
  // Handles the pending events and then the outstanding painting, so that pixel checks made
  // straight afterwards see a finished chart.
  void Open()
  {
    fo3Names->MakeVisible();
    ProcessEvents();
    fo3Names->FlushPaint();
  }
  TColor Px(int x, int y) { return FromPixel(fo3Names->BackingImage().pixel(x, y)); }
  // The centre of a cell's patch, in window coordinates.
  static QPoint Centre(int cell)
  {
    // Half of the 20-pixel patch, well away from its outline: cell 1 gives (325, 25).
    const TRect r = NamePatchRect(cell);
    return {r.Left + 10, r.Top + 10};
  }
  // Calls the handler directly instead of sending a Qt event, so the pick is complete on return
  // and the tests read pixels at once without another flush.
  void Release(Qt::MouseButton button, int cell)
  {
    const QPoint p = Centre(cell);
    fo3Names->FormMouseUp(button, {}, p.x(), p.y());
  }
  // An unknown name gives -1, which CellOf passes on as 0 and GridPositionOf answers with cell 1.
  // A misspelt name in a test therefore means black's cell.
  static int IndexOf(const QString &name)
  {
    for (int i = 0; i < HtmlColourCount; ++i)
      if (name == QLatin1String(HtmlColourNames[std::size_t(i)])) return i;
    return -1;
  }
  static int CellOf(const QString &name) { return GridPositionOf(IndexOf(name) + 1); }

  // The colour every pixel of the 2-pixel pick ring of a cell has, or a failure naming the first
  // pixel that differs from the ring's first one.
  ::testing::AssertionResult RingIs(int cell, TColor want)
  {
    // The frame's rectangle is 24 pixels square and the patch inside it 20, so 176 pixels are
    // compared with the wanted colour. For cell 1 the ring covers x = 313, 314, 335 and 336 at the
    // sides.
    const TRect r = PickFrameRect(cell);
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        const bool inner = x >= r.Left + 2 && x < r.Right - 2 && y >= r.Top + 2 && y < r.Bottom - 2;
        if (inner) continue;
        if (Px(x, y) != want)
          return ::testing::AssertionFailure() << "cell " << cell << " ring pixel (" << x << ", " << y << ") is "
                                               << std::hex << Px(x, y) << ", want " << want;
      }
    return ::testing::AssertionSuccess();
  }
  // The patch: black outline, its colour inside, nothing else.
  ::testing::AssertionResult PatchIntact(int cell)
  {
    const TRect r = NamePatchRect(cell);
    // The cell must lie between 1 and 140: outside that range GridCellHex gives an empty string,
    // and there is no colour to dereference.
    const TColor fill = *HexToColour(GridCellHex(cell));
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        const bool edge = x == r.Left || x == r.Right - 1 || y == r.Top || y == r.Bottom - 1;
        const TColor want = edge ? colours::Black : fill;
        if (Px(x, y) != want)
          return ::testing::AssertionFailure() << "cell " << cell << " patch pixel (" << x << ", " << y << ") is "
                                               << std::hex << Px(x, y) << ", want " << want;
      }
    return ::testing::AssertionSuccess();
  }
  // The 1-pixel ring 3 pixels out (red round the HTML 4 names, the window colour elsewhere) and
  // the 1-pixel gap ring inside it, which no frame may touch.
  ::testing::AssertionResult SurroundIntact(int cell)
  {
    const TRect red = RedFrameRect(cell);
    const TColor redWant = IsSpecNamePosition(cell) ? colours::Red : WindowColour;
    // Round 0 walks the outermost pixels of the red square and round 1 the clear ring just inside.
    // For cell 1 that is x = 311 and 338, then 312 and 337; the pick ring starts at 313, so a
    // frame drawn one pixel too wide fails here.
    for (int k = 0; k < 2; ++k) {
      const int l = red.Left + k, t = red.Top + k, rr = red.Right - 1 - k, b = red.Bottom - 1 - k;
      const TColor want = k == 0 ? redWant : WindowColour;
      // Top and bottom edges first, then left and right below. The corners belong to both passes.
      for (int x = l; x <= rr; ++x)
        for (int y : {t, b})
          if (Px(x, y) != want)
            return ::testing::AssertionFailure() << "cell " << cell << " ring " << k << " pixel (" << x << ", " << y
                                                 << ") is " << std::hex << Px(x, y) << ", want " << want;
      for (int y = t; y <= b; ++y)
        for (int x : {l, rr})
          if (Px(x, y) != want)
            return ::testing::AssertionFailure() << "cell " << cell << " ring " << k << " pixel (" << x << ", " << y
                                                 << ") is " << std::hex << Px(x, y) << ", want " << want;
    }
    return ::testing::AssertionSuccess();
  }
  // Every cell of the chart: patch and red square untouched, the pick rings where the window's
  // grid positions say (the background's over the foreground's on a shared cell).
  void ExpectChart(const std::string &where)
  {
    // All 140 cells are checked after a pick, not just the ones involved, so a frame left behind
    // on an old cell or drawn over a neighbour is found too.
    for (int cell = 1; cell <= HtmlColourCount; ++cell) {
      // The background is tested first because its black frame covers the white one when both
      // picks share a cell.
      const TColor ring = cell == fo3Names->BackGridPos  ? colours::Black
                          : cell == fo3Names->ForeGridPos ? colours::White
                                                          : WindowColour;
      EXPECT_TRUE(PatchIntact(cell)) << where;
      EXPECT_TRUE(SurroundIntact(cell)) << where;
      EXPECT_TRUE(RingIs(cell, ring)) << where;
    }
  }
  ::testing::AssertionResult RegionIs(const TRect &r, TColor want) { return ::RegionIs(fo3Names->BackingImage(), r, want); }
  static constexpr TRect Preview{50, 197, 210, 297};
};

TEST_F(NamesWindow, LayoutAtItsPlaces)
{
  EXPECT_EQ(fo3Names->Caption(), "HTML colour names");
  EXPECT_EQ(fo3Names->pos(), QPoint(5, 0));
  // This comes to 616 by 425, which holds the whole chart: the red square's rectangle round cell
  // 140 ends at (609, 416).
  EXPECT_EQ(fo3Names->size(), QSize(624 - 8, 452 - 27));
  EXPECT_EQ(fo3Names->Color(), WindowColour);
  EXPECT_TRUE(fo3Names->windowFlags() & Qt::WindowStaysOnTopHint);
  const struct {
    QWidget *w;
    QRect want;
  } places[] = {
      {fo3Names->li3names, {20, 7, 121, 70}},    {fo3Names->li3Back, {20, 102, 121, 70}},
      {fo3Names->pa3Fore, {155, 7, 145, 80}},    {fo3Names->pa3Back, {155, 93, 145, 80}},
      {fo3Names->pa3Current, {11, 303, 280, 61}}, {fo3Names->la3information, {2, 368, 302, 52}},
  };
  // Geometry is relative to the parent widget, so these places hold whatever the window's own
  // position is.
  for (const auto &p : places) EXPECT_EQ(p.w->geometry(), p.want) << p.w->objectName().toStdString();
  EXPECT_EQ(fo3Names->bu3OK->pos(), QPoint(230, 216));
  EXPECT_EQ(fo3Names->bu3Cancel->pos(), QPoint(230, 260));
  EXPECT_EQ(fo3Names->pa3ForeColour->size(), QSize(60, 49));
  EXPECT_EQ(fo3Names->pa3BackColour->size(), QSize(60, 49));
  // every control inside its panel
  for (Panel *panel : {fo3Names->pa3Fore, fo3Names->pa3Back, fo3Names->pa3Current})
    for (QWidget *child : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
      EXPECT_TRUE(panel->rect().contains(child->geometry()))
          << child->objectName().toStdString() << " right " << child->geometry().right() << " bottom "
          << child->geometry().bottom();
  EXPECT_EQ(fo3Names->li3names->count(), 140);
  EXPECT_EQ(fo3Names->li3Back->count(), 140);
  EXPECT_EQ(fo3Names->li3Back->item(0)->text(), "aliceblue");
  // The text is compared exactly, including the double spaces after "and" and after "are".
  EXPECT_EQ(fo3Names->la3information->Caption(),
            "These 140 colour names are recognized by Netscape Navigator and  MS Internet Explorer versions 3.0 and "
            "higher. They may be used instead of the RGB values for HTML colours. Only those enclosed in red are  "
            "named in the HTML specifications.");
  EXPECT_EQ(HintOf(fo3Names->bb3BackHexCopy), "Copy background hex. value to clipboard");
  EXPECT_EQ(HintOf(fo3Names->bb3ForeNameCopy), "Copy foreground name to clipboard");
  EXPECT_EQ(HintOf(fo3Names->bu3Cancel), "Ignore selections");
  EXPECT_TRUE(fo3Names->ed3ForeName->isReadOnly());
  // The background name is the one box among these three that can be typed in; the copy test and
  // the repaint test below both depend on that.
  EXPECT_FALSE(fo3Names->ed3BackName->isReadOnly());
  EXPECT_TRUE(fo3Names->ed3BackHex->isReadOnly());
  // Click focus lets the mouse reach the box while the Tab key passes it by.
  EXPECT_EQ(fo3Names->ed3BackName->focusPolicy(), Qt::ClickFocus);
}

TEST_F(NamesWindow, FirstOpeningFramesBlackAndWhiteWithoutPreview)
{
  // Goes through the start window's button rather than Open, so the events and the painting have
  // to be flushed by hand before any pixel is read.
  fo1Start->Show();
  fo1Start->bu1HTMLColours->click();
  ProcessEvents();
  fo3Names->FlushPaint();
  ASSERT_TRUE(fo3Names->Visible());
  EXPECT_EQ(fo3Names->li3names->currentItem()->text(), "black");
  EXPECT_EQ(fo3Names->li3Back->currentItem()->text(), "white");
  EXPECT_EQ(fo3Names->ed3ForeHex->Text(), "000000");
  EXPECT_EQ(fo3Names->ed3ForeName->Text(), "black");
  EXPECT_EQ(fo3Names->ed3BackHex->Text(), "FFFFFF");
  EXPECT_EQ(fo3Names->ed3BackName->Text(), "white");
  EXPECT_EQ(fo3Names->ForeGridPos, 1);
  EXPECT_EQ(fo3Names->BackGridPos, 128);
  ExpectChart("first opening");
  EXPECT_TRUE(RingIs(1, colours::White));
  EXPECT_TRUE(RingIs(128, colours::Black));
  EXPECT_TRUE(RegionIs(Preview, WindowColour)) << "no preview before a pick";
  // The current colours are separate from the names first selected: the lists and frames stand on
  // black and white, while these boxes still show the shared colours, which no pick has changed
  // yet.
  EXPECT_EQ(fo3Names->ed3ForeColour->Text(), "EE88EE");
  EXPECT_EQ(fo3Names->ed3BackColour->Text(), "FFEBD7");
  EXPECT_EQ(fo3Names->pa3ForeColour->Color(), RGBColor(0xEE, 0x88, 0xEE));
  EXPECT_EQ(fo3Names->pa3BackColour->Color(), RGBColor(0xFF, 0xEB, 0xD7));
  EXPECT_EQ(fo3Names->focusWidget(), fo3Names->li3names);
}

TEST_F(NamesWindow, ChartHitsAndFirstMissesThroughTheRelease)
{
  Open();
  // The cell follows from column and row: (585, 44) is 270 across and 29 down, column 9 of row 1,
  // hence 1 * 10 + 9 + 1 = 20. One row further down at the left edge is cell 21, so aqua and cyan
  // are neighbours in number but at opposite ends of the chart.
  const struct {
    int x, y;
    const char *name; // nullptr: a miss
    int cell;
  } rows[] = {
      {315, 15, "black", 1},
      {335, 35, "black", 1}, // one pixel past the patch still counts
      {336, 20, nullptr, 0},
      {320, 36, nullptr, 0},
      {314, 20, nullptr, 0},
      {320, 14, nullptr, 0},
      {345, 15, "midnightblue", 2},
      {315 + 270, 15 + 29, "aqua", 20},
      {315, 15 + 58, "cyan", 21},
      {605, 412, "darkslategray", 140},
      {315, 412, "mistyrose", 131},
      {606, 392, nullptr, 0}, // right of the last column
      {600, 413, nullptr, 0}, // below the last row
      {645, 20, nullptr, 0},  // an eleventh column would be within reach of the arithmetic
      {320, 421, nullptr, 0}, // so would a fifteenth row
      {0, 0, nullptr, 0},
  };
  for (const auto &row : rows) {
    const std::string where = "(" + std::to_string(row.x) + ", " + std::to_string(row.y) + ")";
    // A value that none of the expected picks has, so that an untouched colour can be told from
    // one set again. The conversion brings the three number globals in line with it, and ForeShown
    // is cleared because an earlier hit in this loop has set it.
    ForeColourHex = "123456";
    ForeHexToRGB();
    fo3Names->ForeShown = false;
    const int gridBefore = fo3Names->ForeGridPos;
    fo3Names->FormMouseUp(Qt::LeftButton, {}, row.x, row.y);
    if (!row.name) {
      EXPECT_EQ(ForeColourHex, "123456") << where;
      EXPECT_EQ(fo3Names->ForeGridPos, gridBefore) << where;
      EXPECT_FALSE(fo3Names->ForeShown) << where << ": a miss marks nothing shown";
      // the other button misses alike and leaves the side being edited as the last pick set it
      fo3Names->FormMouseUp(Qt::RightButton, {}, row.x, row.y);
      EXPECT_EQ(BackColourHex, "FFEBD7") << where;
      EXPECT_FALSE(fo3Names->BackShown) << where;
      // The last successful pick in this loop was made with the left button, so a right-button
      // miss must not switch sides.
      EXPECT_TRUE(fo3Names->EditingFore) << where;
      continue;
    }
    const int index = IndexOf(row.name);
    const QString hex = QString::fromLatin1(HtmlColourHex[std::size_t(index)]);
    EXPECT_EQ(ForeColourHex, hex) << where;
    int r = 0, g = 0, b = 0;
    HexToRGB(hex, r, g, b);
    // The shared colour is held twice, as a hex string and as three numbers, and a pick has to
    // update both: aqua gives "00FFFF" and 0, 255, 255.
    EXPECT_EQ(std::tie(ForeRed, ForeGreen, ForeBlue), std::tie(r, g, b)) << where;
    EXPECT_EQ(fo3Names->ForeName, row.name) << where;
    EXPECT_EQ(fo3Names->ForeNameIndex, index) << where;
    EXPECT_EQ(fo3Names->ForeGridPos, row.cell) << where;
    EXPECT_EQ(fo3Names->li3names->ItemIndex(), index) << where;
    EXPECT_EQ(fo3Names->ed3ForeName->Text(), row.name) << where;
    EXPECT_EQ(fo3Names->ed3ForeHex->Text(), hex) << where;
    EXPECT_EQ(fo3Names->ed3ForeColour->Text(), hex) << where;
    EXPECT_TRUE(fo3Names->ForeShown) << where;
    EXPECT_EQ(BackColourHex, "FFEBD7") << where;
  }
}

TEST_F(NamesWindow, PickFramesMoveWithoutTouchingPatchesOrRedSquares)
{
  Open();
  // The order matters, because each pick starts from the frames the previous one left. The left
  // button moves the white foreground frame, and the right and middle buttons the black background
  // frame.
  const struct {
    Qt::MouseButton button;
    int cell;
  } picks[] = {
      {Qt::LeftButton, 20},    // red-framed
      {Qt::RightButton, 21},   // its neighbour, which shares the value
      {Qt::LeftButton, 140},   {Qt::RightButton, 140}, // a shared cell: black over white
      {Qt::LeftButton, 139},   // the white frame leaves the shared cell, the black stays whole
      {Qt::MiddleButton, 128}, {Qt::LeftButton, 1},    {Qt::RightButton, 91},
      {Qt::LeftButton, 2},     {Qt::RightButton, 12},  // neighbours across and down
  };
  for (const auto &p : picks) {
    Release(p.button, p.cell);
    const std::string where = "after button " + std::to_string(int(p.button)) + " on cell " + std::to_string(p.cell);
    EXPECT_EQ(p.button == Qt::LeftButton ? fo3Names->ForeGridPos : fo3Names->BackGridPos, p.cell) << where;
    ExpectChart(where);
  }
  // a miss erases and redraws both frames in place
  fo3Names->FormMouseUp(Qt::LeftButton, {}, 340, 20);
  // x = 340 is 25 pixels into the first column, past the 20 that still count as a hit, so the
  // click lands in the gap before cell 2.
  ExpectChart("after a miss");
  // and a full repaint puts them back where the picks left them
  fo3Names->Repaint();
  ExpectChart("after a repaint");
  EXPECT_EQ(fo3Names->ForeGridPos, 2);
  EXPECT_EQ(fo3Names->BackGridPos, 12);
}

TEST_F(NamesWindow, CyanFromTheListFramesItsOwnCellNotAqua)
{
  Open();
  ListBox *list = fo3Names->li3names;
  // Cyan and aqua have the same value, so a cell looked up by colour could be either one. The
  // frame has to follow the chosen name.
  const int cyan = IndexOf("cyan");
  // The row is scrolled into view first, because the click goes to its on-screen position in the
  // list's viewport.
  list->scrollToItem(list->item(cyan));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(cyan)).center());
  EXPECT_EQ(fo3Names->ForeName, "cyan");
  EXPECT_EQ(fo3Names->ForeGridPos, 21);
  EXPECT_EQ(ForeColourHex, "00FFFF");
  EXPECT_EQ(std::tie(ForeRed, ForeGreen, ForeBlue), std::make_tuple(0, 255, 255));
  EXPECT_EQ(fo3Names->ed3ForeName->Text(), "cyan");
  EXPECT_EQ(fo3Names->ed3ForeColour->Text(), "00FFFF");
  EXPECT_TRUE(RingIs(21, colours::White));
  EXPECT_TRUE(RingIs(20, WindowColour));
  EXPECT_TRUE(RingIs(1, WindowColour)) << "the old frame is gone";
  EXPECT_TRUE(SurroundIntact(20));
  EXPECT_TRUE(PatchIntact(1));
  EXPECT_TRUE(fo3Names->EditingFore);
  // the foreground preview, without the background's
  EXPECT_EQ(Px(130, 247), RGBColor(0, 255, 255));
  // This point lies in the margin between the preview's outer edge and the foreground area, where
  // a background pick would show.
  EXPECT_EQ(Px(55, 200), WindowColour);
}

TEST_F(NamesWindow, RightClickOnCell128SetsWhiteAndDrawsTheBackgroundPreview)
{
  Open();
  Release(Qt::RightButton, 1); // the black frame moves off 128 first
  EXPECT_EQ(fo3Names->BackGridPos, 1);
  EXPECT_EQ(BackColourHex, "000000");
  Release(Qt::RightButton, 128);
  EXPECT_EQ(BackColourHex, "FFFFFF");
  EXPECT_EQ(std::tie(BackRed, BackGreen, BackBlue), std::make_tuple(255, 255, 255));
  EXPECT_EQ(fo3Names->li3Back->currentItem()->text(), "white");
  EXPECT_EQ(fo3Names->ed3BackName->Text(), "white");
  EXPECT_EQ(fo3Names->ed3BackColour->Text(), "FFFFFF");
  EXPECT_EQ(fo3Names->BackGridPos, 128);
  EXPECT_FALSE(fo3Names->EditingFore);
  ExpectChart("after the right click");
  EXPECT_TRUE(RingIs(128, colours::Black));
  // Both picks stood on cell 1 for a moment, with the black frame on top. When it leaves, the
  // white one has to be drawn again, not just the black one erased.
  EXPECT_TRUE(RingIs(1, colours::White)) << "the foreground frame shows again on cell 1";
  // background preview only: a white 2-pixel outline round the colour (white here too)
  EXPECT_TRUE(RegionIs(TRect{50, 197, 210, 199}, colours::White));
  EXPECT_TRUE(RegionIs(TRect{52, 199, 208, 295}, colours::White));
  // The preview's right and bottom edges are exclusive, so (49, 196) and (210, 297) are the first
  // pixels diagonally outside it.
  EXPECT_EQ(Px(49, 196), WindowColour);
  EXPECT_EQ(Px(210, 297), WindowColour);
  EXPECT_EQ(ForeColourHex, "EE88EE");
}

TEST_F(NamesWindow, PreviewShowsOnlyTheSidesPickedSinceActivation)
{
  Open();
  Release(Qt::RightButton, CellOf("red"));
  Release(Qt::LeftButton, CellOf("navy"));
  // The preview is nested: a white outline 2 pixels wide, then the background colour, then the
  // foreground area 20 pixels in from each side. That area runs from (70, 217) to (189, 276), so
  // (190, 277) is background again.
  EXPECT_EQ(Px(51, 198), colours::White);
  EXPECT_EQ(Px(60, 205), RGBColor(255, 0, 0));
  EXPECT_EQ(Px(70, 217), RGBColor(0, 0, 128));
  EXPECT_EQ(Px(189, 276), RGBColor(0, 0, 128));
  EXPECT_EQ(Px(190, 277), RGBColor(255, 0, 0));
  // Hiding and reopening forgets which sides have been picked, though the picks themselves stay;
  // only a new hit brings a side back into the preview.
  fo3Names->Hide();
  Open();
  EXPECT_TRUE(RegionIs(Preview, WindowColour)) << "a new activation shows no preview until a pick";
  // a miss with either button marks nothing, so the repaint shows nothing either
  fo3Names->FormMouseUp(Qt::LeftButton, {}, 340, 20);
  // (5, 5) is far outside the chart. Each button misses once, so neither side may be marked as
  // shown.
  fo3Names->FormMouseUp(Qt::RightButton, {}, 5, 5);
  EXPECT_FALSE(fo3Names->ForeShown);
  EXPECT_FALSE(fo3Names->BackShown);
  fo3Names->Repaint();
  EXPECT_TRUE(RegionIs(Preview, WindowColour));
  // after a pick a miss keeps the mark
  Release(Qt::RightButton, CellOf("lime"));
  fo3Names->FormMouseUp(Qt::RightButton, {}, 5, 5);
  EXPECT_TRUE(fo3Names->BackShown);
  fo3Names->Repaint();
  EXPECT_EQ(Px(60, 205), RGBColor(0, 255, 0));
  EXPECT_EQ(Px(130, 247), RGBColor(0, 255, 0)) << "the foreground's old pick is not shown";
}

TEST_F(NamesWindow, WrongButtonShowsTheMessageBeforeAnyHitTestAndChangesNothing)
{
  // Each refused button is tried on cell 1 and at (5, 5), where there is no patch. The message
  // must appear in both places, which shows that the button is judged before the position. The
  // middle button is never refused and picks the background even when only the foreground is
  // wanted.
  const struct {
    bool selFore, selBack;
    Qt::MouseButton button;
    int x, y;
    const char *message; // nullptr: the pick goes ahead
    bool back;           // the side picked
  } rows[] = {
      {false, true, Qt::LeftButton, 320, 20, "Selecting background - use right button", false},
      {false, true, Qt::LeftButton, 5, 5, "Selecting background - use right button", false},
      {true, false, Qt::RightButton, 320, 20, "Selecting foreground - use left button", true},
      {true, false, Qt::RightButton, 5, 5, "Selecting foreground - use left button", true},
      {true, false, Qt::MiddleButton, 320, 20, nullptr, true},
      {true, false, Qt::LeftButton, 320, 20, nullptr, false},
      {false, true, Qt::RightButton, 320, 20, nullptr, true},
      {false, true, Qt::MiddleButton, 320, 20, nullptr, true},
  };
  for (const auto &row : rows) {
    const std::string where = "button " + std::to_string(int(row.button)) + (row.selFore ? " fore only" : " back only") +
                              " at (" + std::to_string(row.x) + ", " + std::to_string(row.y) + ")";
    SelectingForeground = row.selFore;
    SelectingBackground = row.selBack;
    Open();
    // Neither value is the black of cell 1, so a colour changed by a refused click would be
    // noticed.
    ForeColourHex = "123456";
    BackColourHex = "654321";
    svc->shown.clear();
    // A separate copy of the pixels, so that later drawing in the window cannot alter the image it
    // is compared with.
    const QImage before = fo3Names->BackingImage().copy();
    const bool editingBefore = fo3Names->EditingFore;
    fo3Names->FormMouseUp(row.button, {}, row.x, row.y);
    if (row.message) {
      // Stops the test unless exactly one entry was recorded, since the next checks read the first
      // one.
      ASSERT_EQ(svc->shown.size(), 1u) << where;
      EXPECT_EQ(svc->shown[0].kind, "message") << where;
      EXPECT_EQ(svc->shown[0].text, row.message) << where;
      EXPECT_EQ(ForeColourHex, "123456") << where;
      EXPECT_EQ(BackColourHex, "654321") << where;
      EXPECT_EQ(fo3Names->EditingFore, editingBefore) << where;
      EXPECT_FALSE(fo3Names->ForeShown || fo3Names->BackShown) << where;
      EXPECT_EQ(fo3Names->BackingImage(), before) << where << ": nothing is drawn";
    } else {
      EXPECT_TRUE(svc->shown.empty()) << where;
      EXPECT_EQ(row.back ? BackColourHex : ForeColourHex, "000000") << where; // cell 1 is black
      EXPECT_EQ(row.back ? ForeColourHex : BackColourHex, row.back ? "123456" : "654321") << where;
    }
    // Makes the next Open a new activation, so a pick accepted in this row does not leave its
    // shown mark behind for the next.
    fo3Names->Hide();
  }
}

TEST_F(NamesWindow, EveryKeyReleaseInAListPicks)
{
  Open();
  ListBox *fore = fo3Names->li3names;
  // A simulated key click is a press and a release. The press moves the selection from black,
  // index 7, to blanchedalmond, index 8, and the release picks whatever is selected by then.
  QTest::keyClick(fore, Qt::Key_Down);
  EXPECT_EQ(fo3Names->ForeName, "blanchedalmond");
  EXPECT_EQ(ForeColourHex, "FFEBCD");
  EXPECT_EQ(fo3Names->ForeGridPos, CellOf("blanchedalmond"));
  QTest::keyClick(fore, Qt::Key_Up);
  EXPECT_EQ(fo3Names->ForeName, "black");
  EXPECT_EQ(ForeColourHex, "000000");
  EXPECT_EQ(fo3Names->ForeGridPos, 1);
  // a key that moves nothing still picks the selected name
  ForeColourHex = "123456";
  // Shift leaves the selection on black, so the changed value can only return to "000000" if the
  // release itself picks.
  QTest::keyClick(fore, Qt::Key_Shift);
  EXPECT_EQ(ForeColourHex, "000000");
  EXPECT_EQ(std::tie(ForeRed, ForeGreen, ForeBlue), std::make_tuple(0, 0, 0));

  ListBox *back = fo3Names->li3Back;
  // End jumps to the last of the 140 names, index 139, and the pick lands on the background
  // because of the list it came from.
  QTest::keyClick(back, Qt::Key_End);
  EXPECT_EQ(fo3Names->BackName, "yellowgreen");
  EXPECT_EQ(BackColourHex, "9ACD32");
  EXPECT_EQ(fo3Names->ed3BackHex->Text(), "9ACD32");
  EXPECT_EQ(fo3Names->ed3BackColour->Text(), "9ACD32");
  EXPECT_EQ(fo3Names->BackGridPos, CellOf("yellowgreen"));
  EXPECT_FALSE(fo3Names->EditingFore);
  EXPECT_TRUE(fo3Names->BackShown);
  ExpectChart("after the list picks");
  EXPECT_EQ(ForeColourHex, "000000") << "the background list leaves the foreground alone";
}

TEST_F(NamesWindow, RepaintSelectsThePicksAndEnablesTheWantedSide)
{
  // With neither flag set both sides can be used; setting one flag disables the other side's
  // controls. The focus goes to the background list only when the background alone is wanted.
  const struct {
    bool selFore, selBack;
    bool foreEnabled, backEnabled;
  } rows[] = {
      {false, false, true, true},
      {true, false, true, false},
      {false, true, false, true},
  };
  for (const auto &row : rows) {
    const std::string where = std::string(row.selFore ? "fore" : "-") + (row.selBack ? " back" : " -");
    SelectingForeground = row.selFore;
    SelectingBackground = row.selBack;
    Open();
    for (QWidget *w : {static_cast<QWidget *>(fo3Names->li3names), static_cast<QWidget *>(fo3Names->la3information),
                       static_cast<QWidget *>(fo3Names->ed3ForeHex), static_cast<QWidget *>(fo3Names->bb3ForeNameCopy)})
      EXPECT_EQ(w->isEnabled(), row.foreEnabled) << where << " " << w->objectName().toStdString();
    for (QWidget *w : {static_cast<QWidget *>(fo3Names->li3Back), static_cast<QWidget *>(fo3Names->ed3BackName),
                       static_cast<QWidget *>(fo3Names->bb3BackHexCopy)})
      EXPECT_EQ(w->isEnabled(), row.backEnabled) << where << " " << w->objectName().toStdString();
    EXPECT_EQ(fo3Names->focusWidget(), row.selBack ? fo3Names->li3Back : fo3Names->li3names) << where;
    fo3Names->Hide();
  }
  // Both flags must be off before the picks below: a flag left on would turn one of the two
  // releases into a message instead of a pick.
  SelectingForeground = SelectingBackground = false;
  Open();
  Release(Qt::LeftButton, CellOf("gold"));
  Release(Qt::RightButton, CellOf("teal"));
  // the lists wander without a pick; the repaint brings them back to the picks
  fo3Names->li3names->setCurrentRow(3);
  fo3Names->li3Back->setCurrentRow(4);
  fo3Names->ed3BackName->setText("typed over");
  fo3Names->Repaint();
  EXPECT_EQ(fo3Names->li3names->currentItem()->text(), "gold");
  EXPECT_EQ(fo3Names->li3Back->currentItem()->text(), "teal");
  // The repaint also overwrites typed text, so the name box again matches the pick.
  EXPECT_EQ(fo3Names->ed3BackName->Text(), "teal");
  ExpectChart("after the repaint");
}

TEST_F(NamesWindow, CopyButtonsCopyNamesAndBareHexValues)
{
  Open();
  // Only the foreground is picked. The background buttons therefore copy the white selected on
  // opening, not the shared background colour, which is still FFEBD7.
  Release(Qt::LeftButton, 21);
  const struct {
    BitBtn *button;
    const char *want;
  } rows[] = {
      {fo3Names->bb3ForeNameCopy, "cyan"},
      {fo3Names->bb3ForeHexCopy, "00FFFF"},
      {fo3Names->bb3BackNameCopy, "white"},
      {fo3Names->bb3BackHexCopy, "FFFFFF"},
  };
  for (const auto &row : rows) {
    row.button->click();
    EXPECT_EQ(svc->clipboardText, row.want) << row.button->objectName().toStdString();
  }
  // One clipboard entry for each click so far.
  EXPECT_EQ(svc->clipboardTexts.size(), 4u);
  // the background name may be typed over; what is there is copied, even nothing
  fo3Names->ed3BackName->setText("");
  fo3Names->bb3BackNameCopy->click();
  // The count shows that an empty name really was copied; the text alone could not tell that from
  // a click that did nothing.
  ASSERT_EQ(svc->clipboardTexts.size(), 5u);
  EXPECT_EQ(svc->clipboardText, "");
}

TEST_F(NamesWindow, OkAcceptsCancelRestoresAndThePicksRemain)
{
  Open();
  Release(Qt::LeftButton, CellOf("blue"));
  Release(Qt::RightButton, CellOf("red"));
  fo3Names->bu3Cancel->click();
  EXPECT_FALSE(fo3Names->Visible());
  EXPECT_TRUE(ColourCancelled);
  // Cancel puts back both the hex strings and the numbers, 238, 136 and 238 being EE, 88 and EE.
  // It does not undo the selected names, as the next opening shows.
  EXPECT_EQ(ForeColourHex, "EE88EE");
  EXPECT_EQ(BackColourHex, "FFEBD7");
  EXPECT_EQ(std::tie(ForeRed, ForeGreen, ForeBlue), std::make_tuple(238, 136, 238));
  EXPECT_EQ(std::tie(BackRed, BackGreen, BackBlue), std::make_tuple(255, 235, 215));

  Open();
  EXPECT_FALSE(ColourCancelled) << "activation clears it";
  // The lists and frames remember the cancelled picks, while the current panel shows the restored
  // colours. The two may differ until the next pick.
  EXPECT_EQ(fo3Names->li3names->currentItem()->text(), "blue");
  EXPECT_EQ(fo3Names->li3Back->currentItem()->text(), "red");
  EXPECT_EQ(fo3Names->ed3ForeName->Text(), "blue");
  EXPECT_EQ(fo3Names->ed3BackHex->Text(), "FF0000");
  EXPECT_TRUE(RingIs(CellOf("blue"), colours::White));
  EXPECT_TRUE(RingIs(CellOf("red"), colours::Black));
  EXPECT_EQ(fo3Names->ed3ForeColour->Text(), "EE88EE") << "the current panel shows the restored colours";

  // Set after the window has opened, so that OK has a flag to clear. The left button is the one
  // this flag allows.
  SelectingForeground = true;
  Release(Qt::LeftButton, CellOf("olive"));
  fo3Names->bu3OK->click();
  EXPECT_FALSE(fo3Names->Visible());
  EXPECT_FALSE(ColourCancelled);
  EXPECT_FALSE(SelectingForeground);
  EXPECT_EQ(SavedForeHex, "808000");
  // The cancelled red is not saved: Cancel had already restored FFEBD7, and only the foreground
  // was picked since then.
  EXPECT_EQ(SavedBackHex, "FFEBD7");

  Open();
  // The right button is accepted again because OK has cleared the foreground flag.
  Release(Qt::RightButton, CellOf("maroon"));
  fo3Names->Close();
  EXPECT_FALSE(fo3Names->Visible());
  EXPECT_EQ(SavedBackHex, "800000") << "the close box keeps the picks as OK does";
  EXPECT_EQ(BackColourHex, "800000");
}

TEST_F(NamesWindow, AReleaseOnTheWindowReachesTheChart)
{
  Open();
  const QPoint p = Centre(CellOf("silver"));
  // Sends a real press and release through Qt, unlike Release, so this also covers the path from
  // the widget's mouse event to the handler. Silver is cell 134, in column 3 of row 13, and the
  // click falls at (415, 402).
  QTest::mouseClick(fo3Names, Qt::RightButton, {}, p);
  EXPECT_EQ(BackColourHex, "C0C0C0");
  EXPECT_EQ(fo3Names->BackGridPos, 134);
}

} // namespace
