// The fancy button maker: its menus and fields, the tint it shows as the shared colours change,
// the colour protocol with the colour windows, the picker and the quick colour, the text and
// font, copy, picture saves on disk (BMP bytes, JPEG through an outside decoder), resize, clear,
// finish, and the component file it writes and reads.
#include "app/startform.h"
#include "buttons/fancy.h"
#include "buttons/fancyfile.h"
#include "buttons/fancyimage.h"
#include "buttons/resizebutton.h"
#include "colours/all.h"
#include "colours/namespage.h"
#include "colours/netscape.h"
#include "colours/picker.h"
#include "platform/application.h"
#include "platform/bmp.h"
#include "platform/speedbutton.h"
#include "shared/colourstate.h"
#include "shared/jpegselect.h"
#include "support/appfixture.h"
#include "support/testfiles.h"

#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>

namespace {

void SetForeground(const char *hex)
{
  // The hex text and the red, green and blue numbers are separate shared values. Setting the text
  // alone would leave the numbers on the old colour.
  ForeColourHex = QString::fromLatin1(hex);
  ForeHexToRGB();
}

void SetBackground(const char *hex)
{
  BackColourHex = QString::fromLatin1(hex);
  BackHexToRGB();
}

// Runs `step` once `dialog`'s modal run is under way (the window may let messages run before
// it starts one).
void WhenModal(Form *dialog, std::function<void()> step)
{
  // The dialog's modal run blocks the code that opens it, so the step has to be arranged before
  // the dialog is triggered. The timer fires from the dialog's own event loop, and as the dialog's
  // child it cannot outlive it.
  auto *poll = new QTimer(dialog);
  poll->setInterval(0);
  QObject::connect(poll, &QTimer::timeout, dialog, [poll, dialog, step = std::move(step)] {
    // Messages may be handled before the modal run begins; a step that clicked OK then would come
    // too early, so the poll waits for the next round.
    if (!dialog->InModalRun()) return;
    // Stopped before the step, because a step that lets messages run would otherwise be started
    // again. The timer is deleted later and not at once, since this code is running from its own
    // signal.
    poll->stop();
    poll->deleteLater();
    step();
  });
  poll->start();
}

// Shows the fancy button window with its outside services replaced by a recorder, svc. Tests queue
// the answers to dialogs first, then trigger the menu item, then look at the window and at what
// svc noted.
class FancyWindow : public AppFixture {
protected:
  void SetUp() override
  {
    // Has to come first: foSFancy is read only after the base fixture has set up the application.
    AppFixture::SetUp();
    w = foSFancy;
    // The popup would block; the tests trigger its items themselves.
    w->ShowColourSources = [this](int x, int y) { popups.emplace_back(x, y); };
    w->Show();
    ProcessEvents();
    // Drops whatever opening the window has recorded, so that a test counts only its own calls.
    svc->Clear();
  }

public:
  // What the window should show for a style at its natural size with the current colours.
  QImage Expected(int style, int adjust = 128, const QString &text = QString()) const
  {
    // Reads the shared colours at the moment of the call, so a test must change colours before
    // asking for the picture. It uses the same drawing functions the window has at hand, and so
    // checks that the window feeds them the right style, colours, adjustment and text.
    QImage picture = PaintTextless(StyleTemplate(style), style, ColourOfHex(ForeColourHex), ColourOfHex(BackColourHex), adjust);
    if (!text.isEmpty()) DrawCentredText(picture, text, w->FancyFont);
    return picture;
  }
  // Brought to one format because QImage's comparison also looks at the format, not just at the
  // pixels.
  QImage Shown() const { return w->imSButton->Picture().convertToFormat(QImage::Format_RGB32); }
  QString Panel(int i) const { return w->sbSStatus->PanelText(i); }
  // Styles count from 1 to 7 and index the items directly; 0 means that no style is chosen.
  void Style(int style) { w->StyleItems[size_t(style)]->trigger(); }
  // Needed where a test depends on real keyboard focus. A failed assertion here leaves only this
  // function, and the calling test goes on.
  void Activate()
  {
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ProcessEvents();
  }
  // Saves through the picture dialog under `name` in the test folder; a JPEG save answers the
  // quality dialog with OK at `quality` or Cancel (0).
  QString Save(const QString &name, int quality = -1)
  {
    // The name is returned as given. When it has no extension, the file lies under the name the
    // dialog completed, so the caller must add it.
    const QString path = dir.filePath(name);
    svc->saveAnswers.push_back(path);
    // The default of -1 means that no quality dialog is expected. The step must be in place before
    // the trigger below, which does not return until the dialog is closed.
    if (quality >= 0)
      WhenModal(foRJPEG, [quality] {
        if (quality == 0) {
          // The bar is moved before Cancel, so that a save which wrongly took the bar's value
          // would come out at 95.
          foRJPEG->sbRCompression->SetPosition(95);
          foRJPEG->buRCancel->click();
          return;
        }
        foRJPEG->sbRCompression->SetPosition(quality);
        foRJPEG->buROK->click();
      });
    w->mmSSave->trigger();
    return path;
  }

  // Borrowed from the global window pointer; the fixture does not delete it here.
  TfoSFancy *w = nullptr;
  // The places at which the colour menu would have opened, in the order of the clicks.
  std::vector<QPoint> popups;
  QTemporaryDir dir;
};

// ---------------------------------------------------------------- creation

TEST_F(FancyWindow, StartsWithoutAButtonAndWithTheAdjustmentAt128)
{
  EXPECT_EQ(w->Caption(), "Create fancy buttons");
  EXPECT_EQ(w->Color(), WindowColour);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  // 271 is the outer width with the frame. The tests that check the button's centring start from
  // this number too.
  EXPECT_EQ(w->width() + Form::FrameExtent(w->Border()).width(), 271);
  EXPECT_FALSE(w->imSButton->isVisible());
  for (QAction *item : {w->mmSCopy, w->mmSSave, w->mmSSaveInfo, w->mmSClear, w->mmSResize})
    EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
  EXPECT_TRUE(w->Loadbuttoninfo1->isEnabled());
  EXPECT_FALSE(w->sbSGetFont->isEnabled());
  EXPECT_FALSE(w->edSText->isEnabled());
  // The bar, the factor and the field show the same value and have to agree from the start.
  EXPECT_EQ(w->scbSAdjust->Position(), 128);
  EXPECT_EQ(w->AdjustFactor, 128);
  EXPECT_EQ(w->edSAdjust->Text(), "128");
  EXPECT_EQ(w->sbSStatus->PanelCount(), 2);
  EXPECT_EQ(w->FancyStyle, 0);
  // The window's own font, which keeps the window-text colour code for the component file.
  EXPECT_EQ(w->FancyFont.Name, "MS Sans Serif");
  EXPECT_EQ(w->FancyFont.Color, clWindowText);
  // The swatches follow the current colours at the first repaint.
  EXPECT_EQ(w->paSButton->Color(), RGBColor(0xEE, 0x88, 0xEE));
  EXPECT_EQ(w->paSBackground->Color(), RGBColor(0xFF, 0xEB, 0xD7));
  // The list starts at 0 and the styles at 1, hence the style - 1 below.
  const QStringList styles = {"C&ylinder", "&Dimple", "&Round", "&Pill", "R&ectangle", "P&anel", "&Gouged"};
  for (int style = 1; style <= 7; ++style) {
    EXPECT_EQ(w->StyleItems[size_t(style)]->text(), styles[style - 1]);
    EXPECT_TRUE(w->StyleItems[size_t(style)]->isCheckable());
  }
}

// ---------------------------------------------------------------- styles

TEST_F(FancyWindow, EachStyleShowsItsTemplateTintedCentredAndSized)
{
  const struct {
    int style;
    // The natural size of each template, which is also the largest size a resize allows.
    int width, height;
  } rows[] = {{1, 150, 40}, {2, 63, 63}, {3, 63, 63}, {4, 142, 41}, {5, 74, 37}, {6, 130, 40}, {7, 120, 37}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.style);
    Style(r.style);
    EXPECT_EQ(w->FancyStyle, r.style);
    EXPECT_TRUE(w->imSButton->isVisible());
    EXPECT_EQ(w->ImageSize(), QSize(r.width, r.height));
    // MaxWidth and MaxHeight are shared variables, and choosing a style sets them to the natural
    // size of its template.
    EXPECT_EQ(std::tie(MaxWidth, MaxHeight), std::tie(r.width, r.height));
    // Integer division rounds down: a width of 150 gives 121 / 2 = 60, and 63 gives 208 / 2 = 104.
    EXPECT_EQ(w->imSButton->x(), (271 - r.width) / 2);
    EXPECT_EQ(Panel(0), QStringLiteral("%1 x %2").arg(r.width).arg(r.height));
    EXPECT_EQ(Shown(), Expected(r.style));
    // The items behave as one group: choosing a style takes the mark off the one before.
    for (int other = 1; other <= 7; ++other) EXPECT_EQ(w->StyleItems[size_t(other)]->isChecked(), other == r.style);
    for (QAction *item : {w->mmSCopy, w->mmSSave, w->mmSSaveInfo, w->mmSClear, w->mmSResize}) EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(w->sbSGetFont->isEnabled());
    EXPECT_TRUE(w->edSText->isEnabled());
  }
}

TEST_F(FancyWindow, TheDimpleSurroundTakesTheBackgroundAndTheCylinderKeepsItsEnds)
{
  // Set before the style is chosen, so that the first picture is already painted with it.
  SetBackground("123456");
  Style(fsDimple);
  const QImage dimple = Shown();
  EXPECT_EQ(FromPixel(dimple.pixel(0, 0)), RGBColor(0x12, 0x34, 0x56));
  // The middle of the right edge, as x runs from 0 to 62.
  EXPECT_EQ(FromPixel(dimple.pixel(62, 31)), RGBColor(0x12, 0x34, 0x56));
  // The near-white blend of the rim's outline joins the surround from the row ends.
  const QImage mask = StyleTemplate(fsDimple);
  // Walks each row from the left while the template stays brighter than NearWhite, and stops at
  // the first darker pixel. Pixels passed on the way must be exactly the background, not a tint
  // close to it, or a pale ring would show around the dimple.
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width() && qRed(mask.pixel(x, y)) > NearWhite; ++x)
      ASSERT_EQ(FromPixel(dimple.pixel(x, y)), RGBColor(0x12, 0x34, 0x56)) << x << "," << y;
  }
  Style(fsCylinder);
  // Compared with the plain tint and not with PaintTextless: the cylinder gets no surround
  // treatment on top.
  EXPECT_EQ(Shown(), TintTemplate(StyleTemplate(fsCylinder), ColourOfHex(ForeColourHex), RGBColor(0x12, 0x34, 0x56), 128));
}

// ---------------------------------------------------------------- adjustment

TEST_F(FancyWindow, TheScrollBarAndTheFieldSetTheAdjustment)
{
  Style(fsRound);
  // Moving the bar is enough to update the factor, the field and the picture; no exit check is
  // involved.
  w->scbSAdjust->SetPosition(40);
  EXPECT_EQ(w->AdjustFactor, 40);
  EXPECT_EQ(w->edSAdjust->Text(), "40");
  EXPECT_EQ(Shown(), Expected(fsRound, 40));

  w->edSAdjust->SetText(QStringLiteral("200"));
  // Called directly, which runs the field's check without moving the focus.
  w->edSAdjustExit();
  EXPECT_EQ(w->scbSAdjust->Position(), 200);
  EXPECT_EQ(Shown(), Expected(fsRound, 200));

  // An empty field is 0.
  w->edSAdjust->SetText(QString());
  w->edSAdjustExit();
  EXPECT_EQ(w->edSAdjust->Text(), "0");
  EXPECT_EQ(w->AdjustFactor, 0);
  EXPECT_EQ(svc->beeps, 0);

  // The first value past the range. It is refused with one beep and a message, and the 0 from the
  // step before stays in force.
  w->edSAdjust->SetText(QStringLiteral("256"));
  w->edSAdjustExit();
  EXPECT_EQ(svc->beeps, 1);
  EXPECT_EQ(Panel(1), "Invalid adjustment value (0-255)");
  EXPECT_EQ(w->AdjustFactor, 0) << "the factor keeps its value";
}

TEST_F(FancyWindow, TheAdjustmentFieldTakesDigitsOnly)
{
  // The end of this test follows the focus from one field to the next, which needs an active
  // window.
  Activate();
  Style(fsPill);
  w->edSAdjust->SetFocus();
  w->edSAdjust->SetText(QString());
  // The digits 1 and 5 are taken and the letter between them is dropped with a beep, which leaves
  // "15".
  for (QChar key : QStringLiteral("1a5")) w->edSAdjust->TypeKey(key);
  EXPECT_EQ(w->edSAdjust->Text(), "15");
  EXPECT_EQ(svc->beeps, 1);
  // Only the last key's verdict stays: an accepted key clears the message.
  w->edSAdjust->TypeKey(QLatin1Char('x'));
  EXPECT_EQ(Panel(1), "Invalid character \" x \"");
  w->edSAdjust->TypeKey(QLatin1Char('7'));
  EXPECT_EQ(Panel(1), "");
  w->edSAdjust->TypeKey(QLatin1Char('9'));
  EXPECT_EQ(w->edSAdjust->Text(), "157") << "three characters at most";
  // Enter is swallowed; its key-up moves on to the text field, whose entry leaves the adjustment
  // through its exit check.
  QTest::keyClick(w->edSAdjust, Qt::Key_Return);
  // Lets the focus change and the exit check it sets off run before the results are read.
  ProcessEvents();
  EXPECT_TRUE(w->edSText->hasFocus());
  EXPECT_EQ(w->AdjustFactor, 157);
  EXPECT_EQ(Shown(), Expected(fsPill, 157));
  // A shared flag, which must be down again once the key-up has been handled.
  EXPECT_FALSE(EnterPressed);
}

TEST_F(FancyWindow, ARefusedAdjustmentKeepsTheFocusInItsField)
{
  Activate();
  Style(fsPill);
  w->edSAdjust->SetFocus();
  ProcessEvents();
  // Too large, but short enough for the field's three characters, so the exit check has to catch
  // it and not the key filter.
  w->edSAdjust->SetText(QStringLiteral("999"));
  w->edSText->SetFocus();
  // The focus is handed back while messages are handled, so looking before this line would be too
  // early.
  ProcessEvents();
  EXPECT_TRUE(w->edSAdjust->hasFocus());
  EXPECT_EQ(Panel(1), "Invalid adjustment value (0-255)");
  EXPECT_EQ(w->AdjustFactor, 128);
}

// ---------------------------------------------------------------- colours

TEST_F(FancyWindow, TheColourButtonsAskForOneSideAndOfferTheSources)
{
  // Taken from the frame and not from the client area, because the menu's place is counted from
  // the outer corner: 20 to the right and 75 down.
  const QPoint corner = w->frameGeometry().topLeft();
  w->sbSBackground->Click();
  // The two selection flags exclude each other, since a colour window needs to know which side to
  // set. ButtonColourChosen goes up for the button side only.
  EXPECT_TRUE(SelectingBackground);
  EXPECT_FALSE(SelectingForeground);
  EXPECT_FALSE(w->ButtonColourChosen);
  w->sbSButtonColour->Click();
  EXPECT_TRUE(SelectingForeground);
  EXPECT_FALSE(SelectingBackground);
  EXPECT_TRUE(w->ButtonColourChosen);
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_EQ(popups[0], corner + QPoint(20, 75));
  EXPECT_EQ(popups[1], corner + QPoint(20, 75));

  w->pmS24bit->trigger();
  EXPECT_TRUE(fo2all->Visible());
  w->pmSHTML->trigger();
  EXPECT_TRUE(fo3Names->Visible());
  w->pmSBrowser->trigger();
  EXPECT_TRUE(fo5Netscape->Visible());
  EXPECT_TRUE(w->Visible()) << "the maker stays behind the colour windows";
}

TEST_F(FancyWindow, AButtonColourTakenUpResetsTheAdjustment)
{
  Style(fsDimple);
  // Moved away from 128 first; otherwise the reset could not be told from a value that never
  // changed.
  w->scbSAdjust->SetPosition(60);
  w->sbSButtonColour->Click();
  w->pmSHTML->trigger();
  ProcessEvents();
  // Stands in for a choice made in the names window while it is open; its OK handler then closes
  // the choice.
  SetForeground("336699");
  fo3Names->bu3OKClick();
  ProcessEvents();
  EXPECT_EQ(w->scbSAdjust->Position(), 128);
  EXPECT_EQ(w->edSAdjust->Text(), "128");
  // The reset uses up the flag, so it happens once for each time the button side is asked for.
  EXPECT_FALSE(w->ButtonColourChosen);
  EXPECT_EQ(w->paSButton->Color(), RGBColor(0x33, 0x66, 0x99));
  EXPECT_EQ(Shown(), Expected(fsDimple, 128));
}

TEST_F(FancyWindow, AfterCancelTheImageAndSwatchesKeepTheirColoursUntilAColourWindowIsActivated)
{
  Style(fsRound);
  // Kept for comparison, because the shared colours are about to move away from those in the
  // picture.
  const QImage before = Shown();
  w->sbSBackground->Click();
  w->pmS24bit->trigger();
  ProcessEvents();
  SetBackground("000000");
  // What Cancel restores: the colours as they were when the 24-bit window was activated.
  fo2all->CancelColours();
  ProcessEvents();
  // The rest depends on this flag. If it were down, the repaint below would follow the new green
  // and the test would say nothing about Cancel.
  ASSERT_TRUE(ColourCancelled);
  // Meanwhile another writer changes the shared colours; the maker does not follow them.
  SetBackground("00FF00");
  // Forces the repaint at which the window would normally take up changed colours.
  w->Repaint();
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(w->paSBackground->Color(), RGBColor(0xFF, 0xEB, 0xD7));
  // A colour window's activation clears the flag; the next repaint takes the colours up again.
  fo3Names->Show();
  // Merely showing the window is not enough: it is the activation that clears the flag.
  ASSERT_TRUE(QTest::qWaitForWindowActive(fo3Names));
  ProcessEvents();
  EXPECT_FALSE(ColourCancelled);
  fo3Names->bu3OKClick();
  ProcessEvents();
  // Green was set while the flag was up and has not been set again, so the window has read the
  // shared colours anew.
  EXPECT_EQ(w->paSBackground->Color(), RGBColor(0, 0xFF, 0));
  EXPECT_EQ(Shown(), Expected(fsRound));
}

TEST_F(FancyWindow, ThePickerHidesTheMakerAndBringsItBackWithThePick)
{
  Style(fsPill);
  // Both windows are open beforehand, so that the test can see both hidden for the picker and both
  // brought back.
  fo1Start->Show();
  w->Show();
  w->sbSButtonColour->Click();
  w->pmSScreen->trigger();
  // Tells the picker's side that this window made the call.
  EXPECT_EQ(PickerCaller, PickerCallerCode::FancyButtons);
  EXPECT_FALSE(w->Visible());
  EXPECT_FALSE(fo1Start->Visible());
  EXPECT_TRUE(fo6Picker->Visible());
  // The result is written into the picker by hand, in place of a pick on the screen, before OK
  // hands it over.
  fo6Picker->PickedForeHex = QStringLiteral("102030");
  fo6Picker->ForePicked = true;
  fo6Picker->bu6OK->click();
  ProcessEvents();
  EXPECT_TRUE(w->Visible());
  EXPECT_TRUE(fo1Start->Visible());
  EXPECT_EQ(ForeColourHex, "102030");
  EXPECT_EQ(w->paSButton->Color(), RGBColor(0x10, 0x20, 0x30));
  EXPECT_EQ(Shown(), Expected(fsPill));
}

TEST_F(FancyWindow, TheQuickColourSetsTheAskedSideAndClearsBothFlags)
{
  Style(fsPanel);
  // The rows run in order and build on each other: the second expects the 123456 which the first
  // left in the foreground.
  const struct {
    bool foreground;
    // An empty answer stands for Cancel.
    std::optional<TColor> answer;
    const char *fore, *back;
  } rows[] = {
      {true, RGBColor(0x12, 0x34, 0x56), "123456", "FFEBD7"},
      {false, RGBColor(0xAB, 0xCD, 0xEF), "123456", "ABCDEF"},
      // Cancel: the dialog's colour is still the preset, so the side keeps its colour.
      {true, std::nullopt, "123456", "ABCDEF"},
  };
  for (const auto &r : rows) {
    (r.foreground ? w->sbSButtonColour : w->sbSBackground)->Click();
    // Queued before the trigger, which opens the dialog and uses the answer at once.
    svc->colourAnswers.push_back(r.answer);
    w->pmSQuick->trigger();
    EXPECT_EQ(ForeColourHex, r.fore);
    EXPECT_EQ(BackColourHex, r.back);
    // Both flags are down after every row, Cancel included, so no later colour change is taken for
    // this request.
    EXPECT_FALSE(SelectingForeground);
    EXPECT_FALSE(SelectingBackground);
    EXPECT_EQ(Shown(), Expected(fsPanel));
  }
  // The dialog opened on the colour of the side asked for.
  ASSERT_EQ(svc->colourPresets.size(), 3u);
  EXPECT_EQ(svc->colourPresets[0], RGBColor(0xEE, 0x88, 0xEE));
  EXPECT_EQ(svc->colourPresets[1], RGBColor(0xFF, 0xEB, 0xD7));
  EXPECT_EQ(svc->colourPresets[2], RGBColor(0x12, 0x34, 0x56));
}

// ---------------------------------------------------------------- text and font

TEST_F(FancyWindow, ANewTextReplacesTheOldOneAndTheFontRedrawsIt)
{
  Style(fsCylinder);
  w->edSText->SetText(QStringLiteral("Home"));
  // The picture is compared whole, so pixels outside the letters are checked too.
  EXPECT_EQ(Shown(), Expected(fsCylinder, 128, "Home"));
  w->edSText->SetText(QStringLiteral("Go"));
  EXPECT_EQ(Shown(), Expected(fsCylinder, 128, "Go")) << "no trace of the old text";
  // Starts from the window's font, so that the fields not changed below keep valid values.
  FontSpec big = w->FancyFont;
  big.Name = QStringLiteral("Arial");
  big.Size = 14;
  // Matches 14 points: 14 * 96 / 72 is 18.67, which rounds to 19.
  big.Height = -19;
  big.Bold = true;
  big.Color = colours::Red;
  svc->fontAnswers.push_back(big);
  w->sbSGetFont->Click();
  EXPECT_EQ(w->FancyFont, big);
  EXPECT_EQ(Shown(), Expected(fsCylinder, 128, "Go"));
  // Cancel keeps the font.
  w->sbSGetFont->Click();
  // No font answer was queued for this second click, and the dialog then counts as cancelled.
  EXPECT_EQ(w->FancyFont, big);
  // The tint follows the colours under the text.
  w->scbSAdjust->SetPosition(100);
  EXPECT_EQ(Shown(), Expected(fsCylinder, 100, "Go"));
  w->edSText->SetText(QString());
  // An empty text gives back the plain picture, at the adjustment of 100 set above.
  EXPECT_EQ(Shown(), Expected(fsCylinder, 100));
}

// ---------------------------------------------------------------- copy and save

TEST_F(FancyWindow, CopyPutsTheImageWithItsTextOnTheClipboard)
{
  Style(fsGouged);
  w->edSText->SetText(QStringLiteral("Copy"));
  w->mmSCopy->trigger();
  // The text belongs to the copied image, although the window keeps a textless picture as well.
  EXPECT_EQ(svc->clipboardImage.convertToFormat(QImage::Format_RGB32), Expected(fsGouged, 128, "Copy"));
  EXPECT_TRUE(w->ButtonShot.isNull()) << "the shot is freed after the copy";
}

TEST_F(FancyWindow, SaveWritesTheImageShownAsA24BitBitmap)
{
  Style(fsRectangle);
  w->edSText->SetText(QStringLiteral("OK"));
  // Only the difference counts, because choosing the style and typing may already have handled
  // messages.
  const int before = svc->processMessagesCalls;
  const QString path = Save(QStringLiteral("button"));
  // The helper returns the name that was queued, without the extension the file gets on disk.
  EXPECT_TRUE(path.endsWith("button"));
  EXPECT_GT(svc->processMessagesCalls, before) << "the window repaints before the image is taken";
  ASSERT_EQ(svc->fileDialogs.size(), 1u);
  EXPECT_EQ(svc->fileDialogs[0].Title, "Save button image");
  EXPECT_EQ(svc->fileDialogs[0].Filter, "Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg");
  // The dialog added the default extension.
  EXPECT_EQ(ReadTestFile(path + ".bmp"), EncodeBmp24(Expected(fsRectangle, 128, "OK")));
  // ButtonShot holds the image only for the length of the save and must not keep it afterwards.
  EXPECT_TRUE(w->ButtonShot.isNull());
}

TEST_F(FancyWindow, OnlyBitmapAndJpegNamesAreSaved)
{
  Style(fsRound);
  // No quality is passed, since a refused type must not reach the quality dialog.
  Save(QStringLiteral("button.gif"));
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].kind, "box");
  EXPECT_EQ(svc->shown[0].text, "Cannot process this image type");
  EXPECT_EQ(svc->shown[0].caption, "Unprocessable file");
  EXPECT_EQ(svc->shown[0].owner, w);
  EXPECT_FALSE(QFile::exists(dir.filePath("button.gif")));
  // Checks three things at once: upper case is accepted, so is the longer extension, and Cancel in
  // the quality dialog still writes the file.
  const QString jpeg = Save(QStringLiteral("BUTTON.JPEG"), 0);
  // The first two bytes are the JPEG start marker and the third begins the next marker.
  EXPECT_TRUE(ReadTestFile(jpeg).startsWith("\xff\xd8\xff"));
}

// The quantisation tables a baseline encoder derives from a quality, in the order of the file.
std::array<std::array<int, 64>, 2> QuantisationFor(int quality)
{
  // Both base tables are written row by row; the order of the file comes from the zigzag table
  // below.
  static const int luminance[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
  static const int chrominance[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
                                      99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                      99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
  // Entry i is the row-by-row index of the i-th value in the file: the third value, for example,
  // is entry 8, the start of the second row.
  static const int zigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
                                 41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
                                 30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
  // A percentage applied to the base tables: quality 95 gives 10, 70 gives 60, and 30 gives 5000 /
  // 30 = 166. The quality must be at least 1, as 0 would divide by zero.
  const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
  std::array<std::array<int, 64>, 2> out{};
  for (int i = 0; i < 64; ++i) {
    // For the first value, 16, quality 95 gives (160 + 50) / 100 = 2 and quality 30 gives 2706 /
    // 100 = 27. At quality 100 the scale is 0, and the lower limit lifts each entry to 1, since a
    // divisor of 0 is of no use.
    out[0][size_t(i)] = std::clamp((luminance[zigzag[i]] * scale + 50) / 100, 1, 255);
    out[1][size_t(i)] = std::clamp((chrominance[zigzag[i]] * scale + 50) / 100, 1, 255);
  }
  return out;
}

// The 8-bit quantisation tables of a JPEG file by their numbers.
std::map<int, std::array<int, 64>> QuantisationIn(const QByteArray &jpeg)
{
  std::map<int, std::array<int, 64>> tables;
  // Skips the two bytes of the start marker, which has no length field.
  int i = 2;
  // Four bytes are needed to read a marker and its length. A short or damaged file ends the walk
  // instead of being read past its end.
  while (i + 4 <= jpeg.size() && uchar(jpeg[i]) == 0xFF) {
    const int marker = uchar(jpeg[i + 1]);
    // High byte first. The length counts its own two bytes but not the marker's, hence the 2 +
    // length when moving on.
    const int length = (uchar(jpeg[i + 2]) << 8) | uchar(jpeg[i + 3]);
    if (marker == 0xDB) {
      // One segment may carry several tables of 65 bytes each, a number byte and 64 values. The
      // loop stops when less than a whole table is left in the segment.
      for (int at = i + 4; at + 65 <= i + 2 + length; at += 65) {
        std::array<int, 64> t{};
        for (int k = 0; k < 64; ++k) t[size_t(k)] = uchar(jpeg[at + 1 + k]);
        // The low four bits are the table's number; the high four give its precision and are 0 for
        // 8-bit values.
        tables[uchar(jpeg[at]) & 0x0F] = t;
      }
    }
    // Compressed image data follows the scan header and is not divided into segments with lengths.
    // The tables looked for come before it.
    if (marker == 0xDA) break;
    i += 2 + length;
  }
  return tables;
}

TEST_F(FancyWindow, JpegSavesCarryTheChosenQualityAndCancelWritesAtSeventy)
{
  Style(fsPill);
  w->edSText->SetText(QStringLiteral("JPEG"));
  const struct {
    const char *name;
    // The value handed to Save, which differs from the quality expected only in the Cancel row: 0
    // goes in and 70 comes out.
    int answer; // 0: Cancel after moving the bar to 95
    int quality;
  } rows[] = {{"q95.jpg", 95, 95}, {"q30.jpeg", 30, 30}, {"cancel.jpg", 0, 70}, {"q100.JPG", 100, 100}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    const QString path = Save(QString::fromLatin1(r.name), r.answer);
    const QByteArray bytes = ReadTestFile(path);
    const auto tables = QuantisationIn(bytes);
    const auto want = QuantisationFor(r.quality);
    // One table for brightness and one for colour, numbered 0 and 1. Without both, the at() calls
    // below would throw.
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables.at(0), want[0]);
    EXPECT_EQ(tables.at(1), want[1]);
    // An outside decoder reads the file back to the button's size and colours.
    QProcess djpeg;
    djpeg.start(QStringLiteral("djpeg"), {QStringLiteral("-bmp"), path});
    ASSERT_TRUE(djpeg.waitForFinished(10000)) << "djpeg (libjpeg-turbo-progs) must be installed";
    ASSERT_EQ(djpeg.exitCode(), 0) << djpeg.readAllStandardError().constData();
    const QImage decoded = DecodeBmp(djpeg.readAllStandardOutput());
    const QImage shown = Expected(fsPill, 128, "JPEG");
    ASSERT_EQ(decoded.size(), shown.size());
    // The pixels are compared only at high quality, where the loss is small. At 30 and 70 the
    // tables and the size have to do.
    if (r.quality >= 95) {
      double error = 0;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
          const QRgb a = decoded.pixel(x, y), b = shown.pixel(x, y);
          error += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
      // The mean difference per channel. With 142 x 41 pixels that is a sum over 17466 values, and
      // on average they may be off by less than 4 of 255 steps.
      EXPECT_LT(error / (3.0 * shown.width() * shown.height()), 4.0);
    }
  }
}

// ---------------------------------------------------------------- resize

TEST_F(FancyWindow, ResizeStretchesTheNaturalTemplateWithinItsLimits)
{
  Style(fsCylinder);
  w->edSText->SetText(QStringLiteral("R"));
  // Each size from the natural template, whatever came before; the left edge stays.
  const QSize sizes[] = {{5, 5}, {75, 20}, {150, 40}, {100, 39}};
  // Read before the first resize. A smaller button is not centred again, so the later edges are
  // compared with this one.
  const int left = w->imSButton->x();
  for (QSize size : sizes) {
    SCOPED_TRACE(size.width());
    WhenModal(foTResize, [size] {
      // The limits in the captions stay at the natural size, even when the button is already down
      // to 5 x 5.
      EXPECT_EQ(foTResize->laTWidth->Caption(), "Button width ( max. 150 )");
      EXPECT_EQ(foTResize->laTHeight->Caption(), "Button height ( max. 40)");
      foTResize->edTWidth->SetText(QString::number(size.width()));
      foTResize->edTHeight->SetText(QString::number(size.height()));
      foTResize->buTOK->click();
    });
    w->mmSResize->trigger();
    EXPECT_EQ(w->ImageSize(), size);
    // The mask is stretched along with the picture, because later tints are painted from it.
    EXPECT_EQ(w->MaskBitmap.size(), size);
    EXPECT_EQ(Panel(0), QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()));
    EXPECT_EQ(w->imSButton->x(), left);
    // Built from the full template at each size. Had the window stretched its last picture, the
    // step from 5 x 5 up to 75 x 20 would show coarse blocks and fail here.
    QImage want = PaintTextless(StretchTemplate(StyleTemplate(fsCylinder), size.width(), size.height()), fsCylinder,
                                ColourOfHex(ForeColourHex), ColourOfHex(BackColourHex), 128);
    // The text is drawn after the stretch, at its normal size, and is not stretched with the
    // button.
    DrawCentredText(want, QStringLiteral("R"), w->FancyFont);
    EXPECT_EQ(Shown(), want);
    EXPECT_EQ(std::tie(MaxWidth, MaxHeight), std::make_tuple(150, 40)) << "the limits stay the natural size";
    if (size == QSize(150, 40)) {
      EXPECT_EQ(Shown(), Expected(fsCylinder, 128, "R")) << "the natural size is the template itself";
    }
  }
}

TEST_F(FancyWindow, ResizeOpensWithTheCurrentSizeAndCancelKeepsIt)
{
  Style(fsDimple);
  WhenModal(foTResize, [] {
    // Only the width is changed; the height field still holds 63, which gives 20 x 63.
    foTResize->edTWidth->SetText(QStringLiteral("20"));
    foTResize->buTOK->click();
  });
  w->mmSResize->trigger();
  ASSERT_EQ(w->ImageSize(), QSize(20, 63));
  const QImage before = Shown();
  WhenModal(foTResize, [] {
    // The fields open on the present size, not on the natural one.
    EXPECT_EQ(foTResize->edTWidth->Text(), "20");
    EXPECT_EQ(foTResize->edTHeight->Text(), "63");
    // A value the dialog would accept, so that it is Escape which keeps it from taking effect.
    foTResize->edTWidth->SetText(QStringLiteral("6"));
    QTest::keyClick(foTResize->edTWidth, Qt::Key_Escape);
  });
  w->mmSResize->trigger();
  EXPECT_EQ(w->ImageSize(), QSize(20, 63));
  EXPECT_EQ(Shown(), before);
  // Whatever the fields hold, the image keeps within the template.
  WhenModal(foTResize, [] {
    foTResize->edTWidth->SetText(QStringLiteral("999"));
    foTResize->edTHeight->SetText(QStringLiteral("2"));
    foTResize->buTOK->click();
  });
  // 999 is brought back to the template's 63. The height of 2 is not taken either and stays at 63,
  // here both the current and the natural height.
  w->mmSResize->trigger();
  EXPECT_EQ(w->ImageSize(), QSize(63, 63));
}

// ---------------------------------------------------------------- clear and finish

TEST_F(FancyWindow, ClearEmptiesTheImageAndAStyleBringsItBack)
{
  Style(fsPanel);
  w->edSText->SetText(QStringLiteral("x"));
  w->mmSClear->trigger();
  // The image has no size at all, as opposed to being merely hidden or blank.
  EXPECT_EQ(w->ImageSize(), QSize(0, 0));
  EXPECT_EQ(w->edSText->Text(), "");
  for (QAction *item : {w->mmSCopy, w->mmSSave, w->mmSSaveInfo, w->mmSClear, w->mmSResize}) EXPECT_FALSE(item->isEnabled());
  for (int style = 1; style <= 7; ++style) EXPECT_FALSE(w->StyleItems[size_t(style)]->isChecked());
  EXPECT_FALSE(w->edSText->isEnabled());
  EXPECT_FALSE(w->MaskBitmap.isNull()) << "the template stays loaded";
  // Repaints while a template is loaded but no style is marked, a state that only Clear leaves
  // behind.
  w->Repaint();
  Style(fsPanel);
  EXPECT_EQ(w->ImageSize(), QSize(130, 40));
  // No text is expected: the "x" went with Clear and does not return with the style.
  EXPECT_EQ(Shown(), Expected(fsPanel));
}

TEST_F(FancyWindow, ExitAndTheCloseBoxFinishTheButton)
{
  // The second round also shows that the window can be opened and used again after it has been
  // finished.
  for (bool closeBox : {false, true}) {
    w->Show();
    Style(fsRound);
    w->edSText->SetText(QStringLiteral("bye"));
    w->scbSAdjust->SetPosition(10);
    if (closeBox) w->Close();
    else w->mmSExit->trigger();
    EXPECT_FALSE(w->Visible());
    // Finishing goes further than Clear, which keeps the template: here both the mask and the
    // textless copy are freed.
    EXPECT_TRUE(w->MaskBitmap.isNull());
    EXPECT_TRUE(w->TextlessCopy.isNull());
    EXPECT_FALSE(w->imSButton->isVisible());
    EXPECT_EQ(w->edSText->Text(), "");
    EXPECT_EQ(w->scbSAdjust->Position(), 128);
    EXPECT_FALSE(w->mmSResize->isEnabled());
    EXPECT_FALSE(w->mmSSave->isEnabled());
    // Set again, so that the next activation counts as a first one.
    EXPECT_TRUE(w->FirstActivation);
  }
}

// ---------------------------------------------------------------- the component file

TEST_F(FancyWindow, SavedDetailsHoldWhatTheWindowShows)
{
  Style(fsPill);
  // Unlike the default of 128, this shows that the current adjustment is saved.
  w->scbSAdjust->SetPosition(99);
  w->edSText->SetText(QStringLiteral("Press"));
  FontSpec font = w->FancyFont;
  font.Size = 10;
  font.Height = -13;
  font.Bold = true;
  font.Underline = true;
  svc->fontAnswers.push_back(font);
  w->sbSGetFont->Click();
  const QString path = dir.filePath("b.btn");
  // The answer has no extension, yet the file is read back as b.btn: the dialog has added it.
  svc->saveAnswers.push_back(dir.filePath("b"));
  w->mmSSaveInfo->trigger();
  ASSERT_EQ(svc->fileDialogs.size(), 1u);
  EXPECT_EQ(svc->fileDialogs[0].Title, "Save button details");
  EXPECT_EQ(svc->fileDialogs[0].Filter, "Fancy button components (*.btn)|*.btn");
  const QByteArray bytes = ReadTestFile(path);
  ASSERT_EQ(bytes.size(), 96);
  // A length byte and three letters, as in the simple button's file, but with other letters, which
  // is how the two kinds are told apart.
  EXPECT_EQ(bytes.left(4), QByteArray("\x03qrl"));
  EXPECT_EQ(bytes.mid(4, 7), QByteArray("\x06" "EE88EE"));
  EXPECT_EQ(bytes.mid(11, 7), QByteArray("\x06" "FFEBD7"));
  // One byte each for the adjustment and the style; the pill is style 4.
  EXPECT_EQ(uchar(bytes[18]), 99);
  EXPECT_EQ(uchar(bytes[19]), 4);
  // Width and height as 16-bit numbers, low byte first: 0x8e is 142 and 0x29 is 41.
  EXPECT_EQ(bytes.mid(20, 4), QByteArray("\x8e\x00\x29\x00", 4));
  EXPECT_EQ(bytes.mid(24, 14), QByteArray("\x0dMS Sans Serif"));
  // Bold as 1, size 10 as 0a and underline as 2: the same style codes as in the simple button's
  // record.
  EXPECT_EQ(bytes.mid(55, 3), QByteArray("\x01\x0a\x02", 3));
  EXPECT_EQ(bytes.mid(60, 4), QByteArray("\x08\x00\x00\x80", 4)) << "the window-text colour code";
  EXPECT_EQ(bytes.mid(64, 6), QByteArray("\x05Press"));
}

TEST_F(FancyWindow, LoadingRebuildsTheButtonAndSetsTheSharedColours)
{
  // The values differ from a fresh window's, so a field the loading forgot would stand out.
  FancyButtonDetails d;
  d.ButtonHex = "3366CC";
  d.BackgroundHex = "FFFF00";
  d.Adjust = 90;
  d.Style = fsGouged;
  d.Width = 120;
  d.Height = 37;
  d.Font.Name = "Arial";
  d.Font.Size = 12;
  d.Font.Height = -16;
  d.Font.Italic = true;
  d.Font.Color = RGBColor(255, 255, 255);
  d.Text = "Loaded";
  const QString path = WriteTestFile(dir, "in.btn", EncodeFancyButton(d));
  // Set beforehand to show that loading changes the colours without ending a colour selection in
  // progress.
  SelectingForeground = true;
  svc->openAnswers.push_back(QStringList{path});
  w->Loadbuttoninfo1->trigger();
  ASSERT_EQ(svc->fileDialogs.size(), 1u);
  EXPECT_EQ(svc->fileDialogs[0].Title, "Load button details");
  EXPECT_TRUE(svc->fileDialogs[0].FileMustExist);
  EXPECT_TRUE(svc->shown.empty());
  EXPECT_EQ(ForeColourHex, "3366CC");
  // The file holds only hex texts, so loading must also bring the separate colour numbers into
  // line.
  EXPECT_EQ(std::tie(ForeRed, ForeGreen, ForeBlue), std::make_tuple(0x33, 0x66, 0xCC));
  EXPECT_EQ(BackColourHex, "FFFF00");
  EXPECT_EQ(std::tie(BackRed, BackGreen, BackBlue), std::make_tuple(0xFF, 0xFF, 0));
  EXPECT_TRUE(SelectingForeground) << "the selection flags are not touched";
  EXPECT_EQ(w->paSButton->Color(), RGBColor(0x33, 0x66, 0xCC));
  EXPECT_EQ(w->paSBackground->Color(), RGBColor(0xFF, 0xFF, 0));
  EXPECT_EQ(w->scbSAdjust->Position(), 90);
  EXPECT_EQ(w->edSAdjust->Text(), "90");
  EXPECT_EQ(w->FancyStyle, fsGouged);
  EXPECT_TRUE(w->mmSGouged->isChecked());
  EXPECT_EQ(w->FancyFont, d.Font);
  EXPECT_EQ(w->edSText->Text(), "Loaded");
  EXPECT_TRUE(w->edSText->isEnabled());
  EXPECT_TRUE(w->sbSGetFont->isEnabled());
  EXPECT_TRUE(w->mmSSave->isEnabled());
  EXPECT_EQ(Panel(0), "120 x 37");
  EXPECT_EQ(w->imSButton->x(), (271 - 120) / 2);
  EXPECT_EQ(Shown(), Expected(fsGouged, 90, "Loaded"));
  // The same picture again, made from the details alone without the window or the shared colours.
  EXPECT_EQ(Shown(), RenderFancyButton(d));
}

TEST_F(FancyWindow, AResizedButtonComesBackAtItsSize)
{
  Style(fsRound);
  WhenModal(foTResize, [] {
    foTResize->edTWidth->SetText(QStringLiteral("40"));
    foTResize->edTHeight->SetText(QStringLiteral("30"));
    foTResize->buTOK->click();
  });
  w->mmSResize->trigger();
  // Taken before saving, so that the loaded button is compared with what was really on screen.
  const QImage resized = Shown();
  svc->saveAnswers.push_back(dir.filePath("r.btn"));
  w->mmSSaveInfo->trigger();
  // Empties the window first; otherwise a load that did nothing would still leave the right
  // picture.
  w->mmSClear->trigger();
  svc->openAnswers.push_back(QStringList{dir.filePath("r.btn")});
  w->Loadbuttoninfo1->trigger();
  EXPECT_EQ(w->ImageSize(), QSize(40, 30));
  EXPECT_EQ(Panel(0), "40 x 30");
  EXPECT_EQ(Shown(), resized);
  // The limits come from the style and not from the saved 40 x 30, so a loaded button can be
  // enlarged again.
  EXPECT_EQ(std::tie(MaxWidth, MaxHeight), std::make_tuple(63, 63));
}

TEST_F(FancyWindow, RefusedFilesChangeNothing)
{
  Style(fsDimple);
  const QImage before = Shown();
  // A simple button's record, at 112 bytes longer than the 96 needed here, so that it is its
  // signature and not its length that is refused.
  QByteArray simple(112, '\0');
  simple.replace(0, 4, QByteArray("\x03qbd", 4));
  QByteArray badStyle = EncodeFancyButton(w->Details());
  // Byte 19 is the style, and 9 lies outside 1 to 7. The rest of the record is valid.
  badStyle[19] = char(9);
  QByteArray longText = EncodeFancyButton(w->Details());
  // Byte 64 is the text's length. Only 31 bytes follow it in the record, so 40 characters cannot
  // fit.
  longText[64] = char(40);
  const struct {
    const char *name;
    QByteArray bytes;
    QString message;
  } rows[] = {
      {"simple.qbd", simple, "Not a button detail file"},
      {"short.btn", QByteArray(95, 'q'), "Error reading button image file"},
      {"style.btn", badStyle, "Error reading button image file"},
      {"text.btn", longText, "Error reading button image file"},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    // Empties the list of messages, so that each row must produce exactly one of its own.
    svc->Clear();
    SetForeground("EE88EE");
    svc->openAnswers.push_back(QStringList{WriteTestFile(dir, QString::fromLatin1(r.name), r.bytes)});
    w->Loadbuttoninfo1->trigger();
    ASSERT_EQ(svc->shown.size(), 1u);
    EXPECT_EQ(svc->shown[0].kind, "message");
    EXPECT_EQ(svc->shown[0].text, r.message);
    EXPECT_EQ(ForeColourHex, "EE88EE");
    EXPECT_EQ(w->FancyStyle, fsDimple);
    // A refusal has to come before anything is taken over; a file accepted by halves would leave a
    // mixture of old and new.
    EXPECT_EQ(Shown(), before);
  }
  // A file that is not there, and a folder.
  svc->Clear();
  svc->openAnswers.push_back(QStringList{dir.path()});
  w->Loadbuttoninfo1->trigger();
  EXPECT_EQ(svc->ShownTexts(), QStringList{"Error reading button image file"});
}

TEST_F(FancyWindow, FailedWritesAreReported)
{
  Style(fsRound);
  // The picture: the default error report naming the file; the shot is freed all the same.
  svc->saveAnswers.push_back(dir.filePath("no/such/folder/b.bmp"));
  // The folder does not exist, so the write fails after the image has been taken.
  w->mmSSave->trigger();
  // The component file: its own message, then why.
  svc->saveAnswers.push_back(dir.filePath("none/b.btn"));
  w->mmSSaveInfo->trigger();
  // Both failures are reported, in the order they happened; the first does not keep the second
  // save from running.
  ASSERT_EQ(svc->shown.size(), 2u);
  EXPECT_EQ(svc->shown[0].kind, "error");
  EXPECT_TRUE(svc->shown[0].text.contains("b.bmp"));
  // The failed write must not leave the image behind in the window.
  EXPECT_TRUE(w->ButtonShot.isNull());
  EXPECT_EQ(svc->shown[1].kind, "message");
  EXPECT_EQ(svc->shown[1].text, "Error creating button image file: No such file or directory");
}

#ifdef QUORLIN_BENCH_PROGRAM
TEST_F(FancyWindow, TheBenchRendersAComponentFileToTheBytesOfTheWindowsSave)
{
  // The style goes into the file names below, so the rounds do not overwrite each other's files.
  for (int style : {fsCylinder, fsDimple, fsGouged}) {
    SCOPED_TRACE(style);
    Style(style);
    w->edSText->SetText(QStringLiteral("Bench"));
    // Away from the default, so that a bench which ignored the stored adjustment would give other
    // bytes.
    w->scbSAdjust->SetPosition(110);
    const QString btn = dir.filePath(QStringLiteral("bench%1.btn").arg(style));
    svc->saveAnswers.push_back(btn);
    w->mmSSaveInfo->trigger();
    // The window opens the file again, as the bench does, and saves its button.
    svc->openAnswers.push_back(QStringList{btn});
    w->Loadbuttoninfo1->trigger();
    const QString windowBmp = Save(QStringLiteral("window%1.bmp").arg(style));
    const QString benchBmp = dir.filePath(QStringLiteral("bench%1.bmp").arg(style));
    QProcess bench;
    // The program's path is compiled in. It gets the word fancy, the component file to read and
    // the bitmap to write.
    bench.start(QStringLiteral(QUORLIN_BENCH_PROGRAM), {QStringLiteral("fancy"), btn, benchBmp});
    ASSERT_TRUE(bench.waitForFinished(30000));
    // On failure the bench's own error output is shown, as the exit code alone would not tell the
    // cause.
    ASSERT_EQ(bench.exitCode(), 0) << bench.readAllStandardError().constData();
    // Compared as bytes, so the bitmap headers have to agree as well as the pixels.
    EXPECT_EQ(ReadTestFile(benchBmp), ReadTestFile(windowBmp));
  }
}
#endif

} // namespace
