// The shape dialog: its fields and their checks, the OK check, the colour sources and how their
// colours come back, the sample over the banner and the frames.
#include "objecttesting.h"

#include "app/startform.h"
#include "colours/all.h"
#include "colours/colourwindow.h"
#include "colours/namespage.h"
#include "colours/netscape.h"
#include "colours/picker.h"
#include "platform/application.h"

namespace {

using ShapeDialog = ObjectsFixture;

// The dialog's messages appear in the banner window's status line, panel 2, not in the dialog
// itself.
QString Status()
{
  return foLBanner->sbLStatus->PanelText(2);
}

// Sets both colours as hex and as their parts. The conversions take no argument, so each hex
// string must be in place before its call. Tests call this before the dialog opens, which then
// starts from these colours.
void Pick(const char *fore, const char *back)
{
  ForeColourHex = QString::fromLatin1(fore);
  ForeHexToRGB();
  BackColourHex = QString::fromLatin1(back);
  BackHexToRGB();
}

} // namespace

// Looks at the form without running it as a dialog; the shape buttons clicked at the end belong to
// the banner window and still write into its type field.
TEST_F(ShapeDialog, LayoutAndControls)
{
  TfoQShape *q = foQShape;
  EXPECT_EQ(q->Caption(), QStringLiteral("Shapes attributes"));
  EXPECT_EQ(q->size(), QSize(302, 360));
  QStringList items;
  for (int i = 0; i < q->cbQPenWidth->count(); ++i) items << q->cbQPenWidth->itemText(i);
  EXPECT_EQ(items, (QStringList{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(q->cbQPenWidth->Text(), QStringLiteral("1"));
  // One character is enough for 1 to 6 but still lets 0, 7, 8 and 9 through, so the range has to
  // be checked separately.
  EXPECT_EQ(q->cbQPenWidth->Field()->MaxLength, 1);
  EXPECT_EQ(q->edQPenColour->MaxLength, 6);
  EXPECT_TRUE(q->edQType->isReadOnly());
  EXPECT_EQ(q->paQSample->size(), QSize(168, 57));
  // The sample lies in the middle of its 168 x 57 panel: 8 pixels above and 8 below its 41 rows,
  // 56 to its left and 55 to its right.
  EXPECT_EQ(q->shQSample->geometry(), QRect(56, 8, 57, 41));
  EXPECT_EQ(q->paQPenColour->size(), QSize(40, 17));
  EXPECT_EQ(q->buQCancel->ModalResult, mrCancel);
  for (Button *b : {q->buQPenQuick, q->buQ24bit, q->buQHTML, q->buQPenBrowser, q->buQPenScreen, q->buQBrushQuick, q->buQBrush24,
                    q->buQBrushHTML, q->buQBrushBrowser, q->buQBrushScreen}) {
    EXPECT_EQ(b->size(), QSize(11, 11));
    // ClickFocus keeps these small buttons out of the Tab order, which the key test walks through
    // eight controls without meeting them.
    EXPECT_EQ(b->focusPolicy(), Qt::ClickFocus) << "no tab stop";
  }
  EXPECT_EQ(q->Label1->Caption(), QStringLiteral("Quick colour"));
  EXPECT_EQ(q->laQBrushQuick->Caption(), QStringLiteral("Quickcolour"));
  // The shape buttons write the type, in their own spelling.
  Click(w->sbLRoundRect);
  EXPECT_EQ(q->edQType->Text(), QStringLiteral("Rounded Rectangle"));
  Click(w->sbLRoundSquare);
  EXPECT_EQ(q->edQType->Text(), QStringLiteral("Rounded Square"));
}

// Each row types into one field and then leaves it. A refused value gives a message, one beep and
// the focus back in the field; an accepted one gives none of these, though its text may still be
// padded.
TEST_F(ShapeDialog, FieldsAreCheckedWhenTheyAreLeft)
{
  // The lambda runs while the dialog is open, so the checks inside it see the live fields.
  MakeShape(w->sbLRectangle, {10, 10}, {60, 40}, [&] {
    TfoQShape *q = foQShape;
    struct Row {
      const char *name;
      // For the pen width this is the line edit inside the combo box, which is why the focus check
      // below accepts the field's parent too.
      QLineEdit *field;
      const char *typed, *written, *message;
      bool refused;
    };
    const Row rows[] = {
        {"width below 3", q->edQShapeWidth, "2", "3", "Invalid Width entered - default substituted", true},
        {"width past the banner", q->edQShapeWidth, "500", "468", "Invalid Width entered - default substituted", true},
        {"width emptied", q->edQShapeWidth, "", "3", "Invalid Width entered - default substituted", true},
        {"width within", q->edQShapeWidth, "120", "120", "", false},
        {"height past the banner", q->edQShapeHeight, "61", "60", "Invalid Height entered - default substituted", true},
        {"pen width 0", q->cbQPenWidth->Field(), "0", "0", "Invalid pen width entered", true},
        {"pen width 7", q->cbQPenWidth->Field(), "7", "7", "Invalid pen width entered", true},
        {"pen width emptied", q->cbQPenWidth->Field(), "", "0", "Invalid pen width entered", true},
        {"pen width 3", q->cbQPenWidth->Field(), "3", "3", "", false},
        {"border colour padded", q->edQPenColour, "F0", "0000F0", "", false},
        {"fill colour emptied", q->edQBrushColour, "", "000000", "", false},
    };
    for (const Row &r : rows) {
      Retype(r.field, QString::fromLatin1(r.typed));
      // Counted after the typing, so that only a beep caused by leaving the field makes a
      // difference.
      const int beeps = svc->beeps;
      // Taking the focus off the field is what sets off its check.
      MoveFocus(q->cbQShapeTransparent);
      EXPECT_EQ(r.field->text(), QString::fromLatin1(r.written)) << r.name;
      EXPECT_EQ(Status(), QString::fromLatin1(r.message)) << r.name;
      EXPECT_EQ(svc->beeps, beeps + (r.refused ? 1 : 0)) << r.name;
      QWidget *focus = q->focusWidget();
      const bool back = focus == r.field || focus == r.field->parentWidget();
      EXPECT_EQ(back, r.refused) << r.name << ": the focus goes back to a refused field";
      if (r.refused) MoveFocus(q->cbQShapeTransparent);
      // Emptied so that a message left by this row cannot be taken for one of the next.
      foLBanner->sbLStatus->SetPanelText(2, QString());
    }
    // These values depend on the order of the rows: the last one for the pen width, the border and
    // the fill is valid, leaving 3, 0000F0 and 000000.
    EXPECT_EQ(q->shQSample->Pen().Width, 3);
    EXPECT_EQ(ForeColourHex, QStringLiteral("0000F0"));
    EXPECT_EQ(q->paQPenColour->Color(), RGBColor(0, 0, 0xF0)) << "the border swatch turns blue";
    EXPECT_EQ(q->shQSample->Pen().Color, RGBColor(0, 0, 0xF0));
    EXPECT_EQ(BackColourHex, QStringLiteral("000000"));
    // A colour that is not hex (only a paste could bring one) is refused on leaving.
    q->edQBrushColour->SetFocus();
    ProcessEvents();
    // The text is set directly because the key filter would drop X, Y and Z. The field got the
    // focus first, as otherwise there would be nothing to leave.
    q->edQBrushColour->SetTextQuietly(QStringLiteral("XYZ"));
    MoveFocus(q->cbQShapeTransparent);
    EXPECT_EQ(Status(), QStringLiteral("Invalid hex value entered"));
    EXPECT_EQ(q->edQBrushColour->Text(), QStringLiteral("000XYZ"));
    EXPECT_EQ(q->focusWidget(), q->edQBrushColour);
    // A valid colour goes back in before the lambda ends, since OK would refuse the field as it
    // stands.
    q->edQBrushColour->SetTextQuietly(QStringLiteral("FFFFFF"));
  });
}

// Wrong characters are dropped one by one and reported, without losing what was typed before them.
// Enter and Tab are then walked through the controls, each step starting from a known focus.
TEST_F(ShapeDialog, KeysAreFilteredAndEnterMovesOn)
{
  MakeShape(w->sbLRectangle, {10, 10}, {60, 40}, [&] {
    TfoQShape *q = foQShape;
    Retype(q->edQShapeWidth, QStringLiteral("4a"));
    EXPECT_EQ(Status(), QStringLiteral("Invalid character \" a \""));
    // The 4 survived and the "a" did not, so this key makes 40; being valid, it also clears the
    // message about the "a".
    QTest::keyClicks(q->edQShapeWidth, QStringLiteral("0"));
    EXPECT_EQ(Status(), QString()) << "each key empties the panel first";
    EXPECT_EQ(q->edQShapeWidth->Text(), QStringLiteral("40"));
    Retype(q->edQPenColour, QStringLiteral("ab"));
    EXPECT_EQ(q->edQPenColour->Text(), QStringLiteral("AB")) << "upper case";
    Retype(q->edQPenColour, QStringLiteral("G"));
    // Retype replaced the old AB, and the G itself was dropped, so the field is left empty.
    EXPECT_EQ(q->edQPenColour->Text(), QString());
    EXPECT_EQ(Status(), QStringLiteral("Invalid character \" G \""));
    Retype(q->edQPenColour, QStringLiteral("00FF00"));
    // Enter moves along width, height, pen width, border colour, fill colour, transparent box.
    QWidget *path[] = {q->edQShapeWidth, q->edQShapeHeight, q->cbQPenWidth, q->edQPenColour, q->edQBrushColour, q->cbQShapeTransparent};
    for (int i = 0; i + 1 < 6; ++i) {
      path[i]->setFocus(Qt::OtherFocusReason);
      ProcessEvents();
      // The combo box counts as the focused widget, but its keys have to go to the line edit
      // inside it.
      QWidget *target = path[i] == q->cbQPenWidth ? static_cast<QWidget *>(q->cbQPenWidth->Field()) : path[i];
      QTest::keyClick(target, Qt::Key_Return);
      ProcessEvents();
      EXPECT_EQ(q->focusWidget(), path[i + 1]) << i;
      // The flag must be down again after each step; left up, it would carry over into the next
      // key.
      EXPECT_FALSE(EnterPressed);
    }
    EXPECT_EQ(q->ModalResult(), mrNone) << "Enter does not close the dialog";
    // Tab follows the same order, then OK and Cancel.
    QWidget *tabs[] = {q->edQShapeWidth, q->edQShapeHeight, q->cbQPenWidth, q->edQPenColour, q->edQBrushColour,
                       q->cbQShapeTransparent, q->buQOK, q->buQCancel};
    q->edQShapeWidth->SetFocus();
    ProcessEvents();
    for (int i = 0; i + 1 < 8; ++i) {
      // The key goes to whatever holds the focus at that moment. Seven presses link the eight
      // controls, so the step from Cancel back to the start is not covered.
      QTest::keyClick(q->focusWidget(), Qt::Key_Tab);
      ProcessEvents();
      EXPECT_EQ(q->focusWidget(), tabs[i + 1]) << i;
    }
  });
}

// With equal sides, each key typed in one size field updates the other at once, in both
// directions. Copying stops as soon as the typed side is itself too large for the banner.
TEST_F(ShapeDialog, TypingASizeReportsAtOnceAndASquareKeepsItsSides)
{
  MakeShape(w->sbLSquare, {10, 10}, {40, 40}, [&] {
    TfoQShape *q = foQShape;
    // A failed ASSERT leaves only the lambda, not the whole test, so the dialog still gets closed
    // by the code that opened it.
    ASSERT_TRUE(EqualSides);
    Retype(q->edQShapeWidth, QStringLiteral("40"));
    EXPECT_EQ(q->edQShapeHeight->Text(), QStringLiteral("40"));
    EXPECT_EQ(Status(), QString());
    Retype(q->edQShapeWidth, QStringLiteral("70"));
    EXPECT_EQ(q->edQShapeHeight->Text(), QStringLiteral("70"));
    EXPECT_EQ(Status(), QStringLiteral("Shape higher than banner"));
    // The keys arrive one at a time: 5 and 50 are copied to the height, but 500 is past 468 and is
    // not, so the height stays at 50.
    Retype(q->edQShapeWidth, QStringLiteral("500"));
    EXPECT_EQ(Status(), QStringLiteral("Shape wider than banner"));
    EXPECT_EQ(q->edQShapeHeight->Text(), QStringLiteral("50")) << "the last side that was not too wide";
    Retype(q->edQShapeWidth, QStringLiteral("20"));
    Retype(q->edQShapeHeight, QStringLiteral("30"));
    EXPECT_EQ(q->edQShapeWidth->Text(), QStringLiteral("30"));
  });
}

// OK has to catch values that no field check has seen. Each row plants one bad text without
// leaving the field, then presses OK with three mouse buttons; each time the dialog must stay
// open, show the message and focus the field.
TEST_F(ShapeDialog, OkChecksEveryFieldWhateverButtonPressesIt)
{
  bool checked = false;
  TDrawShape *shape = MakeShape(w->sbLRectangle, {10, 10}, {60, 40}, [&] {
    TfoQShape *q = foQShape;
    struct Row {
      const char *name;
      QLineEdit *field;
      // What the field holds after the refusal: too large a size stays, too small a one becomes 3,
      // an empty pen becomes 0 and a colour is padded.
      const char *text, *message, *after;
    };
    const Row rows[] = {
        {"too wide", q->edQShapeWidth, "469", "Shape width > banner width", "469"},
        {"too high", q->edQShapeHeight, "99", "Shape height > banner height", "99"},
        {"too narrow", q->edQShapeWidth, "1", "Invalid Width entered - default substituted", "3"},
        {"no pen", q->cbQPenWidth->Field(), "", "Invalid pen width entered", "0"},
        {"not a colour", q->edQBrushColour, "GG", "Invalid hex value entered", "0000GG"},
    };
    for (const Row &r : rows) {
      // Put back after the row, because OK reports a single field: a width left wrong would hide
      // the errors of the later rows.
      const QString kept = r.field->text();
      // Set as a paste would leave it, without leaving the field.
      r.field->setText(QString::fromLatin1(r.text));
      for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        foQShape->buQOKMouseDown(button);
        EXPECT_EQ(q->ModalResult(), mrNone) << r.name;
        EXPECT_EQ(Status(), QString::fromLatin1(r.message)) << r.name;
        EXPECT_EQ(r.field->text(), QString::fromLatin1(r.after)) << r.name;
        EXPECT_TRUE(q->focusWidget() == r.field || q->focusWidget() == r.field->parentWidget()) << r.name;
        // A refusal may have rewritten the text. The width 1, for instance, is now 3, which the
        // next button's press would accept, so the bad text is planted again.
        r.field->setText(QString::fromLatin1(r.text));
      }
      r.field->setText(kept);
    }
    // A right press on OK accepts too.
    q->edQPenColour->setText(QStringLiteral("F"));
    Press(q->buQOK, Qt::RightButton);
    // Kept in a variable outside the lambda, to be judged once the dialog has finished.
    checked = q->ModalResult() == mrOk;
  });
  EXPECT_TRUE(checked);
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(ForeColourHex, QStringLiteral("00000F")) << "the border colour as leaving its field takes it";
  EXPECT_EQ(shape->Pen().Color, RGBColor(0, 0, 0x0F));
}

// The sample shape lies over a picture of the banner, so clearing its brush must make the inside
// see-through, both in the shape's own image and in the panel as shown.
TEST_F(ShapeDialog, TheSampleShowsTheBannerThroughATransparentShape)
{
  MakeShape(w->sbLEllipse, {10, 10}, {60, 40}, [&] {
    TfoQShape *q = foQShape;
    EXPECT_EQ(q->imQSample->Picture(), BannerBitmap) << "a copy of the banner's background";
    EXPECT_TRUE(q->imQSample->Stretch());
    EXPECT_EQ(q->shQSample->Shape(), 4);
    // The centre of the 57 x 41 sample, in the sample's own coordinates.
    const QPoint middle(28, 20);
    EXPECT_EQ(qAlpha(q->shQSample->Rendered().pixel(middle)), 255);
    QTest::mouseClick(q->cbQShapeTransparent, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(q->shQSample->Brush().Style, BrushStyle::Clear);
    EXPECT_EQ(qAlpha(q->shQSample->Rendered().pixel(middle)), 0);
    // Grabbing the panel draws its children together, which shows picture and shape combined. The
    // sample's offset must be added: 56 + 28 = 84 across and 8 + 20 = 28 down.
    const QImage shown = q->paQSample->grab().toImage();
    EXPECT_EQ(FromPixel(shown.pixel(q->shQSample->x() + middle.x(), q->shQSample->y() + middle.y())), colours::Red)
        << "the banner's red through the shape";
  });
}

// A source button records which colour is being chosen and marks it as pending. The test then
// writes the hex global in place of the user's choice, and closing the window moves that colour
// into the dialog's field, swatch and finally the shape.
TEST_F(ShapeDialog, AColourWindowsColourIsTakenWhenItGoes)
{
  Pick("112233", "445566");
  TDrawShape *shape = MakeShape(w->sbLRectangle, {10, 10}, {60, 40}, [&] {
    TfoQShape *q = foQShape;
    Click(q->buQ24bit);
    EXPECT_TRUE(SelectingForeground);
    EXPECT_FALSE(SelectingBackground);
    EXPECT_TRUE(q->PendingShapeColour);
    ASSERT_TRUE(fo2all->Visible());
    EXPECT_FALSE(fo2all->InputBlocked()) << "the colour window works while the dialog runs";
    ForeColourHex = QStringLiteral("ABCDEF");
    fo2all->Close();
    ProcessEvents();
    EXPECT_FALSE(q->PendingShapeColour);
    EXPECT_EQ(q->edQPenColour->Text(), QStringLiteral("ABCDEF"));
    EXPECT_EQ(q->paQPenColour->Color(), RGBColor(0xAB, 0xCD, 0xEF));
    // After a border colour the focus goes to the fill colour, and after a fill colour to the
    // border, as the second half shows.
    EXPECT_EQ(q->focusWidget(), q->edQBrushColour);

    Click(q->buQBrushBrowser);
    // Only one of the two flags may be up, so choosing a fill has to take down the one left from
    // the border.
    EXPECT_TRUE(SelectingBackground);
    EXPECT_FALSE(SelectingForeground);
    ASSERT_TRUE(fo5Netscape->Visible());
    BackColourHex = QStringLiteral("00FF00");
    fo5Netscape->Close();
    ProcessEvents();
    EXPECT_EQ(q->edQBrushColour->Text(), QStringLiteral("00FF00"));
    EXPECT_EQ(q->focusWidget(), q->edQPenColour);
  });
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->Pen().Color, RGBColor(0xAB, 0xCD, 0xEF));
  EXPECT_EQ(shape->Brush().Color, RGBColor(0, 0xFF, 0));
}

// Three pairs of colours are kept apart here: the saved EE88EE and FFEBD7, the dialog's 112233 and
// 445566, and the window's FF0000 and 00FF00. Cancelling must bring back the dialog's pair, not
// the saved one.
TEST_F(ShapeDialog, CancelInAColourWindowLeavesTheDialogsColours)
{
  // The saved copies are older than the dialog's colours (as after a change of a shape).
  Pick("EE88EE", "FFEBD7");
  // Makes the first pair the saved copies; the Pick after it changes only the current colours, so
  // the two differ.
  AcceptColours();
  Pick("112233", "445566");
  TDrawShape *shape = MakeShape(w->sbLRectangle, {10, 10}, {60, 40}, [&] {
    TfoQShape *q = foQShape;
    // One source for the border and one for the fill. Both globals are changed each time, so a
    // cancel that restored only the colour being chosen would fail.
    for (Button *source : {q->buQHTML, q->buQBrushHTML}) {
      Click(source);
      ASSERT_TRUE(fo3Names->Visible());
      ForeColourHex = QStringLiteral("FF0000");
      BackColourHex = QStringLiteral("00FF00");
      fo3Names->CancelColours();
      ProcessEvents();
      EXPECT_TRUE(ColourCancelled);
      EXPECT_EQ(q->edQPenColour->Text(), QStringLiteral("112233"));
      EXPECT_EQ(q->edQBrushColour->Text(), QStringLiteral("445566"));
      EXPECT_EQ(ForeColourHex, QStringLiteral("112233"));
      EXPECT_EQ(BackColourHex, QStringLiteral("445566"));
      // Checks a colour part as well as the hex string, since the two are stored separately and
      // must agree again.
      EXPECT_EQ(ForeRed, 0x11);
      EXPECT_EQ(q->shQSample->Brush().Color, RGBColor(0x44, 0x55, 0x66));
      EXPECT_FALSE(q->PendingShapeColour);
    }
  });
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->Pen().Color, RGBColor(0x11, 0x22, 0x33));
  EXPECT_EQ(shape->Brush().Color, RGBColor(0x44, 0x55, 0x66));
}

// The answer comes back during the click, so no window stays open and nothing may be pending
// afterwards. A refused choice and an accepted one are both tried.
TEST_F(ShapeDialog, QuickColoursCompleteAtOnce)
{
  Pick("112233", "445566");
  MakeShape(w->sbLRectangle, {10, 10}, {60, 40}, [&] {
    TfoQShape *q = foQShape;
    // An empty answer means the user cancelled. It has to be queued before the click, which asks
    // for it straight away.
    svc->colourAnswers.push_back(std::nullopt);
    Click(q->buQPenQuick);
    // The last preset is the colour the choice started from, here the border's own.
    EXPECT_EQ(svc->colourPresets.back(), RGBColor(0x11, 0x22, 0x33));
    EXPECT_TRUE(ColourCancelled);
    EXPECT_EQ(q->edQPenColour->Text(), QStringLiteral("112233"));
    EXPECT_EQ(ForeColourHex, QStringLiteral("112233"));
    EXPECT_FALSE(q->PendingShapeColour);
    EXPECT_FALSE(SelectingForeground);

    svc->colourAnswers.push_back(RGBColor(0x0A, 0x0B, 0x0C));
    Click(q->buQBrushQuick);
    EXPECT_EQ(svc->colourPresets.back(), RGBColor(0x44, 0x55, 0x66)) << "the fill's quick colour starts from the fill";
    EXPECT_FALSE(ColourCancelled);
    EXPECT_EQ(BackColourHex, QStringLiteral("0A0B0C"));
    EXPECT_EQ(q->edQBrushColour->Text(), QStringLiteral("0A0B0C"));
    EXPECT_EQ(q->paQBrushColour->Color(), RGBColor(0x0A, 0x0B, 0x0C));
    EXPECT_FALSE(SelectingForeground);
    EXPECT_FALSE(SelectingBackground) << "no flag is left set";
    EXPECT_FALSE(q->PendingShapeColour);
  });
}

// Picking from the screen needs the program's windows out of the way, yet the dialog must go on
// running while hidden and then return with the colour.
TEST_F(ShapeDialog, TheScreenPickerHidesTheDialogAndBringsItBackMidRun)
{
  // Shown beforehand, as otherwise finding it hidden during the pick would prove nothing.
  fo1Start->Show();
  ProcessEvents();
  bool hidden = false;
  TDrawShape *shape = MakeShape(w->sbLRectangle, {10, 10}, {60, 40}, [&] {
    TfoQShape *q = foQShape;
    Click(q->buQBrushScreen);
    EXPECT_EQ(PickerCaller, PickerCallerCode::ShapeDialog);
    hidden = !q->Visible() && !w->Visible() && !fo1Start->Visible();
    EXPECT_TRUE(fo6Picker->Visible());
    // Hiding the dialog must not end its run, or there would be nothing to come back to.
    EXPECT_TRUE(q->InModalRun());
    BackColourHex = QStringLiteral("123456");
    BringBackPickerCaller();
    fo6Picker->Hide();
    ProcessEvents();
    EXPECT_TRUE(q->Visible());
    EXPECT_TRUE(w->Visible());
    EXPECT_TRUE(fo1Start->Visible());
    EXPECT_EQ(q->edQBrushColour->Text(), QStringLiteral("123456"));
  });
  // The variable starts as false, so this also fails if the lambda never ran.
  EXPECT_TRUE(hidden);
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->Brush().Color, RGBColor(0x12, 0x34, 0x56));
}

// The expected edges are worked out from the controls, so moving a control moves its frame too:
// one frame across the whole dialog for the shape, and two columns below it for the border and pen
// on the left and the fill and brush on the right.
TEST_F(ShapeDialog, FramesAreEtchedRoundTheirGroups)
{
  MakeShape(w->sbLRectangle, {10, 10}, {60, 40}, [&] {
    TfoQShape *q = foQShape;
    // The right edge is measured from the outer width, window frame included: with a client width
    // of 302 it lies at 287 plus the frame's extent.
    const int right = q->width() + Form::FrameExtent(BorderStyle::Dialog).width() - 15;
    // The left column ends 7 pixels past the border swatch, and the right one begins 7 pixels
    // before the fill field.
    const int penRight = RightOf(q->paQPenColour) + 7, fillLeft = q->edQBrushColour->x() - 7;
    ExpectFrame(q, 10, right, BottomOf(q->edQType) + 5, q->laQShape);
    ExpectFrame(q, 10, penRight, BottomOf(q->paQPenColour) + 5, q->laQBorder);
    ExpectFrame(q, fillLeft, right, BottomOf(q->paQBrushColour) + 5, q->laQFill);
    ExpectFrame(q, 10, penRight, BottomOf(q->laQPenScreen) + 5, q->laQPen);
    ExpectFrame(q, fillLeft, right, BottomOf(q->laQBrushScreen) + 5, q->laQBrush);
  });
}
