/*
 * Drives the start window and the small dialogs it leads to, and checks what the user would see or
 * find on the clipboard. The fixture's svc stands between the program and the desktop: a test
 * queues dialog answers or sets hooks on it, calls a button's handler, then reads what svc
 * recorded. Colours, the temporary page and the screen copy are program-wide variables, so tests
 * set and check them directly. Where a handler blocks or posts its work, the test queues its own
 * step before entering the event loop.
 */
#include "app/startform.h"
#include "app/windows.h"
#include "images/clearform.h"
#include "images/clearpopup.h"
#include "platform/application.h"
#include "platform/startup.h"
#include "shared/colourstate.h"
#include "shared/jpegselect.h"
#include "shared/message.h"
#include "support/appfixture.h"
#include "text/convert.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using StartWindow = AppFixture;

// Compares the created windows with the written order, then with the program's own start-up table,
// and last checks visibility and the starting colours.
TEST_F(StartWindow, StartUpCreatesTheWindowsInOrderWithOnlyTheStartWindowVisible)
{
  QStringList names;
  for (Form *f : Application::Instance().Forms()) names << f->objectName();
  // The program's whole start-up order; the windows built so far keep their places in it.
  const QStringList order = {"fo1Start",      "fo2all",        "fo3Names",         "fo5Netscape",   "fo6Picker",
                             "fo7Special",    "fo8Icons",      "foBConvertImage",  "foDMessage",    "foEButtons",
                             "foFChop",       "foGClear",      "foHMenu",          "foJThumbnails", "foKColourFont",
                             "foLBanner",     "foMBannerDetails", "foNBannerText", "foPBannerImage", "foQShape",
                             "foRJPEG",       "foSFancy",      "foTResize",        "foUConvert"};
  // Keeps the names of the order that exist, in that order. A window out of place, created twice
  // or unknown to the list makes the comparison fail; an absent one does not, which is why the
  // next loop names windows that must be there.
  QStringList expected;
  for (const QString &name : order)
    if (names.contains(name)) expected << name;
  EXPECT_EQ(names, expected);
  for (const char *name : {"fo1Start", "fo2all", "fo3Names", "fo5Netscape", "fo6Picker", "fo7Special", "foDMessage",
                           "foGClear", "foHMenu", "foKColourFont", "foRJPEG", "foUConvert"})
    EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
  // Start-up creates the windows of its table, each under the table's name, and no other.
  QStringList table;
  for (const StartupWindow &w : StartupWindows()) table << QLatin1String(w.name);
  EXPECT_EQ(names, table);
  fo1Start->Show();
  ProcessEvents();
  for (Form *f : Application::Instance().Forms()) EXPECT_EQ(f->Visible(), f == fo1Start) << f->objectName().toStdString();
  EXPECT_EQ(fo1Start->pa1Introduction->currentWidget(), fo1Start->ts1About);
  EXPECT_EQ(ForeColourHex, "EE88EE");
  EXPECT_EQ(BackColourHex, "FFEBD7");
  EXPECT_EQ(SavedForeHex, "EE88EE");
  EXPECT_EQ(SavedBackHex, "FFEBD7");
  // The numbers are the hex pairs in decimal: EE is 238, 88 is 136; below, FF is 255, EB is 235
  // and D7 is 215.
  EXPECT_EQ(std::tie(ForeRed, ForeGreen, ForeBlue), std::make_tuple(238, 136, 238));
  EXPECT_EQ(std::tie(BackRed, BackGreen, BackBlue), std::make_tuple(255, 235, 215));
  EXPECT_FALSE(SelectingForeground);
  EXPECT_FALSE(SelectingBackground);
}

// The window variables must be null after the windows are freed, or later code would follow
// pointers to deleted objects.
TEST_F(StartWindow, EndOfStartUpFreesEveryWindowAndClearsItsVariable)
{
  DestroyAllForms();
  EXPECT_TRUE(Application::Instance().Forms().empty());
  EXPECT_EQ(fo1Start, nullptr);
  EXPECT_EQ(foUConvert, nullptr);
  // A second start in the same process gets the same windows again.
  CreateAllForms();
  EXPECT_EQ(Application::Instance().Forms().size(), StartupWindows().size());
  EXPECT_EQ(Application::Instance().Forms().front(), fo1Start);
}

TEST_F(StartWindow, ThePictureIsReadForTheFirstPaintAndShowsWhole)
{
  // The snapshot is cut to the picture's own rectangle, and the file is converted to RGB32 because
  // images of different formats do not compare equal.
  const QImage shown = fo1Start->Snapshot().copy(fo1Start->im1Advert->geometry());
  EXPECT_EQ(shown, QImage(AdvertPicture).convertToFormat(QImage::Format_RGB32));
}

TEST_F(StartWindow, LayoutAtItsPlaces)
{
  // Labels take their size from their text when the window is first polished for showing.
  fo1Start->ensurePolished();
  EXPECT_EQ(fo1Start->Caption(), "Quorlin");
  EXPECT_EQ(fo1Start->pos(), QPoint(75, 13));
  EXPECT_EQ(fo1Start->Color(), WindowColour);
  EXPECT_EQ(fo1Start->pa1Introduction->geometry(), QRect(21, 125, 470, 281));
  EXPECT_EQ(fo1Start->im1Advert->geometry(), QRect(23, 1, 468, 60));
  EXPECT_EQ(fo1Start->im1Advert->Picture().size(), QSize(468, 60));
  EXPECT_EQ(fo1Start->la1Title->pos(), QPoint(67, 54));
  EXPECT_EQ(fo1Start->la1version->pos(), QPoint(234, 107));
  EXPECT_EQ(fo1Start->mb1Warranty->geometry(), QRect(3, 50, 454, 131));
  const QStringList pages = {" About Quorlin", "Colours", "Images", "Assorted", "More assorted"};
  for (int i = 0; i < pages.size(); ++i) EXPECT_EQ(fo1Start->pa1Introduction->tabText(i), pages[i]);
  // every tool button 75 x 25 at left 25 with its label at left 120 on the same line
  for (Button *b : {fo1Start->bu1QuickPick, fo1Start->bu1Picker, fo1Start->bu1DisplayJPEG, fo1Start->bu1ConvertValue}) {
    EXPECT_EQ(b->geometry().left(), 25);
    EXPECT_EQ(b->size(), QSize(75, 25));
    // The label's name is the button's with its first three characters exchanged: bu1QuickPick
    // gives la1QuickPick. Searching from the button's parent keeps both positions in the same
    // coordinates.
    auto *label = b->parentWidget()->findChild<Label *>(QStringLiteral("la1") + b->objectName().mid(3));
    ASSERT_NE(label, nullptr) << b->objectName().toStdString();
    EXPECT_EQ(label->x(), 120);
    // Label heights follow the font, so the centres may differ by up to 6 pixels.
    EXPECT_NEAR(label->geometry().center().y(), b->geometry().center().y(), 6);
  }
  EXPECT_EQ(HintOf(fo1Start->bu1DisplayJPEG), "Display JPEG and GIF files in HTML format");
  // isHidden tells that the field itself was hidden; isVisible would be false for any child while
  // the window is not shown.
  EXPECT_TRUE(fo1Start->ed1QuickHex->isHidden());
  EXPECT_TRUE(fo1Start->ed1QuickFont->isHidden());
}

// With no colour queued, svc acts as a cancelled dialog. The later rounds queue a colour and check
// that the clipboard and the current foreground follow it.
TEST_F(StartWindow, QuickColourCopiesTheChoiceOrThePresetAfterCancel)
{
  // Cancel: the dialog still holds the preset, so the current foreground is copied unchanged.
  fo1Start->bu1QuickPickClick();
  ASSERT_EQ(svc->colourPresets.size(), 1u);
  EXPECT_EQ(svc->colourPresets[0], RGBColor(0xEE, 0x88, 0xEE));
  EXPECT_EQ(svc->clipboardText, "$EE88EE");
  EXPECT_EQ(ForeColourHex, "EE88EE");
  // pure red
  SelectingBackground = true;
  // Set to values the handler would not produce, so that a write to the flag or the saved copy
  // shows up below.
  SavedForeHex = "123456";
  svc->colourAnswers.push_back(RGBColor(255, 0, 0));
  fo1Start->bu1QuickPickClick();
  EXPECT_EQ(svc->clipboardText, "$FF0000");
  EXPECT_EQ(ForeColourHex, "FF0000");
  EXPECT_EQ(std::tie(ForeRed, ForeGreen, ForeBlue), std::make_tuple(255, 0, 0));
  EXPECT_TRUE(SelectingBackground) << "no flag is touched";
  EXPECT_EQ(SavedForeHex, "123456") << "no saved copy is touched";
  // a blue-heavy colour shows the pairs come back in RRGGBB order
  svc->colourAnswers.push_back(RGBColor(0x12, 0x34, 0x56));
  fo1Start->bu1QuickPickClick();
  // Three different pairs reveal any change of order; FF0000 could not show green and blue
  // exchanged.
  EXPECT_EQ(svc->clipboardText, "$123456");
}

TEST_F(StartWindow, QuickColourOnAnUnreadableForegroundReportsAndCopiesNothing)
{
  // G is no hex digit, so reading the colour fails before a dialog opens: no preset is recorded,
  // nothing is copied and one error is shown.
  ForeColourHex = "GG0000";
  fo1Start->bu1QuickPickClick();
  EXPECT_TRUE(svc->colourPresets.empty());
  EXPECT_TRUE(svc->clipboardTexts.empty());
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].kind, "error");
}

// Three calls: cancelled, answered, cancelled. Each records the font the dialog opened with, so
// the third preset shows whether the second call's choice was kept.
TEST_F(StartWindow, QuickFontCopiesTheNameOnOkOnlyAndKeepsTheChoice)
{
  fo1Start->bu1QuickFontClick();
  EXPECT_TRUE(svc->clipboardTexts.empty());
  FontSpec pick;
  pick.Name = "Liberation Serif";
  pick.Size = 14;
  svc->fontAnswers.push_back(pick);
  fo1Start->bu1QuickFontClick();
  EXPECT_EQ(svc->clipboardText, "Liberation Serif");
  fo1Start->bu1QuickFontClick();
  ASSERT_EQ(svc->fontPresets.size(), 3u);
  EXPECT_EQ(svc->fontPresets[0].Name, "MS Sans Serif");
  EXPECT_EQ(svc->fontPresets[2].Name, "Liberation Serif") << "the dialog keeps the last choice";
  // One text for three calls: neither cancelled dialog copied anything.
  EXPECT_EQ(svc->clipboardTexts.size(), 1u);
}

TEST_F(StartWindow, EveryQuitAndTheCloseBoxDeleteTheViewingPageAndEndTheProgram)
{
  QTemporaryDir dir;
  // The null entry stands for the close box. It needs the cast because the list must have a single
  // element type.
  for (Button *quit : {fo1Start->bu1Quit, fo1Start->bu1ColourQuit, fo1Start->bu1ImageQuit, fo1Start->bu1AssortedQuit,
                       fo1Start->ts1AlterQuit, static_cast<Button *>(nullptr)}) {
    // The page is made afresh for each way out, since the one before has deleted it.
    TempPageName = dir.filePath("QRLImages.htm");
    QFile f(TempPageName);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TempPageMade = true;
    bool quit_ = false;
    // Ends the connection with the round. It is declared after quit_, so it goes first and the
    // lambda cannot write to a flag that no longer exists.
    QObject guard;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &guard, [&] { quit_ = true; });
    if (quit) quit->click();
    else fo1Start->Close();
    // The page must be gone as soon as the click returns, before any event loop has run.
    EXPECT_FALSE(QFile::exists(TempPageName)) << (quit ? quit->objectName().toStdString() : "close box");
    EXPECT_FALSE(TempPageMade);
    // the quit is posted: it ends the event loop that runs next
    QTimer::singleShot(2000, qApp, [] { QCoreApplication::exit(99); });
    // If no quit was posted, the timer ends the loop with 99 after two seconds, so the test fails
    // instead of hanging.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(quit_);
  }
}

TEST_F(StartWindow, ScreenCopyHidesWaitsAndCopiesThePrimaryScreen)
{
  fo1Start->Show();
  svc->screenSize = QSize(64, 48);
  bool hiddenDuringWait = false;
  // Runs inside the handler's wait, the one moment at which the window's being hidden can be seen.
  svc->onSleep = [&] { hiddenDuringWait = !fo1Start->Visible(); };
  fo1Start->bu1CopyScreenClick();
  EXPECT_TRUE(hiddenDuringWait);
  ASSERT_EQ(svc->sleeps, std::vector<int>{400});
  ASSERT_EQ(svc->grabs.size(), 1u);
  EXPECT_EQ(svc->grabs[0], QRect(0, 0, 64, 48));
  ASSERT_TRUE(ScreenCopied);
  ASSERT_TRUE(ScreenCopyBitmap);
  EXPECT_EQ(ScreenCopyBitmap->size(), QSize(64, 48));
  // The two coordinates differ, so a copy with its axes exchanged does not simply read the same
  // point.
  EXPECT_EQ(FromPixel(ScreenCopyBitmap->pixel(10, 20)), svc->screenPixel(10, 20));
  // The screen copy tool takes the picture over: the frozen screen shows it, under the menu.
  EXPECT_FALSE(fo1Start->Visible());
  EXPECT_TRUE(foGClear->Visible());
  EXPECT_TRUE(foHMenu->Visible());
  EXPECT_EQ(FromPixel(foGClear->BackingImage().pixel(10, 20)), svc->screenPixel(10, 20));
  FreeScreenCopies();
}

// A tool window that the start window covered shows the start window's pixels until it draws
// itself again; the copy is taken only once it has.
TEST_F(StartWindow, ScreenCopyWaitsForTheWindowsTheStartWindowCovered)
{
  class Covered : public Form {
  public:
    // Covers x 120..319 and y 120..269, wholly inside the start window's 100..499 by 100..399 set
    // below.
    Covered() : Form(QStringLiteral("foCovered")) { SetBounds(120, 120, 200, 150); }
    void FormPaint() override { ++paints; }
    int paints = 0;
  } covered;
  covered.Show();
  fo1Start->SetBounds(100, 100, 400, 300);
  fo1Start->Show();
  ProcessEvents();
  // Forgets the paints of the first show; from here on the count tells of repaints caused by the
  // start window's going away.
  covered.paints = 0;
  int paintsWhenRead = -1;
  // Takes the count at the moment the screen is read. A repaint that came after the grab would be
  // too late and must not count.
  svc->onGrab = [&] { paintsWhenRead = covered.paints; };
  fo1Start->bu1CopyScreenClick();
  EXPECT_GT(paintsWhenRead, 0);
  FreeScreenCopies();
  foGClear->Hide();
  foHMenu->Hide();
}

TEST_F(StartWindow, AScreenThatCannotBeReadIsSaidAndNoCopyIsMade)
{
  fo1Start->Show();
  svc->screenProblem = QStringLiteral("This desktop does not let programs read the screen");
  fo1Start->bu1CopyScreenClick();
  EXPECT_EQ(svc->ShownTexts(), QStringList{svc->screenProblem});
  EXPECT_FALSE(ScreenCopied);
  EXPECT_FALSE(ScreenCopyBitmap);
  // The handler hides the start window for the copy, so a failed read has to bring it back, or the
  // user would be left without it.
  EXPECT_TRUE(fo1Start->Visible());
}

// Windows are looked up by name. Where a tool may have left the start window hidden, it is shown
// again before the next click, so that a later check does not depend on an earlier tool.
TEST_F(StartWindow, ToolButtonsOpenTheirWindows)
{
  fo1Start->Show();
  fo1Start->bu1AllColours->click();
  EXPECT_TRUE(Application::Instance().FindForm("fo2all")->Visible());
  fo1Start->bu1Picker->click();
  EXPECT_TRUE(Application::Instance().FindForm("fo6Picker")->Visible());
  EXPECT_FALSE(fo1Start->Visible());
  // Records who opened the picker, besides the window being shown.
  EXPECT_EQ(PickerCaller, PickerCallerCode::StartWindow);
  fo1Start->bu1Convert->click();
  EXPECT_TRUE(Application::Instance().FindForm("foBConvertImage")->Visible());
  fo1Start->bu1Thumbnails->click();
  EXPECT_TRUE(Application::Instance().FindForm("foJThumbnails")->Visible());
  fo1Start->Show();
  fo1Start->bu1Buttons->click();
  EXPECT_TRUE(Application::Instance().FindForm("foEButtons")->Visible());
  fo1Start->Show();
  fo1Start->bu1Icons->click();
  EXPECT_TRUE(Application::Instance().FindForm("fo8Icons")->Visible());
  fo1Start->Show();
  fo1Start->bu1Chop->click();
  EXPECT_TRUE(Application::Instance().FindForm("foFChop")->Visible());
  EXPECT_TRUE(fo1Start->Visible()) << "the start window stays beside the chopper";
  // every tool is part of the program: no button is disabled
  for (Button *b : fo1Start->findChildren<Button *>()) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  fo1Start->Show();
  fo1Start->bu1Banner->click();
  EXPECT_TRUE(Application::Instance().FindForm("foLBanner")->Visible());
  EXPECT_TRUE(fo1Start->Visible()) << "the start window stays";
  fo1Start->bu1FancyButton->click();
  EXPECT_TRUE(Application::Instance().FindForm("foSFancy")->Visible());
  EXPECT_TRUE(fo1Start->Visible());
}

// The cases cover an untouched bar, a cancelled move, both ends of the range and a position beyond
// each end: 0 becomes 1 and 250 becomes 100.
TEST_F(StartWindow, JpegQualityDialogPresetsSeventyAndTakesThePositionOnOkOnly)
{
  struct Case {
    int moveTo; // -1: leave the bar alone
    bool ok;
    int want;
  } cases[] = {{-1, true, 70}, {95, false, 70}, {1, true, 1}, {100, true, 100}, {0, true, 1}, {250, true, 100}};
  for (const Case &c : cases) {
    // AskJpegQuality returns only after the dialog has ended, so the answer is queued first and
    // runs while the dialog is open. Capturing the case by reference works because the call ends
    // within the same round.
    QTimer::singleShot(0, [&] {
      // Checked in every round: the bar starts at 70 again even after an earlier round was
      // accepted at 100.
      EXPECT_EQ(foRJPEG->edRPercent->Text(), "70");
      EXPECT_EQ(foRJPEG->sbRCompression->Position(), 70);
      if (c.moveTo >= 0) foRJPEG->sbRCompression->SetPosition(c.moveTo);
      (c.ok ? foRJPEG->buROK : foRJPEG->buRCancel)->click();
    });
    EXPECT_EQ(AskJpegQuality(), c.want) << "move to " << c.moveTo << (c.ok ? " OK" : " Cancel");
  }
  // Moved without running the dialog, to show that the percentage text follows the bar by itself.
  foRJPEG->sbRCompression->SetPosition(1);
  EXPECT_EQ(foRJPEG->edRPercent->Text(), "1");
  foRJPEG->sbRCompression->SetPosition(100);
  EXPECT_EQ(foRJPEG->edRPercent->Text(), "100");
  // no close box: a close request does not end it
  foRJPEG->Show();
  foRJPEG->Close();
  EXPECT_TRUE(foRJPEG->Visible());
  // Close leaves the window up, so it is hidden here directly.
  foRJPEG->Hide();
}

TEST_F(StartWindow, NoticeWindowDrawsItsLineOnce)
{
  EXPECT_EQ(foDMessage->Caption(), "");
  EXPECT_EQ(foDMessage->Color(), WindowColour);
  foDMessage->ShowNotice("Searching for files");
  EXPECT_TRUE(foDMessage->Visible());
  int ink = 0;
  // Read with no events processed in between, so ShowNotice must have drawn the line by the time
  // it returns.
  const QImage &img = foDMessage->BackingImage();
  for (int y = 20; y < 40; ++y)
    for (int x = 5; x < 140; ++x) ink += FromPixel(img.pixel(x, y)) != WindowColour;
  // Counts pixels that differ from the background among the 135 x 20 scanned. The low limit of 30
  // leaves room for different fonts while still failing on an empty window.
  EXPECT_GT(ink, 30);
  foDMessage->Hide();
}

} // namespace
