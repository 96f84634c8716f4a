/*
 * Drives the 24-bit colour window through its own controls, mouse handler and repaint, then
 * compares the outcome with the program's shared colour state. That state is global: a hex string
 * and three numbers for each side, two selection flags, saved copies of both strings and a
 * cancelled flag. A test sets these, acts on `fo2all`, and checks that strings, numbers, fields,
 * bars and drawn pixels agree. Beeps, messages, dialog runs and clipboard texts are counted or
 * collected in `svc`. A colour set from outside reaches the fields only through a repaint or a
 * refresh, so the order of setting, repainting and acting matters.
 */
#include "colours/all.h"
#include "platform/application.h"
#include "platform/startup.h"
#include "shared/colourstate.h"
#include "support/appfixture.h"

#include <QTest>
#include <functional>
#include <tuple>

namespace {

// Tests that set no colours rely on the start state: foreground EE88EE, background FFEBD7, both
// selection flags off and a hidden window. The helpers can be static because they work on the
// global `fo2all` and the global colour variables, not on members of the fixture.
class AllColours : public AppFixture {
protected:
  // The program's fonts and look, so that what the window draws is what the user sees.
  void SetUp() override
  {
    // The platform is set up before the base fixture, and no test builds `fo2all` itself, so the
    // window must be there and carry the right fonts by the time SetUp returns.
    InitPlatform();
    AppFixture::SetUp();
  }
  // Shows the window and makes it the active one, so that focus moves and exit checks happen as
  // they do for the user.
  void Open()
  {
    fo2all->Show();
    // Entry checks hang on focus changes, which need an active window, so waiting for it to be
    // visible would not be enough. A time-out marks the test as failed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fo2all));
    ProcessEvents();
  }
  // Sets both strings and lets the program derive the numbers, so that 102030 also gives 16, 32
  // and 48. It neither repaints nor touches the saved copies: a caller that looks at fields or
  // pixels must repaint first, and the cancel test relies on SavedForeHex keeping its old value.
  static void SetColours(const QString &fore, const QString &back)
  {
    ForeColourHex = fore;
    ForeHexToRGB();
    BackColourHex = back;
    BackHexToRGB();
  }
  // Replaces an edit's text as the user would: focus, select all, type.
  static void Type(Edit *edit, const QString &text)
  {
    edit->SetFocus();
    edit->SelectAll();
    // Backspace deletes the selection, so an empty `text` really leaves an empty field. The
    // characters then go in one at a time through the edit's own key handling, which is where
    // length limits and upper-casing apply. The focus stays in the field, so nothing has been
    // checked or taken over yet.
    edit->TypeKey(QChar(KeyBackspace));
    for (QChar c : text) edit->TypeKey(c);
  }
  // Expected numbers come from the program's own HexToRGB, so comparisons built on this show that
  // the parts agree with each other. The literal values in the tables are what pin down the
  // conversion itself.
  static std::tuple<int, int, int> Components(const QString &hex)
  {
    int r = 0, g = 0, b = 0;
    HexToRGB(hex, r, g, b);
    return {r, g, b};
  }
  static std::tuple<int, int, int> Bars(const Tfo2all::Group &g)
  {
    return {g.bars[0]->Position(), g.bars[1]->Position(), g.bars[2]->Position()};
  }
  // Reads the window's backing image, not the screen, in the same coordinates that the mouse tests
  // click at.
  static TColor Pixel(int x, int y) { return FromPixel(fo2all->BackingImage().pixel(x, y)); }
  // Every field of a side shows `hex`.
  static void ExpectSideShows(const Tfo2all::Group &g, const QString &hex, const std::string &why)
  {
    // `hex` must be six upper-case digits, because the pairs are cut out by position and compared
    // exactly. For 0A141E the pairs are 0A, 14 and 1E, and both the decimals and the bars must
    // give 10, 20 and 30. The checks do not stop at the first mismatch, so one run lists each
    // field that is wrong.
    const auto [r, gr, b] = Components(hex);
    EXPECT_EQ(g.value->Text(), hex) << why;
    EXPECT_EQ(g.pairs[0]->Text(), hex.mid(0, 2)) << why;
    EXPECT_EQ(g.pairs[1]->Text(), hex.mid(2, 2)) << why;
    EXPECT_EQ(g.pairs[2]->Text(), hex.mid(4, 2)) << why;
    EXPECT_EQ(g.decimals[0]->Text(), QString::number(r)) << why;
    EXPECT_EQ(g.decimals[1]->Text(), QString::number(gr)) << why;
    EXPECT_EQ(g.decimals[2]->Text(), QString::number(b)) << why;
    EXPECT_EQ(Bars(g), std::make_tuple(r, gr, b)) << why;
  }
};

// ---------------------------------------------------------------- layout

TEST_F(AllColours, WindowSitsAtItsPlaceOnTopWithTheGroupsAndButtonsWhereTheLayoutPutsThem)
{
  EXPECT_EQ(fo2all->objectName(), "fo2all");
  EXPECT_EQ(fo2all->Caption(), "24 bit Colours - 16,777,216 colours");
  EXPECT_EQ(fo2all->pos(), QPoint(5, 0));
  // The expected client area is 616 by 425: the outer 624 by 452 less 8 and 27 for the frame. Its
  // last row is therefore y = 424, which the chart and label checks further down depend on.
  EXPECT_EQ(fo2all->size(), QSize(624 - 8, 452 - 27)) << "sizeable frame";
  EXPECT_EQ(fo2all->Border(), BorderStyle::Sizeable);
  EXPECT_TRUE(fo2all->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(fo2all->Color(), WindowColour);
  EXPECT_EQ(fo2all->FormFont().Name, "MS Sans Serif");
  EXPECT_EQ(fo2all->FormFont().Height, -11);
  EXPECT_FALSE(fo2all->Visible());

  const struct {
    QWidget *control;
    QRect where;
  } places[] = {
      {fo2all->pa2fore, QRect(16, 12, 300, 112)},
      {fo2all->pa2back, QRect(16, 132, 300, 112)},
      {fo2all->bu2OK, QRect(255, 296, 75, 25)},
      {fo2all->bu2Cancel, QRect(256, 352, 75, 25)},
  };
  for (const auto &p : places) EXPECT_EQ(p.control->geometry(), p.where) << p.control->objectName().toStdString();
  EXPECT_EQ(fo2all->la2warning->pos(), QPoint(30, 398));
  EXPECT_TRUE(fo2all->la2warning->wordWrap());
  EXPECT_EQ(fo2all->la2warning->Caption(), "These colours may be dithered if the video display palette is configured for 256 colours");
  // the note stays inside the client area and clear of the chart's row labels at x = 336
  const QRect note = fo2all->la2warning->geometry();
  // QRect::right() is the last column inside the rectangle, not the one after it, so 335 is the
  // column just before the labels at 336. The same holds for bottom() and height() - 1.
  EXPECT_LE(note.right(), 335);
  EXPECT_LE(note.bottom(), fo2all->height() - 1);
}

TEST_F(AllColours, EveryControlHasItsNameCaptionAndHint)
{
  // A null caption means that none is checked here, as for the panels and for the note, whose text
  // has a test of its own. An empty caption is checked: the copy buttons must have no text, since
  // they show an icon. The names are looked up exactly as spelled, so renaming a control breaks
  // its row.
  const struct {
    const char *name, *caption, *hint;
  } controls[] = {
      {"pa2fore", nullptr, ""},
      {"pa2back", nullptr, ""},
      {"la2fore", "Foreground", ""},
      {"la2back", "Background", ""},
      {"la2ForeRed", "Red", ""},
      {"la2ForeGreen", "Green", ""},
      {"la2ForeBlue", "Blue", ""},
      {"la2BackRed", "Red", ""},
      {"la2BackGreen", "Green", ""},
      {"la2BackBlue", "Blue", ""},
      {"la2ForeRedDecimal", "Decimal", ""},
      {"la2ForeHex", "Hex.", ""},
      {"la2ForeValue", "Hex. value", ""},
      {"la2BackRedDecimal", "Decimal", ""},
      {"la2BackHex", "Hex.", ""},
      {"la2BackValue", "Hex. value", ""},
      {"bu2ForeNavigator", "Browser", "Convert to nearest undithered Netscape Navigator colour"},
      {"bu2BackNavgator", "Browser", "Convert to nearest undithered  Netscape Navigator colour"},
      {"bu2ForeHue", "HSL", "Alter hue, saturation and luminosity"},
      {"bu2BackHue", "HSL", "Alter hue, saturation and luminosity"},
      {"bb2ForeHexCopy", "", "Copy foreground value to clipboard"},
      {"bb2BackHexCopy", "", "Copy background value to clipboard"},
      {"bu2OK", "OK", "Accept colours"},
      {"bu2Cancel", "Cancel", "Ignore selections"},
      {"la2warning", nullptr, ""},
  };
  for (const auto &c : controls) {
    // The search covers all descendants and must find exactly one, so two controls sharing a name
    // fail here as well as a missing one.
    const auto found = fo2all->findChildren<QWidget *>(QString::fromLatin1(c.name));
    ASSERT_EQ(found.size(), 1) << c.name;
    QWidget *w = found.front();
    if (c.caption) {
      if (auto *l = qobject_cast<QLabel *>(w)) EXPECT_EQ(l->text(), QString::fromLatin1(c.caption)) << c.name;
      else if (auto *b = qobject_cast<QPushButton *>(w)) EXPECT_EQ(b->text(), QString::fromLatin1(c.caption)) << c.name;
      else ADD_FAILURE() << c.name << " has no caption";
    }
    // A property that was never set reads as an empty string, so the rows with an empty hint
    // accept both no hint and a blank one.
    EXPECT_EQ(w->property("hint").toString(), QString::fromLatin1(c.hint)) << c.name;
  }
  EXPECT_FALSE(fo2all->bb2ForeHexCopy->icon().isNull());

  for (const char *side : {"Fore", "Back"}) {
    for (const char *channel : {"Red", "Green", "Blue"}) {
      // For Fore and Red the stem is 2ForeRed, which gives sc2ForeRed, ed2ForeRedDecimal and
      // ed2ForeRedHex. The names are built by this pattern, so a control that departs from it is
      // not found.
      const QString stem = QStringLiteral("2%1%2").arg(QLatin1String(side), QLatin1String(channel));
      auto *bar = fo2all->findChild<ScrollBar *>(QStringLiteral("sc") + stem);
      auto *decimal = fo2all->findChild<Edit *>(QStringLiteral("ed") + stem + QStringLiteral("Decimal"));
      auto *pair = fo2all->findChild<Edit *>(QStringLiteral("ed") + stem + QStringLiteral("Hex"));
      ASSERT_TRUE(bar && decimal && pair) << stem.toStdString();
      EXPECT_EQ(bar->orientation(), Qt::Horizontal) << stem.toStdString();
      EXPECT_EQ(std::make_tuple(bar->minimum(), bar->maximum(), bar->singleStep(), bar->pageStep()), std::make_tuple(0, 255, 1, 1))
          << stem.toStdString();
      EXPECT_FALSE(bar->focusPolicy() & Qt::TabFocus) << stem.toStdString();
      // Three characters still let 256 to 999 be typed, so the length limit does not replace the
      // range check made when the field is left.
      EXPECT_EQ(decimal->MaxLength, 3) << stem.toStdString();
      EXPECT_EQ(pair->MaxLength, 2) << stem.toStdString();
    }
    auto *value = fo2all->findChild<Edit *>(QStringLiteral("ed2%1HexValue").arg(QLatin1String(side)));
    ASSERT_TRUE(value) << side;
    EXPECT_EQ(value->MaxLength, 6) << side;
  }
  // The casts give the list a single element type, without which the loop would not compile.
  // Keeping the buttons out of the tab order, like the bars above, is what leaves only the edits
  // in the chain that the tab order test walks.
  for (Button *b : {fo2all->bu2ForeNavigator, fo2all->bu2BackNavgator, fo2all->bu2ForeHue, fo2all->bu2BackHue,
                    static_cast<Button *>(fo2all->bb2ForeHexCopy), static_cast<Button *>(fo2all->bb2BackHexCopy), fo2all->bu2OK,
                    fo2all->bu2Cancel})
    EXPECT_FALSE(b->focusPolicy() & Qt::TabFocus) << b->objectName().toStdString() << " takes no tab stop";
}

TEST_F(AllColours, GroupControlsLieInsideTheirPanelWithoutOverlapping)
{
  // Labels take their size from their text when the window is first polished for showing.
  fo2all->ensurePolished();
  for (auto side : {Tfo2all::Side::Fore, Tfo2all::Side::Back}) {
    const Tfo2all::Group &g = fo2all->GroupOf(side);
    const std::vector<QWidget *> members = g.Members();
    // A panel of 300 by 112 leaves x from 2 to 297 and y from 2 to 109 for its controls, since
    // contains() also counts the border pixels of the rectangle.
    const QRect inside = g.panel->rect().adjusted(2, 2, -2, -2); // clear of the bevel
    // The panel heads the list and cannot be its own child, so the loop starts at 1. Starting j at
    // i + 1 compares each pair once and never a control with itself.
    for (size_t i = 1; i < members.size(); ++i) {
      QWidget *a = members[i];
      EXPECT_EQ(a->parentWidget(), g.panel) << a->objectName().toStdString();
      EXPECT_TRUE(inside.contains(a->geometry())) << a->objectName().toStdString();
      for (size_t j = i + 1; j < members.size(); ++j)
        EXPECT_FALSE(a->geometry().intersects(members[j]->geometry()))
            << a->objectName().toStdString() << " overlaps " << members[j]->objectName().toStdString();
    }
    // each row's title, bar and fields share a line
    for (size_t k = 0; k < 3; ++k) {
      // Centres are whole pixels and the kinds of control differ in height, so each kind gets its
      // own tolerance: 1 for the edits, 2 for the bars, 3 for the labels.
      const int mid = g.decimals[k]->geometry().center().y();
      EXPECT_NEAR(g.pairs[k]->geometry().center().y(), mid, 1);
      EXPECT_NEAR(g.bars[k]->geometry().center().y(), mid, 2);
      EXPECT_NEAR(g.rowTitles[k]->geometry().center().y(), mid, 3);
    }
    EXPECT_EQ(g.decimalTitle->x(), g.decimals[0]->x());
    EXPECT_EQ(g.hexTitle->x(), g.pairs[0]->x());
    EXPECT_NEAR(g.valueTitle->geometry().center().y(), g.value->geometry().center().y(), 3);
  }
}

TEST_F(AllColours, TabOrderRunsThroughEachGroupsFieldsForegroundFirst)
{
  const std::vector<Edit *> expected = {
      fo2all->ed2ForeRedDecimal, fo2all->ed2ForeRedHex, fo2all->ed2ForeGreenDecimal, fo2all->ed2ForeGreenHex,
      fo2all->ed2ForeBlueDecimal, fo2all->ed2ForeBlueHex, fo2all->ed2ForeHexValue,
      fo2all->ed2BackRedDecimal, fo2all->ed2BackRedHex, fo2all->ed2BackGreenDecimal, fo2all->ed2BackGreenHex,
      fo2all->ed2BackBlueDecimal, fo2all->ed2BackBlueHex, fo2all->ed2BackHexValue,
  };
  // Qt's focus chain is a ring that also holds widgets Tab never stops at, so the walk keeps only
  // those with a tab stop in this window and ends when it meets its first field again. The size
  // limit ends it if that field does not come round while stops keep piling up.
  std::vector<QWidget *> chain;
  QWidget *w = expected.front();
  do {
    if ((w->focusPolicy() & Qt::TabFocus) && w->window() == fo2all) chain.push_back(w);
    w = w->nextInFocusChain();
  } while (w != expected.front() && chain.size() < 100);
  // The sizes must match before the loop below indexes both lists, hence the assertion that ends
  // the test.
  ASSERT_EQ(chain.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(chain[i], expected[i]) << "stop " << i << ": " << chain[i]->objectName().toStdString();
}

// ---------------------------------------------------------------- repaint

TEST_F(AllColours, RepaintEnablesEachSideByTheSelectionFlagsAndRewritesEveryField)
{
  Open();
  // Each flag switches off the opposite side: the foreground group is enabled unless the
  // background is being selected, and the other way round. With both flags set both groups are
  // off. The fourth row follows one with a disabled side, to show that repainting also enables
  // again.
  const struct {
    bool selectingFore, selectingBack, foreOn, backOn;
  } rows[] = {
      {false, false, true, true},
      {false, true, false, true},
      {true, false, true, false},
      {false, false, true, true}, // back again from a disabled side
      {true, true, false, false},
  };
  for (const auto &row : rows) {
    SelectingForeground = row.selectingFore;
    SelectingBackground = row.selectingBack;
    // Changing the flags does nothing by itself; the groups follow when the window paints.
    // Invalidate only asks for that paint, and ProcessEvents lets it happen.
    fo2all->Invalidate();
    ProcessEvents();
    const std::string why = "flags " + std::to_string(row.selectingFore) + std::to_string(row.selectingBack);
    for (QWidget *m : fo2all->GroupOf(Tfo2all::Side::Fore).Members())
      EXPECT_EQ(m->isEnabled(), row.foreOn) << why << " " << m->objectName().toStdString();
    for (QWidget *m : fo2all->GroupOf(Tfo2all::Side::Back).Members())
      EXPECT_EQ(m->isEnabled(), row.backOn) << why << " " << m->objectName().toStdString();
    EXPECT_TRUE(fo2all->bu2OK->isEnabled() && fo2all->bu2Cancel->isEnabled()) << why;
  }

  // Uncommitted typing is overwritten by the next repaint.
  SelectingForeground = SelectingBackground = false;
  // The last row left both groups disabled. This repaint enables them again, as a disabled edit
  // could not take the focus that Type needs.
  fo2all->Repaint();
  Type(fo2all->ed2ForeGreenDecimal, QStringLiteral("12"));
  SetColours(QStringLiteral("0A141E"), QStringLiteral("28323C"));
  fo2all->Invalidate();
  ProcessEvents();
  // The green field held an uncommitted 12. The new pair 14 must replace it with 20, and the typed
  // value must not find its way into the colour.
  ExpectSideShows(fo2all->GroupOf(Tfo2all::Side::Fore), QStringLiteral("0A141E"), "foreground after repaint");
  ExpectSideShows(fo2all->GroupOf(Tfo2all::Side::Back), QStringLiteral("28323C"), "background after repaint");
}

TEST_F(AllColours, BarsOfTheSideNotWantedStayWhereTheyAre)
{
  Open();
  SelectingBackground = true;
  SetColours(QStringLiteral("102030"), QStringLiteral("405060"));
  fo2all->Repaint();
  const Tfo2all::Group &fore = fo2all->GroupOf(Tfo2all::Side::Fore);
  // These are EE, 88 and EE in decimal, the positions the bars had before the background was being
  // selected. The fields of the same side already show 102030, so bars and fields of a disabled
  // side may differ.
  EXPECT_EQ(Bars(fore), std::make_tuple(238, 136, 238)) << "the disabled side's bars keep their positions";
  EXPECT_EQ(fore.value->Text(), "102030") << "its fields follow the colour all the same";
  EXPECT_EQ(fore.decimals[1]->Text(), "32");
  ExpectSideShows(fo2all->GroupOf(Tfo2all::Side::Back), QStringLiteral("405060"), "the wanted side");
  // Moving a bar writes its channel back into the colour, so this confirms that the bars left at
  // their old positions have not overwritten the new value.
  EXPECT_EQ(ForeColourHex, "102030");
}

TEST_F(AllColours, PreviewAndChartPixels)
{
  SetColours(QStringLiteral("102030"), QStringLiteral("C0D0E0"));
  fo2all->Repaint();
  const TColor fore = RGBColor(0x10, 0x20, 0x30), back = RGBColor(0xC0, 0xD0, 0xE0);
  // The points straddle the edges. The foreground block covers x 60 to 209 and y 284 to 361, and
  // the white frame runs from (30, 254) to (239, 391), two pixels thick. Shifting the block by one
  // pixel in any direction fails at least one row.
  const struct {
    int x, y;
    TColor colour;
    const char *why;
  } points[] = {
      {100, 300, fore, "inside the foreground block"},
      {60, 284, fore, "block's top-left"},
      {209, 361, fore, "block's bottom-right"},
      {59, 300, back, "left of the block"},
      {210, 300, back, "right of the block"},
      {100, 283, back, "above the block"},
      {100, 362, back, "below the block"},
      {235, 300, back, "inside the frame"},
      {32, 300, back, "just inside the 2-pixel frame"},
      {30, 254, colours::White, "frame's outer corner"},
      {31, 255, colours::White, "frame's second pixel"},
      {239, 391, colours::White, "frame's far corner"},
      {238, 390, colours::White, "frame's far second pixel"},
      {29, 300, WindowColour, "left of the preview"},
      {240, 300, WindowColour, "right of the preview"},
      {100, 392, WindowColour, "below the preview"},
      {380, 17, WindowColour, "gap right of the first sample"},
      {370, 22, WindowColour, "gap below the first sample"},
  };
  for (const auto &p : points)
    EXPECT_EQ(Pixel(p.x, p.y), p.colour) << "(" << p.x << ", " << p.y << "): " << p.why;

  // Every sample: a black outline round its colour, untouched by any label.
  for (int c = 0; c < ChartColumns; ++c)
    for (int r = 0; r < ChartRows; ++r) {
      const TRect rect = SampleRect(c, r);
      for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x) {
          // Right and Bottom lie one past the sample, so the outline's last column and row are at
          // minus 1. The first sample covers x 360 to 379 and y 12 to 21, which is why the points
          // (380, 17) and (370, 22) above show the window colour.
          const bool edge = x == rect.Left || x == rect.Right - 1 || y == rect.Top || y == rect.Bottom - 1;
          ASSERT_EQ(Pixel(x, y), edge ? colours::Black : SampleColour(c, r)) << "sample (" << c << ", " << r << ") at " << x << ", " << y;
        }
    }

  // Labels: some text in their colour near their place, nothing else but the window colour there.
  const auto LabelPixels = [](int x0, int y0, int w, int h, TColor colour) {
    int count = 0;
    // The labels above the columns start at y = -1, outside the image, so reading begins at 0. The
    // end is still y0 + h: with -1 and 13 the rows are 0 to 11, stopping just short of the samples
    // at y = 12.
    for (int y = std::max(0, y0); y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        const TColor p = Pixel(x, y);
        // A pixel in neither the label's colour nor the window's turns the result into -1. A test
        // for more than 0 thus fails both when the text is missing and when anything else is drawn
        // there, including softened letter edges.
        if (p == colour) ++count;
        else if (p != WindowColour) return -1;
      }
    return count;
  };
  EXPECT_GT(LabelPixels(363, -1, 20, 13, colours::Green), 0) << "green 00 above column 0";
  EXPECT_GT(LabelPixels(563, -1, 17, 13, colours::Green), 0) << "green FF above column 5";
  EXPECT_GT(LabelPixels(336, 10, 22, 13, colours::Red), 0) << "red 00 left of row 0";
  EXPECT_GT(LabelPixels(593, 413, 22, 12, colours::Blue), 0) << "blue 00 right of row 31";

  // The two lines of text in the foreground colour stay inside the frame.
  const auto ForeIn = [&](int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += Pixel(x, y) == fore;
    return n;
  };
  // The block is filled with the same colour as the text, so the searched areas must leave it out:
  // the first ends at row 283, just above the block, and the second starts at row 362, just below
  // it.
  EXPECT_GT(ForeIn(41, 238, 260, 284), 0) << "left-click line";
  EXPECT_GT(ForeIn(36, 238, 362, 390), 0) << "right-click line";
  EXPECT_EQ(ForeIn(240, 330, 254, 392), 0) << "no text past the frame";
}

TEST_F(AllColours, RefreshSettlesOnOddSharedValuesWithBarsAndFieldsAgreeing)
{
  Open();
  // Values other windows might leave: short, long, lower case, not hex. Moving a bar writes its
  // channel back and refreshes again; every refresh must come to rest.
  const char *values[] = {"", "F", "FF", "FFF", "FFFF", "FFFFF", "1G", "12G456", "ee88ee", "FFFFFFFF", "GGGGGG", "0F0", "F00F"};
  for (const char *v : values) {
    // From 0, 128 and 255 the bars have to move up, move down or stay, and these cases differ: a
    // bar that does not move writes nothing back. The result has to be consistent for each of
    // them.
    for (int start : {0, 128, 255}) {
      for (ScrollBar *b : fo2all->GroupOf(Tfo2all::Side::Fore).bars) {
        // With signals blocked, placing the bar does not write its channel into the colour. The
        // blocker is released at the end of each round, so the bars answer normally when ForePanel
        // runs.
        QSignalBlocker quiet(b);
        b->setValue(start);
      }
      ForeColourHex = QString::fromLatin1(v);
      fo2all->ForePanel();
      // The expectation is taken from the string as it stands after the refresh, not from `v`,
      // because the write-back may have rewritten a short or unreadable text. What is required is
      // that bars, numbers and field all agree with that final string.
      const auto [r, g, b] = Components(ForeColourHex);
      const std::string why = std::string("from \"") + v + "\" bars at " + std::to_string(start) + " -> " + ForeColourHex.toStdString();
      EXPECT_EQ(Bars(fo2all->GroupOf(Tfo2all::Side::Fore)), std::make_tuple(r, g, b)) << why;
      EXPECT_EQ(std::tie(ForeRed, ForeGreen, ForeBlue), std::make_tuple(r, g, b)) << why;
      EXPECT_EQ(fo2all->ed2ForeHexValue->Text(), ForeColourHex.toUpper()) << why;
    }
  }
  // A six-digit value never moves: the bars' write-back gives the same text.
  ForeColourHex = QStringLiteral("A1B2C3");
  fo2all->ForePanel();
  EXPECT_EQ(ForeColourHex, "A1B2C3");
}

// ---------------------------------------------------------------- mouse

TEST_F(AllColours, ChartClicksHitSamplesAndOnePixelPastThemThroughTheMouseDownPath)
{
  // Columns are 40 pixels apart from x = 360 and rows 13 apart from y = 12. The point (440, 233)
  // is column 2 and row 17, hence 1166EE. A hit reaches one pixel past the drawn sample: x = 380
  // still picks column 0 and 381 does not. The click at y = 425 lies below the last client row,
  // 424, so the handler is called directly instead of through a simulated press.
  const struct {
    int x, y;
    const char *fore; // empty: no hit, the colour stays
  } clicks[] = {
      {360, 12, "000000"}, {560, 207, "FFFFFF"}, {560, 415, "FFFF00"},
      {380, 12, "000000"}, {381, 12, ""},        {360, 22, "000000"}, {360, 23, ""},
      {359, 12, ""},       {360, 11, ""},        {580, 425, "FFFF00"}, {581, 415, ""},
      {560, 426, ""},      {600, 12, ""},        {610, 100, ""},      {400, 25, "113311"},
      {399, 25, ""},       {440, 233, "1166EE"},
  };
  for (const auto &c : clicks) {
    // Each click starts from the same colours, so that a miss is seen as EE88EE staying and not as
    // a leftover of the previous hit.
    SetColours(QStringLiteral("EE88EE"), QStringLiteral("FFEBD7"));
    fo2all->FormMouseDown(Qt::LeftButton, {}, c.x, c.y);
    const QString want = *c.fore ? QString::fromLatin1(c.fore) : QStringLiteral("EE88EE");
    EXPECT_EQ(ForeColourHex, want) << "(" << c.x << ", " << c.y << ")";
    EXPECT_EQ(std::tie(ForeRed, ForeGreen, ForeBlue), Components(want)) << "(" << c.x << ", " << c.y << ")";
    EXPECT_EQ(BackColourHex, "FFEBD7") << "(" << c.x << ", " << c.y << ")";
    if (*c.fore) ExpectSideShows(fo2all->GroupOf(Tfo2all::Side::Fore), want, "after a hit");
  }
  EXPECT_TRUE(svc->shown.empty());
}

// Presses go through Qt's event delivery here, which is why the window has to be open. This covers
// the link from the widget to the handler that the table of clicks passes by.
TEST_F(AllColours, RealPressesOnTheWindowPickAndTheMiddleButtonAlwaysPicksTheBackground)
{
  Open();
  QTest::mousePress(fo2all, Qt::LeftButton, {}, QPoint(560, 207));
  QTest::mouseRelease(fo2all, Qt::LeftButton, {}, QPoint(560, 207));
  EXPECT_EQ(ForeColourHex, "FFFFFF");
  QTest::mousePress(fo2all, Qt::RightButton, {}, QPoint(400, 12));
  EXPECT_EQ(BackColourHex, "003300");
  SelectingBackground = true;
  QTest::mousePress(fo2all, Qt::MiddleButton, {}, QPoint(560, 415));
  EXPECT_EQ(BackColourHex, "FFFF00");
  EXPECT_EQ(std::tie(BackRed, BackGreen, BackBlue), std::make_tuple(255, 255, 0));
  EXPECT_EQ(fo2all->ed2BackHexValue->Text(), "FFFF00");
  EXPECT_EQ(ForeColourHex, "FFFFFF");
  EXPECT_TRUE(svc->shown.empty());
  // The preview shows the picks at once, without waiting for a repaint.
  EXPECT_EQ(Pixel(100, 300), colours::White);
  EXPECT_EQ(Pixel(220, 300), RGBColor(255, 255, 0));
}

TEST_F(AllColours, WrongButtonsShowTheMessageBeforeAnyHitTestAndChangeNothing)
{
  const QString background = QStringLiteral("Selecting background - use right button");
  const QString foreground = QStringLiteral("Selecting foreground - use left button");
  // A left press while the background is selected, or a right press while only the foreground is,
  // brings up the message. The rows at (325, 100) miss the chart and still expect it, which shows
  // that the button is judged before the position. The middle button brings no message under any
  // flags tested and picks the background. With both flags set, a left press gives the background
  // message.
  const struct {
    bool selectingFore, selectingBack;
    Qt::MouseButton button;
    int x, y;
    QString message;
    const char *fore, *back;
  } rows[] = {
      {false, true, Qt::LeftButton, 560, 207, background, "EE88EE", "FFEBD7"},
      {false, true, Qt::LeftButton, 325, 100, background, "EE88EE", "FFEBD7"}, // off the chart
      {true, true, Qt::LeftButton, 600, 300, background, "EE88EE", "FFEBD7"},
      {true, false, Qt::RightButton, 560, 207, foreground, "EE88EE", "FFEBD7"},
      {true, false, Qt::RightButton, 325, 100, foreground, "EE88EE", "FFEBD7"},
      {true, false, Qt::MiddleButton, 560, 207, QString(), "EE88EE", "FFFFFF"},
      {false, true, Qt::MiddleButton, 560, 207, QString(), "EE88EE", "FFFFFF"},
      {true, true, Qt::MiddleButton, 360, 12, QString(), "EE88EE", "000000"},
      {false, true, Qt::RightButton, 560, 415, QString(), "EE88EE", "FFFF00"},
      {true, false, Qt::LeftButton, 560, 415, QString(), "FFFF00", "FFEBD7"},
      {false, false, Qt::LeftButton, 381, 12, QString(), "EE88EE", "FFEBD7"},
      {false, false, Qt::RightButton, 400, 12, QString(), "EE88EE", "003300"},
  };
  int i = 0;
  for (const auto &row : rows) {
    SetColours(QStringLiteral("EE88EE"), QStringLiteral("FFEBD7"));
    SelectingForeground = row.selectingFore;
    SelectingBackground = row.selectingBack;
    // The list of shown messages grows from row to row unless cleared, and each row compares the
    // whole list.
    svc->Clear();
    fo2all->FormMouseDown(row.button, {}, row.x, row.y);
    const QStringList want = row.message.isEmpty() ? QStringList() : QStringList{row.message};
    EXPECT_EQ(svc->ShownTexts(), want) << "row " << i;
    if (!row.message.isEmpty()) {
      EXPECT_EQ(svc->shown[0].kind, "message") << "row " << i;
    }
    EXPECT_EQ(ForeColourHex, row.fore) << "row " << i;
    EXPECT_EQ(BackColourHex, row.back) << "row " << i;
    EXPECT_EQ(std::tie(BackRed, BackGreen, BackBlue), Components(QString::fromLatin1(row.back))) << "row " << i;
    EXPECT_EQ(std::make_pair(SelectingForeground, SelectingBackground), std::make_pair(row.selectingFore, row.selectingBack))
        << "row " << i;
    ++i;
  }
}

// ---------------------------------------------------------------- entry fields

TEST_F(AllColours, LeavingAFieldTakesAReadableValueOrBeepsAndKeepsTheFocus)
{
  Open();
  Tfo2all *w = fo2all;
  // Null colours mark an entry that must be refused. Decimals take 0 to 255 and also a leading
  // space, a plus sign or $ for hex, so $1F is shown as 31. A pair of one digit is padded, 7
  // becoming 07. A six-digit value may lack one digit, fffff becoming 0FFFFF, but FFFF is refused.
  const struct {
    Edit *edit;
    const char *typed;
    const char *fore, *back; // null: refused, colours unchanged
    const char *shown;       // the field's text after an accepted entry
  } rows[] = {
      {w->ed2ForeRedDecimal, "256", nullptr, nullptr, nullptr},
      {w->ed2ForeRedDecimal, "-1", nullptr, nullptr, nullptr},
      {w->ed2ForeRedDecimal, "", nullptr, nullptr, nullptr},
      {w->ed2ForeRedDecimal, "12a", nullptr, nullptr, nullptr},
      {w->ed2ForeRedDecimal, "0", "0088EE", "FFEBD7", "0"},
      {w->ed2ForeRedDecimal, " 12", "0C88EE", "FFEBD7", "12"},
      {w->ed2ForeRedDecimal, "$1F", "1F88EE", "FFEBD7", "31"},
      {w->ed2ForeGreenDecimal, "255", "EEFFEE", "FFEBD7", "255"},
      {w->ed2ForeBlueDecimal, "+5", "EE8805", "FFEBD7", "5"},
      {w->ed2BackRedDecimal, "256", nullptr, nullptr, nullptr},
      {w->ed2BackBlueDecimal, "16", "EE88EE", "FFEB10", "16"},
      {w->ed2ForeRedHex, "7", "0788EE", "FFEBD7", "07"},
      {w->ed2ForeRedHex, "", nullptr, nullptr, nullptr},
      {w->ed2ForeRedHex, "G1", nullptr, nullptr, nullptr},
      {w->ed2ForeGreenHex, "ab", "EEABEE", "FFEBD7", "AB"},
      {w->ed2ForeBlueHex, "c", "EE880C", "FFEBD7", "0C"},
      {w->ed2BackGreenHex, "7", "EE88EE", "FF07D7", "07"},
      {w->ed2BackGreenHex, "", nullptr, nullptr, nullptr},
      {w->ed2ForeHexValue, "fffff", "0FFFFF", "FFEBD7", "0FFFFF"},
      {w->ed2ForeHexValue, "abcdef", "ABCDEF", "FFEBD7", "ABCDEF"},
      {w->ed2ForeHexValue, "FFFF", nullptr, nullptr, nullptr},
      {w->ed2ForeHexValue, "", nullptr, nullptr, nullptr},
      {w->ed2ForeHexValue, "12345G", nullptr, nullptr, nullptr},
      {w->ed2BackHexValue, "fffff", "EE88EE", "0FFFFF", "0FFFFF"},
      {w->ed2BackHexValue, "FFFF", nullptr, nullptr, nullptr},
  };
  for (const auto &row : rows) {
    const std::string why = row.edit->objectName().toStdString() + " \"" + row.typed + "\"";
    SetColours(QStringLiteral("EE88EE"), QStringLiteral("FFEBD7"));
    // A refused entry leaves bad text in a field that still has the focus. The repaint writes a
    // valid value over it; without that, the next row's move to another edit would be refused too
    // and would add a beep of its own.
    fo2all->Repaint();
    Type(row.edit, QString::fromLatin1(row.typed));
    ASSERT_TRUE(row.edit->hasFocus()) << why;
    // Typing alone changes nothing; the check comes on leaving.
    EXPECT_EQ(ForeColourHex, "EE88EE") << why;
    // The focus has to go to a different edit for the check to run, so the background value field,
    // the usual target, is swapped for the foreground one when it is the field under test.
    Edit *away = row.edit == w->ed2BackHexValue ? w->ed2ForeHexValue : w->ed2BackHexValue;
    // The beep counter runs on over all rows, so each row compares it with the count just before
    // the focus moves.
    const int beeps = svc->beeps;
    away->SetFocus();
    ProcessEvents();
    if (!row.fore) {
      EXPECT_EQ(svc->beeps, beeps + 1) << why;
      EXPECT_TRUE(row.edit->hasFocus()) << why << " keeps the focus";
      // The case is ignored because hex edits turn letters into capitals while they are typed.
      // Apart from that, a refused text must stay exactly as entered.
      EXPECT_EQ(row.edit->Text().compare(QString::fromLatin1(row.typed), Qt::CaseInsensitive), 0) << why << ": the entry stays for mending";
      EXPECT_EQ(ForeColourHex, "EE88EE") << why;
      EXPECT_EQ(BackColourHex, "FFEBD7") << why;
    } else {
      EXPECT_EQ(svc->beeps, beeps) << why;
      EXPECT_TRUE(away->hasFocus()) << why;
      EXPECT_EQ(ForeColourHex, row.fore) << why;
      EXPECT_EQ(BackColourHex, row.back) << why;
      EXPECT_EQ(row.edit->Text(), row.shown) << why;
      ExpectSideShows(fo2all->GroupOf(Tfo2all::Side::Fore), ForeColourHex, why);
      ExpectSideShows(fo2all->GroupOf(Tfo2all::Side::Back), BackColourHex, why);
    }
  }
  EXPECT_TRUE(svc->shown.empty()) << "a refused entry has no message";
}

// Each Type moves the focus and so submits the previous field. The entries, once cut to length,
// must be acceptable values: AB and ABCDEF pass, whereas a refused one would pull the focus back
// and spoil the next step.
TEST_F(AllColours, PairAndValueEditsShowUpperCaseAndKeepTheirLengthLimits)
{
  Open();
  Type(fo2all->ed2ForeRedHex, QStringLiteral("abc"));
  EXPECT_EQ(fo2all->ed2ForeRedHex->Text(), "AB");
  Type(fo2all->ed2ForeHexValue, QStringLiteral("abcdef12"));
  EXPECT_EQ(fo2all->ed2ForeHexValue->Text(), "ABCDEF");
  Type(fo2all->ed2ForeGreenDecimal, QStringLiteral("1234"));
  EXPECT_EQ(fo2all->ed2ForeGreenDecimal->Text(), "123");
}

TEST_F(AllColours, ARefusedEntryKeepsTheClickOnOKFromHappening)
{
  Open();
  // The flag serves as a witness: accepting clears it, so finding it still set after the first
  // click shows that OK never ran.
  SelectingForeground = true;
  Type(fo2all->ed2ForeRedDecimal, QStringLiteral("999"));
  QTest::mouseClick(fo2all->bu2OK, Qt::LeftButton);
  EXPECT_TRUE(fo2all->Visible());
  EXPECT_EQ(svc->beeps, 1);
  EXPECT_TRUE(SelectingForeground) << "nothing was accepted";
  EXPECT_TRUE(fo2all->ed2ForeRedDecimal->hasFocus());
  Type(fo2all->ed2ForeRedDecimal, QStringLiteral("17"));
  QTest::mouseClick(fo2all->bu2OK, Qt::LeftButton);
  EXPECT_FALSE(fo2all->Visible());
  // 17 is 11 in hex, so red changes from EE to 11. The second click first makes the edit lose the
  // focus, which takes the entry, and only then accepts, so the saved copy already holds the new
  // colour.
  EXPECT_EQ(ForeColourHex, "1188EE") << "the entry was taken before OK";
  EXPECT_EQ(SavedForeHex, "1188EE");
  EXPECT_FALSE(SelectingForeground);
}

TEST_F(AllColours, EnterMovesTheFocusByTheTable)
{
  Open();
  Tfo2all *w = fo2all;
  // Enter goes down the channels within one kind of field, decimal or hex. After blue it crosses
  // to the other side's red, unless only its own side is being selected: the other group is then
  // disabled and the move wraps to its own red. The six-digit fields swap with each other, or go
  // to their own red decimal when the other side is off.
  const struct {
    bool selectingFore, selectingBack;
    Edit *from, *to;
  } rows[] = {
      {false, false, w->ed2ForeRedDecimal, w->ed2ForeGreenDecimal},
      {false, false, w->ed2ForeGreenDecimal, w->ed2ForeBlueDecimal},
      {false, false, w->ed2BackRedDecimal, w->ed2BackGreenDecimal},
      {false, false, w->ed2BackGreenDecimal, w->ed2BackBlueDecimal},
      {false, false, w->ed2ForeRedHex, w->ed2ForeGreenHex},
      {false, false, w->ed2ForeGreenHex, w->ed2ForeBlueHex},
      {false, false, w->ed2BackRedHex, w->ed2BackGreenHex},
      {false, false, w->ed2BackGreenHex, w->ed2BackBlueHex},
      {false, false, w->ed2ForeBlueDecimal, w->ed2BackRedDecimal},
      {true, false, w->ed2ForeBlueDecimal, w->ed2ForeRedDecimal},
      {false, false, w->ed2ForeBlueHex, w->ed2BackRedHex},
      {true, false, w->ed2ForeBlueHex, w->ed2ForeRedHex},
      {false, false, w->ed2ForeHexValue, w->ed2BackHexValue},
      {true, false, w->ed2ForeHexValue, w->ed2ForeRedDecimal},
      {false, false, w->ed2BackBlueDecimal, w->ed2ForeRedDecimal},
      {false, true, w->ed2BackBlueDecimal, w->ed2BackRedDecimal},
      {false, false, w->ed2BackBlueHex, w->ed2ForeRedHex},
      {false, true, w->ed2BackBlueHex, w->ed2BackRedHex},
      {false, false, w->ed2BackHexValue, w->ed2ForeHexValue},
      {false, true, w->ed2BackHexValue, w->ed2BackRedDecimal},
      {true, false, w->ed2ForeRedDecimal, w->ed2ForeGreenDecimal},
      {false, true, w->ed2BackGreenHex, w->ed2BackBlueHex},
  };
  for (const auto &row : rows) {
    const std::string why = row.from->objectName().toStdString() + " flags " + std::to_string(row.selectingFore) +
                            std::to_string(row.selectingBack);
    SelectingForeground = row.selectingFore;
    SelectingBackground = row.selectingBack;
    // Enabling follows the flags only on a repaint, so without this the edit to start from could
    // still be disabled by the previous row.
    fo2all->Repaint();
    row.from->SetFocus();
    ASSERT_TRUE(row.from->hasFocus()) << why;
    const QString before = row.from->Text();
    row.from->TypeKey(QChar(KeyEnter));
    EXPECT_TRUE(row.to->hasFocus()) << why << " should move to " << row.to->objectName().toStdString();
    EXPECT_EQ(row.from->Text(), before) << why << ": Enter is swallowed";
  }
  EXPECT_EQ(svc->beeps, 0);

  // Leaving by Enter runs the check: a bad value keeps the focus.
  SelectingForeground = SelectingBackground = false;
  // The last row had the foreground disabled; its fields must be enabled again before typing into
  // them.
  fo2all->Repaint();
  Type(fo2all->ed2ForeGreenHex, QStringLiteral("X"));
  fo2all->ed2ForeGreenHex->TypeKey(QChar(KeyEnter));
  EXPECT_EQ(svc->beeps, 1);
  EXPECT_TRUE(fo2all->ed2ForeGreenHex->hasFocus());
  // and a good one is taken on the way
  Type(fo2all->ed2ForeGreenHex, QStringLiteral("5"));
  fo2all->ed2ForeGreenHex->TypeKey(QChar(KeyEnter));
  EXPECT_TRUE(fo2all->ed2ForeBlueHex->hasFocus());
  EXPECT_EQ(ForeColourHex, "EE05EE");
}

// ---------------------------------------------------------------- bars and buttons

TEST_F(AllColours, MovingABarRewritesItsChannelAndRefreshesTheSide)
{
  Open();
  // The moves build on each other, with no reset in between: the second row expects the 33 that
  // the first one put into green. Position 1 must be written as 01, so that the string keeps its
  // six digits.
  const struct {
    Tfo2all::Side side;
    size_t channel;
    int position;
    const char *fore, *back;
  } moves[] = {
      {Tfo2all::Side::Fore, 1, 0x33, "EE33EE", "FFEBD7"},
      {Tfo2all::Side::Fore, 0, 0, "0033EE", "FFEBD7"},
      {Tfo2all::Side::Fore, 2, 255, "0033FF", "FFEBD7"},
      {Tfo2all::Side::Back, 0, 1, "0033FF", "01EBD7"},
      {Tfo2all::Side::Back, 2, 0xAB, "0033FF", "01EBAB"},
  };
  for (const auto &m : moves) {
    const Tfo2all::Group &g = fo2all->GroupOf(m.side);
    g.bars[m.channel]->SetPosition(m.position);
    const std::string why = g.bars[m.channel]->objectName().toStdString() + " to " + std::to_string(m.position);
    EXPECT_EQ(ForeColourHex, m.fore) << why;
    EXPECT_EQ(BackColourHex, m.back) << why;
    EXPECT_EQ(std::tie(ForeRed, ForeGreen, ForeBlue), Components(QString::fromLatin1(m.fore))) << why;
    EXPECT_EQ(std::tie(BackRed, BackGreen, BackBlue), Components(QString::fromLatin1(m.back))) << why;
    ExpectSideShows(g, m.side == Tfo2all::Side::Fore ? ForeColourHex : BackColourHex, why);
  }
  EXPECT_EQ(Pixel(100, 300), RGBColor(0x00, 0x33, 0xFF)) << "the preview follows at once";
}

TEST_F(AllColours, BrowserButtonRoundsEachPairToTheBrowserLevels)
{
  // The levels are 00, 33, 66, 99, CC and FF, 51 apart, and the rows test both sides of each
  // switch point. 25 is nearer to 0 and gives 00, while 26 is nearer to 51 and gives 33, so 191A4C
  // becomes 003333.
  const struct {
    Tfo2all::Side side;
    const char *before, *after;
  } rows[] = {
      {Tfo2all::Side::Fore, "EE88EE", "FF99FF"},
      {Tfo2all::Side::Back, "FFEBD7", "FFFFCC"},
      {Tfo2all::Side::Fore, "191A4C", "003333"}, // 25 | 26, 76
      {Tfo2all::Side::Back, "4D7F80", "666699"}, // 77, 127 | 128
      {Tfo2all::Side::Fore, "B2B3E5", "99CCCC"}, // 178 | 179, 229
      {Tfo2all::Side::Back, "E6FF00", "FFFF00"}, // 230
  };
  for (const auto &row : rows) {
    const bool fore = row.side == Tfo2all::Side::Fore;
    // The side that is not clicked gets 123456, whose pairs are not browser levels, so rounding it
    // by mistake would show.
    SetColours(fore ? QString::fromLatin1(row.before) : QStringLiteral("123456"), fore ? QStringLiteral("123456") : QString::fromLatin1(row.before));
    fo2all->Repaint();
    (fore ? fo2all->bu2ForeNavigator : fo2all->bu2BackNavgator)->Click();
    EXPECT_EQ(fore ? ForeColourHex : BackColourHex, row.after) << row.before;
    EXPECT_EQ(fore ? BackColourHex : ForeColourHex, "123456") << row.before << ": the other side stays";
    ExpectSideShows(fo2all->GroupOf(row.side), QString::fromLatin1(row.after), row.before);
  }
}

TEST_F(AllColours, HslButtonRunsTheColourDialogPresetToTheSidesColour)
{
  // Click runs the dialog to its end, so the answer has to be queued beforehand. Each run uses up
  // one answer; with none left the dialog counts as cancelled, which the next click relies on.
  svc->colourAnswers.push_back(RGBColor(0x12, 0x34, 0x56));
  fo2all->bu2ForeHue->Click();
  ASSERT_EQ(svc->colourPresets.size(), 1u);
  EXPECT_EQ(svc->colourPresets[0], RGBColor(0xEE, 0x88, 0xEE));
  EXPECT_EQ(ForeColourHex, "123456");
  EXPECT_EQ(std::tie(ForeRed, ForeGreen, ForeBlue), std::make_tuple(0x12, 0x34, 0x56));
  ExpectSideShows(fo2all->GroupOf(Tfo2all::Side::Fore), QStringLiteral("123456"), "after OK in the dialog");
  // Cancel keeps the preset, so the colour stays.
  fo2all->bu2BackHue->Click();
  ASSERT_EQ(svc->colourPresets.size(), 2u);
  EXPECT_EQ(svc->colourPresets[1], RGBColor(0xFF, 0xEB, 0xD7));
  EXPECT_EQ(BackColourHex, "FFEBD7");
  svc->colourAnswers.push_back(RGBColor(0, 0, 0xFE));
  fo2all->bu2BackHue->Click();
  EXPECT_EQ(BackColourHex, "0000FE");
  EXPECT_EQ(ForeColourHex, "123456");
  EXPECT_TRUE(svc->shown.empty());
}

TEST_F(AllColours, CopyButtonsCopyTheSidesSixDigits)
{
  // The window is never shown in this test, so the repaint is what brings the start colours into
  // its fields before anything is copied.
  fo2all->Repaint();
  fo2all->bb2ForeHexCopy->Click();
  EXPECT_EQ(svc->clipboardText, "EE88EE");
  fo2all->bb2BackHexCopy->Click();
  EXPECT_EQ(svc->clipboardText, "FFEBD7");
  fo2all->FormMouseDown(Qt::RightButton, {}, 560, 415);
  fo2all->bb2BackHexCopy->Click();
  EXPECT_EQ(svc->clipboardTexts, (std::vector<QString>{"EE88EE", "FFEBD7", "FFFF00"}));
}

// ---------------------------------------------------------------- protocol

TEST_F(AllColours, CancelRestoresTheColoursOfTheLastActivation)
{
  // A quick colour elsewhere changed the foreground without touching the saved copies.
  SetColours(QStringLiteral("123456"), QStringLiteral("FFEBD7"));
  // Makes sure of the starting point: the saved copy still differs from the current colour. Only
  // then does finding 123456 after Open prove that activation refreshed it.
  ASSERT_EQ(SavedForeHex, "EE88EE");
  ColourCancelled = true;
  SelectingForeground = true;
  Open();
  EXPECT_FALSE(ColourCancelled) << "activation clears it";
  EXPECT_EQ(SavedForeHex, "123456") << "activation refreshes the saved copies";
  EXPECT_EQ(SavedBackHex, "FFEBD7");
  fo2all->FormMouseDown(Qt::LeftButton, {}, 560, 207);
  // With the foreground being selected a right press would only bring up the message, so the
  // middle button is used to change the background too. Cancel then has both sides to restore.
  fo2all->FormMouseDown(Qt::MiddleButton, {}, 360, 12);
  ASSERT_EQ(ForeColourHex, "FFFFFF");
  ASSERT_EQ(BackColourHex, "000000");
  fo2all->bu2Cancel->Click();
  EXPECT_FALSE(fo2all->Visible());
  // The colour comes back as it was when the window was activated, 123456, and not as the older
  // saved EE88EE. The numbers checked below must be restored along with the string.
  EXPECT_EQ(ForeColourHex, "123456");
  EXPECT_EQ(BackColourHex, "FFEBD7");
  EXPECT_EQ(std::tie(ForeRed, ForeGreen, ForeBlue), std::make_tuple(0x12, 0x34, 0x56));
  EXPECT_EQ(std::tie(BackRed, BackGreen, BackBlue), std::make_tuple(255, 235, 215));
  EXPECT_TRUE(ColourCancelled);
  EXPECT_TRUE(SelectingForeground) << "Cancel leaves the selection flags";

  // Every activation refreshes the copies again.
  SetColours(QStringLiteral("010203"), QStringLiteral("040506"));
  Open();
  EXPECT_FALSE(ColourCancelled);
  EXPECT_EQ(SavedForeHex, "010203");
  fo2all->FormMouseDown(Qt::LeftButton, {}, 360, 12);
  fo2all->bu2CancelClick();
  EXPECT_EQ(ForeColourHex, "010203");
  EXPECT_EQ(BackColourHex, "040506");
}

TEST_F(AllColours, OkAndTheCloseBoxKeepThePicksAndClearBothFlags)
{
  // Both ways of closing must have the same result, so the close box accepts the picks and does
  // not act as Cancel. Each round resets colours and flags and opens the window anew, since the
  // round before left it hidden with changed colours.
  for (bool closeBox : {false, true}) {
    SetColours(QStringLiteral("EE88EE"), QStringLiteral("FFEBD7"));
    SelectingForeground = true;
    SelectingBackground = false;
    Open();
    fo2all->FormMouseDown(Qt::LeftButton, {}, 560, 207);
    fo2all->FormMouseDown(Qt::MiddleButton, {}, 560, 415);
    if (closeBox) fo2all->Close();
    else QTest::mouseClick(fo2all->bu2OK, Qt::LeftButton);
    const std::string why = closeBox ? "close box" : "OK";
    EXPECT_FALSE(fo2all->Visible()) << why;
    EXPECT_EQ(ForeColourHex, "FFFFFF") << why;
    EXPECT_EQ(BackColourHex, "FFFF00") << why;
    EXPECT_EQ(SavedForeHex, "FFFFFF") << why;
    EXPECT_EQ(SavedBackHex, "FFFF00") << why;
    EXPECT_FALSE(SelectingForeground) << why;
    EXPECT_FALSE(SelectingBackground) << why;
    EXPECT_FALSE(ColourCancelled) << why;
  }
}

} // namespace
