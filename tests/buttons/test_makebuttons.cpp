// The simple button maker: the drag on its surface, the painted button, its controls and menus,
// the saved and copied image, its detail files and its part in the colour selection protocol.
// The suite runs once more at twice the screen scale: the images it saves stay in layout pixels.
#include "app/startform.h"
#include "buttons/buttondetails.h"
#include "buttons/makebuttons.h"
#include "colours/all.h"
#include "colours/namespage.h"
#include "colours/netscape.h"
#include "colours/picker.h"
#include "platform/application.h"
#include "platform/bmp.h"
#include "platform/speedbutton.h"
#include "platform/updown.h"
#include "shared/colourstate.h"
#include "support/appfixture.h"
#include "support/nonregular.h"
#include "support/testfiles.h"

#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The same values as the hex strings FFEBD7 and EE88EE that the shared colour state holds when a
// test starts.
constexpr TColor Back = RGBColor(0xFF, 0xEB, 0xD7), Face = RGBColor(0xEE, 0x88, 0xEE);
constexpr TColor White = RGBColor(255, 255, 255), Grey = RGBColor(128, 128, 128);

// Drives the real form and answers its dialogs through svc: a test queues an answer before the
// click that opens the dialog, and reads afterwards what was shown, preset or copied. A dialog
// that finds no queued answer acts as if it was cancelled, which several tests use on purpose.
class MakeButtons : public AppFixture {
protected:
  void SetUp() override
  {
    AppFixture::SetUp();
    w = foEButtons;
    // The popup would block; the tests trigger its items themselves.
    w->ShowColourSources = [this](int x, int y) { popups.emplace_back(x, y); };
    w->MakeVisible();
    ProcessEvents();
    // Comes last, after the window is up and its events are handled, so that the test's own steps
    // start from a cleared service.
    svc->Clear();
  }

  // A point of the client area as the form's widget sees it, below the menu bar.
  QPoint At(int x, int y) const { return {x, y + w->ClientTop()}; }

  // Arms the surface and drags from the first point through the others, releasing at the last.
  void Drag(QPoint from, const std::vector<QPoint> &through)
  {
    // The press is ignored unless the draw button is down, so arming comes first. The click
    // toggles: the button must be up when Drag is called, or this would disarm it. It also takes
    // away a button already shown.
    w->sbEDraw->Click();
    QTest::mousePress(w, Qt::LeftButton, {}, At(from.x(), from.y()));
    for (const QPoint &p : through) QTest::mouseMove(w, At(p.x(), p.y()));
    // With no further points the release falls on the press point and no move is sent, which gives
    // a box of one pixel.
    const QPoint last = through.empty() ? from : through.back();
    QTest::mouseRelease(w, Qt::LeftButton, {}, At(last.x(), last.y()));
  }

  // Takes client coordinates without the menu bar, the same ones ButtonRect uses; the mouse events
  // need At to add the menu's height.
  TColor Pixel(int x, int y) { return FromPixel(w->BackingImage().pixel(x, y)); }

  // Saves the image through the menu and gives the file's bytes.
  QByteArray SaveImage(const QString &name)
  {
    // The answer must be queued before the click, because the dialog takes it while the click is
    // being handled.
    svc->saveAnswers.push_back(dir.filePath(name));
    w->mmESaveClick();
    return ReadTestFile(dir.filePath(name));
  }

  // Points at the application's global form; the fixture does not own it.
  TfoEButtons *w = nullptr;
  std::vector<std::pair<int, int>> popups;
  // Each test gets a fixture of its own and so an empty folder, which is deleted with its files
  // when the fixture goes.
  QTemporaryDir dir;
};

TEST_F(MakeButtons, StartsIdleOnTheBackgroundColour)
{
  EXPECT_EQ(w->Caption(), QStringLiteral("Create buttons"));
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  // The size is in layout pixels, so it is the same in the run at twice the scale, and the pixel
  // positions in the tests hold for both.
  EXPECT_EQ(w->BackingImage().size(), QSize(372, 288));
  // The second run of this suite is at twice the scale.
  EXPECT_EQ(w->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
  EXPECT_EQ(w->Color(), Back);
  EXPECT_EQ(w->ButtonColour, Face);
  EXPECT_EQ(w->paEColour->Color(), Face);
  EXPECT_EQ(w->sbEStatus->PanelText(0), QStringLiteral("Ellipse"));
  EXPECT_EQ(w->sbEStatus->PanelText(2), QString());
  EXPECT_EQ(w->edEBevel->Text(), QStringLiteral("2"));
  EXPECT_EQ(w->udEBevel->Position(), 2);
  // These four need a shown button. Loading does not, so it stays enabled.
  for (QAction *item : {w->mmESave, w->mmECopy, w->mmESaveInfo, w->mmEClear}) EXPECT_FALSE(item->isEnabled());
  EXPECT_TRUE(w->mmELoadInfo->isEnabled());
  EXPECT_EQ(Pixel(100, 150), Back);
  // The note stands on the surface, word-wrapped in its box.
  EXPECT_EQ(w->Convert->objectName(), QStringLiteral("Convert"));
  // The geometry is in the widget's coordinates, so the height of the menu bar is added to the
  // client position 214.
  EXPECT_EQ(w->Convert->geometry(), QRect(7, 214 + w->ClientTop(), 343, 39));
  EXPECT_TRUE(w->Convert->text().startsWith(QStringLiteral("For a transparent background")));
}

TEST_F(MakeButtons, TheStartWindowMakesItVisible)
{
  // The fixture has already shown the window; without hiding it first the last check would hold
  // whatever the start window did.
  w->Hide();
  fo1Start->Show();
  fo1Start->bu1Buttons->click();
  EXPECT_TRUE(w->Visible());
}

TEST_F(MakeButtons, AClickGivesOnePixelAndATwoByTwoImage)
{
  Drag({100, 150}, {});
  // Both corners belong to the box, so equal corners mean 100 - 100 + 1 = 1 pixel in each
  // direction.
  EXPECT_EQ(w->ButtonRect, (ButtonBox{100, 150, 100, 150}));
  EXPECT_EQ(w->sbEStatus->PanelText(2), QStringLiteral("1 x 1"));
  EXPECT_TRUE(w->ButtonShown);
  for (QAction *item : {w->mmESave, w->mmECopy, w->mmESaveInfo, w->mmEClear}) EXPECT_TRUE(item->isEnabled());
  const QImage image = DecodeBmp(SaveImage(QStringLiteral("dot.bmp")));
  // The image measures x2 - x1 + 2 by y2 - y1 + 2, since it takes in a margin around the painted
  // button: 0 + 2 = 2 here.
  EXPECT_EQ(image.size(), QSize(2, 2));
}

TEST_F(MakeButtons, ADragShowsAnInvertingBandAndTheReleasePaintsTheButton)
{
  // A deep copy, so nothing painted later can change the picture that the surface is compared
  // with.
  const QImage before = w->BackingImage().copy();
  w->sbEDraw->Click();
  EXPECT_TRUE(w->DrawArmed);
  EXPECT_EQ(w->cursor().shape(), Qt::CrossCursor);
  QTest::mousePress(w, Qt::LeftButton, {}, At(50, 100));
  // The box runs from (50, 100) to (150, 160), so the top of the ellipse is at (100, 100) and its
  // centre at (100, 130). Inverting the background FF EB D7 gives 00 14 28.
  QTest::mouseMove(w, At(150, 160));
  // The band is the ellipse's outline, inverted; inside it the surface is untouched.
  EXPECT_EQ(Pixel(100, 100), RGBColor(0, 0x14, 0x28));
  EXPECT_EQ(Pixel(100, 130), Back);
  EXPECT_EQ(w->sbEStatus->PanelText(2), QStringLiteral("101 x 61"));
  QTest::mouseMove(w, At(120, 130));
  // The first band is gone wherever the second does not run.
  EXPECT_EQ(Pixel(100, 159), Back);
  // This point lies by the right end of the first ellipse, at half its height; the second box ends
  // at x = 120 and cannot cover it.
  EXPECT_EQ(Pixel(149, 130), Back);
  // Back at the press point the band is an empty box: every band drawn so far is gone.
  QTest::mouseMove(w, At(50, 100));
  // Inverting the same pixels twice restores them, so a band is removed by drawing it again. One
  // band drawn or removed out of turn would leave a trace that this comparison of the whole
  // surface finds.
  EXPECT_EQ(w->BackingImage(), before);
  QTest::mouseMove(w, At(200, 180));
  QTest::mouseRelease(w, Qt::LeftButton, {}, At(300, 250));
  // The last move's corner stands, not the release point.
  EXPECT_EQ(w->ButtonRect, (ButtonBox{50, 100, 200, 180}));
  EXPECT_FALSE(w->DrawArmed);
  EXPECT_FALSE(w->Dragging);
  EXPECT_FALSE(w->sbEDraw->Down());
  EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(Pixel(125, 140), Face);
  // At x = 125, the middle of the box, the ellipse touches its top: the border takes row 100 and
  // the light bevel starts in row 101.
  EXPECT_EQ(Pixel(125, 100), Grey);
  EXPECT_EQ(Pixel(125, 101), White);
  EXPECT_EQ(Pixel(49, 140), Back);
  // Painting stops one short of the far corner: x2 is 200, yet column 200 keeps the background.
  // The status panel counts that column, the painted button does not use it.
  EXPECT_EQ(Pixel(200, 140), Back);
}

TEST_F(MakeButtons, CornersAreOrderedAtReleaseAndCirclesGrowDownwards)
{
  // The last move decides the far corner, here above and to the left of the press point. The
  // release swaps the corners so that x1 <= x2 and y1 <= y2, and 200 - 120 + 1 gives the 81 in the
  // panel.
  Drag({200, 200}, {{150, 180}, {120, 120}});
  EXPECT_EQ(w->ButtonRect, (ButtonBox{120, 120, 200, 200}));
  EXPECT_EQ(w->sbEStatus->PanelText(2), QStringLiteral("81 x 81"));

  w->ShapeClick(bsCircle);
  w->sbEDraw->Click();
  QTest::mousePress(w, Qt::LeftButton, {}, At(200, 150));
  // The horizontal distance is 40, so y2 becomes 150 + 40 = 190 and the mouse's own y of 80 is not
  // used. During the drag the corners stay unordered, and the panel shows 160 - 200 + 1 = -39
  // until the release sorts them.
  QTest::mouseMove(w, At(160, 80));
  // Dragged up and left, the circle grows downwards by the horizontal distance.
  EXPECT_EQ(w->ButtonRect, (ButtonBox{200, 150, 160, 190}));
  EXPECT_EQ(w->sbEStatus->PanelText(2), QStringLiteral("-39 x 41"));
  QTest::mouseRelease(w, Qt::LeftButton, {}, At(160, 80));
  EXPECT_EQ(w->ButtonRect, (ButtonBox{160, 150, 200, 190}));
  EXPECT_EQ(w->sbEStatus->PanelText(2), QStringLiteral("41 x 41"));
}

TEST_F(MakeButtons, TheDragStaysOnTheDrawingSurface)
{
  // The point (-40, 5) lies outside the drawing area on two sides: x is held at 0 and y at the top
  // of the area.
  Drag({10, 100}, {{-40, 5}});
  EXPECT_EQ(w->ButtonRect, (ButtonBox{0, buttonlayout::ButtonArea.Top, 10, 100}));
  // Through the status bar and past the right edge.
  w->FormMouseDown(Qt::LeftButton, {}, 300, 250);  // not armed: nothing
  EXPECT_FALSE(w->Dragging);
  Drag({300, 250}, {{500, 400}});
  EXPECT_EQ(w->ButtonRect, (ButtonBox{300, 250, buttonlayout::ButtonArea.Right - 1, buttonlayout::ButtonArea.Bottom - 1}));
  // The image with its margin holds only the window's own surface.
  const QImage image = DecodeBmp(SaveImage(QStringLiteral("edge.bmp")));
  // The far corner is held at Right - 1 and Bottom - 1, so the margin column and row at x2 and y2
  // still lie inside the area.
  EXPECT_EQ(image.size(), QSize(buttonlayout::ButtonArea.Right - 1 - 300 + 2, buttonlayout::ButtonArea.Bottom - 1 - 250 + 2));
  // The last pixel of the image is the margin at the far corner, which the button itself does not
  // paint.
  EXPECT_EQ(FromPixel(image.pixel(image.width() - 1, image.height() - 1)), Back);
}

TEST_F(MakeButtons, AShapeChoiceOrClearRemovesTheButton)
{
  Drag({60, 80}, {{160, 140}});
  ASSERT_EQ(Pixel(110, 110), Face);
  w->mmERectangle->trigger();
  EXPECT_EQ(w->ButtonShape, bsRectangle);
  EXPECT_FALSE(w->ButtonShown);
  EXPECT_EQ(Pixel(110, 110), Back);
  EXPECT_EQ(w->sbEStatus->PanelText(0), QStringLiteral("Rectangle"));
  for (QAction *item : {w->mmESave, w->mmECopy, w->mmESaveInfo, w->mmEClear}) EXPECT_FALSE(item->isEnabled());
  Drag({60, 80}, {{160, 140}});
  // A rectangle has its bevel right inside the corner, where an ellipse in the same box would
  // leave the background, so this also shows that the new shape is the one painted.
  EXPECT_EQ(Pixel(61, 81), White);
  w->mmEClear->trigger();
  EXPECT_EQ(Pixel(110, 110), Back);
  EXPECT_FALSE(w->mmESave->isEnabled());
  // Arming the draw button also takes the old button away, and raising it disarms.
  Drag({60, 80}, {{160, 140}});
  // This click arms the draw button and removes the button on the surface; the next one raises it
  // again without a drag.
  w->sbEDraw->Click();
  EXPECT_EQ(Pixel(110, 110), Back);
  EXPECT_EQ(w->sbEStatus->PanelText(2), QString());
  w->sbEDraw->Click();
  EXPECT_FALSE(w->DrawArmed);
  EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MakeButtons, SizeButtonsStepTheBoxAndStopAtThirteenPixels)
{
  w->ShapeClick(bsRectangle);
  // The box is 113 - 100 + 1 = 14 pixels wide, one above the limit, so the first step in gives 13
  // and the second must change nothing.
  Drag({100, 100}, {{113, 130}});
  w->bbEIn->Click();
  EXPECT_EQ(w->ButtonRect, (ButtonBox{100, 100, 112, 130}));
  EXPECT_EQ(w->sbEStatus->PanelText(2), QStringLiteral("13 x 31"));
  w->bbEIn->Click();
  EXPECT_EQ(w->ButtonRect.x2, 112);
  w->bbEOut->Click();
  // Up makes the box higher by moving y2 from 130 to 131, and Down moves it back; the top edge
  // stays where it is.
  w->bbEUp->Click();
  EXPECT_EQ(w->ButtonRect, (ButtonBox{100, 100, 113, 131}));
  w->bbEDown->Click();
  EXPECT_EQ(w->ButtonRect.y2, 130);
  // The repaint draws the new size: the right edge moved.
  w->bbEOut->Click();
  // After this step x2 is 114, and the border is in the last painted column, x2 - 1 = 113.
  EXPECT_EQ(Pixel(113, 115), Grey);
  w->ShapeClick(bsSquare);
  Drag({100, 100}, {{130, 100}});
  // A square keeps its sides equal, so a step in width moves y2 as well: both far edges go from
  // 130 to 131.
  w->bbEOut->Click();
  EXPECT_EQ(w->ButtonRect, (ButtonBox{100, 100, 131, 131}));
}

TEST_F(MakeButtons, TheBevelUpDownStepsDownwardsAndWraps)
{
  // The steps build on each other from the starting bevel of 2. Next counts down, and the range is
  // 0 to 5: Next from 0 goes to 5, and Previous from 5 goes to 0.
  struct Step {
    UpDownButton arrow;
    int want;
  } steps[] = {{UpDownButton::Next, 1}, {UpDownButton::Next, 0}, {UpDownButton::Next, 5}, {UpDownButton::Previous, 0},
               {UpDownButton::Previous, 1}};
  for (const Step &s : steps) {
    w->udEBevel->Click(s.arrow);
    EXPECT_EQ(w->BevelWidth, s.want);
    EXPECT_EQ(w->edEBevel->Text(), QString::number(s.want));
  }
}

TEST_F(MakeButtons, LooksRepaintTheShownButton)
{
  w->ShapeClick(bsRectangle);
  Drag({100, 100}, {{160, 140}});
  EXPECT_EQ(Pixel(101, 101), White);
  // The box ends at 160 and 140, so the border is in column 159 and row 139, and the bevel of 2
  // lies just inside it; (158, 138) is the shaded corner.
  EXPECT_EQ(Pixel(158, 138), Grey);
  // Pressing swaps the two sides of the bevel: the left turns grey and the right turns white.
  w->sbEUpDown->Click();
  EXPECT_FALSE(w->RaisedLook);
  EXPECT_EQ(Pixel(101, 120), Grey);
  EXPECT_EQ(Pixel(158, 120), White);
  // The dark look takes both tones down, white to 192 grey on the right, and turns the border in
  // column 100 black.
  w->sbEShade->Click();
  EXPECT_FALSE(w->LightBevel);
  EXPECT_EQ(Pixel(158, 120), RGBColor(192, 192, 192));
  EXPECT_EQ(Pixel(100, 120), RGBColor(0, 0, 0));
  w->sbEBevelColour->Click();
  // The bevel now takes in the button's colour: D7A4D7 is halfway between the face EE88EE and the
  // grey C0C0C0, as (EE + C0) / 2 = D7 and (88 + C0) / 2 = A4.
  EXPECT_EQ(Pixel(158, 120), RGBColor(0xD7, 0xA4, 0xD7));
  // Two steps down take the bevel from 2 to 0. With the coloured bevel still on, the outermost
  // column 100 then shows the face as well.
  w->udEBevel->Click(UpDownButton::Next);
  w->udEBevel->Click(UpDownButton::Next);
  EXPECT_EQ(Pixel(101, 120), Face);
  EXPECT_EQ(Pixel(100, 120), Face);
}

TEST_F(MakeButtons, TheTextIsDrawnAtEveryChangeAndTheFontComesFromTheDialog)
{
  w->ShapeClick(bsRectangle);
  Drag({60, 80}, {{260, 180}});
  // Counts exact matches over the painted box, leaving out x2 and y2. The border of the light look
  // is grey, so black pixels in here can come from the text alone.
  auto inkInBox = [&](TColor ink) {
    int n = 0;
    for (int y = 80; y < 180; ++y)
      for (int x = 60; x < 260; ++x) n += Pixel(x, y) == ink;
    return n;
  };
  w->edEText->SetText(QStringLiteral("Hello"));
  const int small = inkInBox(RGBColor(0, 0, 0));
  EXPECT_GT(small, 10);
  FontSpec big;
  big.Name = QStringLiteral("MS Sans Serif");
  big.Size = 20;
  big.Height = -27;
  big.Color = RGBColor(0, 0, 255);
  svc->fontAnswers.push_back(big);
  w->bbEFont->Click();
  // The dialog is preset with the font in use before the answer, whose colour is still the
  // system's window text colour.
  EXPECT_EQ(svc->fontPresets.back().Color, clWindowText);
  EXPECT_GT(inkInBox(RGBColor(0, 0, 255)), small);
  // No black may remain: the text is painted afresh on a clean face, not over the old text.
  EXPECT_EQ(inkInBox(RGBColor(0, 0, 0)), 0);
  // Cancel changes nothing.
  w->bbEFont->Click();
  EXPECT_EQ(w->ButtonFont, big);
  // The second dialog is preset with the font chosen in the first, and its cancelling leaves that
  // font in place.
  EXPECT_EQ(svc->fontPresets.back(), big);
}

TEST_F(MakeButtons, SaveChecksTheNameAndWritesABmpWhateverTheExtension)
{
  Drag({40, 90}, {{140, 130}});
  svc->saveAnswers.push_back(dir.filePath(QStringLiteral("button.image")));
  w->mmESaveClick();
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].kind, QStringLiteral("box"));
  EXPECT_EQ(svc->shown[0].caption, QStringLiteral("Invalid file extension"));
  EXPECT_EQ(svc->shown[0].text, dir.filePath(QStringLiteral("button.image")));
  EXPECT_EQ(svc->shown[0].owner, w);
  // The refusal must come before anything is created, so no empty file may be left behind.
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("button.image"))));
  EXPECT_EQ(svc->fileDialogs.back().DefaultExt, QStringLiteral("bmp"));
  EXPECT_EQ(svc->fileDialogs.back().Filter, QStringLiteral("Bitmap image ( *.bmp)|*.bmp"));
  EXPECT_GE(svc->processMessagesCalls, 1);

  const QByteArray bytes = SaveImage(QStringLiteral("button.jpg"));
  // A bitmap starts with a file header of 14 bytes and an info header of 40; a shorter file cannot
  // be decoded.
  ASSERT_GE(bytes.size(), 54);
  EXPECT_EQ(bytes.left(2), QByteArray("BM"));
  const QImage image = DecodeBmp(bytes);
  // The box from (40, 90) to (140, 130) gives 100 + 2 by 40 + 2 pixels. The image starts at (39,
  // 89), one pixel outside the box, so its pixel (51, 1) is (90, 90) on the surface, the top of
  // the ellipse.
  ASSERT_EQ(image.size(), QSize(102, 42));
  EXPECT_EQ(bytes, EncodeBmp24(w->GetTheImage()));
  EXPECT_EQ(FromPixel(image.pixel(0, 0)), Back);
  EXPECT_EQ(FromPixel(image.pixel(51, 1)), Grey);
  EXPECT_EQ(FromPixel(image.pixel(51, 21)), Face);
  // The copy puts the same pixels on the clipboard.
  w->mmECopyClick();
  // Comparing two QImages also compares their formats, so both are converted first and only the
  // pixels count.
  EXPECT_EQ(svc->clipboardImage.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
}

TEST_F(MakeButtons, AFailedWriteReachesTheErrorReport)
{
  Drag({40, 90}, {{140, 130}});
  // The parent folders do not exist, so creating the file fails after the name has passed the
  // extension check.
  svc->saveAnswers.push_back(dir.filePath(QStringLiteral("no/such/folder/b.bmp")));
  w->mmESaveClick();
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].kind, QStringLiteral("error"));
  // The file and the system's reason, once.
  EXPECT_EQ(svc->shown[0].text,
            dir.filePath(QStringLiteral("no/such/folder/b.bmp")) + QStringLiteral(": Cannot create file (No such file or directory)"));
}

TEST_F(MakeButtons, TheImageIsTheWindowsOwnAndTheNoteStandsOverTheButton)
{
  w->ShapeClick(bsRectangle);
  // This box reaches under the note, which covers rows 214 to 252. Row 30 of the image is row 200
  // - 1 + 30 = 229 of the surface, inside the note, and row 6 is row 205, above it.
  Drag({20, 200}, {{200, 240}});
  const QImage image = w->GetTheImage();
  ASSERT_EQ(image.size(), QSize(182, 42));
  // A row through the note: its background over the face, its text black, nothing else.
  for (int x = 0; x < image.width(); ++x) {
    const TColor c = FromPixel(image.pixel(x, 30));
    // Two colours and no others also means that the note's letters have hard edges: a smoothed
    // edge would bring in mixed tones.
    EXPECT_TRUE(c == Back || c == RGBColor(0, 0, 0)) << x;
  }
  EXPECT_EQ(FromPixel(image.pixel(100, 6)), Face);
  // Exactly what quorlin-bench draws for this button.
  SimpleButtonLook look = w->Look();
  const QImage window = RenderButtonWindow(look, Back, true);
  // Drawing from the look alone must give equal pixels, so the form may not add anything to the
  // image that the look does not describe.
  EXPECT_EQ(image, ButtonImage(window, look.Rect, Back));
}

TEST_F(MakeButtons, ColourSourcesAskForOneSide)
{
  w->bbEColourClick();
  // The two flags tell the colour windows which side a choice is for. They must not be set
  // together, so asking for one side clears the other.
  EXPECT_TRUE(SelectingForeground);
  EXPECT_FALSE(SelectingBackground);
  ASSERT_EQ(popups.size(), 1u);
  const QPoint corner = w->frameGeometry().topLeft();
  // The menu opens 20 right of and 75 below the corner of the window's frame, in screen
  // coordinates.
  EXPECT_EQ(popups[0], std::make_pair(corner.x() + 20, corner.y() + 75));
  w->bbEPaintFormClick();
  EXPECT_TRUE(SelectingBackground);
  EXPECT_FALSE(SelectingForeground);
  w->pmE24bit->trigger();
  EXPECT_TRUE(fo2all->Visible());
  w->pmEHTML->trigger();
  EXPECT_TRUE(fo3Names->Visible());
  w->pmEBrowser->trigger();
  EXPECT_TRUE(fo5Netscape->Visible());
}

TEST_F(MakeButtons, QuickColourTakesTheDialogsAnswerAndClearsBothFlags)
{
  Drag({60, 80}, {{160, 140}});
  w->bbEColourClick();
  // Queued before the trigger, as the dialog runs within it. The preset checked below is the
  // current colour of the side being chosen.
  svc->colourAnswers.push_back(RGBColor(0x12, 0x34, 0x56));
  w->pmEButtonQuick->trigger();
  EXPECT_EQ(svc->colourPresets.back(), Face);
  EXPECT_EQ(ForeColourHex, QStringLiteral("123456"));
  EXPECT_EQ(std::tie(ForeRed, ForeGreen, ForeBlue), std::make_tuple(0x12, 0x34, 0x56));
  EXPECT_EQ(Pixel(110, 110), RGBColor(0x12, 0x34, 0x56));
  EXPECT_FALSE(SelectingForeground || SelectingBackground);
  // Cancel leaves the colours as they were and still clears both flags.
  w->bbEPaintFormClick();
  // No answer is queued, so this dialog is cancelled. The flags must fall here too, or the next
  // colour choice would still count for this side.
  w->pmEButtonQuick->trigger();
  EXPECT_EQ(svc->colourPresets.back(), Back);
  EXPECT_EQ(BackColourHex, QStringLiteral("FFEBD7"));
  EXPECT_EQ(ForeColourHex, QStringLiteral("123456"));
  EXPECT_FALSE(SelectingForeground || SelectingBackground);
  // The background side recolours the window.
  w->bbEPaintFormClick();
  svc->colourAnswers.push_back(RGBColor(0, 0, 0x80));
  w->pmEButtonQuick->trigger();
  ProcessEvents();
  EXPECT_EQ(w->Color(), RGBColor(0, 0, 0x80));
  EXPECT_EQ(Pixel(10, 150), RGBColor(0, 0, 0x80));
  // Choosing the background repaints the window but leaves the button in the colour it was given
  // before.
  EXPECT_EQ(Pixel(110, 110), RGBColor(0x12, 0x34, 0x56));
}

TEST_F(MakeButtons, EveryRepaintTakesUpTheCurrentColours)
{
  Drag({60, 80}, {{160, 140}});
  // A colour chosen for any other tool recolours this window at its next repaint.
  ForeColourHex = QStringLiteral("00FF00");
  // The hex string and the three numbers hold the same colour twice; whoever sets the string has
  // to bring the numbers into line.
  ForeHexToRGB();
  BackColourHex = QStringLiteral("000080");
  BackHexToRGB();
  // The flag must not stop the window from taking up the colours: a repaint follows what they hold
  // now.
  ColourCancelled = true;
  w->Invalidate();
  // Invalidate leaves the painting to the event loop, so the checks have to wait for it.
  ProcessEvents();
  EXPECT_EQ(w->ButtonColour, RGBColor(0, 255, 0));
  EXPECT_EQ(w->paEColour->Color(), RGBColor(0, 255, 0));
  EXPECT_EQ(Pixel(110, 110), RGBColor(0, 255, 0));
  EXPECT_EQ(Pixel(10, 150), RGBColor(0, 0, 0x80));
}

TEST_F(MakeButtons, AColourChosenInAColourWindowIsTakenUpWhenTheWindowGoes)
{
  // Each colour window the sources open comes up over the button maker; whether it is left by OK
  // or by Cancel, its going repaints the maker, which takes up what the shared colours then hold.
  struct Row {
    const char *what;
    QAction *item;
    Form *window;
    std::function<void()> ok, cancel;
  } rows[] = {
      {"24 bit", w->pmE24bit, fo2all, [] { fo2all->bu2OKClick(); }, [] { fo2all->bu2CancelClick(); }},
      {"names", w->pmEHTML, fo3Names, [] { fo3Names->bu3OKClick(); }, [] { fo3Names->bu3CancelClick(); }},
      {"browser", w->pmEBrowser, fo5Netscape, [] { fo5Netscape->bu5OKClick(); }, [] { fo5Netscape->bu5CancelClick(); }},
  };
  Drag({60, 80}, {{160, 140}});
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    for (bool accept : {true, false}) {
      // Read before the window opens, since this is the colour that Cancel has to bring back.
      const QString before = ForeColourHex;
      w->bbEColourClick();
      row.item->trigger();
      ProcessEvents();
      ASSERT_TRUE(row.window->Visible());
      // What a click on the window's colours writes.
      ForeColourHex = accept ? QStringLiteral("00C000") : QStringLiteral("0000C0");
      // The shared colour changes while the window is still open, so Cancel has something to undo
      // and OK something to keep.
      ForeHexToRGB();
      accept ? row.ok() : row.cancel();
      // Lets the repaint that follows the closing run; the checks below look at its result.
      ProcessEvents();
      EXPECT_FALSE(row.window->Visible());
      const TColor want = accept ? RGBColor(0, 0xC0, 0) : *HexToColour(before);
      EXPECT_EQ(w->ButtonColour, want) << (accept ? "OK" : "Cancel");
      EXPECT_EQ(w->paEColour->Color(), want);
      EXPECT_EQ(Pixel(110, 110), want);
      // The next row starts from another colour, so that a take-up that did not happen shows.
      ForeColourHex = QStringLiteral("EE88EE");
      ForeHexToRGB();
      AcceptColours();
      // Paints at once, so the next pass starts with the maker showing EE88EE and not the colour
      // just checked.
      w->Repaint();
    }
  }
}

TEST_F(MakeButtons, ThePickersColourIsTakenUpWhenItBringsTheWindowBack)
{
  Drag({60, 80}, {{160, 140}});
  fo1Start->Show();
  w->bbEPaintFormClick();
  w->pmEScreen->trigger();
  fo6Picker->PickedBackHex = QStringLiteral("102030");
  // Sets what a pick on the screen would leave behind, so no real screen has to be read. The
  // background alone is marked as picked, which is why the face keeps its colour.
  fo6Picker->BackPicked = true;
  fo6Picker->bu6OKClick();
  ProcessEvents();
  ASSERT_TRUE(w->Visible());
  EXPECT_EQ(w->Color(), RGBColor(0x10, 0x20, 0x30));
  EXPECT_EQ(Pixel(10, 150), RGBColor(0x10, 0x20, 0x30));
  EXPECT_EQ(Pixel(110, 110), Face);
}

TEST_F(MakeButtons, ThePickerHidesTheWindowAndBringsItBack)
{
  fo1Start->Show();
  w->bbEColourClick();
  w->pmEScreen->trigger();
  // The picker serves several windows; this code tells it which one to bring back when it is left.
  EXPECT_EQ(PickerCaller, PickerCallerCode::SimpleButtons);
  EXPECT_FALSE(w->Visible());
  // The start window goes too, so neither covers the screen that is picked from, and both must
  // return on Cancel.
  EXPECT_FALSE(fo1Start->Visible());
  EXPECT_TRUE(fo6Picker->Visible());
  fo6Picker->bu6CancelClick();
  ProcessEvents();
  EXPECT_TRUE(w->Visible());
  EXPECT_TRUE(fo1Start->Visible());
}

TEST_F(MakeButtons, LeavingResetsTheLooksButKeepsTheBoxAndColours)
{
  w->ShapeClick(bsRounded);
  w->udEBevel->Click(UpDownButton::Next);
  w->sbEUpDown->Click();
  w->sbEShade->Click();
  w->sbEBevelColour->Click();
  w->edEText->SetText(QStringLiteral("Go"));
  Drag({60, 80}, {{160, 140}});
  // Arming removes the button just drawn, so the window is closed in the middle of a drawing step.
  // Closing has to raise the draw button and disarm as well as reset the looks.
  w->sbEDraw->Click();  // armed when it is left
  w->Close();
  EXPECT_FALSE(w->Visible());
  EXPECT_EQ(w->ButtonShape, bsEllipse);
  EXPECT_EQ(w->BevelWidth, 2);
  EXPECT_EQ(w->edEBevel->Text(), QStringLiteral("2"));
  EXPECT_EQ(w->edEText->Text(), QString());
  EXPECT_TRUE(w->RaisedLook && w->LightBevel);
  EXPECT_FALSE(w->sbEUpDown->Down() || w->sbEShade->Down() || w->sbEBevelColour->Down() || w->sbEDraw->Down());
  EXPECT_FALSE(w->DrawArmed || w->ButtonShown);
  EXPECT_EQ(w->ButtonRect, (ButtonBox{60, 80, 160, 140}));
  // Leaving hides the form without destroying it, so the same object can be shown again and left
  // through the menu.
  w->MakeVisible();
  w->mmEExit->trigger();
  EXPECT_FALSE(w->Visible());
}

TEST_F(MakeButtons, TheHintOfTheControlUnderTheMouseGoesToPanelOne)
{
  // Called directly, so the test does not depend on the platform making the window the active one.
  w->FormActivate();
  Application::Instance().SetHint(QStringLiteral("Select font"));
  EXPECT_EQ(w->sbEStatus->PanelText(1), QStringLiteral("Select font"));
}

// ---- detail files

TEST_F(MakeButtons, SavingDetailsWritesTheRecordOfTheShownButton)
{
  Drag({100, 90}, {{220, 140}});
  w->edEText->SetText(QStringLiteral("Home"));
  svc->saveAnswers.push_back(dir.filePath(QStringLiteral("home.qbd")));
  w->mmESaveInfoClick();
  const FileDialogOptions &o = svc->fileDialogs.back();
  EXPECT_EQ(o.Title, QStringLiteral("Save button components"));
  EXPECT_EQ(o.DefaultExt, QStringLiteral("qbd"));
  EXPECT_EQ(o.Filter, QStringLiteral("Simple Button files (*.qbd)|*.qbd"));
  EXPECT_TRUE(o.PathMustExist);
  const QByteArray bytes = ReadTestFile(dir.filePath(QStringLiteral("home.qbd")));
  ASSERT_EQ(bytes.size(), 112);
  // Strings are stored with a length byte in front: 3 for qbd and 6 for each colour. The literal
  // is split after \x06 because a hex escape takes in all hex digits that follow, and EE would
  // become part of it.
  EXPECT_EQ(bytes.left(18), QByteArray("\x03qbd\x06" "EE88EE\x06" "FFEBD7", 18));
  EXPECT_EQ(bytes.mid(18, 6), QByteArray("\x00\x02\x00\x00\x00\x00", 6));
  // The box is stored as four little-endian 32-bit numbers, so 0x64, 0x5A, 0xDC and 0x8C are the
  // drag's 100, 90, 220 and 140. The explicit length keeps the zero bytes, at which a plain string
  // would end.
  EXPECT_EQ(bytes.mid(24, 16), QByteArray("\x64\x00\x00\x00\x5A\x00\x00\x00\xDC\x00\x00\x00\x8C\x00\x00\x00", 16));
  EXPECT_EQ(bytes.mid(40, 14), QByteArray("\x0DMS Sans Serif", 14));
  EXPECT_EQ(bytes.mid(71, 9), QByteArray("\x00\x08\x00\x00\x00\x08\x00\x00\x80", 9));
  EXPECT_EQ(bytes.mid(80, 5), QByteArray("\x04Home", 5));
  // A file that cannot be written: the message, nothing else.
  svc->shown.clear();
  svc->saveAnswers.push_back(dir.filePath(QStringLiteral("no/such/folder/x.qbd")));
  w->mmESaveInfoClick();
  ASSERT_EQ(svc->shown.size(), 1u);
  // A failed detail file is reported by the form as a message, whereas a failed image save goes to
  // the error report.
  EXPECT_EQ(svc->shown[0].kind, QStringLiteral("message"));
  EXPECT_EQ(svc->shown[0].text, QStringLiteral("Error creating button image file: No such file or directory"));
}

TEST_F(MakeButtons, LoadingRestoresTheButtonAndTheSharedColours)
{
  SimpleButtonDetails d;
  d.ButtonHex = QStringLiteral("336699");
  d.BackgroundHex = QStringLiteral("FFFFFF");
  d.Shape = bsRectangle;
  d.Bevel = 3;
  d.Pressed = true;
  d.Dark = true;
  d.Rect = {40, 100, 200, 160};
  d.Font.Name = QStringLiteral("Arial");
  d.Font.Size = 12;
  d.Font.Height = -16;
  d.Font.Bold = true;
  d.Font.Color = RGBColor(255, 0, 0);
  d.Text = QStringLiteral("Press");
  WriteSimpleButtonFile(dir.filePath(QStringLiteral("press.qbd")), d);
  // Set before the load so that the check below can tell a flag left alone from one that was
  // cleared.
  SelectingForeground = true;
  svc->openAnswers.push_back(QStringList{dir.filePath(QStringLiteral("press.qbd"))});
  w->mmELoadInfoClick();
  const FileDialogOptions &o = svc->fileDialogs.back();
  EXPECT_EQ(o.Title, QStringLiteral("Load button components"));
  EXPECT_EQ(o.Filter, QStringLiteral("Simple butto files (*.qbd)|*.qbd"));
  EXPECT_TRUE(o.FileMustExist && o.PathMustExist);
  EXPECT_TRUE(svc->shown.empty());
  // The colours are everyone's now; the selection flags are not touched.
  EXPECT_EQ(ForeColourHex, QStringLiteral("336699"));
  EXPECT_EQ(std::tie(BackRed, BackGreen, BackBlue), std::make_tuple(255, 255, 255));
  EXPECT_TRUE(SelectingForeground);
  EXPECT_EQ(w->Color(), White);
  EXPECT_EQ(w->ButtonShape, bsRectangle);
  EXPECT_EQ(w->BevelWidth, 3);
  EXPECT_EQ(w->edEBevel->Text(), QStringLiteral("3"));
  EXPECT_TRUE(w->sbEUpDown->Down() && w->sbEShade->Down() && !w->sbEBevelColour->Down());
  EXPECT_FALSE(w->RaisedLook || w->LightBevel);
  EXPECT_EQ(w->ButtonRect, d.Rect);
  EXPECT_EQ(w->ButtonFont, d.Font);
  EXPECT_EQ(w->edEText->Text(), QStringLiteral("Press"));
  EXPECT_TRUE(w->ButtonShown);
  EXPECT_TRUE(w->mmESave->isEnabled());
  // Painted pressed with the dark tones.
  EXPECT_EQ(Pixel(41, 130), RGBColor(0, 0, 0));
  // The box ends at 200, so the border is in column 199 and the bevel of 3 takes 196 to 198.
  // Pressed and dark, the right side has the lighter tone.
  EXPECT_EQ(Pixel(197, 130), RGBColor(192, 192, 192));
  EXPECT_EQ(Pixel(120, 110), RGBColor(0x33, 0x66, 0x99));
  // The colour windows see the loaded colours as current.
  fo2all->Show();
  ProcessEvents();
  EXPECT_EQ(fo2all->ed2ForeHexValue->Text(), QStringLiteral("336699"));
  fo2all->Hide();
  // The up-down moves on from the loaded bevel.
  w->udEBevel->Click(UpDownButton::Next);
  EXPECT_EQ(w->BevelWidth, 2);
}

TEST_F(MakeButtons, RefusedDetailFilesChangeNothing)
{
  Drag({60, 80}, {{160, 140}});
  const ButtonBox box = w->ButtonRect;
  QByteArray wrong = EncodeSimpleButton(DetailsOf(w->Look(), ForeColourHex, BackColourHex));
  // Starts from a valid record and changes just the tag, which follows its length byte at offset
  // 0.
  wrong.replace(1, 3, "abc");
  // Cut from the record with the wrong tag, yet a read error is wanted: the length has to be
  // judged before the tag.
  const QByteArray tooShort = wrong.left(100);
  QByteArray far = EncodeSimpleButton(DetailsOf(w->Look(), QStringLiteral("000000"), QStringLiteral("000000")));
  // The box starts at offset 24, so x2, its third number, is at 24 + 2 * 4 = 32. The record's
  // colours differ from the current ones, so a load that applied them before checking the box
  // would show.
  far.replace(32, 4, QByteArray("\x00\x00\x01\x00", 4));  // x2 = 65536
  // A colour that is not hex would become everyone's current colour.
  const QByteArray notHex = EncodeSimpleButton(DetailsOf(w->Look(), QStringLiteral("ZZZZZZ"), QStringLiteral("000000")));
  struct Case {
    const char *name;
    QByteArray bytes;
    const char *message;
  } cases[] = {{"wrong.qbd", wrong, "Not a simple button detail file"},
               {"short.qbd", tooShort, "Error reading button image file"},
               {"far.qbd", far, "Error reading button image file"},
               {"nothex.qbd", notHex, "Error reading button image file"}};
  for (const Case &c : cases) {
    svc->shown.clear();
    svc->openAnswers.push_back(QStringList{WriteTestFile(dir, QString::fromLatin1(c.name), c.bytes)});
    w->mmELoadInfoClick();
    ASSERT_EQ(svc->shown.size(), 1u) << c.name;
    EXPECT_EQ(svc->shown[0].kind, QStringLiteral("message")) << c.name;
    EXPECT_EQ(svc->shown[0].text, QString::fromLatin1(c.message)) << c.name;
    // A refused file may not be applied in part: the box, the shared colour and the shown button
    // all have to be as before.
    EXPECT_EQ(w->ButtonRect, box) << c.name;
    EXPECT_EQ(ForeColourHex, QStringLiteral("EE88EE")) << c.name;
    EXPECT_TRUE(w->ButtonShown) << c.name;
  }
  // Something that is not a file is a read error too, reported at once rather than waited on.
  const QString pipe = MakeNamedPipe(dir, QStringLiteral("pipe.qbd"));
  // The helper gives an empty path where it cannot make a pipe, and this part is then passed over.
  if (!pipe.isEmpty()) {
    svc->shown.clear();
    svc->openAnswers.push_back(QStringList{pipe});
    // Opening a pipe for reading waits for a writer, and none comes here, so the load has to look
    // at the kind of file before it opens it.
    EXPECT_TRUE(ReturnsPromptly([&] { w->mmELoadInfoClick(); }, pipe));
    EXPECT_EQ(svc->ShownTexts(), QStringList{QStringLiteral("Error reading button image file")});
    EXPECT_EQ(w->ButtonRect, box);
  }
  // A missing file the open dialog itself refuses; Cancel does nothing.
  svc->shown.clear();
  svc->openAnswers.push_back(QStringList{dir.filePath(QStringLiteral("missing.qbd"))});
  w->mmELoadInfoClick();
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].caption, QStringLiteral("Load button components"));
  EXPECT_EQ(w->ButtonRect, box);
  svc->shown.clear();
  w->mmELoadInfoClick();
  EXPECT_TRUE(svc->shown.empty());
}

TEST_F(MakeButtons, ARoundTripRestoresTheSameButton)
{
  w->ShapeClick(bsRounded);
  // Previous raises the bevel from 2 to 3, away from the default, so a load that left it out would
  // be noticed.
  w->udEBevel->Click(UpDownButton::Previous);
  w->sbEBevelColour->Click();
  w->edEText->SetText(QStringLiteral("Round trip"));
  Drag({30, 70}, {{250, 190}});
  const QImage before = w->GetTheImage();
  svc->saveAnswers.push_back(dir.filePath(QStringLiteral("trip.qbd")));
  w->mmESaveInfoClick();
  // Everything changed, then loaded back.
  w->Close();
  // Closing has reset the shape, bevel and text but keeps the colours, so the foreground is
  // changed by hand to make the load restore that too.
  ForeColourHex = QStringLiteral("000000");
  ForeHexToRGB();
  w->MakeVisible();
  svc->openAnswers.push_back(QStringList{dir.filePath(QStringLiteral("trip.qbd"))});
  w->mmELoadInfoClick();
  ProcessEvents();
  EXPECT_EQ(w->GetTheImage(), before);
  EXPECT_EQ(w->BevelWidth, 3);
  EXPECT_TRUE(w->sbEBevelColour->Down());
}

TEST_F(MakeButtons, TheSavedImageMatchesWhatTheDetailFileDraws)
{
  // quorlin-bench button opens a detail file and saves it as this window does; the same calls
  // give the same bytes.
  w->ShapeClick(bsCircle);
  w->edEText->SetText(QStringLiteral("OK"));
  // The drag is level, so the circle takes its height from the width: 200 - 120 = 80 puts y2 at 90
  // + 80 = 170.
  Drag({120, 90}, {{200, 90}});
  const QByteArray saved = SaveImage(QStringLiteral("circle.bmp"));
  svc->saveAnswers.push_back(dir.filePath(QStringLiteral("circle.qbd")));
  w->mmESaveInfoClick();
  const SimpleButtonRead read = ReadSimpleButtonFile(dir.filePath(QStringLiteral("circle.qbd")));
  // Stops the test if the file could not be read, because the next line dereferences the optional
  // details.
  ASSERT_TRUE(read.Details);
  SimpleButtonLook look = LookOf(*read.Details);
  const QImage window = RenderButtonWindow(look, Back, true);
  EXPECT_EQ(EncodeBmp24(ButtonImage(window, look.Rect, Back)), saved);
}

#ifdef QUORLIN_BENCH_PROGRAM
TEST_F(MakeButtons, TheBenchSavesADetailFileToTheBytesOfTheWindowsSave)
{
  // The cases cover four shapes, a raised and a pressed look and an empty text. The third box runs
  // from row 180 to 250 and so lies partly under the note.
  struct Case {
    int shape, bevel;
    bool pressed;
    QPoint from, to;
    const char *text;
  } cases[] = {{bsEllipse, 2, false, {40, 80}, {190, 150}, "Home"},
               {bsCircle, 3, true, {200, 80}, {150, 80}, "Go"},
               {bsRounded, 5, false, {20, 180}, {340, 250}, "Over the note"},
               {bsSquare, 1, false, {10, 70}, {60, 70}, ""}};
  int n = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(n);
    // The form keeps its state from one case to the next. The bevel is stepped until it matches,
    // which ends because the values wrap through 0 to 5, and the pressed look is toggled only
    // where it differs.
    w->ShapeClick(c.shape);
    while (w->BevelWidth != c.bevel) w->udEBevel->Click(UpDownButton::Previous);
    if (w->sbEUpDown->Down() != c.pressed) w->sbEUpDown->Click();
    w->edEText->SetText(QString::fromLatin1(c.text));
    Drag(c.from, {c.to});
    const QString qbd = dir.filePath(QStringLiteral("bench%1.qbd").arg(n));
    svc->saveAnswers.push_back(qbd);
    // The detail file and the image are both saved from the same drawn button, so any difference
    // in the bytes comes from the two ways of drawing it.
    w->mmESaveInfoClick();
    const QByteArray window = SaveImage(QStringLiteral("window%1.bmp").arg(n));
    const QString benchBmp = dir.filePath(QStringLiteral("bench%1.bmp").arg(n));
    QProcess bench;
    bench.start(QStringLiteral(QUORLIN_BENCH_PROGRAM), {QStringLiteral("button"), qbd, benchBmp});
    ASSERT_TRUE(bench.waitForFinished(30000));
    // Stops before the comparison if the program failed, and shows what it wrote to its error
    // output.
    ASSERT_EQ(bench.exitCode(), 0) << bench.readAllStandardError().constData();
    EXPECT_EQ(ReadTestFile(benchBmp), window);
    ++n;
  }
}
#endif

} // namespace
