/*
 * Drives the palette window fo5Netscape through its mouse-release handler and buttons, then checks
 * its fields, the shared colour globals and the pixels of its backing image. A release at a point
 * becomes a palette cell, whose hex goes to ForeColourHex or BackColourHex and to the window's own
 * pick, and the fields and preview follow. Cases that pick a colour open the window first, because
 * an activation loads the current colours and forgets which sides were picked. The selection flags
 * and colour globals are shared state, so cases set them by hand before a release.
 */
#include "app/startform.h"
#include "colours/netscape.h"
#include "colours/palettes.h"
#include "platform/application.h"
#include "shared/colourstate.h"
#include "support/appfixture.h"
#include "support/testfiles.h"

#include <QTest>
#include <string>

namespace {

class BrowserWindow : public AppFixture {
protected:
  // The order matters: the window is shown, its events run, and outstanding painting is finished
  // last, so that the pixel checks read a complete image.
  void Open()
  {
    fo5Netscape->MakeVisible();
    ProcessEvents();
    fo5Netscape->FlushPaint();
  }
  // Takes window coordinates, the same ones FormMouseUp takes, so a cell's drawn place and its hit
  // place can be written with the same numbers.
  TColor Px(int x, int y) { return FromPixel(fo5Netscape->BackingImage().pixel(x, y)); }
  ::testing::AssertionResult RegionIs(const TRect &r, TColor want) { return ::RegionIs(fo5Netscape->BackingImage(), r, want); }
  static std::string At(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
  // Left, top, right and bottom, the last two exclusive: the preview covers x 50 to 239 and y 120
  // to 229.
  static constexpr TRect Preview{50, 120, 240, 230};
};

TEST_F(BrowserWindow, LayoutAtItsPlaces)
{
  EXPECT_EQ(fo5Netscape->Caption(), "Browsers colour palettes");
  EXPECT_EQ(fo5Netscape->pos(), QPoint(5, 0));
  EXPECT_EQ(fo5Netscape->size(), QSize(624 - 8, 452 - 27));
  EXPECT_EQ(fo5Netscape->Color(), WindowColour);
  EXPECT_TRUE(fo5Netscape->windowFlags() & Qt::WindowStaysOnTopHint);
  const struct {
    QWidget *w;
    QRect want;
  } places[] = {
      {fo5Netscape->pa5Fore, {10, 20, 135, 81}},
      {fo5Netscape->pa5Back, {155, 20, 130, 81}},
      {fo5Netscape->pa5Colours, {16, 252, 264, 57}},
  };
  for (const auto &p : places) EXPECT_EQ(p.w->geometry(), p.want) << p.w->objectName().toStdString();
  EXPECT_EQ(fo5Netscape->la5PCandMac->pos(), QPoint(364, 5));
  EXPECT_EQ(fo5Netscape->la5Mac->pos(), QPoint(555, 5));
  EXPECT_EQ(fo5Netscape->la5Text1->pos(), QPoint(16, 314));
  EXPECT_EQ(fo5Netscape->la5Text2->pos(), QPoint(15, 357));
  EXPECT_EQ(fo5Netscape->bu5OK->pos(), QPoint(340, 392));
  EXPECT_EQ(fo5Netscape->bu5Cancel->pos(), QPoint(441, 392));
  EXPECT_EQ(fo5Netscape->pa5ForeColour->size(), QSize(50, 41));
  EXPECT_EQ(fo5Netscape->pa5BackColour->size(), QSize(50, 41));
  // Qt clips a child widget to its parent, so a child reaching past its panel would be cut off.
  // Only direct children are asked for, because geometry() is relative to the immediate parent and
  // a deeper child could not be held against panel->rect().
  for (Panel *panel : {fo5Netscape->pa5Fore, fo5Netscape->pa5Back, fo5Netscape->pa5Colours})
    for (QWidget *child : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
      EXPECT_TRUE(panel->rect().contains(child->geometry()))
          << child->objectName().toStdString() << " right " << child->geometry().right() << " bottom "
          << child->geometry().bottom();
  // the notes stay left of the palettes
  for (Label *note : {fo5Netscape->la5Text1, fo5Netscape->la5Text2}) EXPECT_LT(note->geometry().right(), 300);
  EXPECT_EQ(fo5Netscape->la5Fore->Caption(), "Foreground - left click");
  EXPECT_EQ(fo5Netscape->la5Back->Caption(), "Background - right click");
  EXPECT_EQ(HintOf(fo5Netscape->bb5ForeCopy), "Copy foreground value to clipboard");
  EXPECT_EQ(HintOf(fo5Netscape->bb5BackCopy), "Copy background value to clipboard");
  EXPECT_EQ(HintOf(fo5Netscape->bu5OK), "Accept colours");
  EXPECT_TRUE(fo5Netscape->ed5Fore->isReadOnly());
  EXPECT_TRUE(fo5Netscape->ed5BackColour->isReadOnly());
}

// Opens the window by the start window's button instead of Open(). The pick fields start empty,
// while the fields for the current colours are already filled.
TEST_F(BrowserWindow, FirstOpeningHasEmptyPicksNoPreviewAndTheStartColours)
{
  fo1Start->Show();
  fo1Start->bu1Browsers->click();
  ProcessEvents();
  fo5Netscape->FlushPaint();
  ASSERT_TRUE(fo5Netscape->Visible());
  EXPECT_EQ(fo5Netscape->ed5Fore->Text(), "");
  EXPECT_EQ(fo5Netscape->ed5Back->Text(), "");
  EXPECT_TRUE(RegionIs(Preview, WindowColour));
  EXPECT_EQ(fo5Netscape->ed5ForeColour->Text(), "EE88EE");
  EXPECT_EQ(fo5Netscape->ed5BackColour->Text(), "FFEBD7");
  EXPECT_EQ(fo5Netscape->pa5ForeColour->Color(), RGBColor(0xEE, 0x88, 0xEE));
  EXPECT_EQ(fo5Netscape->pa5BackColour->Color(), RGBColor(0xFF, 0xEB, 0xD7));
}

TEST_F(BrowserWindow, PalettesAreDrawnCellByCellWithBlackOutlines)
{
  Open();
  for (int r = 0; r < BrowserSafeRows; ++r)
    for (int c = 0; c < BrowserSafeColumns; ++c) {
      // Column 5, row 9 begins at x = 300 + 100 = 400 and y = 20 + 180 = 200, and its colour is
      // entry 12 * 9 + 5 = 113.
      const int x = 300 + 20 * c, y = 20 + 20 * r;
      const TColor fill = *HexToColour(BrowserSafeColours()[std::size_t(12 * r + c)]);
      const std::string where = "left cell " + std::to_string(c) + ", " + std::to_string(r);
      // The outline is sampled once on the left, right and bottom edges, then the fill is checked
      // over the 18 by 18 pixels inside. Each cell has its own outline, so neighbours show two
      // black columns side by side, at x + 19 and x + 20.
      EXPECT_EQ(Px(x, y + 7), colours::Black) << where;
      EXPECT_EQ(Px(x + 19, y + 7), colours::Black) << where;
      EXPECT_EQ(Px(x + 7, y + 19), colours::Black) << where;
      EXPECT_TRUE(RegionIs(TRect{x + 1, y + 1, x + 19, y + 19}, fill)) << where;
    }
  for (int r = 0; r < MacOnlyRows; ++r)
    for (int c = 0; c < MacOnlyColumns; ++c) {
      const int x = 560 + 20 * c, y = 20 + 20 * r;
      const TColor fill = *HexToColour(MacOnlyColours()[std::size_t(2 * r + c)]);
      const std::string where = "right cell " + std::to_string(c) + ", " + std::to_string(r);
      EXPECT_EQ(Px(x, y), colours::Black) << where;
      EXPECT_EQ(Px(x + 19, y + 19), colours::Black) << where;
      EXPECT_TRUE(RegionIs(TRect{x + 1, y + 1, x + 19, y + 19}, fill)) << where;
    }
  EXPECT_TRUE(RegionIs(TRect{540, 20, 560, 420}, WindowColour)) << "the gap";
  EXPECT_TRUE(RegionIs(TRect{300, 380, 540, 420}, WindowColour)) << "below the left palette";
  EXPECT_EQ(Px(600, 100), WindowColour);
}

// Runs a list of points against a single opening of the window, hits first and misses after. The
// state carries over from row to row, so when the misses begin the window's own pick is 00EE00
// from the last hit, and they must leave it there.
TEST_F(BrowserWindow, HitsAndFirstMissesThroughTheRelease)
{
  Open();
  const struct {
    int x, y;
    const char *hex; // empty: a miss
  } rows[] = {
      {300, 20, "000000"}, {320, 20, "000033"}, {319, 39, "000000"}, {300, 40, "006600"}, {539, 379, "FFFFFF"},
      {400, 200, "9900FF"}, // column 5, row 9: entry 113 = 3*36 + 0*6 + 5
      {560, 20, "000011"}, {580, 20, "000022"}, {560, 40, "000044"},   {599, 419, "EEEEEE"},
      {599, 219, "00EE00"}, // the green ramp ends in row 9
      {299, 20, ""},       {300, 19, ""},       {540, 20, ""},       {559, 300, ""},      {600, 20, ""},
      {300, 380, ""},      {539, 380, ""},      {560, 420, ""},      {599, 420, ""},      {0, 0, ""},
      {620, 440, ""},
  };
  for (const auto &row : rows) {
    const std::string where = At(row.x, row.y);
    // a colour changed elsewhere: the current panel catches up at the release, hit or miss
    ForeColourHex = "123456";
    ForeHexToRGB();
    const QString before = fo5Netscape->PaletteForeHex;
    fo5Netscape->FormMouseUp(Qt::LeftButton, {}, row.x, row.y);
    const QString want = QString::fromLatin1(row.hex);
    // On a miss the current colour stays 123456 and the pick keeps its old value, yet the field
    // for the current colour has moved on to 123456: the release refreshes it even when no cell
    // was hit.
    if (want.isEmpty()) {
      EXPECT_EQ(ForeColourHex, "123456") << where;
      EXPECT_EQ(fo5Netscape->PaletteForeHex, before) << where;
      EXPECT_EQ(fo5Netscape->ed5ForeColour->Text(), "123456") << where;
      continue;
    }
    EXPECT_EQ(ForeColourHex, want) << where;
    int r = 0, g = 0, b = 0;
    HexToRGB(want, r, g, b);
    EXPECT_EQ(std::tie(ForeRed, ForeGreen, ForeBlue), std::tie(r, g, b)) << where;
    EXPECT_EQ(fo5Netscape->PaletteForeHex, want) << where;
    EXPECT_EQ(std::make_tuple(int(fo5Netscape->PaletteForeRed), int(fo5Netscape->PaletteForeGreen),
                              int(fo5Netscape->PaletteForeBlue)),
              std::tie(r, g, b))
        << where;
    EXPECT_EQ(fo5Netscape->ed5Fore->Text(), want) << where;
    EXPECT_EQ(fo5Netscape->ed5ForeColour->Text(), want) << where;
    EXPECT_EQ(fo5Netscape->pa5ForeColour->Color(), RGBColor(r, g, b)) << where;
    EXPECT_EQ(BackColourHex, "FFEBD7") << where;
    EXPECT_EQ(fo5Netscape->ed5Back->Text(), "") << where;
  }
}

// The left button picks the foreground, the right and middle ones the background. A selection flag
// adds a narrow refusal: with the foreground wanted, the right button is turned away while the
// middle one still sets the background.
TEST_F(BrowserWindow, ButtonsChooseTheSideAndWrongOnesOnlyShowTheMessage)
{
  const struct {
    bool selFore, selBack;
    Qt::MouseButton button;
    int x, y;
    const char *message; // nullptr: a pick
    bool back;
  } rows[] = {
      {false, false, Qt::LeftButton, 320, 20, nullptr, false},
      {false, false, Qt::RightButton, 320, 20, nullptr, true},
      {false, false, Qt::MiddleButton, 320, 20, nullptr, true},
      {true, false, Qt::MiddleButton, 320, 20, nullptr, true},
      {true, false, Qt::RightButton, 320, 20, "Selecting foreground - use left button", true},
      {true, false, Qt::RightButton, 550, 20, "Selecting foreground - use left button", true}, // before the hit test
      {false, true, Qt::LeftButton, 320, 20, "Selecting background - use right button", false},
      {false, true, Qt::RightButton, 320, 20, nullptr, true},
      {true, false, Qt::LeftButton, 320, 20, nullptr, false},
  };
  for (const auto &row : rows) {
    const std::string where = "button " + std::to_string(int(row.button)) + (row.selFore ? " fore only" : "") +
                              (row.selBack ? " back only" : "") + " at " + At(row.x, row.y);
    // The flags are set before Open() so that the activation already sees them, and each row ends
    // with Hide() so that the next Open() is a fresh activation. Otherwise ForeShown from the
    // first row could still be true when the fifth expects neither side to be shown.
    SelectingForeground = row.selFore;
    SelectingBackground = row.selBack;
    Open();
    ForeColourHex = "111111";
    ForeHexToRGB();
    BackColourHex = "222222";
    BackHexToRGB();
    svc->shown.clear();
    const QImage before = fo5Netscape->BackingImage().copy();
    const QString currentShown = fo5Netscape->ed5ForeColour->Text();
    fo5Netscape->FormMouseUp(row.button, {}, row.x, row.y);
    if (row.message) {
      ASSERT_EQ(svc->shown.size(), 1u) << where;
      EXPECT_EQ(svc->shown[0].kind, "message") << where;
      EXPECT_EQ(svc->shown[0].text, row.message) << where;
      EXPECT_EQ(ForeColourHex, "111111") << where;
      EXPECT_EQ(BackColourHex, "222222") << where;
      EXPECT_FALSE(fo5Netscape->ForeShown || fo5Netscape->BackShown) << where;
      EXPECT_EQ(fo5Netscape->BackingImage(), before) << where;
      EXPECT_EQ(fo5Netscape->ed5ForeColour->Text(), currentShown) << where << ": the action ends at once";
    } else {
      EXPECT_TRUE(svc->shown.empty()) << where;
      EXPECT_EQ(row.back ? BackColourHex : ForeColourHex, "000033") << where;
      EXPECT_EQ(row.back ? ForeColourHex : BackColourHex, row.back ? "111111" : "222222") << where;
      EXPECT_EQ((row.back ? fo5Netscape->ed5Back : fo5Netscape->ed5Fore)->Text(), "000033") << where;
      EXPECT_TRUE(row.back ? fo5Netscape->BackShown : fo5Netscape->ForeShown) << where;
    }
    fo5Netscape->Hide();
  }
}

// The outer area comes from background picks and the block inside it from a foreground pick. Each
// is drawn only if its side was picked since the last activation, whereas the text in the pick
// fields outlives OK and a reopening.
TEST_F(BrowserWindow, PreviewDrawsThePicksSinceActivation)
{
  Open();
  fo5Netscape->FormMouseUp(Qt::RightButton, {}, 539, 379); // FFFFFF
  fo5Netscape->FormMouseUp(Qt::RightButton, {}, 560, 40);  // 000044
  // After two background picks in a row the second one fills the inside, from 50 + 2 = 52 to 240 -
  // 2 = 238 across and from 122 to 228 down, within a white rim two pixels wide.
  EXPECT_TRUE(RegionIs(TRect{50, 120, 240, 122}, colours::White));
  EXPECT_TRUE(RegionIs(TRect{238, 120, 240, 230}, colours::White));
  EXPECT_TRUE(RegionIs(TRect{52, 122, 238, 228}, RGBColor(0, 0, 0x44)));
  EXPECT_EQ(Px(49, 119), WindowColour);
  EXPECT_EQ(Px(240, 230), WindowColour);
  fo5Netscape->FormMouseUp(Qt::LeftButton, {}, 300, 40); // 006600
  EXPECT_TRUE(RegionIs(TRect{80, 150, 200, 210}, RGBColor(0, 0x66, 0)));
  EXPECT_EQ(Px(79, 150), RGBColor(0, 0, 0x44));
  EXPECT_EQ(Px(200, 209), RGBColor(0, 0, 0x44));
  fo5Netscape->Repaint();
  EXPECT_TRUE(RegionIs(TRect{80, 150, 200, 210}, RGBColor(0, 0x66, 0))) << "the repaint draws it again";

  // OK keeps the picks in the fields; the next opening shows no preview until a new pick
  fo5Netscape->bu5OK->click();
  EXPECT_FALSE(fo5Netscape->Visible());
  Open();
  EXPECT_EQ(fo5Netscape->ed5Fore->Text(), "006600");
  EXPECT_EQ(fo5Netscape->ed5Back->Text(), "000044");
  EXPECT_TRUE(RegionIs(Preview, WindowColour));
  fo5Netscape->FormMouseUp(Qt::LeftButton, {}, 320, 20);
  EXPECT_TRUE(RegionIs(TRect{80, 150, 200, 210}, RGBColor(0, 0, 0x33)));
  EXPECT_EQ(Px(60, 125), WindowColour) << "the background was not picked since this activation";
}

// The copy buttons take the text of the pick fields, not the current colours, so with no pick made
// they put an empty text on the clipboard although EE88EE is current.
TEST_F(BrowserWindow, CopyButtonsCopyTheFieldsEvenWhenEmpty)
{
  Open();
  fo5Netscape->bb5ForeCopy->click();
  ASSERT_EQ(svc->clipboardTexts.size(), 1u) << "nothing picked still sets the clipboard";
  EXPECT_EQ(svc->clipboardTexts[0], "");
  // Planted so that the empty result below has to come from the button; an already empty clipboard
  // would prove nothing.
  svc->clipboardText = "left over";
  fo5Netscape->bb5BackCopy->click();
  ASSERT_EQ(svc->clipboardTexts.size(), 2u);
  EXPECT_EQ(svc->clipboardText, "");
  fo5Netscape->FormMouseUp(Qt::LeftButton, {}, 599, 419);
  fo5Netscape->FormMouseUp(Qt::RightButton, {}, 320, 20);
  fo5Netscape->bb5ForeCopy->click();
  EXPECT_EQ(svc->clipboardText, "EEEEEE");
  fo5Netscape->bb5BackCopy->click();
  EXPECT_EQ(svc->clipboardText, "000033");
}

// Picks write the shared colours at once, so Cancel has to undo them from the saved copies, which
// here still hold EE88EE and FFEBD7. It also sets ColourCancelled, which the next opening clears.
// The window's own picks are not undone and show again as 000000 and EEEEEE.
TEST_F(BrowserWindow, CancelRestoresTheSavedCopiesAndKeepsThePicks)
{
  Open();
  SelectingForeground = true;
  fo5Netscape->FormMouseUp(Qt::LeftButton, {}, 300, 20);
  fo5Netscape->FormMouseUp(Qt::MiddleButton, {}, 599, 419);
  EXPECT_EQ(ForeColourHex, "000000");
  EXPECT_EQ(BackColourHex, "EEEEEE");
  fo5Netscape->bu5Cancel->click();
  EXPECT_FALSE(fo5Netscape->Visible());
  EXPECT_TRUE(ColourCancelled);
  EXPECT_TRUE(SelectingForeground) << "Cancel leaves the selection flags";
  EXPECT_EQ(ForeColourHex, "EE88EE");
  EXPECT_EQ(BackColourHex, "FFEBD7");
  EXPECT_EQ(std::tie(ForeRed, ForeGreen, ForeBlue), std::make_tuple(238, 136, 238));
  EXPECT_EQ(std::tie(BackRed, BackGreen, BackBlue), std::make_tuple(255, 235, 215));
  Open();
  EXPECT_FALSE(ColourCancelled);
  EXPECT_EQ(fo5Netscape->ed5Fore->Text(), "000000");
  EXPECT_EQ(fo5Netscape->ed5Back->Text(), "EEEEEE");
  EXPECT_EQ(fo5Netscape->ed5ForeColour->Text(), "EE88EE");
}

// Closing by the box copies the current colours into SavedForeHex and SavedBackHex. Unlike OK it
// empties the window's own picks, so the next opening starts with blank pick fields.
TEST_F(BrowserWindow, CloseBoxAcceptsAndEmptiesBothPickFields)
{
  Open();
  SelectingBackground = true;
  fo5Netscape->FormMouseUp(Qt::RightButton, {}, 560, 20);
  // With this flag still on, the left release below would be refused with a message and FFFFFF
  // would not be picked.
  SelectingBackground = false;
  fo5Netscape->FormMouseUp(Qt::LeftButton, {}, 539, 379);
  fo5Netscape->Close();
  EXPECT_FALSE(fo5Netscape->Visible());
  EXPECT_FALSE(SelectingBackground);
  EXPECT_EQ(SavedForeHex, "FFFFFF");
  EXPECT_EQ(SavedBackHex, "000011");
  EXPECT_EQ(fo5Netscape->PaletteForeHex, "");
  EXPECT_EQ(fo5Netscape->PaletteBackHex, "");
  Open();
  EXPECT_EQ(fo5Netscape->ed5Fore->Text(), "");
  EXPECT_EQ(fo5Netscape->ed5Back->Text(), "");
  EXPECT_EQ(fo5Netscape->ed5ForeColour->Text(), "FFFFFF") << "the colours themselves stay";
  fo5Netscape->bb5BackCopy->click();
  EXPECT_EQ(svc->clipboardText, "");
}

// The side that is not wanted is disabled, and with neither flag set both are usable. The panel
// pa5Colours stays enabled in each row.
TEST_F(BrowserWindow, RepaintEnablesOnlyTheWantedSide)
{
  const struct {
    bool selFore, selBack, foreEnabled, backEnabled;
  } rows[] = {{false, false, true, true}, {true, false, true, false}, {false, true, false, true}};
  for (const auto &row : rows) {
    SelectingForeground = row.selFore;
    SelectingBackground = row.selBack;
    Open();
    const std::string where = std::string(row.selFore ? "fore" : "-") + (row.selBack ? " back" : " -");
    for (QWidget *w : {static_cast<QWidget *>(fo5Netscape->pa5Fore), static_cast<QWidget *>(fo5Netscape->la5ForeHex),
                       static_cast<QWidget *>(fo5Netscape->ed5Fore), static_cast<QWidget *>(fo5Netscape->bb5ForeCopy)})
      EXPECT_EQ(w->isEnabled(), row.foreEnabled) << where << " " << w->objectName().toStdString();
    for (QWidget *w : {static_cast<QWidget *>(fo5Netscape->pa5Back), static_cast<QWidget *>(fo5Netscape->la5Back),
                       static_cast<QWidget *>(fo5Netscape->ed5Back), static_cast<QWidget *>(fo5Netscape->bb5BackCopy)})
      EXPECT_EQ(w->isEnabled(), row.backEnabled) << where << " " << w->objectName().toStdString();
    EXPECT_TRUE(fo5Netscape->pa5Colours->isEnabled()) << where;
    fo5Netscape->Hide();
  }
}

// Sends a click through Qt instead of calling FormMouseUp, so the link from the widget's mouse
// events to the handler is covered. (570, 30) lies in the right palette's first cell, 000011.
TEST_F(BrowserWindow, AReleaseOnTheWindowReachesThePalettes)
{
  Open();
  QTest::mouseClick(fo5Netscape, Qt::RightButton, {}, QPoint(570, 30));
  EXPECT_EQ(BackColourHex, "000011");
  EXPECT_EQ(fo5Netscape->ed5Back->Text(), "000011");
}

TEST(BrowserBytes, HexToBytesReadsThePairsAndEmptyGivesZeros)
{
  const struct {
    const char *hex;
    int r, g, b;
  } rows[] = {{"", 0, 0, 0}, {"FFFFFF", 255, 255, 255}, {"0A0B0C", 10, 11, 12}, {"99CC33", 0x99, 0xCC, 0x33}};
  for (const auto &row : rows) {
    // The bytes start at 1, so the empty text must really write zeros to pass. They are compared
    // as ints because a uint8_t may be printed as a character when a row fails.
    std::uint8_t r = 1, g = 1, b = 1;
    Tfo5Netscape::HexToBytes(QString::fromLatin1(row.hex), r, g, b);
    EXPECT_EQ(std::make_tuple(int(r), int(g), int(b)), std::make_tuple(row.r, row.g, row.b)) << '"' << row.hex << '"';
  }
}

} // namespace
