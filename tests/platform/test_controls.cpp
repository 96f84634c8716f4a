/*
 * Drives the platform controls with simulated keys, clicks and events and checks what their
 * handlers, text and geometry show afterwards. The fixture tests share a visible, active form on
 * which the first edit has the focus; the others build their own form, which often is never shown.
 * Clipboard tests replace the platform services with scripted ones and put text in, or read it
 * from, that object instead of the desktop. Focus and typing depend on window activation, so a
 * form is shown and waited for before focus is set.
 */
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "support/scriptedservices.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Only the form is held by a smart pointer; the controls are created on it and kept as plain
// pointers that are not deleted here.
class ControlsTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // The scripted services go in before any control exists. The pointer lets a test change the
    // clipboard text while the controls are in use.
    scripted = &InstallScriptedServices();
    form = std::make_unique<Form>(QStringLiteral("foTest"));
    form->SetBounds(50, 50, 300, 200);
    first = new Edit(form.get(), QStringLiteral("edFirst"));
    Place(first, 10, 10, 80, 21);
    second = new Edit(form.get(), QStringLiteral("edSecond"));
    Place(second, 10, 40, 80, 21);
    button = new Button(form.get(), QStringLiteral("buGo"), QStringLiteral("Go"));
    Place(button, 10, 80, 75, 25);
    form->Show();
    // A widget gets keyboard focus only in an active window. A fatal failure in SetUp makes gtest
    // skip the test body, so no test runs with keys going nowhere.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The focus tests rely on starting here: the first move away is then an exit from this edit.
    first->setFocus();
    ProcessEvents();
  }
  std::unique_ptr<Form> form;
  Edit *first = nullptr, *second = nullptr;
  Button *button = nullptr;
  ScriptedServices *scripted = nullptr;
};

TEST_F(ControlsTest, KeyPressSeesTheKeyAndMayDropOrChangeIt)
{
  std::vector<QChar> seen;
  // The key arrives by reference, and what the handler leaves in it is what the edit uses;
  // QChar(0) drops it.
  first->OnKeyPress = [&](QChar &key) {
    seen.push_back(key);
    if (key == QLatin1Char('x')) key = QChar(0);
    if (key == QLatin1Char('a')) key = QLatin1Char('A');
  };
  QTest::keyClicks(first, QStringLiteral("axb"));
  // After "axb" the field holds "Ab": a became A and x was dropped. Backspace removes the b,
  // leaving "A". Backspace and Return reach the handler too, as characters 8 and 13.
  QTest::keyClick(first, Qt::Key_Backspace);
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_EQ(first->Text(), QStringLiteral("A"));
  EXPECT_EQ(seen, (std::vector<QChar>{QLatin1Char('a'), QLatin1Char('x'), QLatin1Char('b'), QChar(8), QChar(13)}));
}

TEST_F(ControlsTest, MaxLengthLimitsTypingOnlyAndUpperCaseShowsUpperCase)
{
  first->MaxLength = 3;
  first->SetUpperCase(true);
  QTest::keyClicks(first, QStringLiteral("abcdef"));
  EXPECT_EQ(first->Text(), QStringLiteral("ABC"));
  // Eleven characters go in although MaxLength is 3, because the limit applies to typing and not
  // to SetText.
  first->SetText(QStringLiteral("-2147483648"));
  EXPECT_EQ(first->Text(), QStringLiteral("-2147483648")) << "the program's own text is never cut";
  // The field is now far over its limit, yet a key must still work when it replaces the selection,
  // since the result is one character long.
  first->selectAll();
  QTest::keyClicks(first, QStringLiteral("z"));
  EXPECT_EQ(first->Text(), QStringLiteral("Z")) << "typing over a selection replaces it";
}

TEST_F(ControlsTest, ChangeHandlerFiresForEditsButNotForQuietWrites)
{
  int changes = 0;
  first->OnChange = [&] { ++changes; };
  first->SetText(QStringLiteral("one"));
  EXPECT_EQ(changes, 1);
  // The quiet write changes the text but leaves the count at 1, so the next count of 2 comes from
  // the typed key alone.
  SetTextQuietly(first, QStringLiteral("two"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(first->Text(), QStringLiteral("two"));
  QTest::keyClicks(first, QStringLiteral("x"));
  EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, ExitComesBeforeEnterInsideTheWindow)
{
  std::vector<std::string> order;
  first->OnExit = [&] { order.push_back("exit first"); };
  second->OnEnter = [&] { order.push_back("enter second"); };
  QTest::mouseClick(second, Qt::LeftButton);
  EXPECT_EQ(order, (std::vector<std::string>{"exit first", "enter second"}));
  EXPECT_TRUE(second->hasFocus());
}

TEST_F(ControlsTest, ARefusedExitKeepsTheFocusAndTheClickDoesNotHappen)
{
  int clicks = 0, exits = 0;
  button->OnClick = [&] { ++clicks; };
  // Calling SetFocus from within OnExit is how a handler refuses to let go. The count of exactly
  // one shows that taking the focus back does not set off a second exit, and the button must not
  // see the click that caused it.
  first->OnExit = [&] {
    ++exits;
    first->SetFocus();
  };
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(first->hasFocus());
  // once the edit lets go, the same click works
  first->OnExit = nullptr;
  // StrongFocus makes the button accept focus by click as well as by Tab, so this click can take
  // the focus from the edit.
  button->setFocusPolicy(Qt::StrongFocus);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, FocusMovingToAnotherWindowIsNoExit)
{
  int exits = 0;
  first->OnExit = [&] { ++exits; };
  // A second top-level window takes the activation, so the first edit loses Qt's focus although
  // the focus within its own form has not moved to another control.
  Form other(QStringLiteral("foOther"));
  auto *edit = new Edit(&other, QStringLiteral("edOther"));
  other.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  edit->setFocus();
  ProcessEvents();
  EXPECT_EQ(exits, 0);
  // coming back into the same control is no exit either
  form->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  first->setFocus();
  ProcessEvents();
  EXPECT_EQ(exits, 0);
  // Moving to a sibling in the same form is a real exit, which also proves that the handler was
  // still connected during the zero counts above.
  QTest::mouseClick(second, Qt::LeftButton);
  EXPECT_EQ(exits, 1);
}

TEST(Controls, RadioGroupClampsItsIndex)
{
  Form f(QStringLiteral("foRadio"));
  RadioGroup g(&f, QStringLiteral("rgTest"), QStringLiteral("Pick"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  // Three items give the indices 0 to 2, and -1 means none chosen. Too high a value becomes the
  // last item, so 7 gives 2; anything below -1 becomes -1.
  struct Case {
    int set, want;
  } cases[] = {{1, 1}, {7, 2}, {-5, -1}, {0, 0}, {3, 2}, {-1, -1}};
  for (const Case &c : cases) {
    g.SetItemIndex(c.set);
    EXPECT_EQ(g.ItemIndex(), c.want) << "set " << c.set;
  }
}

TEST(Controls, StatusBarPanelsAndHints)
{
  Form f(QStringLiteral("foStatus"));
  f.SetBounds(0, 0, 300, 200);
  StatusBar bar(&f, QStringLiteral("sbTest"), {95, 200});
  bar.SetPanelText(0, QStringLiteral("one"));
  bar.SetPanelText(1, QStringLiteral("two"));
  // There are two panels, so index 5 is out of range; the write must be ignored and leave the
  // other texts alone.
  bar.SetPanelText(5, QStringLiteral("ignored"));
  EXPECT_EQ(bar.PanelText(0), QStringLiteral("one"));
  EXPECT_EQ(bar.PanelText(1), QStringLiteral("two"));
  // QRect::bottom() is top + height - 1, so equality with height - 1 means that the bar sits flush
  // on the form's lower edge.
  EXPECT_EQ(bar.geometry().bottom(), f.height() - 1);
  Edit e(&f, QStringLiteral("edHinted"), QStringLiteral("Colour for start of text"));
  Label plain(&f, QStringLiteral("laPlain"), QStringLiteral("x"));
  QString shown;
  Application::Instance().SetHintHandler([&](const QString &h) { shown = h; });
  // The form is not shown, so the mouse entering is simulated by sending the event directly. A
  // control without a hint must report an empty one, or the previous hint would stay visible.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(&e, &enter);
  EXPECT_EQ(shown, QStringLiteral("Colour for start of text"));
  QApplication::sendEvent(&plain, &enter);
  EXPECT_EQ(shown, QString());
  // The handler holds a reference to the local string, while the application object outlives this
  // test, so it has to be removed before returning.
  Application::Instance().SetHintHandler(nullptr);
}

// A label of a window never shown is measured when the window is polished for its first show,
// with the text and font it has by then; once shown, every change resizes it at once. Either
// way it ends at the size of its text, as a label sized at every change would.
TEST(Controls, LabelTakesTheSizeOfItsTextByItsFirstShow)
{
  Form f(QStringLiteral("foLabels"));
  f.SetBounds(0, 0, 300, 200);
  auto *early = new Label(&f, QStringLiteral("laEarly"), QStringLiteral("short"));
  PlaceAt(early, 10, 10);
  early->SetCaption(QStringLiteral("A longer caption, set before the window shows"));
  FontSpec big;
  // A negative Height is a size in pixels: -20 gives the pixel size 20 checked below.
  big.Height = -20;
  early->SetFontSpec(big);
  auto *onPage = new QWidget(&f);
  auto *hidden = new Label(onPage, QStringLiteral("laHidden"), QStringLiteral("On a page not shown"));
  // This label is hidden explicitly, so showing the form does not show it, but it must have its
  // text's size all the same.
  hidden->hide();
  auto *boxed = new Label(&f, QStringLiteral("laBoxed"), QStringLiteral("Wrapped in its box"));
  // A boxed label keeps the given 40 by 50 and wraps inside it, in contrast to the labels that
  // follow their text.
  boxed->SetWordWrapBox(40, 50);

  f.Show();
  ProcessEvents();
  for (Label *l : {early, hidden}) EXPECT_EQ(l->size(), l->sizeHint()) << l->objectName().toStdString();
  // Positions are given relative to the client area, so the widget lies lower in the form by
  // ClientTop.
  EXPECT_EQ(early->pos(), QPoint(10, 10 + f.ClientTop()));
  EXPECT_EQ(early->font().pixelSize(), 20);
  EXPECT_EQ(boxed->size(), QSize(40, 50));

  const int before = early->width();
  // No events are processed between this call and the checks: on a shown label the resize has to
  // happen within SetCaption.
  early->SetCaption(QStringLiteral("x"));
  EXPECT_LT(early->width(), before);
  EXPECT_EQ(early->size(), early->sizeHint());
  auto *late = new Label(&f, QStringLiteral("laLate"), QStringLiteral("Made after the first show"));
  EXPECT_EQ(late->size(), late->sizeHint());
}

// A panel drawn at twice the scale is its one-to-one picture with every pixel doubled: a bevel's
// right and bottom lines reach the panel's last device pixels, leaving no edge of its face colour
// outside the bevel (as the icon window's button showed at a scale factor of 2).
TEST(Controls, PanelBevelsCoverTheSamePixelsAtEveryScale)
{
  struct Case {
    Bevel outer, inner;
    int bevelWidth, borderWidth;
  } cases[] = {{Bevel::Raised, Bevel::Raised, 1, 0}, {Bevel::Raised, Bevel::Lowered, 4, 3},
               {Bevel::Lowered, Bevel::None, 2, 1}, {Bevel::None, Bevel::Raised, 3, 2}};
  Form f(QStringLiteral("foPanel"));
  Panel panel(&f, QStringLiteral("paTest"));
  panel.SetColor(0xEE88EE);
  for (const Case &c : cases) {
    // Two bevels and the border on both sides take 4 * bevelWidth + 2 * borderWidth, which leaves
    // 6 pixels of face. For bevel width 4 and border 3 that is 16 + 6 + 6 = 28.
    const int side = 4 * c.bevelWidth + 2 * c.borderWidth + 6;
    panel.resize(side, side);
    panel.SetBevels(c.outer, c.inner, c.bevelWidth, c.borderWidth);
    const auto drawn = [&](int ratio) {
      // The image has side * ratio device pixels, while the ratio set on it keeps the painter's
      // coordinates at the panel's logical size. Filling it first gives pixels the panel fails to
      // draw a defined value, since a new QImage is uninitialised.
      QImage image(side * ratio, side * ratio, QImage::Format_RGB32);
      image.setDevicePixelRatio(ratio);
      image.fill(Qt::black);
      QPainter p(&image);
      panel.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
      p.end();
      // With the ratio back at 1, both pictures are compared as plain pixels of equal size.
      image.setDevicePixelRatio(1);
      return image;
    };
    // QImage::scaled uses the fast transformation by default, with no smoothing, so doubling
    // repeats each pixel exactly and no blended colours disturb the comparison.
    EXPECT_TRUE(SameIcon(drawn(2), drawn(1).scaled(2 * side, 2 * side))) << "bevel width " << c.bevelWidth << ", border " << c.borderWidth;
  }
}

TEST(Controls, MemoTextUsesCrLfLineBreaks)
{
  Form f(QStringLiteral("foMemo"));
  Memo m(&f, QStringLiteral("meTest"));
  // The input mixes both kinds of line break: a lone LF gains its CR, while an existing CR LF must
  // not end up with a second CR.
  m.SetText(QStringLiteral("one\r\ntwo\nthree"));
  EXPECT_EQ(m.Text(), QStringLiteral("one\r\ntwo\r\nthree"));
}

// A paste is typed key by key from the services' clipboard, so it meets the field's key filter,
// upper-case mode and MaxLength as typing does.
TEST_F(ControlsTest, PasteTypesTheServicesClipboardThroughTheFilters)
{
  // Both filters let character 8 through, because Backspace passes the same handler and would
  // otherwise stop working.
  const auto hexOnly = [](QChar &key) {
    if (key != QChar(8) && !QStringLiteral("0123456789abcdefABCDEF").contains(key)) key = QChar(0);
  };
  const auto digitsOnly = [](QChar &key) {
    if (key != QChar(8) && !key.isDigit()) key = QChar(0);
  };
  // In the first row a and b pass and are shown as capitals, 1 passes and g is dropped, giving
  // AB1. Without a filter, line breaks and tabs still vanish, as they are not printable. Over a
  // selection the old text goes first, so 9, 8 and 7 fit the limit of 3 and 6 does not.
  const struct {
    const char *name;
    std::function<void(QChar &)> filter;
    int maxLength;
    bool upperCase;
    const char *before;
    int cursor; // -1: the whole text selected
    const char *clip;
    const char *after;
  } rows[] = {
      {"upper-case hex of three", hexOnly, 3, true, "", 0, "ab1g", "AB1"},
      {"hex, cut at MaxLength", hexOnly, 3, true, "", 0, "ab12", "AB1"},
      {"digits only", digitsOnly, 0, false, "", 0, "1a2-3 4", "1234"},
      {"no filter keeps printable characters", nullptr, 0, false, "", 0, "one\r\ntwo\tthree", "onetwothree"},
      {"over a selection", nullptr, 3, false, "12345", -1, "9876", "987"},
      {"at the cursor", nullptr, 0, false, "AC", 1, "B", "ABC"},
      {"full field takes nothing", nullptr, 2, false, "AB", 2, "CD", "AB"},
      {"empty clipboard", digitsOnly, 0, false, "12", 2, "", "12"},
  };
  for (const auto &row : rows) {
    first->OnKeyPress = row.filter;
    first->MaxLength = row.maxLength;
    first->SetUpperCase(row.upperCase);
    // SetText ignores MaxLength, which lets the selection row start with five characters in a
    // field limited to three.
    first->SetText(QString::fromLatin1(row.before));
    if (row.cursor < 0) first->selectAll();
    else first->setCursorPosition(row.cursor);
    scripted->clipboardText = QString::fromLatin1(row.clip);
    QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(first->Text(), QString::fromLatin1(row.after)) << row.name;
  }
}

TEST_F(ControlsTest, PasteReadsTheServicesNotTheDesktopClipboard)
{
  // The two clipboards hold different words, so reading from the wrong one shows up in the text.
  QApplication::clipboard()->setText(QStringLiteral("desktop"));
  scripted->clipboardText = QStringLiteral("scripted");
  // Shift+Insert is the other paste shortcut and has to take the same route as Ctrl+V.
  QTest::keyClick(first, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(first->Text(), QStringLiteral("scripted"));
  first->SetReadOnlyField(true);
  QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(first->Text(), QStringLiteral("scripted")) << "a read-only field takes no paste";
}

TEST(Controls, MemoPasteReadsTheServicesClipboard)
{
  // This test does not use the fixture, so it installs its own scripted services before making the
  // form.
  ScriptedServices &s = InstallScriptedServices();
  Form f(QStringLiteral("foMemoPaste"));
  Memo m(&f, QStringLiteral("meTest"));
  m.SetText(QStringLiteral("one\r\nthree"));
  QTextCursor at = m.textCursor();
  // A line break counts as one position in the document, although Text() gives it as two
  // characters. Position 4 is therefore the start of "three", and the pasted "two" with its break
  // becomes a line of its own.
  at.setPosition(4);
  // textCursor() returns a copy, so moving it has no effect on the memo until it is set back.
  m.setTextCursor(at);
  s.clipboardText = QStringLiteral("two\r\n");
  QTest::keyClick(&m, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(m.Text(), QStringLiteral("one\r\ntwo\r\nthree"));
  m.setReadOnly(true);
  QTest::keyClick(&m, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(m.Text(), QStringLiteral("one\r\ntwo\r\nthree")) << "a read-only memo takes no paste";
}

TEST(Controls, CopyGoesThroughTheServices)
{
  ScriptedServices &s = InstallScriptedServices();
  Form f(QStringLiteral("foCopy"));
  Edit e(&f, QStringLiteral("edCopy"));
  e.SetText(QStringLiteral("EE88EE"));
  // The text is selected first because copying takes the selection; the scripted clipboard then
  // shows what the control handed over.
  e.SelectAll();
  e.CopyToClipboard();
  EXPECT_EQ(s.clipboardText, QStringLiteral("EE88EE"));
}

} // namespace
