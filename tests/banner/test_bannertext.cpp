// The text dialog: the sample and what it carries, the font lists and fields with their checks,
// OK on a press only, the colour field and its sources, and the quick colour it gives the
// banner dialogs.
#include "objecttesting.h"

#include "app/startform.h"
#include "banner/textfields.h"
#include "colours/all.h"
#include "colours/colourwindow.h"
#include "colours/namespage.h"
#include "colours/picker.h"
#include "platform/application.h"

namespace {

using TextDialog = ObjectsFixture;

// Reads the status panel of the banner window, where the text dialog's refusals appear; an empty
// string means that no message is standing.
QString Status()
{
  return foLBanner->sbLStatus->PanelText(2);
}

// Clicks the way a user would, so the list's own selection handling runs. The row must exist. It
// is scrolled into view first because the rectangle of a row out of sight lies outside the
// viewport and the click would miss it.
void ClickRow(ListBox *list, int row)
{
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  ProcessEvents();
}

// Looks a row up by its exact text, so that "8" doesn't find "18". Gives -1 when there is none,
// which must not be passed on to ClickRow.
int Row(const ListBox *list, const char *text)
{
  const auto found = list->findItems(QString::fromLatin1(text), Qt::MatchExactly);
  return found.isEmpty() ? -1 : list->row(found.first());
}

} // namespace

TEST_F(TextDialog, StartsInItsOwnFontWithTheScreensFonts)
{
  TfoNBannerText *t = foNBannerText;
  EXPECT_EQ(t->Caption(), QStringLiteral("Text properties"));
  EXPECT_EQ(t->size(), QSize(419, 268));
  EXPECT_EQ(t->edNFontName->Text(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(t->edNFontStyle->Text(), QStringLiteral("Regular"));
  EXPECT_EQ(t->lbNFontStyle->ItemIndex(), 0);
  EXPECT_EQ(t->edNFontSize->Text(), QStringLiteral("8"));
  EXPECT_EQ(t->lbNSize->ItemIndex(), 0);
  EXPECT_EQ(t->laNSample->Font().Name, QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(t->laNSample->Font().PointSize(), 8);
  EXPECT_EQ(t->paNSample->size(), QSize(188, 60));
  // The names depend on the machine that runs the test, so only their presence is checked.
  EXPECT_GT(t->lbNFontName->count(), 0);
  EXPECT_FALSE(PendingTextColour);
  EXPECT_EQ(HintOf(t->edNText), QStringLiteral("Text to appear on  banner"));
  EXPECT_EQ(HintOf(t->cbNUnderline), QStringLiteral("Select to underline text"));
  EXPECT_TRUE(t->laNFontAndText->font().underline());
  // The order matters as well as the contents: row 0 being "8" is what makes the ItemIndex check
  // above agree with the size field.
  QStringList sizes;
  for (int i = 0; i < t->lbNSize->count(); ++i) sizes << t->lbNSize->item(i)->text();
  EXPECT_EQ(sizes, (QStringList{"8", "9", "10", "12", "14", "18", "20", "24"}));
}

// The block given to MakeText runs while the dialog is open; the label comes back once the dialog
// has been accepted. So the checks inside look at the sample, and those after it at what the
// sample passed on.
TEST_F(TextDialog, TheSampleFollowsTheTextFontAndStyle)
{
  TDrawLabel *label = MakeText(QStringLiteral("Sample words"), {10, 10}, [&] {
    TfoNBannerText *t = foNBannerText;
    EXPECT_EQ(t->laNSample->Caption(), QStringLiteral("Sample words"));
    EXPECT_EQ(t->imNSample->Picture(), BannerBitmap);
    EXPECT_EQ(t->focusWidget(), t->edNText);
    // Taken from the list instead of written out, as the installed fonts differ between machines.
    const QString family = t->lbNFontName->item(0)->text();
    ClickRow(t->lbNFontName, 0);
    EXPECT_EQ(t->edNFontName->Text(), family);
    EXPECT_EQ(t->laNSample->Font().Name, family);
    // A choice in the list hands the focus back to the text, so typing can go on at once.
    EXPECT_EQ(t->focusWidget(), t->edNText);
    ClickRow(t->lbNFontStyle, 3);
    EXPECT_EQ(t->edNFontStyle->Text(), QStringLiteral("Bold Italic"));
    EXPECT_TRUE(t->laNSample->Font().Bold);
    EXPECT_TRUE(t->laNSample->Font().Italic);
    ClickRow(t->lbNSize, Row(t->lbNSize, "18"));
    EXPECT_EQ(t->edNFontSize->Text(), QStringLiteral("18"));
    // 18 points at 96 dots per inch are 18 * 96 / 72 = 24 pixels. The minus sign is the Windows
    // convention for a height that measures the characters and not the whole line cell.
    EXPECT_EQ(t->laNSample->Font().Height, -24);
    QTest::mouseClick(t->cbNUnderline, Qt::LeftButton);
    EXPECT_TRUE(t->laNSample->Font().Underline);
    QTest::mouseClick(t->cbNStrikeout, Qt::LeftButton);
    EXPECT_TRUE(t->laNSample->Font().StrikeOut);
    // The sample sits in the middle of its frame.
    const TPoint at = CentredSample(t->paNSample->width(), t->paNSample->height(), t->laNSample->width(), t->laNSample->height());
    // Worked out only after the font changes, since each of them can alter the label's size and
    // with it the centred position.
    EXPECT_EQ(t->laNSample->pos(), QPoint(at.X, at.Y));
    t->edNText->SetText(QStringLiteral("Sample words!"));
    EXPECT_EQ(t->laNSample->Caption(), QStringLiteral("Sample words!"));
  });
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->Font().Bold && label->Font().Italic && label->Font().Underline && label->Font().StrikeOut);
  EXPECT_EQ(label->Font().Height, -24);
  // The text ended as "Sample words!", but the name holds only its letters in lower case: neither
  // the blank nor the exclamation mark appears in it.
  EXPECT_EQ(label->objectName(), QStringLiteral("TEXT1_samplewords"));

  // The next new text starts with the same font, style, size and boxes.
  MakeText(QStringLiteral("next"), {10, 30}, [&] {
    TfoNBannerText *t = foNBannerText;
    EXPECT_EQ(t->edNText->Text(), QStringLiteral("next"));
    EXPECT_EQ(t->edNFontSize->Text(), QStringLiteral("18"));
    EXPECT_EQ(t->lbNSize->currentItem()->text(), QStringLiteral("18"));
    EXPECT_EQ(t->edNFontStyle->Text(), QStringLiteral("Bold Italic"));
    EXPECT_TRUE(t->cbNUnderline->Checked());
    EXPECT_TRUE(t->laNSample->Font().StrikeOut);
  });
  // The second label is read through LastLabel; its height shows that the remembered size reaches
  // the new object and not just the dialog's fields.
  EXPECT_EQ(w->LastLabel->Font().Height, -24);
}

// The size is judged when the focus leaves the field, not while it is typed. An accepted size
// changes the sample and sends the focus to the text; a refused one beeps, leaves the sample alone
// and keeps the focus in the field.
TEST_F(TextDialog, FontSizesFromSixToEighty)
{
  MakeText(QStringLiteral("x"), {10, 10}, [&] {
    TfoNBannerText *t = foNBannerText;
    struct Row {
      const char *typed, *written;
      bool accepted;
      int height;
    };
    // Heights are points * 96 / 72, rounded: 6 gives 8, 80 gives 106.67 and so 107, 11 gives 14.67
    // and so 15. An empty field is rewritten as "0" and then refused. Keep 11 last, because the
    // list checks after the loop rely on it.
    const Row rows[] = {{"6", "6", true, -8}, {"80", "80", true, -107}, {"5", "5", false, 0},
                        {"81", "81", false, 0}, {"", "0", false, 0}, {"11", "11", true, -15}};
    for (const Row &r : rows) {
      Retype(t->edNFontSize, QString::fromLatin1(r.typed));
      // Taken before the focus moves, as the move is what triggers the check; a refused size must
      // leave this font as it was.
      const FontSpec before = t->laNSample->Font();
      const int beeps = svc->beeps;
      // The underline box is only somewhere to go: in neither case does the focus end up there.
      MoveFocus(t->cbNUnderline);
      EXPECT_EQ(t->edNFontSize->Text(), QString::fromLatin1(r.written)) << r.typed;
      if (r.accepted) {
        EXPECT_EQ(t->laNSample->Font().Height, r.height) << r.typed;
        EXPECT_EQ(t->focusWidget(), t->edNText) << r.typed << ": the focus goes to the text";
        EXPECT_EQ(Status(), QString()) << r.typed;
      } else {
        EXPECT_EQ(Status(), QStringLiteral("Invalid font size entered ( 6 - 80 pixels )")) << r.typed;
        EXPECT_EQ(svc->beeps, beeps + 1) << r.typed;
        EXPECT_EQ(t->focusWidget(), t->edNFontSize) << r.typed;
        EXPECT_EQ(t->laNSample->Font(), before) << r.typed;
        // Wiped by hand so that the next row starts with an empty panel and whatever it finds
        // there is its own doing.
        foLBanner->sbLStatus->SetPanelText(2, QString());
      }
    }
    // Qt keeps the current row and the selection apart, so both are checked; a stale highlight
    // could remain with either one alone.
    EXPECT_EQ(t->lbNSize->currentRow(), -1) << "11 is not in the list";
    EXPECT_TRUE(t->lbNSize->selectedItems().isEmpty());
    // The letter is turned away as it is typed, so the field keeps "1". That is below 6, which is
    // why a valid size is entered before the dialog is left.
    Retype(t->edNFontSize, QStringLiteral("1x"));
    EXPECT_EQ(Status(), QStringLiteral("Invalid character \" x \""));
    EXPECT_EQ(t->edNFontSize->Text(), QStringLiteral("1"));
    Retype(t->edNFontSize, QStringLiteral("12"));
    MoveFocus(t->edNText);
  });
}

TEST_F(TextDialog, TheColourFieldIsPaddedAndChecked)
{
  TDrawLabel *label = MakeText(QStringLiteral("x"), {10, 10}, [&] {
    TfoNBannerText *t = foNBannerText;
    // Two separate steps: letters become capitals during typing, but the zeros up to six digits
    // are added only when the focus leaves.
    Retype(t->edNTextColour, QStringLiteral("7f"));
    EXPECT_EQ(t->edNTextColour->Text(), QStringLiteral("7F"));
    MoveFocus(t->edNText);
    EXPECT_EQ(t->edNTextColour->Text(), QStringLiteral("00007F"));
    EXPECT_EQ(ForeColourHex, QStringLiteral("00007F"));
    // The digits are red, green, blue in pairs, and padding goes on the left, so a short entry
    // such as 7F lands in the blue part.
    EXPECT_EQ(t->paNTextColour->Color(), RGBColor(0, 0, 0x7F));
    EXPECT_EQ(t->laNSample->Font().Color, RGBColor(0, 0, 0x7F));
    Retype(t->edNTextColour, QString());
    MoveFocus(t->edNText);
    EXPECT_EQ(t->edNTextColour->Text(), QStringLiteral("000000"));
    Retype(t->edNTextColour, QStringLiteral("FF"));
    // Enter goes from the colour to the text and from the text to the colour.
    QTest::keyClick(t->edNTextColour, Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(t->focusWidget(), t->edNText);
    EXPECT_EQ(t->edNTextColour->Text(), QStringLiteral("0000FF"));
    QTest::keyClick(t->edNText, Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(t->focusWidget(), t->edNTextColour);
    EXPECT_EQ(t->edNText->Text(), QStringLiteral("x")) << "Enter leaves no character";
    // Not hex, as only a paste could leave it.
    t->edNTextColour->SetTextQuietly(QStringLiteral("QQ"));
    MoveFocus(t->edNText);
    EXPECT_EQ(Status(), QStringLiteral("Invalid hex value entered"));
    EXPECT_EQ(t->focusWidget(), t->edNTextColour);
    // While the value is bad the focus is sent back here, so a good one is needed to get out. It
    // is also the blue expected of the label below.
    t->edNTextColour->SetTextQuietly(QStringLiteral("0000FF"));
    MoveFocus(t->edNText);
  });
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Font().Color, colours::Blue);
}

TEST_F(TextDialog, OkAcceptsOnAPressOfAnyButtonOnly)
{
  // The outcomes are collected while the dialog runs and judged after it has closed.
  bool refusedEmpty = false, keysIgnored = false, rightAccepted = false;
  TDrawLabel *label = MakeText(QStringLiteral(""), {10, 10}, [&] {
    TfoNBannerText *t = foNBannerText;
    t->edNText->SetText(QString());
    Press(t->buNOK);
    refusedEmpty = t->ModalResult() == mrNone && Status() == QStringLiteral("No text entered") && t->focusWidget() == t->edNText;
    // With a valid text in place, an empty field can no longer be the reason for a refusal: if the
    // result stays mrNone now, it is the keys that were ignored.
    t->edNText->SetText(QStringLiteral(" "));
    t->buNOK->setFocus(Qt::OtherFocusReason);
    ProcessEvents();
    QTest::keyClick(t->buNOK, Qt::Key_Space);
    QTest::keyClick(t->buNOK, Qt::Key_Return);
    QTest::keyClick(t->buNOK, Qt::Key_Enter);
    ProcessEvents();
    keysIgnored = t->ModalResult() == mrNone;
    Press(t->buNOK, Qt::RightButton);
    rightAccepted = t->ModalResult() == mrOk;
  });
  EXPECT_TRUE(refusedEmpty);
  EXPECT_TRUE(keysIgnored);
  EXPECT_TRUE(rightAccepted);
  ASSERT_NE(label, nullptr) << "a text of one blank is a text";
  EXPECT_EQ(label->Caption(), QStringLiteral(" "));
  // A blank adds nothing to the name, so just the prefix is left.
  EXPECT_EQ(label->objectName(), QStringLiteral("TEXT1_"));
}

TEST_F(TextDialog, AFontNameNotOnTheScreenLeavesTheListWithoutSelection)
{
  TDrawLabel *label = MakeText(QStringLiteral("x"));
  ASSERT_NE(label, nullptr);
  FontSpec font = label->Font();
  font.Name = QStringLiteral("No Such Face 12345");
  label->SetFont(font);
  // The label is opened again through its own menu, so the dialog has to load a font that its list
  // doesn't contain.
  Through(foNBannerText, [&] { ChooseFromMenu(label, "pmLChangeText"); },
          [&] {
            TfoNBannerText *t = foNBannerText;
            EXPECT_EQ(t->edNFontName->Text(), QStringLiteral("No Such Face 12345"));
            EXPECT_EQ(t->lbNFontName->currentRow(), -1);
            EXPECT_TRUE(t->lbNFontName->selectedItems().isEmpty());
            EXPECT_EQ(t->laNSample->Font().Name, QStringLiteral("No Such Face 12345")) << "the sample keeps its own font";
          });
  // Accepting without touching the list must hand the unknown name back unchanged, not swap it for
  // a listed one.
  EXPECT_EQ(label->Font().Name, QStringLiteral("No Such Face 12345"));
}

TEST_F(TextDialog, SetFontStyleSelectsTheRowAndTicksTheBoxes)
{
  TfoNBannerText *t = foNBannerText;
  struct Row {
    bool bold, italic, underline, strikeOut;
    int row;
    const char *text;
  };
  // The row is 2 for bold plus 1 for italic, so bold alone is row 2 and both together row 3.
  // Underline and strikeout have no part in it and show only in their boxes.
  const Row rows[] = {{false, false, false, false, 0, "Regular"}, {false, true, true, false, 1, "Italic"},
                      {true, false, false, true, 2, "Bold"},      {true, true, true, true, 3, "Bold Italic"}};
  for (const Row &r : rows) {
    FontSpec style;
    style.Bold = r.bold;
    style.Italic = r.italic;
    style.Underline = r.underline;
    style.StrikeOut = r.strikeOut;
    t->SetFontStyle(style);
    EXPECT_EQ(t->lbNFontStyle->ItemIndex(), r.row) << r.text;
    EXPECT_EQ(t->edNFontStyle->Text(), QString::fromLatin1(r.text));
    EXPECT_EQ(t->cbNUnderline->Checked(), r.underline) << r.text;
    EXPECT_EQ(t->cbNStrikeout->Checked(), r.strikeOut) << r.text;
  }
}

TEST_F(TextDialog, AColourWindowsColourIsTakenAndItsCancelLeavesTheColour)
{
  // The saved copies are older than the colour the dialog shows.
  ForeColourHex = QStringLiteral("EE88EE");
  BackColourHex = QStringLiteral("FFEBD7");
  AcceptColours();
  TDrawLabel *label = MakeText(QStringLiteral("x"), {10, 10}, [&] {
    TfoNBannerText *t = foNBannerText;
    Retype(t->edNTextColour, QStringLiteral("123456"));
    MoveFocus(t->edNText);
    // The click doesn't wait for a colour. It opens the window and sets PendingTextColour, and
    // SelectingForeground says which side the choice is for.
    Click(t->buN24bit);
    EXPECT_TRUE(PendingTextColour);
    EXPECT_TRUE(SelectingForeground);
    EXPECT_FALSE(SelectingBackground);
    ASSERT_TRUE(fo2all->Visible());
    // Stands in for a choice made in the window. The colour travels through this shared variable,
    // and closing the window makes the dialog pick it up and drop the pending flag.
    ForeColourHex = QStringLiteral("ABCDEF");
    fo2all->Close();
    ProcessEvents();
    EXPECT_FALSE(PendingTextColour);
    EXPECT_EQ(t->edNTextColour->Text(), QStringLiteral("ABCDEF"));
    EXPECT_EQ(t->laNSample->Font().Color, RGBColor(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(t->focusWidget(), t->edNText);

    // Saved copies of another day: Cancel in the names window puts back the dialog's colour,
    // not theirs, in the field, the swatch and the sample.
    ForeColourHex = QStringLiteral("0A0A0A");
    // Brings the numeric colour parts into step with the hex text that was just set by hand.
    ForeHexToRGB();
    SavedForeHex = QStringLiteral("EE88EE");
    SavedBackHex = QStringLiteral("FFEBD7");
    t->activateWindow();
    ProcessEvents();
    Click(t->buNHTML);
    ASSERT_TRUE(fo3Names->Visible());
    // A choice that is then cancelled. What must return is 0A0A0A, the colour at the time the
    // window was opened, and neither this red nor the saved EE88EE.
    ForeColourHex = QStringLiteral("FF0000");
    fo3Names->CancelColours();
    ProcessEvents();
    t->activateWindow();
    ProcessEvents();
    EXPECT_TRUE(ColourCancelled);
    EXPECT_EQ(ForeColourHex, QStringLiteral("0A0A0A"));
    EXPECT_EQ(BackColourHex, QStringLiteral("FFFFFF"));
    EXPECT_EQ(t->edNTextColour->Text(), QStringLiteral("0A0A0A"));
    EXPECT_EQ(t->paNTextColour->Color(), RGBColor(10, 10, 10));
    EXPECT_EQ(t->laNSample->Font().Color, RGBColor(10, 10, 10));
    EXPECT_EQ(t->laNSample->Color(), colours::White);
  });
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Font().Color, RGBColor(10, 10, 10));
  EXPECT_EQ(label->Color(), colours::White);
}

TEST_F(TextDialog, TheQuickColourAndTheScreenPicker)
{
  // Shown first, so that its disappearance during screen picking can be noticed.
  fo1Start->Show();
  ProcessEvents();
  bool hidden = false;
  TDrawLabel *label = MakeText(QStringLiteral("x"), {10, 10}, [&] {
    TfoNBannerText *t = foNBannerText;
    // Answers are queued before the click that uses them; nullopt plays the user cancelling, a
    // colour plays a choice.
    svc->colourAnswers.push_back(std::nullopt);
    Click(t->buNQuick);
    EXPECT_EQ(svc->colourPresets.back(), colours::Black);
    EXPECT_EQ(ForeColourHex, QStringLiteral("000000"));
    // The quick dialog has already given its answer when the click returns, so nothing is left
    // pending, unlike with the colour windows.
    EXPECT_FALSE(PendingTextColour);
    EXPECT_FALSE(SelectingForeground);
    svc->colourAnswers.push_back(RGBColor(0x80, 0, 0));
    Click(t->buNQuick);
    EXPECT_EQ(ForeColourHex, QStringLiteral("800000"));
    EXPECT_EQ(t->edNTextColour->Text(), QStringLiteral("800000"));
    EXPECT_EQ(t->focusWidget(), t->edNText);

    Click(t->buNScreen);
    EXPECT_EQ(PickerCaller, PickerCallerCode::BannerText);
    hidden = !t->Visible() && !w->Visible() && !fo1Start->Visible();
    // The dialog is hidden but its modal run must go on; if hiding ended it, MakeText would be
    // over before the picked colour came back.
    EXPECT_TRUE(t->InModalRun());
    ForeColourHex = QStringLiteral("00FF00");
    BringBackPickerCaller();
    fo6Picker->Hide();
    ProcessEvents();
    EXPECT_TRUE(t->Visible());
    EXPECT_EQ(t->edNTextColour->Text(), QStringLiteral("00FF00"));
  });
  EXPECT_TRUE(hidden);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Font().Color, RGBColor(0, 255, 0));
}

// Calls GetQuick directly. SelectingForeground decides which colour is offered as the preset and
// which one is replaced, while the other side stays untouched.
TEST_F(TextDialog, GetQuickWorksOnTheSideAsked)
{
  ForeColourHex = QStringLiteral("112233");
  BackColourHex = QStringLiteral("445566");
  SelectingForeground = false;
  bool cancelled = false;
  svc->colourAnswers.push_back(RGBColor(1, 2, 3));
  foNBannerText->GetQuick(cancelled);
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(svc->colourPresets.back(), RGBColor(0x44, 0x55, 0x66));
  EXPECT_EQ(BackColourHex, QStringLiteral("010203"));
  // The numeric part is checked beside the hex text, as both forms of the colour have to change
  // together.
  EXPECT_EQ(BackBlue, 3);
  EXPECT_EQ(ForeColourHex, QStringLiteral("112233"));
  SelectingForeground = true;
  svc->colourAnswers.push_back(std::nullopt);
  // The same flag is passed again, so this call must turn it from false to true; the colour keeps
  // its old value.
  foNBannerText->GetQuick(cancelled);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(svc->colourPresets.back(), RGBColor(0x11, 0x22, 0x33));
  EXPECT_EQ(ForeColourHex, QStringLiteral("112233"));
}

TEST_F(TextDialog, FramesAreEtchedRoundTheirGroups)
{
  MakeText(QStringLiteral("x"), {10, 10}, [&] {
    TfoNBannerText *t = foNBannerText;
    // Both frames share this bottom edge, 5 pixels below the font name list.
    const int bottom = BottomOf(t->lbNFontName) + 5;
    ExpectFrame(t, t->lbNFontName->x() - 5, RightOf(t->edNFontSize) + 5, bottom, t->laNFontAndText);
    // The right edge is reckoned from the dialog's width plus the extent of its window frame, less
    // 15, and not from a control.
    ExpectFrame(t, t->buNQuick->x() - 5, t->width() + Form::FrameExtent(BorderStyle::Dialog).width() - 15, bottom,
                t->laNColourAttributes);
    // The checks above move along with the controls, so these fixed numbers pin the layout itself.
    EXPECT_EQ(t->lbNFontName->x() - 5, 10);
    EXPECT_EQ(bottom, 162);
    EXPECT_EQ(RightOf(t->edNFontSize) + 5, 257);
    EXPECT_EQ(t->buNQuick->x() - 5, 278);
  });
}

TEST_F(TextDialog, OkPressedStraightFromTheSizeFieldStillAccepts)
{
  // Leaving the size field sends the focus back to the text, but not at the cost of the press
  // that left it.
  TDrawLabel *label = MakeText(QStringLiteral("x"), {10, 10}, [&] {
    Retype(foNBannerText->edNFontSize, QStringLiteral("12"));
    // Confirms that the size has not been checked yet: the press on OK, after this block, is what
    // takes the focus away.
    ASSERT_EQ(foNBannerText->focusWidget(), foNBannerText->edNFontSize);
  });
  ASSERT_NE(label, nullptr);
  // 12 * 96 / 72 = 16, so the size typed last was applied before the dialog closed.
  EXPECT_EQ(label->Font().Height, -16);
}
