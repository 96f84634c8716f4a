/*
 * Exercises the screen picker fo6Picker against a made-up screen, checking its fields, the shared
 * colour state and the pixels it draws. A press starts a drag, each move grabs an 11 by 11 sample
 * near the cursor and keeps the colour under it, and the release ends the drag. The picks stay in
 * PickedForeHex and PickedBackHex until OK or the close box writes them to the shared colours;
 * Cancel goes back to the saved copies. Each activation starts from the current colours and flags,
 * so cases set those before making the window visible.
 */
#include "colours/picker.h"

#include "app/startform.h"
#include "colours/spectrum.h"
#include "platform/application.h"
#include "shared/colourstate.h"
#include "support/appfixture.h"

#include <QTest>

#include <algorithm>
#include <climits>
#include <string>

namespace {

// A synthetic screen on which every pixel up to 2047 x 2047 has its own colour and none is black,
// so a wrong pixel, a shifted sample or a stray cross pixel shows.
TColor ScreenColour(int x, int y)
{
  // The low eight bits of x and y go to red and green, and bits 8 to 10 of each go to blue, whose
  // top bit is always set. For (700, 20), 700 is 2BC hex, so red is BC, green 14 and blue 80 + 2 =
  // 82.
  return RGBColor(x & 0xFF, y & 0xFF, 0x80 | ((x >> 8) & 7) | (((y >> 8) & 7) << 3));
}

TColor At(Form *form, int x, int y) { return FromPixel(form->BackingImage().pixel(x, y)); }

std::string Hex(TColor c) { return ColourToHex(c).toStdString(); }

// Kept at namespace scope because a Qt message handler is a plain function and cannot carry the
// old handler with it.
QtMessageHandler previousHandler = nullptr;

// The offscreen platform has no mouse grab and says so at every press; the press's own implicit
// grab is what the tests rely on there.
void QuietAboutGrabs(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
  if (msg.contains(QLatin1String("does not support grabbing the mouse"))) return;
  // Still null until qInstallMessageHandler has returned in SetUp, so a message arriving in
  // between has no handler to be passed on to.
  if (previousHandler) previousHandler(type, context, msg);
}

class Picker : public AppFixture {
protected:
  // The filter goes in before AppFixture::SetUp and comes out after AppFixture::TearDown, so
  // messages from either are filtered too, and the old handler is back for whatever runs next.
  void SetUp() override
  {
    previousHandler = qInstallMessageHandler(QuietAboutGrabs);
    AppFixture::SetUp();
    svc->screenPixel = ScreenColour;
  }
  void TearDown() override
  {
    AppFixture::TearDown();
    qInstallMessageHandler(previousHandler);
  }

  // As the start window's "Screen picker" button opens it.
  void OpenFromStart()
  {
    fo1Start->Show();
    fo1Start->bu1Picker->click();
    ProcessEvents();
  }

  // A press on the window's surface (inside the magnifier), moves to the screen points, a release.
  void Drag(Qt::MouseButton button, std::initializer_list<QPoint> screenPoints)
  {
    // (30, 30) lies in the magnifier, which covers x 9 to 63 and y 11 to 65. An empty list of
    // points gives a press and a release with no move between.
    fo6Picker->FormMouseDown(button, {}, 30, 30);
    for (QPoint p : screenPoints) {
      // FormMouseMove takes window coordinates, so the screen points are mapped; one left of or
      // above the window turns negative.
      const QPoint local = fo6Picker->mapFromGlobal(p);
      fo6Picker->FormMouseMove(button, {}, local.x(), local.y());
    }
    // The release is back at (30, 30) but picks nothing itself, so the last move decides the
    // result.
    fo6Picker->FormMouseUp(button, {}, 30, 30);
  }

  // Keeps the order of Application's list, so a comparison of several windows has to sort first.
  std::vector<Form *> VisibleForms() const
  {
    std::vector<Form *> v;
    for (Form *f : Application::Instance().Forms())
      if (f->Visible()) v.push_back(f);
    return v;
  }
};

TEST_F(Picker, WindowAndControlsAtTheirPlaces)
{
  EXPECT_EQ(fo6Picker->objectName(), "fo6Picker");
  EXPECT_EQ(fo6Picker->Caption(), "Screen colour picker");
  EXPECT_EQ(fo6Picker->pos(), QPoint(200, 108));
  EXPECT_EQ(fo6Picker->size(), QSize(218 - 8, 173 - 27));
  EXPECT_EQ(fo6Picker->Border(), BorderStyle::Sizeable);
  EXPECT_TRUE(fo6Picker->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(fo6Picker->Color(), WindowColour);
  EXPECT_FALSE(fo6Picker->Visible());

  const struct {
    QWidget *control;
    QRect geometry;
    const char *hint;
  } controls[] = {
      {fo6Picker->ed6Hexval, {75, 14, 55, 21}, ""},
      {fo6Picker->ed6back, {144, 14, 55, 21}, ""},
      {fo6Picker->bb6ForeCopy, {105, 39, 25, 25}, "Copy foreground value to clipboard"},
      {fo6Picker->bb6BackCopy, {174, 39, 25, 25}, "Copy background value to clipboard"},
      {fo6Picker->bu6OK, {33, 70, 33, 23}, "Accept colours"},
      {fo6Picker->bu6Cancel, {6, 97, 60, 25}, "Ignore selections"},
      {fo6Picker->la6Info, {76, 68, 129, 52}, ""},
  };
  for (const auto &c : controls) {
    const std::string name = c.control->objectName().toStdString();
    EXPECT_EQ(c.control->geometry(), c.geometry) << name;
    EXPECT_EQ(HintOf(c.control), QString::fromLatin1(c.hint)) << name;
  }
  EXPECT_EQ(fo6Picker->la6Fore->pos(), QPoint(75, 0));
  EXPECT_EQ(fo6Picker->la6Back->pos(), QPoint(143, 1));
  EXPECT_EQ(fo6Picker->la6Fore->Caption(), "Foreground");
  EXPECT_EQ(fo6Picker->la6Back->Caption(), "Background");
  EXPECT_EQ(fo6Picker->la6Info->Caption(),
            "Left click in top left square for foreground, right click background - move cursor to wanted pixel and release");
  EXPECT_TRUE(fo6Picker->la6Info->wordWrap());
  EXPECT_EQ(fo6Picker->bu6OK->text(), "OK");
  EXPECT_EQ(fo6Picker->bu6Cancel->text(), "Cancel");
  EXPECT_TRUE(fo6Picker->ed6Hexval->isReadOnly());
  EXPECT_TRUE(fo6Picker->ed6back->isReadOnly());
  EXPECT_FALSE(fo6Picker->bb6ForeCopy->icon().isNull());
  // Each swatch: under its value edit, 4 pixels down, 25 high, the edit's width less 27.
  EXPECT_EQ(fo6Picker->ForeSwatch, (TRect{75, 39, 103, 64}));
  // ed6back starts at (144, 14) and is 55 by 21, so the top is 14 + 21 + 4 = 39, the bottom 39 +
  // 25 = 64 and the right edge 144 + 55 - 27 = 172.
  EXPECT_EQ(fo6Picker->BackSwatch, (TRect{144, 39, 172, 64}));
  EXPECT_EQ(fo6Picker->ScreenWidth, 1024);
  EXPECT_EQ(fo6Picker->ScreenHeight, 768);
}

// The fields and swatches show the current colours on opening, but neither side counts as picked
// yet, so leaving by OK at this point would write nothing.
TEST_F(Picker, OpenedItShowsTheCurrentColoursEmptyFramesAndTheStrip)
{
  OpenFromStart();
  ASSERT_TRUE(fo6Picker->Visible());
  EXPECT_FALSE(fo1Start->Visible());
  EXPECT_EQ(fo6Picker->ed6Hexval->Text(), "EE88EE");
  EXPECT_EQ(fo6Picker->ed6back->Text(), "FFEBD7");
  EXPECT_FALSE(fo6Picker->ForePicked);
  EXPECT_FALSE(fo6Picker->BackPicked);
  EXPECT_EQ(At(fo6Picker, 75, 39), RGBColor(0xEE, 0x88, 0xEE));
  EXPECT_EQ(At(fo6Picker, 102, 63), RGBColor(0xEE, 0x88, 0xEE));
  EXPECT_EQ(At(fo6Picker, 103, 39), WindowColour);
  EXPECT_EQ(At(fo6Picker, 144, 39), RGBColor(0xFF, 0xEB, 0xD7));
  EXPECT_EQ(At(fo6Picker, 171, 63), RGBColor(0xFF, 0xEB, 0xD7));
  EXPECT_EQ(At(fo6Picker, 144, 64), WindowColour);
  // frames: black outline on the outermost pixels, window colour inside
  const struct {
    int x, y;
    TColor colour;
  } frame[] = {
      {8, 10, colours::Black},  {64, 66, colours::Black}, {8, 40, colours::Black},  {64, 40, colours::Black},
      {30, 10, colours::Black}, {30, 66, colours::Black}, {9, 11, WindowColour},    {63, 65, WindowColour},
      {65, 67, WindowColour},   {8, 75, colours::Black},  {20, 87, colours::Black}, {9, 76, WindowColour},
      {19, 86, WindowColour},   {21, 88, WindowColour},
  };
  // The large frame runs from (8, 10) to (64, 66) and leaves 55 by 55 pixels inside, five for each
  // of the 11 sampled. The small one, from (8, 75) to (20, 87), leaves 11 by 11.
  for (const auto &p : frame) EXPECT_EQ(Hex(At(fo6Picker, p.x, p.y)), Hex(p.colour)) << "(" << p.x << ", " << p.y << ")";
}

// An off-screen cursor counts as the nearest screen pixel. The sample's corner is the cursor less
// 5, held within 0 to 1013 across and 0 to 757 down. For (1020, 2) the corner (1015, -3) becomes
// (1013, 0), so the picked pixel is block (7, 2). For (-40, 900) the cursor counts as (0, 767) and
// the block is (0, 10).
TEST_F(Picker, DragPicksThePixelUnderTheCursorAndShowsItsSurroundings)
{
  // The grabbed 11 x 11 square stays on the 1024 x 768 screen; the pick and the cross follow the
  // cursor, off the square's centre within 5 pixels of an edge.
  const struct {
    QPoint cursor;
    QPoint sampleTopLeft;
    QPoint block; // the sample pixel that is picked and crossed
  } rows[] = {
      {{100, 100}, {95, 95}, {5, 5}},     {{0, 0}, {0, 0}, {0, 0}},           {{1023, 767}, {1013, 757}, {10, 10}},
      {{3, 500}, {0, 495}, {3, 5}},       {{1020, 2}, {1013, 0}, {7, 2}},     {{5, 5}, {0, 0}, {5, 5}},
      {{1018, 762}, {1013, 757}, {5, 5}}, {{6, 765}, {1, 757}, {5, 8}},       {{-40, 900}, {0, 757}, {0, 10}},
      {{2000, -3}, {1013, 0}, {10, 0}},
  };
  OpenFromStart();
  for (const auto &r : rows) {
    const std::string row = "cursor (" + std::to_string(r.cursor.x()) + ", " + std::to_string(r.cursor.y()) + ")";
    // One move must cause exactly one grab, and grabs[0] has to be the one from this row.
    svc->grabs.clear();
    Drag(Qt::LeftButton, {r.cursor});
    ASSERT_EQ(svc->grabs.size(), 1u) << row;
    EXPECT_EQ(svc->grabs[0], QRect(r.sampleTopLeft, QSize(11, 11))) << row;
    const QPoint picked = r.sampleTopLeft + r.block;
    const QString want = ColourToHex(ScreenColour(picked.x(), picked.y()));
    EXPECT_EQ(fo6Picker->PickedForeHex, want) << row;
    EXPECT_EQ(fo6Picker->ed6Hexval->Text(), want) << row;
    EXPECT_EQ(Hex(At(fo6Picker, 80, 50)), want.toStdString()) << row;

    // The sample at actual size.
    for (int v = 0; v < 11; ++v)
      for (int u = 0; u < 11; ++u)
        ASSERT_EQ(Hex(At(fo6Picker, 9 + u, 76 + v)), Hex(ScreenColour(r.sampleTopLeft.x() + u, r.sampleTopLeft.y() + v)))
            << row << " sample (" << u << ", " << v << ")";
    // The enlargement: 5 x 5 blocks, and the black cross of 9-pixel arms centred on the picked
    // pixel's block, cut at the magnifier's edges.
    const int cx = 5 * r.block.x() + 2, cy = 5 * r.block.y() + 2;
    // The ASSERT ends the test at the first wrong pixel; a shifted sample could otherwise print up
    // to 3025 failures.
    for (int y = 0; y < 55; ++y)
      for (int x = 0; x < 55; ++x) {
        // Block n has its centre at 5 * n + 2. Block 0 gives 2, so its arm would run from -2 to 6,
        // and the loop bounds leave 0 to 6 of it.
        const bool cross = (y == cy && std::abs(x - cx) <= 4) || (x == cx && std::abs(y - cy) <= 4);
        // Integer division turns five window pixels into one sampled pixel: x = 25 to 29 all read
        // column 5 of the sample.
        const TColor want_ = cross ? colours::Black : ScreenColour(r.sampleTopLeft.x() + x / 5, r.sampleTopLeft.y() + y / 5);
        ASSERT_EQ(Hex(At(fo6Picker, 9 + x, 11 + y)), Hex(want_)) << row << " magnified (" << x << ", " << y << ")";
      }
    // The frames around the views are untouched.
    EXPECT_EQ(At(fo6Picker, 8, 10), colours::Black) << row;
    EXPECT_EQ(At(fo6Picker, 64, 66), colours::Black) << row;
    EXPECT_EQ(At(fo6Picker, 20, 87), colours::Black) << row;
  }
}

// With screenProblem set the screen cannot be read. The pick, the field and the image must all
// stay as they were, or a failed read would pass for a black pixel.
TEST_F(Picker, AScreenThatCannotBeReadIsSaidOnceADragAndPicksNoBlack)
{
  OpenFromStart();
  svc->screenProblem = QStringLiteral("This desktop does not let programs read the screen");
  svc->Clear();
  const QImage before = fo6Picker->BackingImage().copy();
  for (int drag = 1; drag <= 2; ++drag) {
    // The first move ends the drag, so the other two find none running and add no message. The
    // messages are not cleared between drags, so their number equals the drag's.
    Drag(Qt::LeftButton, {{100, 100}, {200, 200}, {300, 300}});
    EXPECT_EQ(svc->ShownTexts().size(), drag) << "one message a drag, not one a move";
    EXPECT_EQ(svc->ShownTexts().last(), svc->screenProblem);
    EXPECT_FALSE(fo6Picker->PickerDragging) << "the drag ends at the first move";
  }
  EXPECT_EQ(fo6Picker->PickedForeHex, "EE88EE");
  EXPECT_EQ(fo6Picker->ed6Hexval->Text(), "EE88EE");
  EXPECT_EQ(fo6Picker->BackingImage(), before) << "neither the views nor the swatch show black";
  fo6Picker->bu6OK->click();
  EXPECT_EQ(ForeColourHex, "EE88EE");
}

// The sample starts at (95, 95), so (100, 100) is block 5 and covers 25 to 29. Its centre is 27,
// and the arms reach from 23 to 31.
TEST_F(Picker, CentreBlockAndCrossAtOneHundred)
{
  OpenFromStart();
  Drag(Qt::LeftButton, {{100, 100}});
  const TColor f = ScreenColour(100, 100);
  EXPECT_EQ(fo6Picker->PickedForeHex, ColourToHex(f));
  // the centre block spans 25..29 of the enlargement, at (9, 11) on the window
  for (QPoint p : {QPoint(25, 25), QPoint(29, 29), QPoint(25, 29), QPoint(29, 25), QPoint(26, 28)})
    EXPECT_EQ(Hex(At(fo6Picker, 9 + p.x(), 11 + p.y())), Hex(f)) << p.x() << ", " << p.y();
  for (QPoint p : {QPoint(27, 23), QPoint(27, 31), QPoint(23, 27), QPoint(31, 27), QPoint(27, 27)})
    EXPECT_EQ(At(fo6Picker, 9 + p.x(), 11 + p.y()), colours::Black) << p.x() << ", " << p.y();
  // just past the arms: the neighbouring blocks' own colours
  EXPECT_EQ(Hex(At(fo6Picker, 9 + 27, 11 + 32)), Hex(ScreenColour(100, 101)));
  EXPECT_EQ(Hex(At(fo6Picker, 9 + 22, 11 + 27)), Hex(ScreenColour(99, 100)));
}

// Goes through Qt's event delivery where the other cases call the handlers, so it covers the
// wiring and the mouse grab as well. The moves lie outside the window and must still reach it
// until the button is let go.
TEST_F(Picker, RealMouseEventsGrabTheMouseAndMapToTheScreen)
{
  OpenFromStart();
  QTest::mousePress(fo6Picker, Qt::RightButton, {}, QPoint(30, 30));
  EXPECT_TRUE(fo6Picker->PickerDragging);
  EXPECT_EQ(QWidget::mouseGrabber(), fo6Picker);
  QTest::mouseMove(fo6Picker, fo6Picker->mapFromGlobal(QPoint(100, 100)));
  EXPECT_EQ(fo6Picker->PickedBackHex, ColourToHex(ScreenColour(100, 100)));
  EXPECT_EQ(fo6Picker->ed6back->Text(), ColourToHex(ScreenColour(100, 100)));
  QTest::mouseMove(fo6Picker, fo6Picker->mapFromGlobal(QPoint(700, 20)));
  EXPECT_EQ(fo6Picker->PickedBackHex, ColourToHex(ScreenColour(700, 20)));
  QTest::mouseRelease(fo6Picker, Qt::RightButton, {}, fo6Picker->mapFromGlobal(QPoint(700, 20)));
  EXPECT_FALSE(fo6Picker->PickerDragging);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_TRUE(fo6Picker->BackPicked);
  EXPECT_FALSE(fo6Picker->ForePicked);
  EXPECT_EQ(fo6Picker->ed6Hexval->Text(), "EE88EE");
  // after the release a move picks nothing
  svc->grabs.clear();
  fo6Picker->FormMouseMove({}, {}, 40, 40);
  EXPECT_TRUE(svc->grabs.empty());
  EXPECT_EQ(fo6Picker->PickedBackHex, ColourToHex(ScreenColour(700, 20)));
}

// Activation loads the picks with the current colours, and a press alone marks its side as picked.
// OK then writes the loaded value although no pixel was read, so a colour changed meanwhile is
// overwritten on the picked side and kept on the other.
TEST_F(Picker, PressAndReleaseWithoutMovingWritesBackTheColourOfTheActivation)
{
  OpenFromStart();
  // another writer changes the current colours while the picker is open
  ForeColourHex = "123456";
  ForeHexToRGB();
  BackColourHex = "654321";
  BackHexToRGB();
  Drag(Qt::LeftButton, {});
  EXPECT_TRUE(fo6Picker->ForePicked);
  EXPECT_TRUE(svc->grabs.empty());
  fo6Picker->bu6OK->click();
  EXPECT_EQ(ForeColourHex, "EE88EE");
  EXPECT_EQ(std::tie(ForeRed, ForeGreen, ForeBlue), std::make_tuple(0xEE, 0x88, 0xEE));
  EXPECT_EQ(BackColourHex, "654321"); // not picked, not written
  // Accepting saves both sides as they now stand, so the background's saved copy takes 654321
  // although the picker did not write that colour.
  EXPECT_EQ(SavedForeHex, "EE88EE");
  EXPECT_EQ(SavedBackHex, "654321");
}

TEST_F(Picker, OkCloseBoxAndCancel)
{
  // Picks: foreground by the left button, background by the middle one (allowed even while only
  // the foreground is wanted). OK and the close box write both and accept; Cancel writes neither,
  // restores the saved copies and keeps the selection flags.
  const TColor fore = ScreenColour(100, 100), back = ScreenColour(300, 200);
  enum class Way { Ok, CloseBox, Cancel };
  const struct {
    Way way;
    const char *name;
    QString fore, back;
    bool cancelled, selectingFore;
  } rows[] = {
      {Way::Ok, "OK", ColourToHex(fore), ColourToHex(back), false, false},
      {Way::CloseBox, "close box", ColourToHex(fore), ColourToHex(back), false, false},
      {Way::Cancel, "Cancel", "EE88EE", "FFEBD7", true, true},
  };
  for (const auto &r : rows) {
    // Needed in each row, because accepting in the row before moved both the current and the saved
    // colours on.
    ResetColourState();
    SelectingForeground = true;
    // The start window's button is not used here, so the caller, which decides the windows that
    // come back, is set by hand.
    PickerCaller = PickerCallerCode::StartWindow;
    fo6Picker->MakeVisible();
    fo1Start->Hide();
    ProcessEvents();
    ASSERT_FALSE(ColourCancelled) << r.name;
    Drag(Qt::LeftButton, {{50, 50}, {100, 100}});
    Drag(Qt::MiddleButton, {{300, 200}});
    ASSERT_EQ(fo6Picker->PickedForeHex, ColourToHex(fore)) << r.name;
    ASSERT_EQ(fo6Picker->PickedBackHex, ColourToHex(back)) << r.name;
    EXPECT_EQ(ForeColourHex, "EE88EE") << r.name << ": the picks stay in the picker until it is left";
    EXPECT_EQ(BackColourHex, "FFEBD7") << r.name;
    switch (r.way) {
    case Way::Ok: fo6Picker->bu6OK->click(); break;
    case Way::CloseBox: fo6Picker->Close(); break;
    case Way::Cancel: fo6Picker->bu6Cancel->click(); break;
    }
    ProcessEvents();
    EXPECT_FALSE(fo6Picker->Visible()) << r.name;
    EXPECT_TRUE(fo1Start->Visible()) << r.name;
    EXPECT_EQ(ForeColourHex, r.fore) << r.name;
    EXPECT_EQ(BackColourHex, r.back) << r.name;
    int red = -1, green = -1, blue = -1;
    HexToRGB(r.fore, red, green, blue);
    EXPECT_EQ(std::tie(ForeRed, ForeGreen, ForeBlue), std::tie(red, green, blue)) << r.name;
    HexToRGB(r.back, red, green, blue);
    EXPECT_EQ(std::tie(BackRed, BackGreen, BackBlue), std::tie(red, green, blue)) << r.name;
    // Accepting moves the saved copies on to the picks. Cancel leaves them alone, and they are
    // what it restores from.
    EXPECT_EQ(SavedForeHex, r.cancelled ? "EE88EE" : r.fore) << r.name;
    EXPECT_EQ(SavedBackHex, r.cancelled ? "FFEBD7" : r.back) << r.name;
    EXPECT_EQ(ColourCancelled, r.cancelled) << r.name;
    EXPECT_EQ(SelectingForeground, r.selectingFore) << r.name;
    EXPECT_FALSE(fo6Picker->SampleBitmap) << r.name;
    EXPECT_FALSE(fo6Picker->MagnifiedBitmap) << r.name;
  }
}

TEST_F(Picker, CancelRestoresTheSavedCopiesNotTheColoursOfTheActivation)
{
  // The saved copies are made to differ from the current colours; with equal values, restoring
  // from the wrong source would go unnoticed.
  SavedForeHex = "010203";
  SavedBackHex = "0A0B0C";
  OpenFromStart();
  Drag(Qt::LeftButton, {{10, 10}});
  Drag(Qt::RightButton, {{20, 20}});
  fo6Picker->bu6Cancel->click();
  EXPECT_EQ(ForeColourHex, "010203");
  EXPECT_EQ(BackColourHex, "0A0B0C");
  EXPECT_EQ(std::tie(BackRed, BackGreen, BackBlue), std::make_tuple(10, 11, 12));
  EXPECT_TRUE(ColourCancelled);
}

TEST_F(Picker, OpenedForOneSideItDisablesTheOtherAndRefusesItsButton)
{
  const struct {
    bool selectingFore, selectingBack;
    Qt::MouseButton refused, allowed;
    const char *message;
  } rows[] = {
      {false, true, Qt::LeftButton, Qt::RightButton, "Selecting background - use right button"},
      {true, false, Qt::RightButton, Qt::LeftButton, "Selecting foreground - use left button"},
  };
  for (const auto &r : rows) {
    ResetColourState();
    SelectingForeground = r.selectingFore;
    SelectingBackground = r.selectingBack;
    PickerCaller = PickerCallerCode::StartWindow;
    fo1Start->Show();
    fo6Picker->MakeVisible();
    ProcessEvents();
    const std::string row = r.message;
    // A side is disabled only while the other one is wanted, so the foreground controls depend on
    // selectingBack and the background ones on selectingFore.
    for (QWidget *w : {static_cast<QWidget *>(fo6Picker->la6Fore), static_cast<QWidget *>(fo6Picker->ed6Hexval),
                       static_cast<QWidget *>(fo6Picker->bb6ForeCopy)})
      EXPECT_EQ(w->isEnabled(), !r.selectingBack) << row << " " << w->objectName().toStdString();
    for (QWidget *w : {static_cast<QWidget *>(fo6Picker->la6Back), static_cast<QWidget *>(fo6Picker->ed6back),
                       static_cast<QWidget *>(fo6Picker->bb6BackCopy)})
      EXPECT_EQ(w->isEnabled(), !r.selectingFore) << row << " " << w->objectName().toStdString();

    svc->Clear();
    svc->grabs.clear();
    // The refusal holds for the whole drag: press, move and release together show one message, and
    // the move grabs nothing.
    Drag(r.refused, {{100, 100}});
    EXPECT_EQ(svc->ShownTexts(), QStringList{QString::fromLatin1(r.message)}) << row;
    EXPECT_TRUE(svc->grabs.empty()) << row;
    EXPECT_FALSE(fo6Picker->ForePicked || fo6Picker->BackPicked) << row;
    EXPECT_EQ(fo6Picker->ed6Hexval->Text(), "EE88EE") << row;
    EXPECT_EQ(fo6Picker->ed6back->Text(), "FFEBD7") << row;

    Drag(r.allowed, {{100, 100}});
    EXPECT_EQ(svc->ShownTexts().size(), 1) << row;
    EXPECT_EQ((r.allowed == Qt::LeftButton ? fo6Picker->PickedForeHex : fo6Picker->PickedBackHex),
              ColourToHex(ScreenColour(100, 100)))
        << row;
    fo6Picker->bu6Cancel->click();
  }
  // with neither flag both sides are enabled again at the next repaint
  ResetColourState();
  fo6Picker->MakeVisible();
  fo6Picker->Repaint();
  EXPECT_TRUE(fo6Picker->ed6Hexval->isEnabled());
  EXPECT_TRUE(fo6Picker->bb6BackCopy->isEnabled());
}

TEST_F(Picker, RepaintClearsTheViewsAndKeepsTheSwatchesAndValues)
{
  OpenFromStart();
  Drag(Qt::LeftButton, {{100, 100}});
  Drag(Qt::RightButton, {{400, 300}});
  // Makes sure there is a cross to clear, as the loops below would also pass on views that were
  // still empty.
  ASSERT_EQ(At(fo6Picker, 9 + 27, 11 + 27), colours::Black);
  fo6Picker->Repaint();
  for (int y = 11; y < 66; ++y)
    for (int x = 9; x < 64; ++x) ASSERT_EQ(At(fo6Picker, x, y), WindowColour) << "magnifier (" << x << ", " << y << ")";
  for (int y = 76; y < 87; ++y)
    for (int x = 9; x < 20; ++x) ASSERT_EQ(At(fo6Picker, x, y), WindowColour) << "sample (" << x << ", " << y << ")";
  EXPECT_EQ(At(fo6Picker, 8, 10), colours::Black);
  // The swatches are redrawn from the kept picks, not from the current colours, which are still
  // EE88EE and FFEBD7.
  EXPECT_EQ(Hex(At(fo6Picker, 90, 50)), Hex(ScreenColour(100, 100)));
  EXPECT_EQ(Hex(At(fo6Picker, 160, 50)), Hex(ScreenColour(400, 300)));
  EXPECT_EQ(fo6Picker->ed6Hexval->Text(), ColourToHex(ScreenColour(100, 100)));
  EXPECT_EQ(fo6Picker->ed6back->Text(), ColourToHex(ScreenColour(400, 300)));
  EXPECT_TRUE(fo6Picker->ForePicked && fo6Picker->BackPicked);
}

TEST_F(Picker, AnotherWindowGoingAwayRepaintsIt)
{
  OpenFromStart();
  Drag(Qt::LeftButton, {{100, 100}});
  // a window of ours that covered the picker hides: the picker's logical repaint clears the views
  Form *other = Application::Instance().FindForm(QStringLiteral("foUConvert"));
  ASSERT_NE(other, nullptr);
  other->setGeometry(fo6Picker->geometry());
  other->show();
  // Events are run once with the cover in place, so that it is really showing before Hide() takes
  // it away.
  ProcessEvents();
  other->Hide();
  ProcessEvents();
  EXPECT_EQ(At(fo6Picker, 9 + 27, 11 + 27), WindowColour);
  EXPECT_EQ(fo6Picker->ed6Hexval->Text(), ColourToHex(ScreenColour(100, 100)));
}

TEST_F(Picker, CopyButtonsCopySixDigitsWithoutHash)
{
  OpenFromStart();
  Drag(Qt::LeftButton, {{100, 100}});
  // (1023, 0) gives red FF, green 00 and blue 80 + 3 = 83, so the text is FF0083 and the pair of
  // zeros must survive.
  Drag(Qt::RightButton, {{1023, 0}});
  const struct {
    Button *button;
    QString want;
  } rows[] = {
      {fo6Picker->bb6ForeCopy, ColourToHex(ScreenColour(100, 100))},
      {fo6Picker->bb6BackCopy, ColourToHex(ScreenColour(1023, 0))},
  };
  for (const auto &r : rows) {
    svc->clipboardText.clear();
    r.button->click();
    EXPECT_EQ(svc->clipboardText, r.want) << r.button->objectName().toStdString();
    EXPECT_EQ(svc->clipboardText.size(), 6) << r.button->objectName().toStdString();
  }
}

TEST_F(Picker, TheLaidOutStripAsDrawnPixels)
{
  OpenFromStart();
  // 210 columns of 20 pixels from (0, 125)
  const struct {
    int x;
    const char *colour;
  } columns[] = {
      {0, "FF0000"}, {1, "FF2A00"}, {34, "FFFF00"}, {35, "FFFF00"}, {36, "F8FF00"},
      {69, "00FF00"}, {70, "00FF23"}, {139, "0000FF"}, {140, "2300FF"}, {209, "FF0000"},
  };
  // The 210 columns make six runs of 35. Red is full up to column 35 and starts to fall at 36,
  // pure green is reached at 69, blue begins at 70 and stands alone at 139. Rows 125 and 144 are
  // the strip's first and last.
  for (const auto &c : columns)
    for (int y : {125, 134, 144}) EXPECT_EQ(Hex(At(fo6Picker, c.x, y)), c.colour) << "column " << c.x << " row " << y;
  // The window is 146 pixels high, so row 145 is its last and the only one left below the strip.
  for (int x = 0; x < 210; ++x) {
    ASSERT_EQ(At(fo6Picker, x, 124), WindowColour) << "above, column " << x;
    ASSERT_EQ(At(fo6Picker, x, 145), WindowColour) << "below, column " << x;
    ASSERT_EQ(At(fo6Picker, x, 130), *SpectrumColumnColour(210, true, x)) << "column " << x;
  }
}

TEST_F(Picker, NarrowAndWideWindowsDrawTheirStrip)
{
  OpenFromStart();
  Drag(Qt::LeftButton, {{100, 100}});
  std::vector<int> widths;
  for (int w = 1; w <= 20; ++w) widths.push_back(w);
  // 210 comes last so that the window is back at its first width when the magnifier and the field
  // are checked after the loop.
  widths.insert(widths.end(), {29, 30, 31, 300, 210});
  for (int w : widths) {
    fo6Picker->resize(w, fo6Picker->height());
    ProcessEvents();
    ASSERT_EQ(fo6Picker->width(), w);
    ASSERT_FALSE(fo6Picker->PaintPending()) << "width " << w;
    for (int x = 0; x < w; ++x) {
      // Where the function gives no colour for a column, the window colour must show through.
      const auto want = SpectrumColumnColour(w, true, x);
      EXPECT_EQ(Hex(At(fo6Picker, x, 135)), Hex(want.value_or(WindowColour))) << "width " << w << " column " << x;
    }
  }
  // the resize repaint cleared the magnifier as any repaint does, and kept the pick
  EXPECT_EQ(At(fo6Picker, 9 + 27, 11 + 27), WindowColour);
  EXPECT_EQ(fo6Picker->ed6Hexval->Text(), ColourToHex(ScreenColour(100, 100)));
}

TEST_F(Picker, DrawSpectrumClipsToTheCanvasAndKeepsTheBrush)
{
  const TColor paper = RGBColor(1, 2, 3);
  const struct {
    int x, y, width, height;
  } rows[] = {
      {0, 0, 40, 10}, {-5, 2, 40, 3}, {30, -4, 40, 6}, {-100, 0, 1, 5},  {0, 0, INT_MAX, 4},
      {5, 5, 0, 5},   {5, 5, 5, -1},  {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {39, 9, 12, 12}, {40, 0, 5, 5},
  };
  for (const auto &r : rows) {
    const std::string row = "strip at (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " +
                            std::to_string(r.width) + " x " + std::to_string(r.height);
    QImage image(40, 10, QImage::Format_RGB32);
    image.fill(ToPixel(paper));
    Canvas c(image);
    // A brush set up by the caller, which DrawSpectrum must hand back with both colour and style
    // unchanged.
    c.brush = Brush{RGBColor(9, 9, 9), BrushStyle::Clear};
    DrawSpectrum(c, r.x, r.y, r.width, r.height, true);
    EXPECT_EQ(c.brush.Color, RGBColor(9, 9, 9)) << row;
    EXPECT_EQ(c.brush.Style, BrushStyle::Clear) << row;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 40; ++x) {
        // The wider type is needed because x - r.x overflows int in the row that starts at
        // INT_MIN: 39 + 2147483648 is 2147483687. Even x = 0 is column 2147483648 there, past the
        // width of INT_MAX, so nothing may be drawn.
        const long long column = static_cast<long long>(x) - r.x;
        const long long line = static_cast<long long>(y) - r.y;
        std::optional<TColor> want;
        // For the strip at (-5, 2), 40 wide, x = 0 shows column 5 and x = 35 is already past the
        // end and stays paper.
        if (column >= 0 && column < r.width && line >= 0 && line < r.height)
          want = SpectrumColumnColour(r.width, true, int(column));
        ASSERT_EQ(Hex(FromPixel(image.pixel(x, y))), Hex(want.value_or(paper))) << row << " pixel (" << x << ", " << y << ")";
      }
  }
}

// Each row names a caller and the windows that must be visible after leaving. The start window is
// in each set. None and the value 9, which has no window of its own here, bring back nothing more,
// while ShapeDialog needs foLBanner as well as foQShape.
TEST_F(Picker, ReturnsToTheWindowThatOpenedIt)
{
  Form *colourFont = Application::Instance().FindForm(QStringLiteral("foKColourFont"));
  ASSERT_NE(colourFont, nullptr);
  Form *banner = Application::Instance().FindForm(QStringLiteral("foLBanner"));
  Form *details = Application::Instance().FindForm(QStringLiteral("foMBannerDetails"));
  Form *icons = Application::Instance().FindForm(QStringLiteral("fo8Icons"));
  ASSERT_NE(banner, nullptr);
  ASSERT_NE(details, nullptr);
  ASSERT_NE(icons, nullptr);
  Form *shape = Application::Instance().FindForm(QStringLiteral("foQShape"));
  ASSERT_NE(shape, nullptr);
  const struct {
    PickerCallerCode caller;
    bool ok;
    std::vector<Form *> back;
  } rows[] = {
      {PickerCallerCode::StartWindow, true, {fo1Start}},
      {PickerCallerCode::StartWindow, false, {fo1Start}},
      {PickerCallerCode::ColouredText, true, {fo1Start, colourFont}},
      {PickerCallerCode::ColouredText, false, {fo1Start, colourFont}},
      {PickerCallerCode::None, true, {fo1Start}},
      {PickerCallerCode{9}, false, {fo1Start}},
      {PickerCallerCode::BannerDetails, false, {fo1Start, banner, details}},
      {PickerCallerCode::IconWindow, false, {fo1Start, icons}},
      {PickerCallerCode::ShapeDialog, true, {fo1Start, banner, shape}},
  };
  for (const auto &r : rows) {
    const std::string row = "caller " + std::to_string(int(r.caller)) + (r.ok ? " OK" : " Cancel");
    for (Form *f : Application::Instance().Forms()) f->Hide();
    PickerCaller = r.caller;
    fo6Picker->MakeVisible();
    ProcessEvents();
    (r.ok ? fo6Picker->bu6OK : fo6Picker->bu6Cancel)->click();
    ProcessEvents();
    std::vector<Form *> want = r.back;
    std::vector<Form *> got = VisibleForms();
    // Only the set of windows counts, not their order, so both lists are sorted by pointer.
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want) << row;
    EXPECT_EQ(PickerCaller, r.caller) << row;
  }
}

TEST_F(Picker, OkFromTheStartWindowBringsBackOnlyTheStartWindow)
{
  OpenFromStart();
  // The picker stands alone at this point, so the start window seen after OK must have been
  // brought back by it.
  ASSERT_EQ(VisibleForms(), std::vector<Form *>{fo6Picker});
  Drag(Qt::LeftButton, {{100, 100}});
  fo6Picker->bu6OK->click();
  ProcessEvents();
  EXPECT_EQ(VisibleForms(), std::vector<Form *>{fo1Start});
  EXPECT_EQ(ForeColourHex, ColourToHex(ScreenColour(100, 100)));
}

TEST_F(Picker, EachActivationStartsFromTheCurrentColours)
{
  OpenFromStart();
  Drag(Qt::LeftButton, {{100, 100}});
  fo6Picker->bu6Cancel->click();
  ASSERT_TRUE(ColourCancelled);
  // Changed while the picker is closed, after a cancelled pick, so the next opening must show
  // ABCDEF and not the leftover 646480 from (100, 100).
  ForeColourHex = "ABCDEF";
  ForeHexToRGB();
  fo1Start->bu1Picker->click();
  ProcessEvents();
  EXPECT_FALSE(ColourCancelled);
  EXPECT_FALSE(fo6Picker->ForePicked);
  EXPECT_EQ(fo6Picker->PickedForeHex, "ABCDEF");
  EXPECT_EQ(fo6Picker->ed6Hexval->Text(), "ABCDEF");
  EXPECT_EQ(At(fo6Picker, 80, 50), RGBColor(0xAB, 0xCD, 0xEF));
  // the saved copies are the picker's to read, not to write
  EXPECT_EQ(SavedForeHex, "EE88EE");
  // left straight away by OK, nothing picked: nothing changes
  fo6Picker->bu6OK->click();
  EXPECT_EQ(ForeColourHex, "ABCDEF");
  EXPECT_EQ(BackColourHex, "FFEBD7");
}

} // namespace
