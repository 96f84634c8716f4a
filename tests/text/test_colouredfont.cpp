// The coloured text window: its menus, edits, swatches and status texts, the outputs through the
// menu items (messages, clipboard, the preview page and saved files on disk), and its part in the
// colour selection protocol with the colour windows and the screen picker.
#include "app/startform.h"
#include "colours/all.h"
#include "colours/chart24.h"
#include "colours/colourwindow.h"
#include "colours/namespage.h"
#include "colours/netscape.h"
#include "colours/picker.h"
#include "platform/application.h"
#include "platform/startup.h"
#include "shared/colourstate.h"
#include "support/appfixture.h"
#include "support/nonregular.h"
#include "support/testfiles.h"
#include "text/colouredfont.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <ostream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Holds for the default page background only. A test that changes PageBackHex has to spell out the
// comment with its own colour. The CR LF belongs to the fragment.
const QString kComment = QStringLiteral("<!-- The background colour selected is #FFFFFF -->\r\n");

// Cancel as the colour windows do it; their own button when the window is a colour window.
void CancelIn(Form *window)
{
  // A colour window has its own cancel routine. For other windows the steps are done by hand: the
  // saved colours go back, the window hides, and the flag is raised. The caller runs the events
  // afterwards, so the repaint that would take up a colour already finds the flag set.
  if (auto *colourWindow = dynamic_cast<ColourWindow *>(window)) {
    colourWindow->CancelColours();
    return;
  }
  RestoreSavedColours();
  window->Hide();
  ColourCancelled = true;
}

// A pick as a colour window's chart makes it: the shared colour with its components.
void PickForeground(const char *hex)
{
  // The hex text is set first because the red, green and blue parts are derived from it. Setting
  // the text alone would leave the shared colour with the parts of the previous pick.
  ForeColourHex = QString::fromLatin1(hex);
  ForeHexToRGB();
}

// The same two steps for the background side. Keeping the sides apart lets a test show that a
// background pick does not reach a field waiting for the foreground.
void PickBackground(const char *hex)
{
  BackColourHex = QString::fromLatin1(hex);
  BackHexToRGB();
}

// Gives each test the coloured text window already shown, with an empty record of dialogs and
// beeps. The popup of colour sources is replaced by a list of the positions it was asked for, so a
// test first triggers a colour request, then triggers a source item itself. Set-up and clean-up
// wrap those of AppFixture.
class ColourFont : public AppFixture {
protected:
  void SetUp() override
  {
    AppFixture::SetUp();
    w = foKColourFont;
    // The popup would block; the tests trigger its items themselves.
    w->ShowColourSources = [this](int x, int y) { popups.emplace_back(x, y); };
    w->Show();
    ProcessEvents();
    // Drops whatever showing the window recorded, so the counts in a test start from zero.
    svc->Clear();
  }
  void TearDown() override
  {
    // The page's path may hold a file or, after the test that blocks the page, a folder. Each call
    // deals with one of the two and does nothing useful for the other, so both are needed to keep
    // one test's leftovers out of the next.
    QFile::remove(ProgramTempFolder() + QStringLiteral("QRLGradText.htm"));
    QDir(ProgramTempFolder() + QStringLiteral("QRLGradText.htm")).removeRecursively();
    AppFixture::TearDown();
  }

public:
  // The row tables' set-up steps reach these through the fixture.
  void SetText(const QString &text) { w->meKText->SetText(text); }
  // Two-colour blend from black to white over the text.
  void BlackToWhite(const QString &text)
  {
    // The option is chosen before the colours are written. The hex fields are set directly, so a
    // test using this should not expect the edits or swatches to follow. The blend spreads evenly
    // over the letters: four letters give 00, 55, AA and FF, since 255 / 3 is 0x55.
    w->mbKGraded->trigger();
    w->StartHex = QStringLiteral("000000");
    w->EndHex = QStringLiteral("FFFFFF");
    SetText(text);
  }
  void Activate()
  {
    // Focus checks hold only in the active window, so the tests that move the focus call this
    // before setting it.
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ProcessEvents();
  }
  // Panel 1 carries hints and complaints about input; panel 0 names the chosen option.
  QString Panel1() const { return w->sbKStatus->PanelText(1); }

  TfoKColourFont *w = nullptr;
  std::vector<QPoint> popups;
  QTemporaryDir dir;
};

// ---------------------------------------------------------------- creation and layout

TEST_F(ColourFont, StartsWithNoOptionAndTheColourFieldsDisabled)
{
  EXPECT_EQ(w->Caption(), "Colour font");
  EXPECT_EQ(w->pos(), QPoint(200, 108));
  EXPECT_EQ(w->Color(), WindowColour);
  EXPECT_EQ(w->edKStart->Text(), "000000");
  EXPECT_EQ(w->edKEnd->Text(), "000000");
  EXPECT_EQ(w->edKBack->Text(), "FFFFFF");
  EXPECT_EQ(w->paKStart->Color(), colours::Black);
  EXPECT_EQ(w->paKEnd->Color(), colours::Black);
  EXPECT_EQ(w->paKBack->Color(), colours::White);
  EXPECT_EQ(w->sbKStatus->PanelText(0), "**Select option**");
  EXPECT_EQ(w->sbKStatus->PanelCount(), 2);
  for (QAction *item : {w->mbKGraded, w->mbKMultiBlend, w->mbKRandom, w->mbKSpectrum}) {
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked()) << item->objectName().toStdString();
  }
  // The element type is spelled out because labels, edits and panels are different pointer types,
  // from which a plain braced list could not deduce one.
  for (QWidget *c : std::initializer_list<QWidget *>{w->laKStart, w->edKStart, w->paKStart, w->laKEnd, w->edKEnd, w->paKEnd,
                                                     w->edKBlendList, w->laKMulti})
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  // The background applies whatever the option, so its edit and menu item are usable from the
  // start while the start, end and list controls wait for an option that needs them.
  EXPECT_TRUE(w->edKBack->isEnabled());
  EXPECT_FALSE(w->mbKStart->isEnabled());
  EXPECT_FALSE(w->mbKEnd->isEnabled());
  EXPECT_TRUE(w->mbKBack->isEnabled());
  EXPECT_FALSE(w->mbKMulti->isEnabled());
  EXPECT_TRUE(w->mbKDefaultSize->isChecked());
  for (int size = 1; size <= 7; ++size) EXPECT_FALSE(w->mbKSizes[size_t(size)]->isChecked()) << size;
  EXPECT_TRUE(w->meKWork->isHidden());
  EXPECT_EQ(w->mbKFile->defaultAction(), w->mbKExit);
  EXPECT_EQ(w->edKStart->MaxLength, 6);
  // Size 0 means no size was chosen; output then has no FONT SIZE wrapper, as the font size test
  // shows.
  EXPECT_EQ(w->FontSize, 0);
}

TEST_F(ColourFont, MenusCarryTheirCaptionsAndHints)
{
  const struct {
    QAction *item;
    const char *caption;
    const char *hint;
  } rows[] = {
      {w->mbKSave, "&Save", "Save generated HTML code to file"},
      {w->mbKCopy, "&Copy", "Copy generated code to clipboard"},
      {w->mbKExit, "E&xit", "Exit option"},
      {w->mbKGraded, "&Blend two colours", "Colour text from start colour to end colour"},
      {w->mbKMultiBlend, "Blend &multiple colours", "Colour text with multiple colours"},
      {w->mbKRandom, "&Random colours", "Colour text with random colours"},
      {w->mbKSpectrum, "S&pectrum colours", "Colour text with colour spectrum"},
      {w->mbKView, "&View", "View generated HTML code in browser"},
      {w->mbKColours->menuAction(), "Co&lours", "Select colours"},
      {w->mbKStart, "S&tart colour", "Select blended start colour for text"},
      {w->mbKEnd, "E&nd Colour", "Select blended end colour for text"},
      {w->mbKBack, "Bac&kground colour", "Select colour of HTML background"},
      {w->mbKMulti, "&Multi blend colour", "Select colour for multi colour blend"},
      {w->mbKFontSize->menuAction(), "Font Si&ze", "Select font size for HTML"},
      {w->mbKDefaultSize, "&Default size", "Browser default font size"},
      {w->mbKSizes[7], "Font size &7", ""},
      {w->pmKQuick, "&Quick colour", "Select quick pickcolour"},
      {w->pmK24bit, "&24 bit colours", "Select colour from 24 bit colours"},
      {w->pmKHTML, "&HTML colours", "Selcet HTML named colour"},
      {w->pmKBrowser, "&Browser colours", "Select browser safe colour"},
      {w->pmKScreen, "&Pick from screen", "Select colour from screen"},
  };
  // Captions are compared with their & marks, so a changed shortcut letter fails here as well as a
  // changed word. The hint is read from the item's status tip.
  for (const auto &row : rows) {
    EXPECT_EQ(row.item->text(), QString::fromLatin1(row.caption)) << row.caption;
    EXPECT_EQ(row.item->statusTip(), QString::fromLatin1(row.hint)) << row.caption;
  }
  // View is a command on the bar itself, between Options and Colours.
  const QList<QAction *> bar = w->mbKMainMenu->actions();
  // Stops the test here when the count is wrong, as the lines below index into the list.
  ASSERT_EQ(bar.size(), 5);
  EXPECT_EQ(bar[2], w->mbKView);
  EXPECT_EQ(w->mbKView->menu(), nullptr);
  EXPECT_EQ(bar[1], w->mbKOptions->menuAction());
  EXPECT_EQ(bar[3], w->mbKColours->menuAction());
}

TEST_F(ColourFont, ControlsHaveTheirTitlesAndHints)
{
  const struct {
    QWidget *control;
    const char *name;
    const char *hint;
  } rows[] = {
      {w->meKText, "meKText", "Text to be coloured"},
      {w->edKBlendList, "edKBlendList", "List of colours for multiple blend"},
      {w->edKStart, "edKStart", "Colour for start of text"},
      {w->edKEnd, "edKEnd", "Colour for end of text"},
      {w->edKBack, "edKBack", "Background colour"},
      {w->paKStart, "paKStart", "Colour at start of text"},
      {w->paKEnd, "paKEnd", "Colour at end of text"},
      {w->paKBack, "paKBack", "Background colour"},
  };
  // The object names matter beyond this test, since the failure messages of the other tests print
  // them to say which control was wrong.
  for (const auto &row : rows) {
    EXPECT_EQ(row.control->objectName(), QString::fromLatin1(row.name));
    EXPECT_EQ(HintOf(row.control), QString::fromLatin1(row.hint)) << row.name;
  }
  EXPECT_EQ(w->laKText->Caption(), "Text to be coloured");
  EXPECT_EQ(w->laKMulti->Caption(), "MultiColour blend colours");
  EXPECT_EQ(w->laKStart->Caption(), "2 colour blend Start Colour");
  EXPECT_EQ(w->laKEnd->Caption(), "2 colour blend End Colour");
  EXPECT_EQ(w->laKBack->Caption(), "Background Colour");
}

TEST_F(ColourFont, LayoutKeepsEveryControlInsideTheClientAreaWithoutOverlaps)
{
  // 324 x 310 outside a sizeable frame with a one-line menu bar
  EXPECT_EQ(w->width(), 316);
  // The menu bar is left out of the height because its own height is not fixed here; the next
  // checks only ask that it is at least 15 and equals ClientTop().
  EXPECT_EQ(w->height() - w->ClientTop(), 264);
  EXPECT_GE(w->ClientTop(), 15) << "the menu bar is measured with its menus in it";
  EXPECT_EQ(w->mbKMainMenu->height(), w->ClientTop());
  // The area left for controls: from under the menu bar down to the top edge of the status bar.
  const QRect client(0, w->ClientTop(), w->width(), w->sbKStatus->y() - w->ClientTop());
  EXPECT_EQ(w->sbKStatus->y() + w->sbKStatus->height(), w->height()) << "the status bar sits at the bottom";
  std::vector<QWidget *> controls = {w->laKText, w->meKText, w->laKStart, w->edKStart, w->paKStart, w->laKEnd, w->edKEnd,
                                     w->paKEnd, w->laKBack, w->edKBack, w->paKBack, w->laKMulti, w->edKBlendList};
  for (QWidget *c : controls) EXPECT_TRUE(client.contains(c->geometry())) << c->objectName().toStdString();
  // Compares each pair once. Starting j at i + 1 also keeps a control from being compared with
  // itself, which would count as an overlap.
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << controls[i]->objectName().toStdString() << " and " << controls[j]->objectName().toStdString();
  // Each colour row reads label, edit, swatch from left to right on one line.
  for (auto [label, edit, swatch] : {std::tuple<QWidget *, QWidget *, QWidget *>{w->laKStart, w->edKStart, w->paKStart},
                                     {w->laKEnd, w->edKEnd, w->paKEnd},
                                     {w->laKBack, w->edKBack, w->paKBack}}) {
    // right() is the last column inside the control, so two controls that touch without
    // overlapping still pass.
    EXPECT_LT(label->geometry().right(), edit->x());
    EXPECT_LT(edit->geometry().right(), swatch->x());
    // The label need only be centred on the edit to within 3 pixels, while the edit and its swatch
    // must share the same top edge.
    EXPECT_NEAR(label->geometry().center().y(), edit->geometry().center().y(), 3) << label->objectName().toStdString();
    EXPECT_EQ(edit->y(), swatch->y());
  }
  EXPECT_LT(w->meKText->geometry().bottom(), w->edKStart->y());
  EXPECT_LT(w->paKBack->geometry().bottom(), w->edKBlendList->y());
}

// ---------------------------------------------------------------- options and font sizes

TEST_F(ColourFont, EachOptionChecksItselfNamesItselfAndEnablesItsFields)
{
  // The rows run one after another in the same window, so each starts from the state the row
  // before it left. The last two depend on that: they go from a two-colour or plain option to the
  // list and back.
  const struct {
    QAction *TfoKColourFont::*item;
    BlendOption option;
    const char *panel;
    bool range;
    bool multi;
  } rows[] = {
      {&TfoKColourFont::mbKGraded, BlendOption::TwoColour, "Blend two colours", true, false},
      {&TfoKColourFont::mbKMultiBlend, BlendOption::MultiColour, "Blend multi colours", false, true},
      {&TfoKColourFont::mbKRandom, BlendOption::Random, "Random colours", false, false},
      {&TfoKColourFont::mbKSpectrum, BlendOption::Spectrum, "Spectrum colours", false, false},
      // back to the two colours after the multi-colour option: the list goes off again
      {&TfoKColourFont::mbKMultiBlend, BlendOption::MultiColour, "Blend multi colours", false, true},
      {&TfoKColourFont::mbKGraded, BlendOption::TwoColour, "Blend two colours", true, false},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.panel);
    // Puts something in the list before the option is chosen. Without it the check that the
    // multi-colour option empties the list would pass on a list that was empty anyway.
    SetTextQuietly(w->edKBlendList, QStringLiteral("FF0000"));
    (w->*row.item)->trigger();
    EXPECT_EQ(w->Option, row.option);
    EXPECT_EQ(w->sbKStatus->PanelText(0), QString::fromLatin1(row.panel));
    // Every option item is checked on each row, so an item left ticked from the previous row fails
    // as well as one that did not tick.
    for (QAction *item : {w->mbKGraded, w->mbKMultiBlend, w->mbKRandom, w->mbKSpectrum})
      EXPECT_EQ(item->isChecked(), item == w->*row.item) << item->objectName().toStdString();
    for (QWidget *c : std::initializer_list<QWidget *>{w->laKStart, w->edKStart, w->paKStart, w->laKEnd, w->edKEnd, w->paKEnd})
      EXPECT_EQ(c->isEnabled(), row.range) << c->objectName().toStdString();
    EXPECT_EQ(w->mbKStart->isEnabled(), row.range);
    EXPECT_EQ(w->mbKEnd->isEnabled(), row.range);
    EXPECT_EQ(w->mbKMulti->isEnabled(), row.multi);
    EXPECT_EQ(w->edKBlendList->isEnabled(), row.multi);
    EXPECT_EQ(w->laKMulti->isEnabled(), row.multi);
    // The Colours menu has the list's item as its default exactly while the list is in use, so the
    // comparison must come out false on the other rows.
    EXPECT_EQ(w->mbKColours->defaultAction() == w->mbKMulti, row.multi);
    if (row.multi) {
      EXPECT_EQ(w->edKBlendList->Text(), "") << "the multi-colour option starts with an empty list";
    }
    EXPECT_TRUE(w->edKBack->isEnabled());
  }
}

TEST_F(ColourFont, DisabledColourItemsOpenNothing)
{
  // No option is chosen at the start, which leaves these three items disabled, and triggering a
  // disabled action does nothing. The background item is left out because it is enabled from the
  // beginning.
  w->mbKStart->trigger();
  w->mbKEnd->trigger();
  w->mbKMulti->trigger();
  EXPECT_TRUE(popups.empty());
  EXPECT_FALSE(w->PickingStart);
  EXPECT_FALSE(SelectingForeground);
}

TEST_F(ColourFont, RandomColoursStayUntilTheOptionIsChosenAgainOrTheTextChanges)
{
  // Follows one set of random colours through five copies: the first two agree, the third differs
  // after the option is chosen again, the fourth repeats the third, and the fifth differs after
  // the text is set. Each is compared with the one before it through clipboardTexts, which keeps
  // them all.
  w->mbKRandom->trigger();
  SetText(QStringLiteral("ab"));
  w->mbKCopy->trigger();
  // a fresh run's first two draws
  EXPECT_EQ(TagColours(svc->clipboardText), QStringList({"0008DC", "3345AB"}));
  w->mbKCopy->trigger();
  EXPECT_EQ(svc->clipboardTexts.at(1), svc->clipboardTexts.at(0)) << "the same colours for every output";
  w->mbKRandom->trigger();
  w->mbKCopy->trigger();
  EXPECT_NE(TagColours(svc->clipboardTexts.at(2)), TagColours(svc->clipboardTexts.at(1))) << "choosing the option again draws anew";
  w->mbKCopy->trigger();
  EXPECT_EQ(svc->clipboardTexts.at(3), svc->clipboardTexts.at(2));
  // The text is the same as before, so it is the act of setting it that discards the colours and
  // not a difference in its letters.
  SetText(QStringLiteral("ab"));
  w->mbKCopy->trigger();
  EXPECT_NE(TagColours(svc->clipboardTexts.at(4)), TagColours(svc->clipboardTexts.at(3))) << "a text change draws anew";
}

TEST_F(ColourFont, FontSizeItemsTickOneAndWrapTheFragment)
{
  BlackToWhite(QStringLiteral("Hi"));
  const QString body = kComment + QStringLiteral("<FONT COLOR=#000000>H</FONT><FONT COLOR=#FFFFFF>i</FONT>");
  // The order goes up, down, through the default and ends on 5, so each size is reached from a
  // different one and the last step can choose 5 a second time.
  for (int size : {3, 7, 1, 0, 5}) {
    SCOPED_TRACE(size);
    w->mbKSizes[size_t(size)]->trigger();
    EXPECT_EQ(w->FontSize, size);
    for (int other = 0; other <= 7; ++other) EXPECT_EQ(w->mbKSizes[size_t(other)]->isChecked(), other == size) << other;
    w->mbKCopy->trigger();
    // Size 0 gives the bare fragment. The other sizes put the opening tag and a CR LF before it
    // and a CR LF and the closing tag after it.
    const QString expected = size == 0 ? body : QStringLiteral("<FONT SIZE=%1>\r\n").arg(size) + body + QStringLiteral("\r\n</FONT>");
    EXPECT_EQ(svc->clipboardText, expected);
  }
  // the chosen item ticks itself again when it is chosen twice
  w->mbKSizes[5]->trigger();
  EXPECT_TRUE(w->mbKSizes[5]->isChecked());
}

// ---------------------------------------------------------------- Copy

TEST_F(ColourFont, CopyPutsTheFragmentOnTheClipboardByteForByte)
{
  // The memo gives its line breaks as CR LF: each of the two is a letter in its own tag.
  BlackToWhite(QStringLiteral("A\r\nB"));
  // Four letters counting CR and LF, so the grey rises in three steps of 0x55: 000000, 555555,
  // AAAAAA, FFFFFF.
  w->mbKCopy->trigger();
  const QString expected = kComment + QStringLiteral("<FONT COLOR=#000000>A</FONT><FONT COLOR=#555555>\r</FONT>"
                                                     "<FONT COLOR=#AAAAAA>\n</FONT><FONT COLOR=#FFFFFF>B</FONT>");
  EXPECT_EQ(svc->clipboardText, expected);
  // The work memo has to hold the same text as the clipboard, with the line break characters
  // unchanged.
  EXPECT_EQ(w->meKWork->Fragment(), expected);
  EXPECT_TRUE(svc->shown.empty());
}

TEST_F(ColourFont, CopyEscapesMarkupInTheText)
{
  // Each character is escaped after the letters are counted. The text stays two letters long, so
  // the first is black and the second white, and an entity is not split over several tags.
  BlackToWhite(QStringLiteral("<&"));
  w->mbKCopy->trigger();
  EXPECT_EQ(svc->clipboardText, kComment + QStringLiteral("<FONT COLOR=#000000>&lt;</FONT><FONT COLOR=#FFFFFF>&amp;</FONT>"));
}

TEST_F(ColourFont, CopyRefusalsLeaveClipboardAndWorkMemoAlone)
{
  // The row without an option has to come first: its set-up does nothing and relies on the window
  // as the fixture left it, while the later rows each choose an option that then stays chosen.
  const struct {
    const char *name;
    std::function<void(ColourFont &)> setUp;
    const char *message;
  } rows[] = {
      {"no option", [](ColourFont &) {}, "No option selected"},
      {"spectrum over 13 letters",
       [](ColourFont &t) {
         t.w->mbKSpectrum->trigger();
         t.SetText(QStringLiteral("abcdefghijklm"));
       },
       "Text too short to colour"},
      {"empty text", [](ColourFont &t) { t.BlackToWhite(QString()); }, "No text to colour"},
      {"multi list of three digits",
       [](ColourFont &t) {
         t.w->mbKMultiBlend->trigger();
         t.SetText(QStringLiteral("abcdef"));
         SetTextQuietly(t.w->edKBlendList, QStringLiteral("F00"));
       },
       "Incorrect hex value entered"},
      {"multi, too many colours",
       [](ColourFont &t) {
         t.w->mbKMultiBlend->trigger();
         t.SetText(QStringLiteral("abcd"));
         SetTextQuietly(t.w->edKBlendList, QStringLiteral("FF0000,00FF00,0000FF"));
       },
       "Too many colours for text length"},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.name);
    // Known values are planted in the memo and on the clipboard so that a refusal which wrote
    // something would show. Clear() empties the list of copied texts but keeps clipboardText, so
    // the two clipboard checks below look at different things.
    w->meKWork->SetFragment(QStringLiteral("before"));
    svc->clipboardText = QStringLiteral("old");
    svc->Clear();
    row.setUp(*this);
    w->mbKCopy->trigger();
    EXPECT_EQ(svc->ShownTexts(), QStringList{QString::fromLatin1(row.message)});
    EXPECT_TRUE(svc->clipboardTexts.empty());
    EXPECT_EQ(svc->clipboardText, "old");
    EXPECT_EQ(w->meKWork->Fragment(), "before");
  }
}

TEST_F(ColourFont, CopyWithAnEmptyBlendListColoursTheTextBlack)
{
  // Copy accepts an empty list and falls back to black, whereas View refuses the same state with a
  // message.
  w->mbKMultiBlend->trigger();
  SetText(QStringLiteral("abc"));
  w->mbKCopy->trigger();
  EXPECT_EQ(TagColours(svc->clipboardText), QStringList({"000000", "000000", "000000"}));
}

// ---------------------------------------------------------------- View

TEST_F(ColourFont, ViewWritesThePreviewPageInThePrivateFolderAndOpensIt)
{
  BlackToWhite(QStringLiteral("Hi"));
  // The page background shows up twice in the output, in the BODY tag and in the comment, and both
  // must follow this value.
  w->PageBackHex = QStringLiteral("FFEBD7");
  w->mbKView->trigger();
  const QString page = ProgramTempFolder() + QStringLiteral("QRLGradText.htm");
  ASSERT_FALSE(ProgramTempFolder().isEmpty());
  EXPECT_EQ(w->TempHTMLPath, page);
  EXPECT_TRUE(w->TempHTMLMade);
  // The file is opened by the very path it was written to, and once per view; the second view
  // below makes it two.
  ASSERT_EQ(svc->opened, std::vector<QString>{page});
  EXPECT_EQ(ReadTestFile(page), QByteArray("<BODY BGCOLOR=#FFEBD7>\r\n"
                                        "<!-- The background colour selected is #FFEBD7 -->\r\n"
                                        "<FONT COLOR=#000000>H</FONT><FONT COLOR=#FFFFFF>i</FONT>\r\n"
                                        "</BODY>\r\n"));
  EXPECT_TRUE(svc->shown.empty());
  // a second view writes over the page
  SetText(QStringLiteral("x"));
  // A single letter takes the start colour, so the rewritten page is shorter than the first one.
  // An exact match therefore also shows that nothing of the longer page remains at its end.
  w->mbKView->trigger();
  EXPECT_EQ(ReadTestFile(page), QByteArray("<BODY BGCOLOR=#FFEBD7>\r\n"
                                        "<!-- The background colour selected is #FFEBD7 -->\r\n"
                                        "<FONT COLOR=#000000>x</FONT>\r\n"
                                        "</BODY>\r\n"));
  EXPECT_EQ(svc->opened.size(), 2u);
}

TEST_F(ColourFont, ViewRefusalsShowTheirMessageAndKeepTheEarlierPage)
{
  // A first, successful view leaves a page behind. Each refusal is then held against its bytes, so
  // a view that truncated the file before checking its input would be caught.
  BlackToWhite(QStringLiteral("ok"));
  w->mbKView->trigger();
  const QString page = ProgramTempFolder() + QStringLiteral("QRLGradText.htm");
  const QByteArray earlier = ReadTestFile(page);
  // The texts differ from those of Copy: empty text is "No text has been entered" here, and an
  // empty colour list is refused. The last column says whether the focus moves to the list, which
  // happens for a malformed list and for too few letters but not for an empty list.
  const struct {
    const char *name;
    std::function<void(ColourFont &)> setUp;
    const char *message;
    bool focusList;
  } rows[] = {
      {"no option", [](ColourFont &t) { t.w->ClearOptions(); }, "No option selected", false},
      {"empty text", [](ColourFont &t) { t.BlackToWhite(QString()); }, "No text has been entered", false},
      {"multi with an empty list",
       [](ColourFont &t) {
         t.w->mbKMultiBlend->trigger();
         t.SetText(QStringLiteral("abcdef"));
       },
       "Enter colour hex values", false},
      {"multi with a short list",
       [](ColourFont &t) {
         t.w->mbKMultiBlend->trigger();
         t.SetText(QStringLiteral("abcdef"));
         SetTextQuietly(t.w->edKBlendList, QStringLiteral("FF00"));
       },
       "Incorrect hex value entered", true},
      {"multi over two letters",
       [](ColourFont &t) {
         t.w->mbKMultiBlend->trigger();
         t.SetText(QStringLiteral("ab"));
         SetTextQuietly(t.w->edKBlendList, QStringLiteral("FF0000"));
       },
       "Insufficient text", true},
      {"spectrum over blanks", [](ColourFont &t) {
         t.w->mbKSpectrum->trigger();
         t.SetText(QStringLiteral("    "));
       },
       "Text too short to colour", false},
  };
  // Needed for the focus checks in the loop, since hasFocus() is false in a window that is not
  // active.
  Activate();
  for (const auto &row : rows) {
    SCOPED_TRACE(row.name);
    svc->Clear();
    // Moves the focus away from the list before each row, because a row that sent it there would
    // otherwise make the next row's check meaningless.
    w->meKText->setFocus();
    ProcessEvents();
    row.setUp(*this);
    w->mbKView->trigger();
    ProcessEvents();
    EXPECT_EQ(svc->ShownTexts(), QStringList{QString::fromLatin1(row.message)});
    EXPECT_TRUE(svc->opened.empty());
    EXPECT_EQ(ReadTestFile(page), earlier);
    EXPECT_EQ(w->edKBlendList->hasFocus(), row.focusList);
  }
}

TEST_F(ColourFont, ViewThatCannotWriteThePageSaysSoAndOpensNothing)
{
  // A folder in the page's place: the page cannot be created there.
  const QString page = ProgramTempFolder() + QStringLiteral("QRLGradText.htm");
  // A folder blocks the file whoever runs the test, unlike a permission bit, which an
  // administrator's account would pass over. TearDown() removes it again.
  ASSERT_TRUE(QDir().mkpath(page));
  BlackToWhite(QStringLiteral("Hi"));
  w->mbKView->trigger();
  // Guards the indexing below: without a recorded box there is no first element to look at.
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].kind, "box");
  EXPECT_EQ(svc->shown[0].text, QStringLiteral("Cannot create temporary file ") + page + QStringLiteral(": Is a directory"));
  EXPECT_EQ(svc->shown[0].caption, "No text displayed");
  EXPECT_EQ(svc->shown[0].owner, w);
  EXPECT_TRUE(svc->opened.empty());
  // The flag must stay down, because it stands for a page that was made and is to be deleted on
  // leaving.
  EXPECT_FALSE(w->TempHTMLMade);
}

TEST_F(ColourFont, ExitDeletesThePageHidesAndShowsTheStartWindow)
{
  // Hidden first, so that finding it visible at the end can only come from the exit.
  fo1Start->Hide();
  BlackToWhite(QStringLiteral("Hi"));
  w->mbKView->trigger();
  // The path is copied before the exit so the check afterwards does not depend on what the window
  // does with its own field.
  const QString page = w->TempHTMLPath;
  ASSERT_TRUE(QFile::exists(page));
  w->mbKExit->trigger();
  EXPECT_FALSE(QFile::exists(page));
  EXPECT_FALSE(w->TempHTMLMade);
  EXPECT_FALSE(w->Visible());
  EXPECT_TRUE(fo1Start->Visible());
  EXPECT_FALSE(w->Builder.Stops.ColourListMade);
  // text, colours and choices stay for the next showing
  EXPECT_EQ(w->meKText->Text(), "Hi");
  EXPECT_EQ(w->Option, BlendOption::TwoColour);
}

TEST_F(ColourFont, ClosingDeletesThePageAndLeavesTheStartWindowAlone)
{
  // The start window is hidden here too, but this time it must still be hidden at the end: Exit
  // brings it back, closing does not.
  fo1Start->Hide();
  w->mbKRandom->trigger();
  SetText(QStringLiteral("ab"));
  w->mbKView->trigger();
  const QString page = w->TempHTMLPath;
  // The colours are read now because closing deletes the page. They are joined into one text so
  // the later page can be compared in a single step.
  const QString firstColours = TagColours(QString::fromUtf8(ReadTestFile(page))).join(',');
  ASSERT_TRUE(QFile::exists(page));
  w->Close();
  ProcessEvents();
  EXPECT_FALSE(QFile::exists(page));
  EXPECT_FALSE(w->Visible());
  EXPECT_FALSE(fo1Start->Visible());
  // the random colours were forgotten with the window
  w->Show();
  // Text and option were kept while the window was closed, so the view works without setting them
  // again; only the colours have to be different.
  w->mbKView->trigger();
  EXPECT_NE(TagColours(QString::fromUtf8(ReadTestFile(page))).join(','), firstColours);
}

// ---------------------------------------------------------------- Save

TEST_F(ColourFont, SaveAsksWithTheHtmlDialogAndWritesTheFragmentAlone)
{
  BlackToWhite(QStringLiteral("Hi"));
  w->mbKSizes[2]->trigger();
  const QString path = dir.filePath(QStringLiteral("page.htm"));
  // The answer has to be queued before the item is triggered, since the dialog is answered inside
  // that call. Without one it would count as cancelled.
  svc->saveAnswers.push_back(path);
  w->mbKSave->trigger();
  ASSERT_EQ(svc->fileDialogs.size(), 1u);
  const FileDialogOptions &o = svc->fileDialogs[0];
  EXPECT_EQ(o.Title, "Save HTML file");
  EXPECT_EQ(o.Filter, "HTML  file (*.htm)|*.htm");
  EXPECT_EQ(o.DefaultExt, "htm");
  EXPECT_TRUE(o.OverwritePrompt);
  EXPECT_TRUE(o.PathMustExist);
  // The saved file holds the fragment alone, without the BODY tags of the preview page, and one CR
  // LF is added after the last tag.
  EXPECT_EQ(ReadTestFile(path), QByteArray("<FONT SIZE=2>\r\n"
                                        "<!-- The background colour selected is #FFFFFF -->\r\n"
                                        "<FONT COLOR=#000000>H</FONT><FONT COLOR=#FFFFFF>i</FONT>\r\n"
                                        "</FONT>\r\n"));
  EXPECT_TRUE(svc->shown.empty());
  EXPECT_TRUE(svc->opened.empty());
  // no temporary file is left beside it
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.htm"});
}

TEST_F(ColourFont, SaveNameRuleAndTheDefaultExtension)
{
  // Each row answers the dialog with one name and checks either the file written or the box shown.
  // Refusal is decided on the finished name, after the default extension was added, so "page" is
  // accepted as "page.htm".
  BlackToWhite(QStringLiteral("x"));
  const struct {
    const char *answer;
    const char *written; // empty: refused with the name in the box
    const char *refusedName;
  } rows[] = {
      {"page.htm", "page.htm", ""},
      {"page", "page.htm", ""}, // the dialog adds the default extension
      {"a.b", "a.b", ""},
      {"page.html", "", "page.html"},
      {"my.page.htm", "", "my.page.htm"},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.answer);
    svc->Clear();
    svc->saveAnswers.push_back(dir.filePath(QString::fromLatin1(row.answer)));
    w->mbKSave->trigger();
    if (*row.written) {
      EXPECT_TRUE(svc->shown.empty());
      // The expected bytes come from the builder's own result, so this row checks the name and the
      // added line end; the content itself is covered by the test before.
      EXPECT_EQ(ReadTestFile(dir.filePath(QString::fromLatin1(row.written))), (w->Builder.HTMLCode + QStringLiteral("\r\n")).toUtf8());
    } else {
      ASSERT_EQ(svc->shown.size(), 1u);
      EXPECT_EQ(svc->shown[0].kind, "box");
      EXPECT_EQ(svc->shown[0].text, QString::fromLatin1(row.refusedName));
      EXPECT_EQ(svc->shown[0].caption, "Invalid file extension");
      EXPECT_EQ(svc->shown[0].owner, w);
      // A refused name must not leave an empty file behind either.
      EXPECT_FALSE(QFile::exists(dir.filePath(QString::fromLatin1(row.answer))));
    }
  }
}

TEST_F(ColourFont, RefusedSavesLeaveAnExistingFileUntouched)
{
  const QByteArray old("old contents\r\n");
  const struct {
    const char *name;
    const char *file;
    std::function<void(ColourFont &)> setUp;
    const char *text;
    const char *caption; // empty: a message dialog
  } rows[] = {
      {"refused name", "page.html", [](ColourFont &t) { t.BlackToWhite(QStringLiteral("Hi")); }, "page.html", "Invalid file extension"},
      {"refused build", "short.htm",
       [](ColourFont &t) {
         t.w->mbKSpectrum->trigger();
         t.SetText(QStringLiteral("too short"));
       },
       "Text too short to colour", ""},
      {"refused list", "list.htm",
       [](ColourFont &t) {
         t.w->mbKMultiBlend->trigger();
         t.SetText(QStringLiteral("abcdef"));
         SetTextQuietly(t.w->edKBlendList, QStringLiteral("FF00FF,00"));
       },
       "Incorrect hex value entered", ""},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.name);
    const QString path = dir.filePath(QString::fromLatin1(row.file));
    // Each row gets a fresh file with known contents at the path the dialog will return, so
    // overwriting or emptying it before the refusal would show.
    WriteTestFile(path, old);
    svc->Clear();
    row.setUp(*this);
    svc->saveAnswers.push_back(path);
    w->mbKSave->trigger();
    ASSERT_EQ(svc->shown.size(), 1u);
    // The empty caption doubles as the marker for a plain message, which the scripted services
    // record without a caption. Boxes always carry one in these rows.
    EXPECT_EQ(svc->shown[0].kind, *row.caption ? "box" : "message");
    EXPECT_EQ(svc->shown[0].text, QString::fromLatin1(row.text));
    EXPECT_EQ(svc->shown[0].caption, QString::fromLatin1(row.caption));
    EXPECT_EQ(ReadTestFile(path), old);
  }
}

// The message names the file and then says why, in the system's words; what was at the path stays.
TEST_F(ColourFont, SaveThatCannotWriteSaysWhyAndKeepsWhatWasThere)
{
  BlackToWhite(QStringLiteral("Hi"));
  // The pipe and the folder are made before the table because its rows hold their paths. Opening a
  // pipe without a partner can block, which is why the save below runs under ReturnsPromptly().
  const QString pipe = MakeNamedPipe(dir, QStringLiteral("pipe.htm"));
  ASSERT_FALSE(pipe.isEmpty());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.htm")));
  const QString big = WriteTestFile(dir, QStringLiteral("big.htm"), "old page");
  const struct {
    const char *name;
    QString path;
    const char *cause;
    std::function<void()> before, after;
  } rows[] = {
      {"folder that does not exist", dir.filePath(QStringLiteral("missing/page.htm")), "No such file or directory", {}, {}},
      {"folder in the file's place", dir.filePath(QStringLiteral("folder.htm")), "Is a directory", {}, {}},
      {"named pipe in the file's place", pipe, "Not a regular file", {}, {}},
      // The file-size limit of the process stops the write half-way, for every account.
      {"write failing half-way", big, "File too large",
       [] {
         // Going over the file-size limit raises this signal, whose default action ends the
         // process. With it ignored, the write fails with an error that the window can report.
         std::signal(SIGXFSZ, SIG_IGN);
         rlimit small{};
         getrlimit(RLIMIT_FSIZE, &small);
         // Four bytes are fewer than the page needs, so the write starts and then fails. Only the
         // soft limit is lowered; the hard one stays, which lets the next function raise it again
         // without special rights.
         small.rlim_cur = 4;
         setrlimit(RLIMIT_FSIZE, &small);
       },
       [] {
         // Undoes the set-up in reverse order: the limit goes up first, and only then does the
         // signal get its default action back.
         rlimit all{};
         getrlimit(RLIMIT_FSIZE, &all);
         all.rlim_cur = all.rlim_max;
         setrlimit(RLIMIT_FSIZE, &all);
         std::signal(SIGXFSZ, SIG_DFL);
       }},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.name);
    svc->Clear();
    svc->saveAnswers.push_back(row.path);
    if (row.before) row.before();
    // The guard watches the pipe for every row, though only the row that names the pipe could
    // block on it. For the others it simply runs the call.
    EXPECT_TRUE(ReturnsPromptly([&] { w->mbKSave->trigger(); }, pipe));
    // Must run before the ASSERT below. A failing ASSERT leaves the test at once, and the lowered
    // limit and ignored signal would then carry over into later tests.
    if (row.after) row.after();
    ASSERT_EQ(svc->shown.size(), 1u);
    EXPECT_EQ(svc->shown[0].kind, "box");
    EXPECT_EQ(svc->shown[0].text, QStringLiteral("Cannot create HTML file ") + row.path + QStringLiteral(": ") + row.cause);
    EXPECT_EQ(svc->shown[0].caption, "No text saved");
    EXPECT_EQ(svc->shown[0].owner, w);
  }
  struct stat info {};
  // stat() looks at the pipe without opening it, so this cannot block.
  ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipe stays";
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder.htm"))).isDir());
  EXPECT_EQ(ReadTestFile(big), QByteArray("old page"));
  // Hidden and system entries are included because a pipe counts as a system entry and a temporary
  // file may have a name starting with a dot.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{"big.htm", "folder.htm", "pipe.htm"}))
      << "no temporary file is left";
}

TEST_F(ColourFont, SaveStopsBeforeTheDialogWithoutAnOptionOrText)
{
  // Two refusals in a row: the first for the missing option, the second for the empty text once an
  // option is set. The second message has a blank at each end, unlike the one Copy shows.
  w->mbKSave->trigger();
  BlackToWhite(QString());
  w->mbKSave->trigger();
  EXPECT_EQ(svc->ShownTexts(), QStringList({"No option selected", " No text to colour "}));
  EXPECT_TRUE(svc->fileDialogs.empty());
  // a cancelled dialog writes and shows nothing
  SetText(QStringLiteral("Hi"));
  svc->Clear();
  // With no answer queued the dialog is cancelled. The one recorded dialog proves that the save
  // got that far this time, so the empty folder is the result of the cancel.
  w->mbKSave->trigger();
  EXPECT_EQ(svc->fileDialogs.size(), 1u);
  EXPECT_TRUE(svc->shown.empty());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// ---------------------------------------------------------------- colour edits

TEST_F(ColourFont, ColourEditsFilterKeysAndSayWhy)
{
  // The table is one typing session: text, panel and the beep count carry over from row to row. An
  // accepted key is turned into upper case and clears the panel; a refused one leaves the text
  // alone, names the key and adds one beep.
  w->mbKGraded->trigger();
  Activate();
  w->edKStart->setFocus();
  // The edit starts with six digits, its maximum. Selecting them lets the first key replace them;
  // otherwise there would be no room for it.
  w->edKStart->selectAll();
  const struct {
    QChar key;
    const char *text;  // the edit's text after the key
    const char *panel; // status panel 1
    int beeps;
  } rows[] = {
      {QLatin1Char('a'), "A", "", 0},
      {QLatin1Char('x'), "A", "Invalid letter x", 1},
      {QLatin1Char('F'), "AF", "", 1},
      {QLatin1Char(' '), "AF", "Invalid letter  ", 2},
      {QChar(KeyBackspace), "A", "", 2},
      {QLatin1Char('9'), "A9", "", 2},
      {QLatin1Char('#'), "A9", "Invalid letter #", 3},
  };
  for (const auto &row : rows) {
    w->edKStart->TypeKey(row.key);
    EXPECT_EQ(w->edKStart->Text(), QString::fromLatin1(row.text)) << int(row.key.unicode());
    EXPECT_EQ(Panel1(), QString::fromLatin1(row.panel)) << int(row.key.unicode());
    EXPECT_EQ(svc->beeps, row.beeps) << int(row.key.unicode());
  }
  // six characters at most
  QTest::keyClicks(w->edKStart, QStringLiteral("12345"));
  // Two characters were left from the table, so four of the five typed digits fit and the last is
  // dropped.
  EXPECT_EQ(w->edKStart->Text(), "A91234");
}

TEST_F(ColourFont, EnterMovesStartToEndToBackgroundAndRound)
{
  w->mbKGraded->trigger();
  Activate();
  w->edKStart->setFocus();
  ProcessEvents();
  // The key goes to whichever control has the focus, so each step starts where the last one ended.
  // Three steps come back to the start edit and close the circle.
  for (Edit *next : {w->edKEnd, w->edKBack, w->edKStart}) {
    QWidget *from = QApplication::focusWidget();
    QTest::keyClick(from, Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(QApplication::focusWidget(), next) << from->objectName().toStdString();
    // The flag must be down again after each move, or the next control would be treated as left by
    // Enter.
    EXPECT_FALSE(EnterPressed);
  }
  EXPECT_EQ(svc->beeps, 0);
}

TEST_F(ColourFont, LeavingAColourEditPadsItAndTakesTheColour)
{
  w->mbKGraded->trigger();
  Activate();
  // Short entries are filled with zeros on the left: "ff" becomes "0000FF", which is blue, and an
  // empty edit becomes "000000". Six digits are only turned into upper case.
  const struct {
    Edit *TfoKColourFont::*edit;
    QString TfoKColourFont::*hex;
    Panel *TfoKColourFont::*swatch;
    const char *typed;
    const char *shown;
    TColor colour;
  } rows[] = {
      {&TfoKColourFont::edKStart, &TfoKColourFont::StartHex, &TfoKColourFont::paKStart, "ff", "0000FF", RGBColor(0, 0, 255)},
      {&TfoKColourFont::edKEnd, &TfoKColourFont::EndHex, &TfoKColourFont::paKEnd, "12ab0f", "12AB0F", RGBColor(0x12, 0xAB, 0x0F)},
      {&TfoKColourFont::edKBack, &TfoKColourFont::PageBackHex, &TfoKColourFont::paKBack, "", "000000", colours::Black},
  };
  for (const auto &row : rows) {
    Edit *edit = w->*row.edit;
    SCOPED_TRACE(edit->objectName().toStdString());
    edit->setFocus();
    ProcessEvents();
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, QString::fromLatin1(row.typed));
    // Moving the focus is what triggers the padding and the check. The final focus check in the
    // loop confirms that a good value does not pull it back.
    w->meKText->setFocus();
    ProcessEvents();
    EXPECT_EQ(edit->Text(), QString::fromLatin1(row.shown));
    EXPECT_EQ(w->*row.hex, QString::fromLatin1(row.shown));
    EXPECT_EQ((w->*row.swatch)->Color(), row.colour);
    EXPECT_TRUE(w->meKText->hasFocus());
  }
  EXPECT_EQ(svc->beeps, 0);
}

TEST_F(ColourFont, LeavingAColourEditWithAnUnreadableValueKeepsTheFocus)
{
  w->mbKGraded->trigger();
  Activate();
  w->edKEnd->setFocus();
  ProcessEvents();
  // Only the program's own writes can put this there; typing cannot.
  w->edKEnd->SetText(QStringLiteral("12G4"));
  // A real click on another edit, so the focus truly tries to leave and has to be brought back.
  QTest::mouseClick(w->edKBack, Qt::LeftButton);
  ProcessEvents();
  EXPECT_TRUE(w->edKEnd->hasFocus());
  // The padding happens even though the value is refused, but the stored colour, the next check,
  // keeps its earlier value. The edit and the field therefore disagree until the entry is
  // corrected.
  EXPECT_EQ(w->edKEnd->Text(), "0012G4");
  EXPECT_EQ(w->EndHex, "000000");
  EXPECT_EQ(Panel1(), "Invalid hex value entered");
  EXPECT_EQ(svc->beeps, 1);
}

// ---------------------------------------------------------------- blend list

TEST_F(ColourFont, BlendListTakesHexDigitsAndCommasOnly)
{
  // Choosing the option empties the list, so the first key below lands in an empty edit and
  // nothing has to be selected first.
  w->mbKMultiBlend->trigger();
  Activate();
  w->edKBlendList->setFocus();
  const struct {
    QChar key;
    const char *text;
    const char *panel;
    int beeps;
  } rows[] = {
      {QLatin1Char('f'), "F", "", 0},
      {QLatin1Char(' '), "F", "Invalid character \"   \"", 1},
      {QLatin1Char('0'), "F0", "", 1},
      {QLatin1Char(','), "F0,", "", 1},
      {QLatin1Char('g'), "F0,", "Invalid character \" g \"", 2},
      {QChar(KeyBackspace), "F0", "Invalid character \" g \"", 2}, // Backspace passes and leaves the panel
      {QLatin1Char('B'), "F0B", "", 2},
  };
  // Beeps add up over the rows. The refused character is shown between blanks inside quotes, which
  // is why a space gives three blanks. Unlike in the colour edits, Backspace leaves the last
  // complaint standing here.
  for (const auto &row : rows) {
    w->edKBlendList->TypeKey(row.key);
    EXPECT_EQ(w->edKBlendList->Text(), QString::fromLatin1(row.text)) << int(row.key.unicode());
    EXPECT_EQ(Panel1(), QString::fromLatin1(row.panel)) << int(row.key.unicode());
    EXPECT_EQ(svc->beeps, row.beeps) << int(row.key.unicode());
  }
}

TEST_F(ColourFont, EnterInTheBlendListMovesToTheText)
{
  w->mbKMultiBlend->trigger();
  Activate();
  w->edKBlendList->setFocus();
  ProcessEvents();
  // The list has to be well formed for this test, because leaving it with a bad one would hold the
  // focus there.
  QTest::keyClicks(w->edKBlendList, QStringLiteral("FF0000"));
  QTest::keyClick(w->edKBlendList, Qt::Key_Return);
  ProcessEvents();
  EXPECT_TRUE(w->meKText->hasFocus());
  EXPECT_EQ(w->edKBlendList->Text(), "FF0000");
  EXPECT_FALSE(EnterPressed);
}

TEST_F(ColourFont, LeavingTheBlendListChecksItsGroups)
{
  w->mbKMultiBlend->trigger();
  Activate();
  // Groups of exactly six digits separated by single commas pass, and so does an empty list. A
  // comma at the end is refused because the group after it is empty, and another separator is
  // refused outright.
  const struct {
    const char *list;
    bool accepted;
  } rows[] = {
      {"", true},
      {"FF0000", true},
      {"FF0000,00FF00", true},
      {"FF0000,00FF", false},
      {"FF000", false},
      {"FF0000,", false},
      {"FF0000;00FF00", false},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.list);
    svc->Clear();
    // An error text would otherwise stay in the panel and be taken for the result of the next row.
    w->sbKStatus->SetPanelText(1, QString());
    w->edKBlendList->setFocus();
    ProcessEvents();
    SetTextQuietly(w->edKBlendList, QString::fromLatin1(row.list));
    // The background edit is the target because it stays enabled with the multi-colour option,
    // while the start and end edits are disabled and could not take the focus.
    QTest::mouseClick(w->edKBack, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(w->edKBack->hasFocus(), row.accepted);
    EXPECT_EQ(w->edKBlendList->hasFocus(), !row.accepted);
    EXPECT_EQ(Panel1(), row.accepted ? QString() : QStringLiteral("Error in entered hex values"));
    EXPECT_EQ(svc->beeps, row.accepted ? 0 : 1);
  }
}

// ---------------------------------------------------------------- hints

TEST_F(ColourFont, ActivationInstallsTheHintHandler)
{
  // Removes the handler set when the fixture showed the window, so a hint reaching the panel below
  // proves that a later activation installed it again.
  Application::Instance().SetHintHandler({});
  Activate();
  fo1Start->Show();
  ProcessEvents();
  w->Show();
  ProcessEvents();
  Application::Instance().SetHint(QStringLiteral("Select colours"));
  EXPECT_EQ(Panel1(), "Select colours");
  Application::Instance().SetHint(QString());
  EXPECT_EQ(Panel1(), "");
}

// ---------------------------------------------------------------- colour protocol

TEST_F(ColourFont, StartColourFromTheTwentyFourBitWindowIsTakenUpWhenItGoes)
{
  w->mbKGraded->trigger();
  // The other side's flag is raised on purpose. Asking for a foreground colour must leave it
  // alone, yet taking the colour up at the end has to lower both.
  SelectingBackground = true;
  w->mbKStart->trigger();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0], w->frameGeometry().topLeft() + QPoint(180, 40));
  EXPECT_TRUE(w->PickingStart);
  EXPECT_TRUE(SelectingForeground);
  EXPECT_TRUE(SelectingBackground) << "this window leaves the other side's flag";
  w->pmK24bit->trigger();
  EXPECT_TRUE(fo2all->Visible());
  EXPECT_TRUE(w->Visible()) << "the tool stays behind the colour window";
  EXPECT_TRUE(w->ColourSourceOpened);
  // Lets repaints run while the colour window is open, before anything is picked.
  ProcessEvents();
  PickForeground("123456");
  // Closing uncovers the tool window, and the repaint that follows takes up the shared colour. The
  // events have to run before the checks, or the field would still hold the old value.
  fo2all->Close();
  ProcessEvents();
  EXPECT_FALSE(fo2all->Visible());
  EXPECT_EQ(w->StartHex, "123456");
  EXPECT_EQ(w->edKStart->Text(), "123456");
  EXPECT_EQ(w->paKStart->Color(), RGBColor(0x12, 0x34, 0x56));
  EXPECT_EQ(w->EndHex, "000000") << "only the waiting field takes the colour";
  EXPECT_FALSE(w->PickingStart);
  EXPECT_FALSE(SelectingForeground);
  EXPECT_FALSE(SelectingBackground);
  EXPECT_FALSE(w->ColourSourceOpened);
}

TEST_F(ColourFont, ChartClickInTheTwentyFourBitWindowBecomesTheEndColour)
{
  w->mbKGraded->trigger();
  w->mbKEnd->trigger();
  w->pmK24bit->trigger();
  // The click should reach a window that is already active, so that its activation steps are over
  // before the pick is made.
  ASSERT_TRUE(QTest::qWaitForWindowActive(fo2all));
  ProcessEvents();
  // The left button on a sample of the chart chooses the foreground.
  const TRect sample = SampleRect(2, 5);
  // The middle of the sample, so rounding at its edges does not matter. Sample positions leave out
  // the menu bar, while a mouse event on the window counts from its top, so the bar's height is
  // added.
  const QPoint at((sample.Left + sample.Right) / 2, (sample.Top + sample.Bottom) / 2 + fo2all->ClientTop());
  QTest::mouseClick(fo2all, Qt::LeftButton, {}, at);
  const QString pick = SampleColourHex(2, 5);
  ASSERT_EQ(ForeColourHex, pick);
  EXPECT_EQ(w->EndHex, "000000") << "nothing is taken up while the colour window is open";
  fo2all->Close();
  ProcessEvents();
  EXPECT_EQ(w->EndHex, pick);
  EXPECT_EQ(w->edKEnd->Text(), pick);
  EXPECT_EQ(w->paKEnd->Color(), SampleColour(2, 5));
}

// The 24-bit window lies over the whole of this window, so a dialog of the 24-bit window that
// closes uncovers nothing here: the colour is taken up when the 24-bit window goes, not before.
TEST_F(ColourFont, AWrongButtonMessageInTheTwentyFourBitWindowLeavesThePickToCome)
{
  // Walks through a wrong click, its message, a second wrong click and then a valid one. The
  // request has to survive the messages, although a dialog closing over a window normally makes it
  // repaint, and a repaint is what takes the colour up.
  w->mbKGraded->trigger();
  w->mbKStart->trigger();
  w->pmK24bit->trigger();
  ProcessEvents();
  // The rest of the test rests on this: were part of the tool window showing, the closing message
  // could uncover it and end the request early.
  ASSERT_TRUE(fo2all->frameGeometry().contains(w->frameGeometry()));
  // The handler is called directly, with a position inside the client area, so the menu bar's
  // height is not added as it is for a real mouse event.
  fo2all->FormMouseDown(Qt::RightButton, {}, 560, 207);
  ProcessEvents();
  ASSERT_EQ(svc->ShownTexts(), QStringList{"Selecting foreground - use left button"});
  ASSERT_EQ(svc->closedDialogs.size(), 1u);
  EXPECT_TRUE(svc->closedDialogs[0].intersects(w->frameGeometry())) << "the message lay over this window too";
  EXPECT_TRUE(w->PickingStart);
  EXPECT_EQ(w->StartHex, "000000");
  // The side drawn disabled still refuses the mouse.
  EXPECT_TRUE(SelectingForeground);
  // The same click again is refused with a second message, and the background colour keeps its
  // earlier value.
  fo2all->FormMouseDown(Qt::RightButton, {}, 560, 207);
  EXPECT_EQ(svc->shown.size(), 2u);
  EXPECT_EQ(BackColourHex, "FFEBD7");

  // The same point with the left button is accepted and gives white.
  fo2all->FormMouseDown(Qt::LeftButton, {}, 560, 207);
  ProcessEvents();
  fo2all->bu2OK->Click();
  ProcessEvents();
  EXPECT_EQ(w->StartHex, "FFFFFF");
  EXPECT_EQ(w->edKStart->Text(), "FFFFFF");
  EXPECT_FALSE(w->PickingStart);
}

TEST_F(ColourFont, TheHslDialogOfTheTwentyFourBitWindowLeavesThePickToCome)
{
  w->mbKBack->trigger();
  w->pmK24bit->trigger();
  ProcessEvents();
  // Queued for the colour dialog that the button opens; with no answer it would count as cancelled
  // and the shared colour would not change.
  svc->colourAnswers.push_back(RGBColor(0x12, 0x34, 0x56));
  fo2all->bu2BackHue->Click();
  ProcessEvents();
  ASSERT_EQ(BackColourHex, "123456");
  ASSERT_EQ(svc->closedDialogs.size(), 1u);
  // The dialog has already changed the shared background colour, but the field still waits,
  // because the 24-bit window has not gone yet.
  EXPECT_TRUE(w->PickingBack);
  EXPECT_EQ(w->PageBackHex, "FFFFFF");
  EXPECT_TRUE(SelectingBackground);
  // Sample (0, 5) of the chart.
  fo2all->FormMouseDown(Qt::RightButton, {}, 370, 82);
  ASSERT_EQ(BackColourHex, "550055");
  // The later chart pick has replaced the dialog's colour by now, so the field gets the last
  // choice made before OK and not the first.
  fo2all->bu2OK->Click();
  ProcessEvents();
  EXPECT_EQ(w->PageBackHex, "550055");
  EXPECT_EQ(w->edKBack->Text(), "550055");
  EXPECT_EQ(w->paKBack->Color(), RGBColor(0x55, 0, 0x55));
}

TEST_F(ColourFont, EachSourceShowsItsWindowAndTheFieldTakesTheColour)
{
  w->mbKGraded->trigger();
  // The window comes from a small function, so the global pointer is read when the row runs and
  // not when the table is built. The hex field differs per row to show that the colour reaches the
  // field that asked for it.
  const struct {
    QAction *TfoKColourFont::*request;
    QAction *TfoKColourFont::*source;
    Form *(*window)();
    const char *pick;
    QString TfoKColourFont::*hex;
    bool background;
  } rows[] = {
      {&TfoKColourFont::mbKEnd, &TfoKColourFont::pmKHTML, []() -> Form * { return fo3Names; }, "AA0000", &TfoKColourFont::EndHex, false},
      {&TfoKColourFont::mbKBack, &TfoKColourFont::pmKBrowser, []() -> Form * { return fo5Netscape; }, "00CC99",
       &TfoKColourFont::PageBackHex, true},
      {&TfoKColourFont::mbKStart, &TfoKColourFont::pmKBrowser, []() -> Form * { return fo5Netscape; }, "3366FF",
       &TfoKColourFont::StartHex, false},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.pick);
    (w->*row.request)->trigger();
    EXPECT_EQ(row.background ? SelectingBackground : SelectingForeground, true);
    (w->*row.source)->trigger();
    Form *window = row.window();
    EXPECT_TRUE(window->Visible());
    if (row.background) PickBackground(row.pick);
    else PickForeground(row.pick);
    // Hiding alone is enough: the field follows the repaint after the window has gone, not a press
    // of its OK button.
    window->Hide();
    ProcessEvents();
    EXPECT_EQ(w->*row.hex, QString::fromLatin1(row.pick));
  }
  // Checked after the third row, which picked a foreground colour from the same window, so the
  // background of the second row must have survived it.
  EXPECT_EQ(w->edKBack->Text(), "00CC99");
  EXPECT_EQ(w->paKBack->Color(), RGBColor(0, 0xCC, 0x99));
}

TEST_F(ColourFont, BlendListGetsTheColourOnAcceptanceOnlyAndNeverFromABackgroundChoice)
{
  w->mbKMultiBlend->trigger();
  SetTextQuietly(w->edKBlendList, QStringLiteral("FF0000"));
  // Cancel in the names window: the list stays as it was
  w->mbKMulti->trigger();
  w->pmKHTML->trigger();
  ProcessEvents();
  PickForeground("00FF00");
  // The pick was made before the cancel, so the list has to ignore it because of the raised flag
  // and not because no colour was chosen.
  CancelIn(fo3Names);
  ProcessEvents();
  EXPECT_EQ(w->edKBlendList->Text(), "FF0000");
  // a pick that is kept goes on the end of the list
  w->mbKMulti->trigger();
  w->pmK24bit->trigger();
  ProcessEvents();
  // The flag is still up from the cancel above. It is lowered by hand so that this step does not
  // depend on the window becoming active in time.
  ColourCancelled = false; // the colour window's activation does this
  PickForeground("00FF00");
  fo2all->Close();
  ProcessEvents();
  EXPECT_EQ(w->edKBlendList->Text(), "FF0000,00FF00");
  // a background colour chosen while the list is in use goes to the background only
  w->mbKBack->trigger();
  w->pmK24bit->trigger();
  ProcessEvents();
  // Lowered again so that a leftover cancel cannot be the reason the list stays the same.
  ColourCancelled = false;
  PickBackground("ABCDEF");
  fo2all->Close();
  ProcessEvents();
  EXPECT_EQ(w->edKBlendList->Text(), "FF0000,00FF00");
  EXPECT_EQ(w->PageBackHex, "ABCDEF");
  // the first colour of an empty list stands alone
  SetTextQuietly(w->edKBlendList, QString());
  w->mbKMulti->trigger();
  w->pmKBrowser->trigger();
  ColourCancelled = false;
  PickForeground("0000FF");
  fo5Netscape->Hide();
  ProcessEvents();
  // No comma in front: the separator is written only when the list already has an entry.
  EXPECT_EQ(w->edKBlendList->Text(), "0000FF");
}

TEST_F(ColourFont, ScreenPickerHidesBothWindowsAndBringsThisOneBack)
{
  w->mbKGraded->trigger();
  // Both windows have to be visible beforehand, or hiding them and bringing them back would prove
  // nothing.
  fo1Start->Show();
  w->Show();
  ProcessEvents();
  w->mbKEnd->trigger();
  w->pmKScreen->trigger();
  // The caller is noted so that the picker knows which window to bring back when it is done.
  EXPECT_EQ(PickerCaller, PickerCallerCode::ColouredText);
  EXPECT_FALSE(w->Visible());
  EXPECT_FALSE(fo1Start->Visible());
  EXPECT_TRUE(fo6Picker->Visible());
  ProcessEvents();
  EXPECT_TRUE(w->PickingEnd) << "nothing is taken up while the picker is open";
  // the picker writes its pick and returns to its caller
  PickForeground("FEDCBA");
  // The caller returns before the picker hides, and the events run last, so the pick is in place
  // by the time the tool window repaints.
  BringBackPickerCaller();
  fo6Picker->Hide();
  ProcessEvents();
  EXPECT_TRUE(fo1Start->Visible());
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->EndHex, "FEDCBA");
  EXPECT_EQ(w->edKEnd->Text(), "FEDCBA");
  EXPECT_EQ(w->paKEnd->Color(), RGBColor(0xFE, 0xDC, 0xBA));
}

TEST_F(ColourFont, DismissedPopupLeavesTheCurrentColourAtTheNextRepaint)
{
  w->mbKGraded->trigger();
  // The replaced popup only records its position, which looks to the window like a popup closed
  // without a choice.
  w->mbKStart->trigger(); // and the popup closes without a choice
  EXPECT_EQ(w->StartHex, "000000");
  w->Invalidate();
  ProcessEvents();
  // The waiting request is not dropped: the next repaint ends it with whatever the shared
  // foreground colour is, here EE88EE, although nobody picked it.
  EXPECT_EQ(w->StartHex, ForeColourHex);
  EXPECT_EQ(w->edKStart->Text(), "EE88EE");
  EXPECT_FALSE(SelectingForeground);
}

TEST_F(ColourFont, QuickColourPresetsWithTheWaitingFieldAndWritesTheSharedColour)
{
  w->mbKGraded->trigger();
  // Three different values, so a preset taken from the wrong field would be noticed.
  w->StartHex = QStringLiteral("102030");
  w->EndHex = QStringLiteral("405060");
  w->PageBackHex = QStringLiteral("708090");
  const struct {
    QAction *TfoKColourFont::*request;
    TColor preset;
    TColor answer;
    const char *hex;
    bool background;
    QString TfoKColourFont::*field;
  } rows[] = {
      {&TfoKColourFont::mbKStart, RGBColor(0x10, 0x20, 0x30), RGBColor(0x11, 0x22, 0x33), "112233", false, &TfoKColourFont::StartHex},
      {&TfoKColourFont::mbKEnd, RGBColor(0x40, 0x50, 0x60), RGBColor(0xAB, 0xCD, 0xEF), "ABCDEF", false, &TfoKColourFont::EndHex},
      {&TfoKColourFont::mbKBack, RGBColor(0x70, 0x80, 0x90), RGBColor(0xFE, 0x01, 0x80), "FE0180", true, &TfoKColourFont::PageBackHex},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.hex);
    // Empties the record of presets, so each row finds exactly its own one.
    svc->Clear();
    svc->colourAnswers.push_back(row.answer);
    (w->*row.request)->trigger();
    // No events are run after this on purpose: the field must already hold the colour when the
    // call returns.
    w->pmKQuick->trigger();
    ASSERT_EQ(svc->colourPresets.size(), 1u);
    EXPECT_EQ(svc->colourPresets[0], row.preset);
    // The components are worked out from the row's hex text and compared with the shared ones,
    // which have to change together with the shared hex.
    int red = 0, green = 0, blue = 0;
    HexToRGB(QString::fromLatin1(row.hex), red, green, blue);
    if (row.background) {
      EXPECT_EQ(BackColourHex, QString::fromLatin1(row.hex));
      EXPECT_EQ(std::tie(BackRed, BackGreen, BackBlue), std::tie(red, green, blue)) << "the components come along";
    } else {
      EXPECT_EQ(ForeColourHex, QString::fromLatin1(row.hex));
      EXPECT_EQ(std::tie(ForeRed, ForeGreen, ForeBlue), std::tie(red, green, blue)) << "the components come along";
    }
    // taken up at once, by the window's own repaint
    EXPECT_EQ(w->*row.field, QString::fromLatin1(row.hex));
    EXPECT_FALSE(SelectingForeground || SelectingBackground);
  }
}

TEST_F(ColourFont, QuickColourCancelledChangesNothing)
{
  w->mbKGraded->trigger();
  w->mbKEnd->trigger();
  // The checks follow without running events. A repaint at this point would end the request with
  // the shared colour, as it does after a dismissed popup.
  w->pmKQuick->trigger(); // no answer: Cancel
  EXPECT_EQ(ForeColourHex, "EE88EE");
  EXPECT_EQ(w->EndHex, "000000");
  EXPECT_TRUE(w->PickingEnd) << "the request waits for the next repaint";
}

TEST_F(ColourFont, QuickColourForTheBlendListAppendsOnce)
{
  w->mbKMultiBlend->trigger();
  SetTextQuietly(w->edKBlendList, QStringLiteral("FF0000"));
  svc->colourAnswers.push_back(RGBColor(0, 0x80, 0));
  w->mbKMulti->trigger();
  w->pmKQuick->trigger();
  EXPECT_EQ(svc->colourPresets.at(0), colours::Black) << "the start colour is the preset";
  // Gives a second repaint the chance to happen. The colour was already taken up while the dialog
  // closed, so a request that was not ended would add it to the list twice.
  ProcessEvents();
  EXPECT_EQ(w->edKBlendList->Text(), "FF0000,008000");
  // the background's quick colour leaves the list alone
  svc->colourAnswers.push_back(RGBColor(0x80, 0, 0));
  // The multi-colour option is still chosen here, so only the request itself can tell that this
  // colour belongs to the background and not to the list.
  w->mbKBack->trigger();
  w->pmKQuick->trigger();
  ProcessEvents();
  EXPECT_EQ(w->edKBlendList->Text(), "FF0000,008000");
  EXPECT_EQ(w->PageBackHex, "800000");
}

} // namespace
