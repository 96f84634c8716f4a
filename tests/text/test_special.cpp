/*
 * Opens the special characters window through the start window's button, selects cells by mouse
 * and checks the two text fields, the drawn picture and the clipboard. Expected frame pixels are
 * computed here from the grid layout and compared with the window's backing image, so selection is
 * tested by what is drawn as well as by state. Painting matters to the order of calls: each paint
 * selects cell 1 again, so a test must click after the last repaint if it needs another cell.
 */
#include "app/startform.h"
#include "platform/application.h"
#include "platform/startup.h"
#include "shared/colourstate.h"
#include "support/appfixture.h"
#include "text/special.h"
#include "text/specialchars.h"

#include <QTest>
#include <set>
#include <utility>

namespace {

using Pixel = std::pair<int, int>;

// The pixels of a cell's frame, worked out from the layout: the outline of the box from
// (115 + 20q, 10 + 20r) to (134 + 20q, 30 + 20r), both corners included.
std::set<Pixel> FramePixels(int cell)
{
  // Cells count from 1 in rows of eight, so cell - 1 is split into column and row. Cell 10 gives
  // column 1 and row 1: left 135, top 30, right 154, bottom 50. Frames are 20 pixels wide but 21
  // high, so a cell's bottom line is the top line of the cell below, while side neighbours share
  // nothing.
  const int left = 115 + 20 * ((cell - 1) % 8), top = 10 + 20 * ((cell - 1) / 8);
  const int right = left + 19, bottom = top + 20;
  // The corners are added by both loops; the set keeps them once.
  std::set<Pixel> out;
  for (int x = left; x <= right; ++x) {
    out.insert({x, top});
    out.insert({x, bottom});
  }
  for (int y = top; y <= bottom; ++y) {
    out.insert({left, y});
    out.insert({right, y});
  }
  return out;
}

// Converts the pixel to a TColor so that it can be compared with colour constants such as
// colours::Red. The point must lie inside the image.
TColor At(const QImage &image, int x, int y) { return FromPixel(image.pixel(x, y)); }

// The centre of a cell's 20 x 20 hit square.
QPoint CellCentre(int cell) { return {116 + 20 * ((cell - 1) % 8) + 10, 10 + 20 * ((cell - 1) / 8) + 10}; }

class SpecialMap : public AppFixture {
protected:
  void SetUp() override
  {
    // The fonts the program draws with.
    InitPlatform();
    AppFixture::SetUp();
    fo1Start->Show();
    fo1Start->bu1SpecialChars->click();
    // Showing a window only schedules its painting. The events have to run before a test looks at
    // the picture or the fields, as it is the paint that draws the grid and selects the first
    // cell.
    ProcessEvents();
    ASSERT_TRUE(fo7Special->Visible());
  }
  // Calls the form's handler directly with window coordinates, bypassing Qt's event delivery. The
  // selection is finished when the call returns, so the results can be read at once.
  void Click(int x, int y, Qt::MouseButton button = Qt::LeftButton) { fo7Special->FormMouseUp(button, {}, x, y); }
  void ClickCell(int cell)
  {
    const QPoint p = CellCentre(cell);
    Click(p.x(), p.y());
  }
  QString Value() const { return fo7Special->ed7Decimal->Text(); }
  QString Name() const { return fo7Special->ed7Name->Text(); }
  // True when every pixel of the cell's frame has the colour.
  bool FrameIs(int cell, TColor colour) const
  {
    // Stops at the first pixel that differs. A frame partly overdrawn by a neighbour's therefore
    // does not count as having the colour.
    for (const Pixel &p : FramePixels(cell))
      if (At(fo7Special->BackingImage(), p.first, p.second) != colour) return false;
    return true;
  }
};

TEST_F(SpecialMap, WindowAndControlsAtTheirPlaces)
{
  EXPECT_EQ(fo7Special->objectName(), "fo7Special");
  EXPECT_EQ(fo7Special->Caption(), "Special characters map");
  EXPECT_EQ(fo7Special->pos(), QPoint(193, 75));
  EXPECT_EQ(fo7Special->size(), QSize(300 - 8, 370 - 27));
  EXPECT_TRUE(fo7Special->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(fo7Special->Color(), WindowColour);
  EXPECT_EQ(fo7Special->FormFont().Name, "MS Sans Serif");
  EXPECT_EQ(fo7Special->FormFont().Height, -11);

  EXPECT_EQ(fo7Special->la7Value->Caption(), "Character value");
  EXPECT_EQ(fo7Special->la7Value->pos(), QPoint(7, 28));
  EXPECT_EQ(fo7Special->la7Name->Caption(), "Character name");
  EXPECT_EQ(fo7Special->la7Name->pos(), QPoint(7, 90));
  EXPECT_EQ(fo7Special->la7Info->Caption(), "Click on required character to display decimal value and HTML name");
  EXPECT_EQ(fo7Special->la7Info->geometry(), QRect(8, 160, 82, 65));
  EXPECT_TRUE(fo7Special->la7Info->wordWrap());
  EXPECT_EQ(fo7Special->ed7Decimal->geometry().topLeft(), QPoint(17, 50));
  EXPECT_EQ(fo7Special->ed7Decimal->width(), 41);
  EXPECT_EQ(fo7Special->ed7Name->geometry().topLeft(), QPoint(17, 110));
  EXPECT_EQ(fo7Special->ed7Name->width(), 55);
  EXPECT_TRUE(fo7Special->ed7Decimal->isReadOnly());
  EXPECT_TRUE(fo7Special->ed7Name->isReadOnly());
  EXPECT_EQ(fo7Special->BitBtn1->geometry(), QRect(80, 50, 25, 25));
  EXPECT_EQ(fo7Special->BitBtn2->geometry(), QRect(80, 110, 25, 25));
  EXPECT_EQ(HintOf(fo7Special->BitBtn1), "Copy character value to clipboard");
  EXPECT_EQ(HintOf(fo7Special->BitBtn2), "Copy character name to clipboard");
  EXPECT_FALSE(fo7Special->BitBtn1->icon().isNull());
}

TEST_F(SpecialMap, PaintDrawsInTheGridFontAndSelectsTheBlank)
{
  EXPECT_EQ(fo7Special->SelectedCell, 1);
  EXPECT_EQ(Value(), "&#32;");
  EXPECT_TRUE(Name().isEmpty());
  EXPECT_TRUE(FrameIs(1, colours::Red));
  // The grid's font is held by the canvas and is separate from the form's font, which the last
  // check of this group shows to be untouched.
  const FontSpec &grid = fo7Special->GetCanvas().font;
  EXPECT_EQ(grid.Name, "Times New Roman");
  EXPECT_EQ(grid.Size, 12);
  EXPECT_EQ(grid.Height, 0);
  EXPECT_TRUE(grid.Bold);
  EXPECT_EQ(fo7Special->FormFont().Name, "MS Sans Serif") << "the labels and edits keep the window's font";

  // The border, 2 pixels wide from (113, 7) round to (278, 333).
  const QImage &img = fo7Special->BackingImage();
  // Samples both pixel columns or rows of the lines: x 113 and 114 on the left, 278 and 279 on the
  // right, y 7 and 8 at the top, 333 and 334 at the bottom.
  for (const Pixel &p : {Pixel{113, 7}, Pixel{200, 7}, Pixel{200, 8}, Pixel{279, 8}, Pixel{113, 200}, Pixel{114, 200},
                        Pixel{278, 200}, Pixel{279, 200}, Pixel{200, 333}, Pixel{200, 334}, Pixel{113, 334}})
    EXPECT_EQ(At(img, p.first, p.second), colours::Black) << p.first << ", " << p.second;
  // One pixel outside and one inside each side, which fixes the border's width at exactly two. The
  // point at x 115 also lies on the left frame line of an unselected cell, so it shows that such
  // frames are not drawn.
  for (const Pixel &p : {Pixel{112, 200}, Pixel{115, 200}, Pixel{200, 6}, Pixel{200, 9}, Pixel{277, 200},
                        Pixel{280, 200}, Pixel{200, 332}, Pixel{200, 335}})
    EXPECT_EQ(At(img, p.first, p.second), WindowColour) << p.first << ", " << p.second;
}

TEST_F(SpecialMap, EveryCellShowsItsCharacterTheSoftHyphenIncluded)
{
  const QImage &img = fo7Special->BackingImage();
  for (int cell = 1; cell <= SpecialCellCount; ++cell) {
    // The glyph starts at its text position; look inside the cell, clear of the frame lines.
    const QPoint at = CellTextPosition(cell);
    // Counts black pixels in an area 14 wide and 19 high. The selected cell's frame is red and the
    // border lies outside the area, so neither counts as ink. A character that the font draws as
    // nothing would give 0 and fail.
    int ink = 0;
    for (int y = at.y() + 1; y < at.y() + 20; ++y)
      for (int x = at.x(); x < at.x() + 14; ++x) ink += At(img, x, y) == colours::Black ? 1 : 0;
    if (cell == 1)
      EXPECT_EQ(ink, 0) << "the blank";
    else
      EXPECT_GT(ink, 0) << "cell " << cell << " code " << CellCode(cell);
  }
  // The text behind each character is opaque on the window colour.
  EXPECT_EQ(At(img, 121, 12), WindowColour);
}

TEST_F(SpecialMap, ClickingACellShowsItsReferenceAndName)
{
  // The rows sit on both sides of the gaps in the code sequence. Cell 16 is code 47 and cell 17 is
  // 58, so the digits are left out; cells 23 and 24 jump over the capital letters, 29 and 30 over
  // the small ones, 33 and 34 from 126 to 161. The last row returns to the blank, which must empty
  // a name shown before.
  const struct {
    int cell;
    const char *value;
    const char *name;
  } cases[] = {
      {3, "&#34;", "&quot;"},    {7, "&#38;", "&amp;"},     {16, "&#47;", ""},        {17, "&#58;", ""},
      {19, "&#60;", "&lt;"},     {21, "&#62;", "&gt;"},     {23, "&#64;", ""},        {24, "&#91;", ""},
      {29, "&#96;", ""},         {30, "&#123;", ""},        {33, "&#126;", ""},       {34, "&#161;", ""},
      {42, "&#169;", "&copy;"},  {46, "&#173;", ""},        {47, "&#174;", "&reg;"},  {64, "&#191;", ""},
      {65, "&#192;", "&Agrave;"}, {80, "&#207;", "&Iuml;"}, {81, "&#208;", "&ETH;"},  {88, "&#215;", ""},
      {96, "&#223;", "&szlig;"}, {101, "&#228;", "&auml;"}, {120, "&#247;", ""},      {128, "&#255;", "&yuml;"},
      {1, "&#32;", ""},
  };
  for (const auto &c : cases) {
    ClickCell(c.cell);
    EXPECT_EQ(fo7Special->SelectedCell, c.cell);
    EXPECT_EQ(Value(), QLatin1String(c.value)) << "cell " << c.cell;
    EXPECT_EQ(Name(), QLatin1String(c.name)) << "cell " << c.cell;
    EXPECT_EQ(fo7Special->CharValue, QLatin1String(c.value)) << "cell " << c.cell;
    EXPECT_EQ(fo7Special->CharName, QLatin1String(c.name)) << "cell " << c.cell;
  }
}

TEST_F(SpecialMap, AnyButtonReleasedOnTheWindowSelects)
{
  // Goes through Qt's event delivery, unlike Click, so it also checks that a real release on the
  // window reaches the handler with the right position.
  QTest::mouseClick(fo7Special, Qt::LeftButton, {}, CellCentre(7));
  EXPECT_EQ(Value(), "&#38;");
  QTest::mouseClick(fo7Special, Qt::RightButton, {}, CellCentre(42));
  EXPECT_EQ(Value(), "&#169;");
  EXPECT_EQ(Name(), "&copy;");
  Click(CellCentre(19).x(), CellCentre(19).y(), Qt::MiddleButton);
  EXPECT_EQ(Name(), "&lt;");
}

TEST_F(SpecialMap, HitsAndFirstMissesAtTheGridEdges)
{
  // The hit area of a cell is 20 by 20 and starts one pixel right of its frame: cell 1 covers x
  // 116 to 135 and y 10 to 29. With 8 columns and 16 rows the last hit is at 275, 329. The point
  // 115, 10 lies on cell 1's own frame and still misses.
  const struct {
    int x, y;
    int cell; // 0: a miss, which leaves cell 50 selected
  } cases[] = {
      {116, 10, 1},    {135, 29, 1},   {136, 10, 2},   {275, 10, 8},    {116, 329, 121}, {275, 329, 128},
      {115, 10, 0},    {116, 9, 0},    {276, 10, 0},   {276, 329, 0},   {275, 330, 0},   {116, 330, 0},
      {50, 60, 0},     {280, 340, 0},  {113, 7, 0},
  };
  for (const auto &c : cases) {
    // Sets a known selection before every row, so that a miss can be told from a hit and no row
    // depends on the one before.
    ClickCell(50);
    Click(c.x, c.y);
    const int expected = c.cell ? c.cell : 50;
    EXPECT_EQ(fo7Special->SelectedCell, expected) << "(" << c.x << ", " << c.y << ")";
    EXPECT_EQ(Value(), CharValue(expected)) << "(" << c.x << ", " << c.y << ")";
    EXPECT_EQ(Name(), CharName(expected)) << "(" << c.x << ", " << c.y << ")";
    EXPECT_TRUE(FrameIs(expected, colours::Red)) << "(" << c.x << ", " << c.y << ")";
  }
  Click(275, 329);
  EXPECT_EQ(Value(), "&#255;");
  EXPECT_EQ(Name(), "&yuml;");
}

TEST_F(SpecialMap, TheFrameMovesAndErasingTouchesOnlyTheOldFrame)
{
  const struct {
    int from, to;
    const char *why;
  } cases[] = {
      {1, 10, "apart"},
      {10, 11, "side by side"},
      {11, 19, "one above the other: the shared edge is the new frame's"},
      {19, 128, "to the last cell"},
      {128, 128, "the same cell again"},
  };
  for (const auto &c : cases) {
    ClickCell(c.from);
    // copy() makes an independent picture, which the second click cannot alter.
    const QImage before = fo7Special->BackingImage().copy();
    ClickCell(c.to);
    const QImage &after = fo7Special->BackingImage();
    const std::set<Pixel> oldFrame = FramePixels(c.from), newFrame = FramePixels(c.to);
    int wrong = 0;
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x) {
        TColor want = At(before, x, y);
        // The new frame is tested first because the two can share pixels. Cells 11 and 19 both
        // have the line at y 50 from x 155 to 174, and it must end up red. Clicking cell 128 twice
        // makes all pixels shared, so the frame must stay.
        if (newFrame.count({x, y})) want = colours::Red;
        else if (oldFrame.count({x, y})) want = WindowColour;
        // The counter rises on a wrong pixel only, and just the first three are reported singly;
        // the total is checked after the loops.
        if (At(after, x, y) != want && ++wrong <= 3) ADD_FAILURE() << c.why << ": pixel " << x << ", " << y;
      }
    EXPECT_EQ(wrong, 0) << c.why;
  }
}

TEST_F(SpecialMap, ErasedFramesLeaveTheGlyphsAsAFreshPaintHasThem)
{
  // Away from the frame lines, the grid after many clicks is the grid as painted.
  fo7Special->Repaint();
  // Taken right after a repaint, when cell 1 is selected. The clicks below end on cell 1 as well,
  // so both pictures have the same selection.
  const QImage painted = fo7Special->BackingImage().copy();
  for (int cell : {2, 9, 10, 46, 80, 127, 128, 64}) ClickCell(cell);
  ClickCell(1);
  std::set<Pixel> frames;
  // The frames of all visited cells are left out of the comparison, since erasing fills them with
  // the window colour, including any glyph pixels that lay on those lines.
  for (int cell : {1, 2, 9, 10, 46, 80, 127, 128, 64})
    for (const Pixel &p : FramePixels(cell)) frames.insert(p);
  const QImage &now = fo7Special->BackingImage();
  int changed = 0;
  for (int y = 0; y < now.height(); ++y)
    for (int x = 0; x < now.width(); ++x)
      if (!frames.count({x, y}) && At(now, x, y) != At(painted, x, y)) ++changed;
  EXPECT_EQ(changed, 0);
  EXPECT_TRUE(FrameIs(1, colours::Red));
  // Cell 80 shares no line with the selected cell, so its entire frame must be back in the window
  // colour. Cell 9 would not do here: its top line at y 30 is the red bottom line of cell 1.
  EXPECT_TRUE(FrameIs(80, WindowColour));
}

TEST_F(SpecialMap, RepaintSelectsTheFirstCellAgain)
{
  ClickCell(42);
  ASSERT_EQ(Value(), "&#169;");
  fo7Special->Repaint();
  EXPECT_EQ(fo7Special->SelectedCell, 1);
  EXPECT_EQ(Value(), "&#32;");
  EXPECT_TRUE(Name().isEmpty());
  EXPECT_TRUE(FrameIs(1, colours::Red));
  // Only the absence of red is required, because a fresh paint may leave glyph pixels on the frame
  // lines.
  for (const Pixel &p : FramePixels(42))
    EXPECT_NE(At(fo7Special->BackingImage(), p.first, p.second), colours::Red) << p.first << ", " << p.second;
}

TEST_F(SpecialMap, CloseHidesAndShowingAgainSelectsTheBlank)
{
  ClickCell(7);
  fo7Special->Close();
  EXPECT_FALSE(fo7Special->Visible());
  // The same window object is shown again; the earlier choice of cell 7 must not survive the
  // closing.
  fo1Start->bu1SpecialChars->click();
  ProcessEvents();
  EXPECT_TRUE(fo7Special->Visible());
  EXPECT_EQ(fo7Special->pos(), QPoint(193, 75));
  EXPECT_EQ(Value(), "&#32;");
  EXPECT_TRUE(Name().isEmpty());
}

TEST_F(SpecialMap, CopyButtonsPutTheFieldsOnTheClipboard)
{
  // Empties the record first, so that the list compared below holds this test's copies alone.
  svc->Clear();
  ClickCell(7);
  fo7Special->BitBtn1->click();
  EXPECT_EQ(svc->clipboardText, "&#38;");
  fo7Special->BitBtn2->click();
  EXPECT_EQ(svc->clipboardText, "&amp;");
  ClickCell(128);
  QTest::mouseClick(fo7Special->BitBtn2, Qt::LeftButton);
  EXPECT_EQ(svc->clipboardText, "&yuml;");
  QTest::mouseClick(fo7Special->BitBtn1, Qt::LeftButton);
  EXPECT_EQ(svc->clipboardText, "&#255;");
  EXPECT_EQ(svc->clipboardTexts, (std::vector<QString>{"&#38;", "&amp;", "&yuml;", "&#255;"}));
  // A cell without a name has nothing to copy: the clipboard keeps what it had.
  ClickCell(88);
  fo7Special->BitBtn2->click();
  EXPECT_EQ(svc->clipboardText, "&#255;");
  // The count is still four, so the button wrote nothing at all, not even an empty text.
  EXPECT_EQ(svc->clipboardTexts.size(), 4u);
}

} // namespace
