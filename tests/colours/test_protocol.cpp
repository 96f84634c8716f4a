/*
 * Drives the colour windows by hand through the protocol they share with the tools, and checks the
 * shared state after each step. A tool sets a request flag, a colour window writes the pick into
 * the shared hex colours, and the tool reads them only when it next paints. Events are therefore
 * processed at chosen moments, so that what happens at the click can be told from what happens in
 * the repaint. The later tests turn to the screen picker, which hides its caller and uses a shared
 * caller code to bring the right windows back.
 */
#include "app/startform.h"
#include "colours/all.h"
#include "colours/colourwindow.h"
#include "colours/htmlnames.h"
#include "colours/namespage.h"
#include "colours/netscape.h"
#include "colours/picker.h"
#include "platform/application.h"
#include "shared/colourstate.h"
#include "support/appfixture.h"

#include <QTest>
#include <memory>

namespace {

// A tool as the colour windows see one: it asks for a side, remembers that it waits, and takes
// the colour up in its next repaint, never earlier.
class StandInTool : public Form {
public:
  // The place matters: the first test asserts that this frame overlaps the 24-bit window, so that
  // closing that window uncovers the tool and causes the repaint in which it takes the colour.
  explicit StandInTool(const QString &name) : Form(name) { SetBounds(100, 100, 300, 200); }
  void AskForForeground()
  {
    // The two shared flags are set as a pair, so one request replaces the other. The wait is kept
    // apart in the tool's own member, because accepting a colour clears the shared flags before
    // the tool has painted.
    SelectingForeground = true;
    SelectingBackground = false;
    waitingFore = true;
  }
  void AskForBackground()
  {
    SelectingBackground = true;
    SelectingForeground = false;
    waitingBack = true;
  }
  // Copies whatever the shared colour is at the moment of painting, then stops waiting, so later
  // repaints leave the field alone. A repaint that comes too early would use up the wait on the
  // old colour, which is what the dialog test below guards against.
  void FormPaint() override
  {
    ++paints;
    if (waitingFore) {
      foreField = ForeColourHex;
      waitingFore = false;
    }
    if (waitingBack) {
      backField = BackColourHex;
      waitingBack = false;
    }
  }
  bool waitingFore = false, waitingBack = false;
  // "none" can't be mistaken for a hex colour, so a field that still holds it shows that no
  // take-up has happened.
  QString foreField = QStringLiteral("none"), backField = QStringLiteral("none");
  int paints = 0;
};

// A colour window with nothing of its own but the shared protocol.
class StandInColourWindow : public ColourWindow {
public:
  StandInColourWindow() : ColourWindow(QStringLiteral("foStandInColours")) { SetBounds(200, 50, 300, 200); }
};

// Puts one waiting-capable tool on the screen for each test. The tool is created after the base
// set-up and destroyed before the base tear-down, so it lives wholly within the application's
// set-up.
class Protocol : public AppFixture {
protected:
  void SetUp() override
  {
    AppFixture::SetUp();
    tool = std::make_unique<StandInTool>(QStringLiteral("foStandInTool"));
    tool->Show();
    // Lets the tool's first paint go by before a test asks for a colour; otherwise that paint
    // could satisfy the request.
    ProcessEvents();
  }
  void TearDown() override
  {
    tool.reset();
    AppFixture::TearDown();
  }
  // Returns only once the events of the opening are handled. The tests count on the effects of
  // activation, such as the cleared ColourCancelled, being in place by then.
  static void OpenColourWindow(Form *window)
  {
    window->MakeVisible();
    ProcessEvents();
  }
  std::unique_ptr<StandInTool> tool;
};

// Runs the same request twice, once for each way of accepting, and expects the same outcome from
// both. The order of checks is the point: pick, close, field still untouched, events processed,
// field filled.
TEST_F(Protocol, AToolTakesThePickUpInTheRepaintThatFollowsOkOrTheCloseBox)
{
  enum class End { Ok, CloseBox };
  for (End end : {End::Ok, End::CloseBox}) {
    const std::string why = end == End::Ok ? "OK" : "close box";
    ForeColourHex = QStringLiteral("EE88EE");
    ForeHexToRGB();
    ASSERT_TRUE(tool->frameGeometry().intersects(fo2all->frameGeometry()));
    tool->AskForForeground();
    OpenColourWindow(fo2all);
    ASSERT_TRUE(fo2all->Visible()) << why;
    // Counted after the colour window has opened, so any paint up to then is left out and the
    // single repaint after closing stands alone.
    const int paintsBefore = tool->paints;

    fo2all->FormMouseDown(Qt::LeftButton, {}, 560, 207);
    ProcessEvents();
    EXPECT_EQ(ForeColourHex, "FFFFFF") << why << ": the pick is written at once";
    EXPECT_EQ(tool->paints, paintsBefore) << why << ": the tool does not repaint while the colour window is up";
    EXPECT_TRUE(tool->waitingFore) << why;

    if (end == End::Ok) fo2all->bu2OK->Click();
    else fo2all->Close();
    EXPECT_FALSE(fo2all->Visible()) << why;
    // No events have been processed since the window closed, so the repaint is still pending and
    // the field must be unchanged.
    EXPECT_EQ(tool->foreField, "none") << why << ": take-up waits for the repaint";
    ProcessEvents();
    EXPECT_EQ(tool->paints, paintsBefore + 1) << why;
    EXPECT_EQ(tool->foreField, "FFFFFF") << why;
    EXPECT_FALSE(tool->waitingFore) << why;
    EXPECT_FALSE(SelectingForeground) << why;
    EXPECT_FALSE(SelectingBackground) << why;
    EXPECT_FALSE(ColourCancelled) << why;
    EXPECT_EQ(SavedForeHex, "FFFFFF") << why;
    // The second round needs the field back at "none" too, or its check before the repaint would
    // meet the first round's FFFFFF.
    tool->foreField = QStringLiteral("none");
  }
}

// The refused click must show exactly one message and leave the foreground as it was; the right
// click in the same window then goes through, so a refusal doesn't end the request.
TEST_F(Protocol, ABackgroundRequestRefusesTheLeftButtonAndTakesTheRightOne)
{
  tool->AskForBackground();
  OpenColourWindow(fo2all);
  fo2all->FormMouseDown(Qt::LeftButton, {}, 560, 207);
  EXPECT_EQ(svc->ShownTexts(), QStringList{"Selecting background - use right button"});
  EXPECT_EQ(ForeColourHex, "EE88EE");
  fo2all->FormMouseDown(Qt::RightButton, {}, 400, 12);
  EXPECT_EQ(BackColourHex, "003300");
  fo2all->bu2OK->Click();
  ProcessEvents();
  EXPECT_EQ(tool->backField, "003300");
  EXPECT_EQ(tool->foreField, "none");
}

// Cancel differs from OK in what it leaves behind: the request flag stays set and ColourCancelled
// is raised, so a tool can tell that it got no new colour.
TEST_F(Protocol, CancelRestoresTheActivationColoursSetsColourCancelledAndLeavesTheFlags)
{
  tool->AskForForeground();
  OpenColourWindow(fo2all);
  fo2all->FormMouseDown(Qt::LeftButton, {}, 560, 207);
  // With a foreground request pending a right click would be refused, whereas the middle button
  // passes the button rule.
  fo2all->FormMouseDown(Qt::MiddleButton, {}, 560, 415);
  fo2all->bu2Cancel->Click();
  EXPECT_FALSE(fo2all->Visible());
  EXPECT_TRUE(ColourCancelled);
  EXPECT_TRUE(SelectingForeground);
  EXPECT_FALSE(SelectingBackground);
  EXPECT_EQ(ForeColourHex, "EE88EE");
  EXPECT_EQ(BackColourHex, "FFEBD7");
  ProcessEvents();
  // This tool takes the restored colour all the same; its own rule decides.
  EXPECT_EQ(tool->foreField, "EE88EE");
  EXPECT_FALSE(tool->waitingFore);
  // The next activation of any colour window clears the flag.
  OpenColourWindow(fo2all);
  EXPECT_FALSE(ColourCancelled);
}

// Follows the saved foreground through three cancels. The first goes back to EE88EE, the copy in
// place at the start; the 24-bit window then saves 123456 when it is activated; the last cancel,
// from the other window, turns ABCDEF back into 123456.
TEST_F(Protocol, OtherColourWindowsCancelToTheCopiesTheTwentyFourBitWindowLastSaved)
{
  StandInColourWindow names;
  // A quick colour changes the foreground and leaves the copies alone.
  ForeColourHex = QStringLiteral("123456");
  // The colour is held both as hex and as three components, so each direct change of the hex is
  // followed by this call to keep the two in step.
  ForeHexToRGB();
  OpenColourWindow(&names);
  EXPECT_EQ(SavedForeHex, "EE88EE") << "only the 24-bit window refreshes the copies";
  names.CancelColours();
  EXPECT_EQ(ForeColourHex, "EE88EE") << "back to before the quick colour";
  // EE is 238 and 88 is 136: Cancel must restore the components along with the hex.
  EXPECT_EQ(std::tie(ForeRed, ForeGreen, ForeBlue), std::make_tuple(238, 136, 238));
  EXPECT_TRUE(ColourCancelled);

  ForeColourHex = QStringLiteral("123456");
  ForeHexToRGB();
  OpenColourWindow(fo2all);
  EXPECT_FALSE(ColourCancelled);
  fo2all->bu2CancelClick();
  EXPECT_EQ(ForeColourHex, "123456") << "the 24-bit window's activation saved the quick colour";
  // The copies are shared: the other window's Cancel now goes back there too.
  ForeColourHex = QStringLiteral("ABCDEF");
  ForeHexToRGB();
  OpenColourWindow(&names);
  names.CancelColours();
  EXPECT_EQ(ForeColourHex, "123456");
}

TEST_F(Protocol, TheBaseWindowsCloseBoxAcceptsAndItsButtonRuleAnswersEveryButton)
{
  StandInColourWindow names;
  OpenColourWindow(&names);
  SelectingForeground = true;
  ForeColourHex = QStringLiteral("0A0B0C");
  names.Close();
  EXPECT_FALSE(names.Visible());
  // Checked without processing events: the close itself clears the flag and saves the colour.
  EXPECT_FALSE(SelectingForeground);
  EXPECT_EQ(SavedForeHex, "0A0B0C");

  // With both flags set the left button gets the background message, so the background rule holds
  // even while a foreground is also being selected. The middle button is accepted in both rows
  // that try it.
  const struct {
    bool selectingFore, selectingBack;
    Qt::MouseButton button;
    bool may;
    const char *message;
  } rows[] = {
      {false, false, Qt::LeftButton, true, ""},
      {false, false, Qt::RightButton, true, ""},
      {false, true, Qt::LeftButton, false, "Selecting background - use right button"},
      {false, true, Qt::RightButton, true, ""},
      {true, false, Qt::RightButton, false, "Selecting foreground - use left button"},
      {true, false, Qt::LeftButton, true, ""},
      {true, false, Qt::MiddleButton, true, ""},
      {true, true, Qt::MiddleButton, true, ""},
      {true, true, Qt::LeftButton, false, "Selecting background - use right button"},
  };
  int i = 0;
  for (const auto &row : rows) {
    SelectingForeground = row.selectingFore;
    SelectingBackground = row.selectingBack;
    // Drops the previous row's message, so the list compared below holds this row's alone.
    svc->Clear();
    EXPECT_EQ(ColourWindow::ButtonMayChoose(row.button), row.may) << "row " << i;
    // An empty text in the row means that no message at all may appear, not that an empty one
    // does.
    EXPECT_EQ(svc->ShownTexts(), *row.message ? QStringList{row.message} : QStringList()) << "row " << i;
    ++i;
  }
}

// ---------------------------------------------------------------- dialogs over a colour window

// A dialog of a colour window (its wrong-button message, the 24-bit window's HSL dialog) closes
// over two waiting tools: one lies wholly under the colour window, so the closing uncovers none
// of it and it must go on waiting for the pick; the other lies partly beside the colour window,
// where the dialog uncovers it, and repaints as any uncovered window does.
TEST_F(Protocol, ADialogClosingOverAColourWindowUncoversOnlyTheToolBesideIt)
{
  // The fixture's own tool would be a third window among the two placed here, so it goes first.
  tool.reset();
  enum class Dialog { WrongButton, Hsl };
  // The lambdas capture nothing, which lets them be stored as plain function pointers; they reach
  // the windows through the global pointers when they are called.
  const struct {
    const char *name;
    ColourWindow *(*window)();
    Dialog dialog;
    // Shows the dialog the row is about.
    void (*raise)();
    // Picks a background colour, the one the waiting tool must get.
    void (*pick)();
    // Leaves the window by OK.
    void (*ok)();
  } rows[] = {
      {"24-bit, wrong button", [] { return static_cast<ColourWindow *>(fo2all); }, Dialog::WrongButton,
       [] { fo2all->FormMouseDown(Qt::LeftButton, {}, 560, 207); }, [] { fo2all->FormMouseDown(Qt::RightButton, {}, 370, 82); },
       [] { fo2all->bu2OK->Click(); }},
      {"24-bit, HSL", [] { return static_cast<ColourWindow *>(fo2all); }, Dialog::Hsl, [] { fo2all->bu2BackHue->Click(); },
       [] { fo2all->FormMouseDown(Qt::RightButton, {}, 370, 82); }, [] { fo2all->bu2OK->Click(); }},
      {"HTML names", [] { return static_cast<ColourWindow *>(fo3Names); }, Dialog::WrongButton,
       [] {
         // The refused and the accepted click use the same cell, so the button alone decides
         // between them.
         const auto cell = NamePatchRect(128);
         fo3Names->FormMouseUp(Qt::LeftButton, {}, cell.Left + 3, cell.Top + 3);
       },
       [] {
         const auto cell = NamePatchRect(128);
         fo3Names->FormMouseUp(Qt::RightButton, {}, cell.Left + 3, cell.Top + 3);
       },
       [] { fo3Names->bu3OK->Click(); }},
      {"browser palettes", [] { return static_cast<ColourWindow *>(fo5Netscape); }, Dialog::WrongButton,
       [] { fo5Netscape->FormMouseUp(Qt::LeftButton, {}, 320, 20); }, [] { fo5Netscape->FormMouseUp(Qt::RightButton, {}, 320, 20); },
       [] { fo5Netscape->bu5OK->Click(); }},
      {"screen picker", [] { return static_cast<ColourWindow *>(fo6Picker); }, Dialog::WrongButton,
       [] { fo6Picker->FormMouseDown(Qt::LeftButton, {}, 30, 30); },
       [] {
         fo6Picker->FormMouseDown(Qt::RightButton, {}, 30, 30);
         fo6Picker->DragTo(QPoint(600, 700));
         fo6Picker->FormMouseUp(Qt::RightButton, {}, 30, 30);
       },
       [] { fo6Picker->bu6OK->Click(); }},
  };
  // The start window is up behind the tools, as it is while they ask for colours: the picker's
  // return leaves a visible start window where it is, where a hidden one would come up at the
  // front and cover the tools.
  fo1Start->Show();
  for (const auto &row : rows) {
    SCOPED_TRACE(row.name);
    ColourWindow *window = row.window();
    BackColourHex = QStringLiteral("FFEBD7");
    BackHexToRGB();
    // With this code the picker's return brings back the start window and no other tool window.
    PickerCaller = PickerCallerCode::StartWindow;
    const QRect frame = window->frameGeometry();
    StandInTool under(QStringLiteral("foUnderTool")), beside(QStringLiteral("foBesideTool"));
    // Take a frame running from x 200 to 499: the first tool spans 210 to 489, wholly inside it,
    // and the second 439 to 638, mostly beyond its right edge. The assertions below confirm this
    // for the real frames.
    under.SetBounds(frame.left() + 10, frame.top() + 10, frame.width() - 20, frame.height() - 20);
    beside.SetBounds(frame.right() - 60, frame.top() + 20, 200, 100);
    under.Show();
    beside.Show();
    ProcessEvents();
    ASSERT_TRUE(frame.contains(under.frameGeometry()));
    ASSERT_TRUE(beside.frameGeometry().intersects(frame) && !frame.contains(beside.frameGeometry()));
    under.AskForBackground();
    beside.AskForBackground();
    window->Show();
    ProcessEvents();
    // The dialog lies over both tools, reaching past the colour window's right edge.
    const QRect dialog(QPoint(under.frameGeometry().left() + 20, beside.frameGeometry().top() + 10),
                       QPoint(beside.frameGeometry().right() - 20, beside.frameGeometry().top() + 60));
    ASSERT_TRUE(dialog.intersects(under.frameGeometry()));
    // The rectangle is captured by value, and the hook is taken out again at the end of the row so
    // that it can't place a later dialog.
    svc->placeDialog = [dialog](QWidget *, QSize) { return dialog; };
    svc->closedDialogs.clear();
    svc->shown.clear();
    // Queued before the dialog is raised, as the answer it will return; 12, 34 and 56 hex become
    // the background 123456.
    if (row.dialog == Dialog::Hsl) svc->colourAnswers.push_back(RGBColor(0x12, 0x34, 0x56));
    const int underPaints = under.paints, besidePaints = beside.paints;

    row.raise();
    ProcessEvents();
    ASSERT_EQ(svc->closedDialogs, std::vector<QRect>{dialog});
    if (row.dialog == Dialog::WrongButton) {
      EXPECT_EQ(svc->ShownTexts(), QStringList{"Selecting background - use right button"});
    }
    const QString afterDialog = row.dialog == Dialog::Hsl ? QStringLiteral("123456") : QStringLiteral("FFEBD7");
    EXPECT_EQ(BackColourHex, afterDialog);
    EXPECT_EQ(under.paints, underPaints) << "nothing of the tool under the colour window was uncovered";
    EXPECT_TRUE(under.waitingBack);
    EXPECT_EQ(beside.paints, besidePaints + 1) << "the dialog uncovered part of the tool beside the colour window";
    // This tool's wait ends here with whatever the background is now: 123456 after the HSL dialog,
    // or the unchanged FFEBD7 after a refused click.
    EXPECT_EQ(beside.backField, afterDialog);
    EXPECT_TRUE(SelectingBackground) << "only a tool's take-up or an acceptance clears the flags";

    row.pick();
    // The picker keeps its pick in a field of its own until OK, while the other windows write the
    // shared colour at once.
    const QString picked = window == fo6Picker ? fo6Picker->PickedBackHex : BackColourHex;
    // If the pick equalled the colour after the dialog, the check on the waiting tool below
    // couldn't tell an early take-up from the right one.
    EXPECT_NE(picked, afterDialog);
    row.ok();
    ProcessEvents();
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(under.backField, picked) << "the pick made after the dialog reaches the waiting tool";
    EXPECT_FALSE(under.waitingBack);
    svc->placeDialog = nullptr;
  }
}

// Opens the picker in both ways, with it down and with it already up behind another window. Only
// MakeVisible on a picker that is up leaves it behind.
TEST_F(Protocol, AScreenPickerRequestHidesTheToolAndTheStartWindowAndBringsUpThePicker)
{
  // Made visible, a picker that is up already stays behind the colour window in front of it;
  // shown, it comes to the front and becomes the active window.
  const struct {
    ColourWindowOpening opening;
    bool pickerUp;
    bool pickerInFront;
  } rows[] = {
      {ColourWindowOpening::MakeVisible, false, true},
      {ColourWindowOpening::Show, false, true},
      {ColourWindowOpening::MakeVisible, true, false},
      {ColourWindowOpening::Show, true, true},
  };
  for (const auto &row : rows) {
    const int at = int(&row - rows);
    // Both windows are hidden afresh because the previous row leaves the picker up.
    fo6Picker->Hide();
    fo2all->Hide();
    fo1Start->MakeVisible();
    if (row.pickerUp) {
      fo6Picker->MakeVisible();
      fo2all->MakeVisible();
    }
    tool->Show();
    ProcessEvents();
    // Cleared first, so the code seen afterwards can only come from this call.
    PickerCaller = PickerCallerCode::None;

    OpenScreenPicker(tool.get(), PickerCallerCode::FancyButtons, row.opening);
    ProcessEvents();
    EXPECT_EQ(PickerCaller, PickerCallerCode::FancyButtons) << "row " << at;
    EXPECT_FALSE(tool->Visible()) << "row " << at;
    EXPECT_FALSE(fo1Start->Visible()) << "row " << at;
    EXPECT_TRUE(fo6Picker->Visible()) << "row " << at;
    // Compares two truth values, so the row that expects the picker to stay behind is checked as
    // strictly as the others.
    EXPECT_EQ(Application::Instance().StackingOrder().front() == fo6Picker, row.pickerInFront) << "row " << at;
    EXPECT_EQ(Application::Instance().LastActive() == fo6Picker, row.pickerInFront) << "row " << at;
  }
}

// ---------------------------------------------------------------- after the screen picker

class PickerReturn : public AppFixture {
protected:
  static void HideAll()
  {
    for (Form *f : Application::Instance().Forms()) f->Hide();
    ProcessEvents();
  }
  // Names come in the order of the application's form list, not in stacking order; the expected
  // lists in the tests have to follow it.
  static QStringList VisibleForms()
  {
    QStringList out;
    for (Form *f : Application::Instance().Forms())
      if (f->Visible()) out << f->objectName();
    return out;
  }
};

// None and the value 9 both fall back to the start window alone. For a tool's code the start
// window comes up as well, but the tool must end as the active window.
TEST_F(PickerReturn, EachCallerCodeBringsBackItsWindowsAfterTheStartWindow)
{
  const struct {
    PickerCallerCode code;
    QStringList visible;
    const char *active; // the window brought to the front last
  } rows[] = {
      {PickerCallerCode::StartWindow, {"fo1Start"}, "fo1Start"},
      {PickerCallerCode::None, {"fo1Start"}, "fo1Start"},
      {PickerCallerCode{9}, {"fo1Start"}, "fo1Start"},
      {PickerCallerCode::ColouredText, {"fo1Start", "foKColourFont"}, "foKColourFont"},
      {PickerCallerCode::FancyButtons, {"fo1Start", "foSFancy"}, "foSFancy"},
      {PickerCallerCode::SimpleButtons, {"fo1Start", "foEButtons"}, "foEButtons"},
  };
  for (const auto &row : rows) {
    // Windows brought back by one row would otherwise still be visible and counted in the next.
    HideAll();
    PickerCaller = row.code;
    BringBackPickerCaller();
    ProcessEvents();
    EXPECT_EQ(VisibleForms(), row.visible) << "code " << int(row.code);
    ASSERT_NE(Application::Instance().LastActive(), nullptr) << "code " << int(row.code);
    EXPECT_EQ(Application::Instance().LastActive()->objectName(), row.active) << "code " << int(row.code);
    EXPECT_EQ(PickerCaller, row.code) << "the code stays until the next request";
  }
}

TEST_F(PickerReturn, AToolBroughtBackIsMadeVisibleAfterTheStartWindow)
{
  // Both tools are windows of the program now; each one's own tests follow the colour into its
  // repaint.
  const struct {
    PickerCallerCode code;
    const char *name;
  } rows[] = {{PickerCallerCode::IconWindow, "fo8Icons"}, {PickerCallerCode::SimpleButtons, "foEButtons"}};
  for (const auto &row : rows) {
    HideAll();
    Form *tool = Application::Instance().FindForm(QString::fromLatin1(row.name));
    ASSERT_NE(tool, nullptr) << row.name;
    PickerCaller = row.code;
    BringBackPickerCaller();
    ProcessEvents();
    EXPECT_TRUE(tool->Visible()) << row.name;
    EXPECT_TRUE(fo1Start->Visible()) << row.name;
  }
}

// A dialog's code brings back three windows' worth of state to check: its banner window visible,
// the dialog itself active, and the sibling details dialog still hidden.
TEST_F(PickerReturn, TheBannerDialogsComeBackWithTheBannerWindowInFront)
{
  Form *shape = Application::Instance().FindForm(QStringLiteral("foQShape"));
  ASSERT_NE(shape, nullptr);
  HideAll();
  PickerCaller = PickerCallerCode::ShapeDialog;
  BringBackPickerCaller();
  ProcessEvents();
  EXPECT_TRUE(Application::Instance().FindForm(QStringLiteral("foLBanner"))->Visible());
  EXPECT_TRUE(shape->Visible());
  EXPECT_FALSE(Application::Instance().FindForm(QStringLiteral("foMBannerDetails"))->Visible());
  EXPECT_EQ(Application::Instance().LastActive(), shape) << "the dialog is shown after the banner window";
}

} // namespace
