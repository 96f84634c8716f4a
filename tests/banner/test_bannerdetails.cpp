// The banner details dialog: its size fields, the colour list and its colour sources, the
// background types, the OK check and the etched frames.
#include "bannertesting.h"

#include "app/startform.h"
#include "colours/all.h"
#include "colours/colourwindow.h"
#include "colours/namespage.h"
#include "colours/netscape.h"
#include "colours/picker.h"
#include "platform/application.h"
#include "shared/colourstate.h"

namespace {

using Details = BannerFixture;

// Panel 0 holds the size as "width x height" and panel 2 the message about the last entry; these
// are the two the tests below read.
QString StatusText(int i)
{
  return foLBanner->sbLStatus->PanelText(i);
}

// Stands in for a choice made in whichever colour window is open: it writes the shared foreground
// directly, so no control of that window takes part. ForeHexToRGB takes no argument, so the hex
// text has to be set before the call.
void Pick(const char *hex)
{
  ForeColourHex = QString::fromLatin1(hex);
  ForeHexToRGB();
}

// Leaves a field the way a user does, by clicking into another.
void Leave(QWidget *to)
{
  // The target must be a widget that takes the focus by a click, or the field would not be left
  // and its check would not run.
  QTest::mouseClick(to, Qt::LeftButton);
  ProcessEvents();
}

// Sends each character through TypeKey, so the field's own key filter sees it. An empty text sends
// no key at all and leaves the field empty. The selection is made after the events have run, so
// nothing done on the focus change can undo it.
void Retype(Edit *edit, const QString &text)
{
  edit->SetFocus();
  ProcessEvents();
  edit->selectAll();
  edit->del();
  for (QChar c : text) edit->TypeKey(c);
}

} // namespace

// The rows build on each other within one run of the dialog: each changes one side and the bitmap
// keeps the other from the rows before. The width goes from 10 to 628 to 300 while the height
// stays 60, then the height goes from 10 to 340 to 75 while the width stays 300. Reordering rows
// means working out the bitmap column again.
TEST_F(Details, SizeFieldsClampWithTheirMessages)
{
  // One entry: which field, what is typed, the text left after the field is left, the message, and
  // the size of the bitmap then. An empty message marks an accepted value.
  struct Row {
    bool width;
    const char *typed;
    const char *after;
    const char *message;
    QSize bitmap;
  };
  // A value outside the range is moved to the nearer limit: 5 becomes 10, 700 becomes 628 and 341
  // becomes 340. An empty field counts as too small and becomes 10.
  const Row rows[] = {
      {true, "5", "10", "Invalid Width entered - max 628", {10, 60}},
      {true, "700", "628", "Invalid Width entered - max 628", {628, 60}},
      {true, "300", "300", "", {300, 60}},
      {false, "", "10", "Invalid Height entered - max 340", {300, 10}},
      {false, "341", "340", "Invalid Height entered - max 340", {300, 340}},
      {false, "75", "75", "", {300, 75}},
  };
  NewBanner([&] {
    for (const Row &row : rows) {
      Edit *edit = row.width ? d->edMBannerWidth : d->edMBannerHeight;
      svc->beeps = 0;
      // Typing empties this panel, but the row with the empty text types nothing, so the message
      // of the row before has to be cleared here.
      foLBanner->sbLStatus->SetPanelText(2, QString());
      Retype(edit, QString::fromLatin1(row.typed));
      Leave(d->edMColours);
      EXPECT_EQ(edit->Text(), QLatin1String(row.after)) << row.typed;
      EXPECT_EQ(StatusText(2), QLatin1String(row.message)) << row.typed;
      const bool refused = QByteArray(row.message).size() > 0;
      EXPECT_EQ(svc->beeps, refused ? 1 : 0) << row.typed;
      EXPECT_EQ(edit->hasFocus(), refused) << row.typed << ": the focus goes back to a refused field";
      // The bitmap and its rectangle follow the field as soon as it is left, while the dialog
      // still runs and before OK.
      EXPECT_EQ(BannerBitmap.size(), row.bitmap) << row.typed;
      EXPECT_EQ(BannerRect, (TRect{0, 0, row.bitmap.width(), row.bitmap.height()})) << row.typed;
      EXPECT_EQ(StatusText(0), d->edMBannerWidth->Text() + QStringLiteral(" x ") + d->edMBannerHeight->Text()) << row.typed;
    }
  });
  // The panel is looked at only after OK has ended the run; it has the size the last accepted rows
  // left, 300 by 75.
  EXPECT_EQ(w->paLBanner->size(), QSize(300, 75));
}

TEST_F(Details, FieldsTakeTheirKeysAndEnterMovesOn)
{
  NewBanner([&] {
    d->edMBannerWidth->SetFocus();
    ProcessEvents();
    // The refused letter must also leave the selection alone: the 2 then replaces all of 468, and
    // the two zeros make 200.
    d->edMBannerWidth->selectAll();
    d->edMBannerWidth->TypeKey(QLatin1Char('A'));
    EXPECT_EQ(d->edMBannerWidth->Text(), QStringLiteral("468")) << "letters are refused";
    EXPECT_EQ(StatusText(2), QStringLiteral("Invalid character \" A \""));
    d->edMBannerWidth->TypeKey(QLatin1Char('2'));
    EXPECT_TRUE(StatusText(2).isEmpty()) << "each key empties the panel first";
    d->edMBannerWidth->TypeKey(QLatin1Char('0'));
    d->edMBannerWidth->TypeKey(QLatin1Char('0'));
    EXPECT_EQ(d->edMBannerWidth->Text(), QStringLiteral("200"));
    // Return goes round the three fields: width, height, colour list and back to the width.
    QTest::keyClick(d->edMBannerWidth, Qt::Key_Return);
    EXPECT_TRUE(d->edMBannerHeight->hasFocus());
    EXPECT_FALSE(EnterPressed);
    QTest::keyClick(d->edMBannerHeight, Qt::Key_Return);
    EXPECT_TRUE(d->edMColours->hasFocus());
    d->edMColours->TypeKey(QLatin1Char(' '));
    d->edMColours->TypeKey(QLatin1Char('a'));
    d->edMColours->TypeKey(QLatin1Char('G'));
    EXPECT_TRUE(d->edMColours->Text().endsWith(QStringLiteral(" A"))) << "blank and hex digits, in capitals";
    EXPECT_EQ(StatusText(2), QStringLiteral("Invalid character \" G \""));
    QTest::keyClick(d->edMColours, Qt::Key_Return);
    EXPECT_TRUE(d->edMBannerWidth->hasFocus());
  });
}

TEST_F(Details, ChoosingATypeRendersIt)
{
  NewBanner([&] {
    // Type 2 blends from top to bottom, so with two colours the last of the 60 rows, y = 59, is
    // pure blue.
    Choose(QStringLiteral("00FF00 0000FF"), 2);
    EXPECT_EQ(w->paLBanner->Tag, 2);
    EXPECT_EQ(FromPixel(BannerBitmap.pixel(5, 59)), RGBColor(0, 0, 255));
    EXPECT_EQ(d->imMDisplay->Picture(), BannerBitmap) << "the swatch shows the background";
    // A spectrum replaces the list by its seven colours.
    d->rgMDisplay->SetItemIndex(1);
    EXPECT_EQ(d->edMColours->Text(), BannerSpectrum);
    EXPECT_EQ(w->paLBanner->Tag, 1);
    EXPECT_EQ(FromPixel(BannerBitmap.pixel(0, 0)), RGBColor(255, 0, 0));
    // Solid takes the first colour as the foreground, and the foreground only.
    SelectingForeground = true;
    // The list changes first and the type after it, because it is the choice of the type that
    // renders here. SelectingForeground was set by hand so that the check below shows the solid
    // type clearing it.
    d->edMColours->SetTextQuietly(QStringLiteral("00FF00 FF0000"));
    d->rgMDisplay->SetItemIndex(5);
    EXPECT_EQ(ForeColourHex, QStringLiteral("00FF00"));
    EXPECT_EQ(ForeGreen, 255);
    EXPECT_FALSE(SelectingForeground);
    EXPECT_TRUE(RegionIs(BannerBitmap, {0, 0, 468, 60}, RGBColor(0, 255, 0)));
    // Earlier renders may have left entries in the record. One render of the rings adds exactly
    // two, true as it starts and false as it ends.
    svc->waitCursor.clear();
    d->rgMDisplay->SetItemIndex(4);
    EXPECT_EQ(svc->waitCursor, (std::vector<bool>{true, false})) << "the rings show the hourglass";
    EXPECT_EQ(w->paLBanner->Tag, 4);
  });
  EXPECT_EQ(w->paLBanner->Tag, 4);
  // OK puts the list into the panel's hint with a star after it.
  EXPECT_EQ(HintOf(w->paLBanner), QStringLiteral("00FF00 FF0000*"));
}

TEST_F(Details, RefusedListsAreReportedAndKeepTheBackground)
{
  // One entry: the type, the list as typed, the one message expected, and the list as the refusal
  // leaves it.
  struct Row {
    int type;
    const char *list;
    const char *message;
    const char *after;
  };
  // A refused list is still tidied: short entries are filled with zeros on the left to six places,
  // so GG becomes 0000GG and XYZ becomes 000XYZ, and blanks alone become an empty text. The seven
  // digits of 1234567 are too many and stay as typed.
  const Row rows[] = {
      {2, "FF0000 1234567", "Error in entered colours", "FF0000 1234567"},
      {3, "GG", "Error in entered colours", "0000GG"},
      {4, "    ", "Enter colours to blend", ""},
      {5, "XYZ", "Error in single colour hex value", "000XYZ"},
  };
  // The run ends by a click on OK with the last refused list still in the field. ThroughDetails
  // cancels the dialog when OK is refused, so the test cannot hang there; its return value is not
  // used.
  NewBanner([&] {
    for (const Row &row : rows) {
      const QImage before = BannerBitmap;
      const int type = w->paLBanner->Tag;
      svc->shown.clear();
      // Takes the choice away first, so that choosing the row's type is a change whatever was
      // chosen before.
      d->rgMDisplay->SetItemIndex(-1);
      Choose(QString::fromLatin1(row.list), row.type);
      // An ASSERT that fails in here leaves only the lambda, not the test, and the helper still
      // ends the dialog. It guards the reads of the first entry below.
      ASSERT_EQ(svc->shown.size(), 1u) << row.list;
      EXPECT_EQ(svc->shown[0].kind, QStringLiteral("message"));
      EXPECT_EQ(svc->shown[0].text, QLatin1String(row.message));
      EXPECT_EQ(d->edMColours->Text(), QLatin1String(row.after)) << row.list;
      EXPECT_TRUE(d->edMColours->hasFocus()) << row.list;
      // The dialog has six types, 0 to 5, so 500 matches none of them and the swatch cannot pass
      // for up to date.
      EXPECT_EQ(d->SwatchDisplay, 500) << "the next paint renders";
      EXPECT_EQ(BannerBitmap, before) << row.list;
      EXPECT_EQ(w->paLBanner->Tag, type) << row.list;
    }
  });
}

// Counts renders through the hourglass record, at two entries a render, which is why type 4 is
// used. The reset forces the first render, giving 2. The double blank forces another, giving 4,
// and that render rewrites the list. The text then differs from the one rendered, so one more
// follows, giving 6, and after that the text is stable.
TEST_F(Details, TheSwatchRendersOnlyWhatChanged)
{
  NewBanner([&] {
    d->edMColours->SetTextQuietly(QStringLiteral("FF0000 00FF00"));
    d->rgMDisplay->SetItemIndex(-1);
    d->rgMDisplay->SetItemIndex(4);
    svc->waitCursor.clear();
    d->ResetSwatch();
    d->PaintSwatch();
    d->PaintSwatch();
    EXPECT_EQ(svc->waitCursor.size(), 2u) << "two paints in a row for the same details render once";
    d->edMColours->SetTextQuietly(QStringLiteral("FF0000  00FF00"));
    d->PaintSwatch();
    EXPECT_EQ(d->edMColours->Text(), QStringLiteral("FF0000 00FF00")) << "the render normalises the list";
    d->PaintSwatch();
    EXPECT_EQ(svc->waitCursor.size(), 6u) << "so the next paint renders once more";
    d->PaintSwatch();
    EXPECT_EQ(svc->waitCursor.size(), 6u);
  });
}

TEST_F(Details, OkChecksTheListForItsType)
{
  struct Row {
    int type;
    const char *list;
    bool accepted;
    const char *message;
  };
  // The message depends on type and list together: an empty list gives "No colour selected" for
  // types 2 and 5, while blanks give that for type 5 but "Enter colours to blend" for type 3. Type
  // 0 accepts blanks, as it needs no colours. Entries of three digits such as F00 are accepted.
  const Row rows[] = {
      {5, "", false, "No colour selected"},
      {2, "", false, "No colour selected"},
      {2, "1234567", false, "Error in entered colours"},
      {5, "GG0000", false, "Error in single colour hex value"},
      // A list of blanks normalises to nothing: no background can come of it.
      {5, "   ", false, "No colour selected"},
      {3, "   ", false, "Enter colours to blend"},
      {0, "   ", true, ""},
      {4, "F00 0F0", true, ""},
      {5, "00FF00", true, ""},
  };
  for (const Row &row : rows) {
    svc->shown.clear();
    const bool refused = NewBanner([&] {
      // The type is chosen before the list is set, so that its render works on the old list and
      // cannot tidy or refuse the row's own list before OK sees it.
      d->rgMDisplay->SetItemIndex(row.type);
      d->edMColours->SetTextQuietly(QString::fromLatin1(row.list));
      d->edMColours->SetFocus();
      ProcessEvents();
      // Choosing the type may already have reported something about the old list; only what OK
      // reports must be left to check.
      svc->shown.clear();
    });
    EXPECT_EQ(!refused, row.accepted) << row.type << " '" << row.list << "'";
    if (row.accepted) {
      EXPECT_TRUE(svc->shown.empty()) << row.list;
      EXPECT_EQ(w->paLBanner->Tag, row.type);
    } else {
      ASSERT_FALSE(svc->shown.empty()) << row.list;
      // Only the first message is compared; how many followed it is not checked.
      EXPECT_EQ(svc->shown[0].text, QLatin1String(row.message)) << row.type << " '" << row.list << "'";
    }
  }
}

TEST_F(Details, AColourWindowsColourGoesIntoTheListWhenItCloses)
{
  NewBanner([&] {
    Choose(QStringLiteral("AAAAAA BBBBBB"), 2);
    // Position 6 is just behind AAAAAA, so the picked colour has to land between the two entries,
    // with blanks put round it.
    d->edMColours->setCursorPosition(6);
    Click(d->buM24bit);
    EXPECT_TRUE(SelectingForeground);
    EXPECT_FALSE(SelectingBackground);
    EXPECT_TRUE(d->PendingBannerColour);
    ASSERT_TRUE(fo2all->Visible());
    EXPECT_FALSE(fo2all->InputBlocked()) << "the colour window works while the dialog runs";
    // Pick goes past the window's controls, so the flag is put by hand in the state of a window
    // that was not cancelled. The merge happens on closing.
    ColourCancelled = false;
    Pick("CCCCCC");
    EXPECT_EQ(d->edMColours->Text(), QStringLiteral("AAAAAA BBBBBB")) << "nothing until the window goes";
    fo2all->Close();
    ProcessEvents();
    // Merged at the caret, then normalised by the render.
    EXPECT_EQ(d->edMColours->Text(), QStringLiteral("AAAAAA CCCCCC BBBBBB"));
    EXPECT_FALSE(d->PendingBannerColour);
    EXPECT_EQ(d->focusWidget(), d->edMColours) << "every repaint ends with the focus on the list";
    // Three colours from top to bottom over 60 rows put the middle one at row 30.
    EXPECT_EQ(FromPixel(BannerBitmap.pixel(0, 30)), RGBColor(0xCC, 0xCC, 0xCC));

    // With the solid type the colour replaces the first one.
    d->rgMDisplay->SetItemIndex(5);
    Click(d->buMHTML);
    ASSERT_TRUE(fo3Names->Visible());
    ColourCancelled = false;
    Pick("123456");
    fo3Names->Close();
    ProcessEvents();
    // The caret plays no part with the solid type: AAAAAA at the front gives way to 123456 and the
    // other two entries stay.
    EXPECT_EQ(d->edMColours->Text(), QStringLiteral("123456 CCCCCC BBBBBB"));
    EXPECT_TRUE(RegionIs(BannerBitmap, {0, 0, 468, 60}, RGBColor(0x12, 0x34, 0x56)));

    // A window left by Cancel leaves the list alone.
    Click(d->buMBrowser);
    ASSERT_TRUE(fo5Netscape->Visible());
    // The foreground is changed before the Cancel on purpose: the quick colour's preset below is
    // 123456 again, not FEDCBA.
    Pick("FEDCBA");
    fo5Netscape->CancelColours();
    ProcessEvents();
    EXPECT_TRUE(ColourCancelled);
    EXPECT_EQ(d->edMColours->Text(), QStringLiteral("123456 CCCCCC BBBBBB"));

    // The quick colour's OK merges even so; its Cancel leaves nothing pending.
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    d->edMColours->SetFocus();
    // With the whole list selected, the quick colour replaces all three entries and leaves 112233
    // alone.
    d->edMColours->selectAll();
    svc->colourAnswers.push_back(RGBColor(0x11, 0x22, 0x33));
    Click(d->buMQuick);
    EXPECT_EQ(svc->colourPresets.back(), RGBColor(0x12, 0x34, 0x56)) << "preset to the foreground";
    EXPECT_EQ(ForeColourHex, QStringLiteral("112233"));
    EXPECT_EQ(d->edMColours->Text(), QStringLiteral("112233"));
    // An empty answer stands for Cancel in the system's colour dialog.
    svc->colourAnswers.push_back(std::nullopt);
    Click(d->buMQuick);
    EXPECT_FALSE(d->PendingBannerColour);
    EXPECT_EQ(d->edMColours->Text(), QStringLiteral("112233"));
  });
  EXPECT_EQ(HintOf(w->paLBanner), QStringLiteral("112233*"));
}

TEST_F(Details, ASelectionInTheListIsReplacedByThePickedColour)
{
  NewBanner([&] {
    Choose(QStringLiteral("AAAAAA BBBBBB DDDDDD"), 3);
    // Seven characters, AAAAAA and a blank, come before BBBBBB, so this selects just that entry.
    d->edMColours->setSelection(7, 6);
    // The button takes the focus, and with it the line edit's selection; the pick still goes there.
    Click(d->buM24bit);
    EXPECT_FALSE(d->edMColours->hasSelectedText());
    ColourCancelled = false;
    Pick("CCCCCC");
    fo2all->Close();
    ProcessEvents();
    EXPECT_EQ(d->edMColours->Text(), QStringLiteral("AAAAAA CCCCCC DDDDDD"));
    // Coming back to the list by the keyboard selects nothing.
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    d->edMBannerWidth->SetFocus();
    ProcessEvents();
    // Qt's line edit selects its whole text when Tab or Backtab brings the focus. The list must
    // not, or the next picked colour would replace every entry instead of joining them.
    QTest::keyClick(d->edMBannerWidth, Qt::Key_Backtab);
    EXPECT_TRUE(d->edMColours->hasFocus());
    EXPECT_FALSE(d->edMColours->hasSelectedText());
  });
}

TEST_F(Details, TheScreenPickerHidesTheDialogAndBringsItBackMidRun)
{
  fo1Start->Show();
  ProcessEvents();
  // Set inside the run and checked after it, so the test also fails if the step never gets that
  // far.
  bool hidden = false;
  NewBanner([&] {
    Choose(QStringLiteral("AAAAAA"), 3);
    Click(d->buMScreen);
    EXPECT_EQ(PickerCaller, PickerCallerCode::BannerDetails);
    hidden = !d->Visible() && !w->Visible() && !fo1Start->Visible();
    EXPECT_TRUE(fo6Picker->Visible());
    EXPECT_TRUE(d->InModalRun()) << "the run goes on while the dialog is hidden";
    Pick("00FF00");
    // The caller's windows come back before the picker hides, all within the dialog's one modal
    // run.
    BringBackPickerCaller();
    fo6Picker->Hide();
    ProcessEvents();
    EXPECT_TRUE(w->Visible());
    EXPECT_TRUE(d->Visible());
    EXPECT_TRUE(fo1Start->Visible());
    EXPECT_EQ(d->edMColours->Text(), QStringLiteral("AAAAAA 00FF00"));
  });
  EXPECT_TRUE(hidden);
  EXPECT_EQ(HintOf(w->paLBanner), QStringLiteral("AAAAAA 00FF00*"));
}

TEST_F(Details, FramesAreEtchedWithGapsForTheirCaptions)
{
  NewBanner([&] {
    d->Repaint();
    const QImage &canvas = d->BackingImage();
    // The dialog is 196 wide and the frame adds 6, so the right edge is 196 + 6 - 15 = 187, as
    // checked at the end.
    const int right = d->width() + Form::FrameExtent(BorderStyle::Dialog).width() - 15;
    auto colour = [&](int x, int y) { return FromPixel(canvas.pixel(x, y)); };
    const TColor grey = RGBColor(0x80, 0x80, 0x80), white = colours::White;
    // The edges are pixel positions that belong to the frame: right is the white column and bottom
    // the white row.
    struct Frame {
      const Label *caption;
      int left, right, bottom;
    };
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the row below it
    // before the distance of 5. The second frame lies inside the third, 10 pixels in on either
    // side.
    const Frame frames[] = {
        {d->laMSize, 10, right, d->edMBannerHeight->geometry().bottom() + 1 + 5},
        {d->laMSelect, 20, right - 10, d->buMScreen->geometry().bottom() + 1 + 5},
        {d->laMColour, 10, right, d->buMOK->geometry().top() - 5},
    };
    for (const Frame &f : frames) {
      SCOPED_TRACE(f.caption->objectName().toStdString());
      const int top = f.caption->geometry().top() + 7;
      // The gap includes gapLeft and stops before gapRight. A caption at 20 with a width of 30
      // leaves 17 to 52 open, with grey at 16 and 53.
      const int gapLeft = f.caption->geometry().left() - 3, gapRight = f.caption->geometry().left() + f.caption->width() + 3;
      EXPECT_EQ(colour(f.left, top), grey);
      EXPECT_EQ(colour(gapLeft - 1, top), grey);
      EXPECT_NE(colour(gapLeft, top), grey) << "the gap";
      EXPECT_NE(colour(gapRight - 1, top), grey) << "the gap";
      EXPECT_EQ(colour(gapRight, top), grey);
      EXPECT_EQ(colour(f.right - 1, top), grey);
      EXPECT_EQ(colour(f.right, top + 1), white) << "right edge";
      EXPECT_EQ(colour(f.left, (top + f.bottom) / 2), grey) << "left edge";
      // The corners show which line wins: grey at the bottom left, where the left edge runs to the
      // end, and white at the bottom right.
      EXPECT_EQ(colour(f.left, f.bottom), grey);
      EXPECT_EQ(colour(f.left + 1, f.bottom), white) << "bottom edge";
      EXPECT_EQ(colour(f.right, f.bottom), white);
    }
    EXPECT_EQ(right, 187);
  });
}

TEST_F(Details, LayoutAndControls)
{
  EXPECT_EQ(d->Caption(), QStringLiteral("Banner details"));
  EXPECT_EQ(d->size(), QSize(196, 402));
  EXPECT_EQ(d->paMBannerColour->size(), QSize(57, 21));
  EXPECT_TRUE(d->imMDisplay->Stretch());
  for (Button *b : {d->buMQuick, d->buM24bit, d->buMHTML, d->buMBrowser, d->buMScreen}) {
    EXPECT_EQ(b->size(), QSize(11, 11));
    // Tab passes these buttons by, so the keyboard goes straight between the fields.
    EXPECT_EQ(b->focusPolicy(), Qt::ClickFocus) << "no tab stop";
  }
  // OK carries no result of its own, so its click can be refused and the dialog stays open;
  // ThroughDetails takes mrNone after the click as that refusal. Cancel ends the run by itself.
  EXPECT_EQ(d->buMOK->ModalResult, mrNone);
  EXPECT_EQ(d->buMCancel->ModalResult, mrCancel);
  EXPECT_EQ(d->edMBannerWidth->MaxLength, 4);
  EXPECT_EQ(d->rgMDisplay->Count(), 6);
  EXPECT_EQ(d->rgMDisplay->title(), QStringLiteral("Banner colour type"));
  EXPECT_EQ(HintOf(d->edMColours), QStringLiteral("Hex value of colour(s) - space between multiple colours"));
  // The list is the first field in tab order.
  EXPECT_EQ(d->edMColours->nextInFocusChain(), static_cast<QWidget *>(d->edMBannerWidth));
}

TEST_F(Details, ActivationAfterAnObjectsFileRendersTheSwatch)
{
  NewBanner();
  const QImage white = BannerBitmap;
  // Cancelled, so this run changes nothing; it shows that without the flag the swatch is simply
  // the present background.
  EditDetails(
      [&] {
        EXPECT_EQ(d->imMDisplay->Picture(), white);
      },
      false);
  // As the objects file leaves it: edits preset, swatch state reset, the flag set.
  d->edMColours->SetTextQuietly(QStringLiteral("FF0000 0000FF"));
  d->rgMDisplay->SetItemIndex(3);
  // The reset comes after the type is chosen, since that choice may render and so mark the swatch
  // as up to date.
  d->ResetSwatch();
  DetailsFromFile = true;
  EditDetails(
      [&] {
        // Opening the dialog uses the flag up, and the panel already has type 3 before OK.
        EXPECT_FALSE(DetailsFromFile);
        EXPECT_EQ(w->paLBanner->Tag, 3);
        EXPECT_EQ(FromPixel(d->imMDisplay->Picture().pixel(0, 0)), RGBColor(255, 0, 0));
        // The caret stands at the end, so a colour picked next would be added behind the last
        // entry.
        EXPECT_EQ(d->edMColours->cursorPosition(), int(d->edMColours->Text().size()));
      },
      true);
}
