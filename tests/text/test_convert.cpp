/*
 * Opens the converter window through the start window's button and checks that text in one of its
 * four fields turns up converted in the others. The fixture's set-up waits until the window is
 * active, because both typing and conversion depend on which field has the focus. A typical test
 * clears the fields, types into one of them and compares a snapshot of all four texts with an
 * expected set. Further tests cover layout, tab order, the filtering of single keys, when the
 * fields are emptied, and the calculator button, with beeps and started programs read back through
 * svc.
 */
#include "app/startform.h"
#include "platform/application.h"
#include "platform/startup.h"
#include "shared/colourstate.h"
#include "support/appfixture.h"
#include "text/convert.h"
#include "text/valueconvert.h"

#include <QApplication>
#include <QTest>
#include <memory>

namespace {

// The four texts in the order binary, octal, decimal, hex, which the brace initialisers below rely
// on. That is neither the window's order from top to bottom nor the tab order. An empty {} stands
// for four empty fields, because a null QString compares equal to "".
struct Fields {
  QString binary, octal, decimal, hex;
};

// Puts quotes round each text, so that an empty field is still visible in a failure message.
std::ostream &operator<<(std::ostream &os, const Fields &f)
{
  return os << "binary \"" << f.binary.toStdString() << "\" octal \"" << f.octal.toStdString() << "\" decimal \""
            << f.decimal.toStdString() << "\" hex \"" << f.hex.toStdString() << "\"";
}

class Converter : public AppFixture {
protected:
  void SetUp() override
  {
    // The fonts the program draws with.
    InitPlatform();
    // Called by hand because this override replaces the base set-up. It has to come before the
    // first use of fo1Start.
    AppFixture::SetUp();
    fo1Start->Show();
    fo1Start->bu1ConvertValue->click();
    // Keyboard focus needs an active window, and activation arrives asynchronously, so the test
    // waits for it. A fatal failure in SetUp makes GoogleTest skip the test body, so no keys are
    // then typed into an inactive window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(foUConvert));
    ProcessEvents();
  }
  // Reads the four texts at one moment. The result is a separate set of strings, so it can be kept
  // as the expected value while the fields are cleared and filled again.
  Fields Now() const
  {
    return {foUConvert->edUBinary->Text(), foUConvert->edUOctal->Text(), foUConvert->edUDecimal->Text(),
            foUConvert->edUHex->Text()};
  }
  // Finds the field by its object name, which lets the tables below name fields as plain strings.
  // The result is null if no child of type Edit has that name, and the callers that type into the
  // result use it unchecked.
  Edit *FieldNamed(const char *name) const { return foUConvert->findChild<Edit *>(QLatin1String(name)); }
  // Types into a field with the focus in it, as the user does.
  void TypeInto(Edit *edit, const QString &keys)
  {
    // The focus has to be in place before the first key, since a field without it does not convert
    // its text.
    edit->SetFocus();
    ProcessEvents();
    // A failed ASSERT leaves this helper only. The calling test carries on, so its next field
    // comparison fails as well; the names of the active window and the focused widget printed here
    // tell the real cause.
    ASSERT_TRUE(edit->Focused()) << edit->objectName().toStdString() << " active "
                                 << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none")
                                 << " focus " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    // Sends one key press and release per character, so the field passes through every prefix of
    // the text. Typing 255 goes by way of 2 and 25, and only the final state is compared.
    QTest::keyClicks(edit, keys);
  }
  // Uses EXPECT throughout, so one call reports every field that differs and a table loop goes on
  // to its next row. The failure location is always inside this helper, which is why the caller
  // passes a row text to identify the case.
  void ExpectFields(const Fields &want, const std::string &row) const
  {
    const Fields got = Now();
    EXPECT_EQ(got.binary, want.binary) << row << "\n  got " << got;
    EXPECT_EQ(got.octal, want.octal) << row << "\n  got " << got;
    EXPECT_EQ(got.decimal, want.decimal) << row << "\n  got " << got;
    EXPECT_EQ(got.hex, want.hex) << row << "\n  got " << got;
  }
};

// All 32 bits set, which is -1 as a signed 32-bit number and FFFFFFFF in hex.
const QString Ones32(32, QLatin1Char('1'));

TEST_F(Converter, WindowAndControlsAtTheirPlaces)
{
  EXPECT_EQ(foUConvert->objectName(), "foUConvert");
  EXPECT_EQ(foUConvert->Caption(), "Convert values");
  EXPECT_EQ(foUConvert->pos(), QPoint(379, 303));
  EXPECT_EQ(foUConvert->size(), QSize(252, 122));
  EXPECT_EQ(foUConvert->Border(), BorderStyle::Single);
  const Qt::WindowFlags flags = foUConvert->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(foUConvert->Color(), WindowColour);

  const struct {
    const char *name, *caption;
    int top;
  } labels[] = {{"laUBinary", "Binary", 4}, {"laUOctal", "Octal", 34}, {"Label1", "Decimal", 64}, {"Label2", "Hex.", 94}};
  for (const auto &l : labels) {
    auto *label = foUConvert->findChild<Label *>(QLatin1String(l.name));
    ASSERT_NE(label, nullptr) << l.name;
    EXPECT_EQ(label->Caption(), QLatin1String(l.caption)) << l.name;
    EXPECT_EQ(label->pos(), QPoint(2, l.top)) << l.name;
  }
  const struct {
    const char *name;
    int maxLength;
    int top;
  } edits[] = {{"edUBinary", 32, 4}, {"edUOctal", 11, 34}, {"edUDecimal", 10, 64}, {"edUHex", 8, 94}};
  for (const auto &e : edits) {
    Edit *edit = FieldNamed(e.name);
    ASSERT_NE(edit, nullptr) << e.name;
    // MaxLength and Qt's own maxLength() are separate limits. The second stays at Qt's default of
    // 32767, because a conversion may write more characters than may be typed: hex 80000000 puts
    // the twelve characters -20000000000 into the octal field, whose MaxLength is 11.
    EXPECT_EQ(edit->MaxLength, e.maxLength) << e.name;
    EXPECT_EQ(edit->maxLength(), 32767) << e.name << ": the limit is for typing only";
    // each field on the line of its title, inside the window
    EXPECT_LE(edit->y(), e.top) << e.name;
    // QRect's bottom() and right() give the last pixel inside the rectangle. In a window of 252 by
    // 122 the largest valid values are therefore 251 and 121, the bounds used here and for the
    // buttons.
    EXPECT_GE(edit->geometry().bottom(), e.top + 13) << e.name;
    EXPECT_LE(edit->geometry().right(), 251) << e.name;
  }
  // thirty-two digits fit in the binary field
  const QFontMetrics fm(foUConvert->edUBinary->font());
  EXPECT_LT(fm.horizontalAdvance(Ones32), foUConvert->edUBinary->width() - 6);

  const struct {
    Button *button;
    const char *caption, *hint;
  } buttons[] = {{foUConvert->buUClear, "Clear all", "Clear all values"},
                 {foUConvert->buUOK, "Exit", "Close window"},
                 {foUConvert->buUCalculator, "Calculator", "Load calculator"}};
  for (const auto &b : buttons) {
    EXPECT_EQ(b.button->text(), QLatin1String(b.caption));
    EXPECT_EQ(HintOf(b.button), QLatin1String(b.hint));
    EXPECT_LE(b.button->geometry().bottom(), 121) << b.caption;
  }
  // no control covers another
  const std::vector<QWidget *> controls = {foUConvert->edUBinary, foUConvert->edUOctal, foUConvert->edUDecimal,
                                           foUConvert->edUHex,    foUConvert->buUClear, foUConvert->buUOK,
                                           foUConvert->buUCalculator, foUConvert->laUBinary, foUConvert->laUOctal,
                                           foUConvert->Label1,    foUConvert->Label2};
  // Starting j at i + 1 compares each pair once, 55 pairs for the eleven controls. Rectangles that
  // merely touch do not intersect in Qt, so neighbours may sit edge to edge. The calculator button
  // is included although hidden, since it keeps its geometry.
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << controls[i]->objectName().toStdString() << " and " << controls[j]->objectName().toStdString();
}

TEST_F(Converter, TabOrderRunsDecimalHexBinaryOctalThenTheButtons)
{
  // the calculator button is hidden without a calculator, so the order ends at Exit
  const std::vector<QWidget *> order = {foUConvert->edUDecimal, foUConvert->edUHex, foUConvert->edUBinary,
                                        foUConvert->edUOctal,   foUConvert->buUClear, foUConvert->buUOK};
  foUConvert->edUDecimal->SetFocus();
  ProcessEvents();
  // Runs one step past the last entry to check the wrap: after the sixth tab, 6 % 6 gives index 0,
  // the decimal field again.
  for (std::size_t i = 1; i <= order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), order[i % order.size()]) << "after tab " << i;
  }
}

// Nothing is typed here, so this checks the state that the fixture's set-up leaves behind, on
// which the other tests build.
TEST_F(Converter, ActivationEmptiesTheFieldsAndFocusesDecimal)
{
  EXPECT_TRUE(foUConvert->edUDecimal->Focused());
  ExpectFields({}, "shown");
}

TEST_F(Converter, EachFieldConvertsToTheOtherThree)
{
  // The typed field keeps its own text, apart from hex letters becoming capitals, and the others
  // are derived from the 32-bit value. Zero is written as "0" in decimal but as an empty text
  // elsewhere, so hex 0 leaves binary and octal empty. A lone minus sign has no value and leaves
  // the others empty. Octal is written with a sign: 20000000000 typed in octal is bit 31 alone and
  // stays as typed, while the same value coming from hex is written as -20000000000.
  const struct {
    const char *field;
    const char *typed;
    Fields want;
  } cases[] = {
      {"edUDecimal", "0", {"", "", "0", ""}},
      {"edUDecimal", "255", {"11111111", "377", "255", "FF"}},
      {"edUDecimal", "-1", {Ones32, "-1", "-1", "FFFFFFFF"}},
      {"edUDecimal", "2147483647", {QString(31, QLatin1Char('1')), "17777777777", "2147483647", "7FFFFFFF"}},
      {"edUDecimal", "-", {"", "", "-", ""}},
      {"edUDecimal", "-214748364", {"11110011001100110011001100110100", "-1463146314", "-214748364", "F3333334"}},
      {"edUHex", "80000000", {"1" + QString(31, QLatin1Char('0')), "-20000000000", "-2147483648", "80000000"}},
      {"edUHex", "ff", {"11111111", "377", "255", "FF"}},
      {"edUHex", "FFFFFFFF", {Ones32, "-1", "-1", "FFFFFFFF"}},
      {"edUHex", "7FFFFFFF", {QString(31, QLatin1Char('1')), "17777777777", "2147483647", "7FFFFFFF"}},
      {"edUHex", "0", {"", "", "0", "0"}},
      {"edUOctal", "-10", {"11111111111111111111111111111000", "-10", "-8", "FFFFFFF8"}},
      {"edUOctal", "377", {"11111111", "377", "255", "FF"}},
      {"edUOctal", "-1", {Ones32, "-1", "-1", "FFFFFFFF"}},
      {"edUOctal", "17777777777", {QString(31, QLatin1Char('1')), "17777777777", "2147483647", "7FFFFFFF"}},
      {"edUOctal", "20000000000", {"1" + QString(31, QLatin1Char('0')), "20000000000", "-2147483648", "80000000"}},
      {"edUOctal", "-", {"", "-", "", ""}},
      {"edUOctal", "0", {"", "0", "0", ""}},
      {"edUBinary", "101", {"101", "5", "5", "5"}},
      {"edUBinary", "11111111", {"11111111", "377", "255", "FF"}},
      {"edUBinary", "11111111111111111111111111111111", {Ones32, "-1", "-1", "FFFFFFFF"}},
      {"edUBinary", "10000000000000000000000000000000", {"1" + QString(31, QLatin1Char('0')), "-20000000000", "-2147483648", "80000000"}},
  };
  for (const auto &c : cases) {
    // Without this the typed characters would join the text left by the previous row.
    foUConvert->buUClear->Click();
    TypeInto(FieldNamed(c.field), QLatin1String(c.typed));
    ExpectFields(c.want, std::string(c.field) + " typed " + c.typed);
  }
}

TEST_F(Converter, ValuesComeBackFromTheFieldsTheyWereWrittenTo)
{
  // A value typed into one field and read back from each of the others gives the same four texts.
  const char *values[] = {"255", "-1", "2147483647", "-8", "5", "-123456789", "1000000"};
  for (const char *value : values) {
    foUConvert->buUClear->Click();
    TypeInto(foUConvert->edUDecimal, QLatin1String(value));
    const Fields written = Now();
    for (Edit *from : {foUConvert->edUHex, foUConvert->edUOctal, foUConvert->edUBinary}) {
      // Has to be read before the clear empties the field. Typing the text back fills all four
      // fields again, which gives the next source field something to read.
      const QString text = from->Text();
      foUConvert->buUClear->Click();
      TypeInto(from, text);
      ExpectFields(written, std::string(value) + " back from " + from->objectName().toStdString());
    }
  }
}

TEST_F(Converter, OnlyTheFocusedFieldConverts)
{
  // The rest of the test rests on this: the next three writes go to fields without the focus, and
  // the last one goes to the field that has it.
  ASSERT_TRUE(foUConvert->edUDecimal->Focused());
  foUConvert->edUHex->SetText(QStringLiteral("FF"));
  foUConvert->edUOctal->SetText(QStringLiteral("7"));
  foUConvert->edUBinary->SetText(QStringLiteral("1"));
  ExpectFields({"1", "7", "", "FF"}, "writes into fields without the focus");
  // The text is set by the program, not typed, and still converts. What counts is the focus, not
  // where the change came from.
  foUConvert->edUDecimal->SetText(QStringLiteral("2"));
  ExpectFields({"10", "2", "2", "2"}, "a change of the focused field");
}

TEST_F(Converter, KeysAreJudgedAtTheCaretAndOverTheSelection)
{
  // One key pressed in a prepared field. A refused key shows as an after text equal to the
  // starting text.
  struct Case {
    const char *field;
    const char *text;
    int caret;
    int selStart, selLength; // selLength 0: no selection
    char key;
    const char *after; // the field's text after the key
  };
  // A key is judged by the text it would produce, not by the digit alone. In decimal, 214748364
  // takes a 7 at the end but not an 8, which would pass 2147483647. Octal accepts up to
  // 37777777777, the largest 32-bit number, so 4000000000 refuses even a 0. A minus is taken at
  // the very start only, and not twice. Binary refuses a leading 0, also when it would replace the
  // first digit: the selected 1 of 101 stays.
  const Case cases[] = {
      {"edUDecimal", "214748364", 9, 0, 0, '7', "2147483647"},
      {"edUDecimal", "214748364", 9, 0, 0, '8', "214748364"},
      {"edUDecimal", "147483647", 0, 0, 0, '2', "2147483647"},
      {"edUDecimal", "147483648", 0, 0, 0, '2', "147483648"},
      {"edUDecimal", "999999999", 0, 0, 0, '1', "1999999999"},
      {"edUDecimal", "123", 1, 0, 0, '5', "1523"},
      {"edUDecimal", "5", 0, 0, 0, '-', "-5"},
      {"edUDecimal", "5", 1, 0, 0, '-', "5"},
      {"edUDecimal", "-5", 0, 0, 0, '-', "-5"},
      {"edUDecimal", "2147483647", 10, 9, 1, '8', "2147483647"},
      {"edUDecimal", "2147483647", 10, 9, 1, '6', "2147483646"},
      {"edUDecimal", "2147483647", 10, 0, 10, '9', "9"},
      {"edUDecimal", "2147483647", 4, 2, 2, '9', "219483647"},
      {"edUDecimal", "1234567890", 10, 0, 0, '1', "1234567890"},
      {"edUDecimal", "12", 2, 0, 0, 'a', "12"},
      {"edUDecimal", "12", 2, 0, 0, ' ', "12"},
      {"edUOctal", "1", 1, 0, 0, '8', "1"},
      {"edUOctal", "1", 1, 0, 0, '9', "1"},
      {"edUOctal", "1777777777", 10, 0, 0, '7', "17777777777"},
      {"edUOctal", "3777777777", 10, 0, 0, '7', "37777777777"},
      {"edUOctal", "4000000000", 10, 0, 0, '0', "4000000000"},
      {"edUOctal", "3777777777", 0, 0, 0, '7', "3777777777"},
      {"edUOctal", "4000000000", 1, 0, 1, '3', "3000000000"},
      {"edUOctal", "17", 0, 0, 0, '-', "-17"},
      {"edUOctal", "17", 1, 0, 0, '-', "17"},
      {"edUHex", "ff", 2, 0, 0, 'a', "ffA"},
      {"edUHex", "", 0, 0, 0, 'g', ""},
      {"edUHex", "FFFFFFF", 0, 0, 0, '0', "0FFFFFFF"},
      {"edUHex", "0FFFFFFF", 0, 0, 0, 'F', "0FFFFFFF"},
      {"edUHex", "FFFFFFFF", 3, 0, 8, 'c', "C"},
      {"edUHex", "12", 0, 0, 0, '-', "12"},
      {"edUBinary", "", 0, 0, 0, '0', ""},
      {"edUBinary", "", 0, 0, 0, '1', "1"},
      {"edUBinary", "1", 1, 0, 0, '0', "10"},
      {"edUBinary", "1", 0, 0, 0, '0', "1"},
      {"edUBinary", "1", 0, 0, 0, '1', "11"},
      {"edUBinary", "101", 1, 0, 1, '0', "101"},
      {"edUBinary", "101", 2, 1, 1, '1', "111"},
      {"edUBinary", "1", 1, 0, 0, '2', "1"},
  };
  for (const auto &c : cases) {
    Edit *edit = FieldNamed(c.field);
    edit->SetFocus();
    ProcessEvents();
    // The text goes in first, because the caret and selection positions count its characters. It
    // replaces whatever the previous row left, so no clear is needed.
    edit->SetText(QLatin1String(c.text));
    // With a selection, caret only chooses the end: equal to selStart puts it at the start, any
    // other value at the far end. The hex row with caret 3 and eight selected characters thus has
    // its caret at 8. A negative length makes Qt select backwards from the given position.
    if (c.selLength > 0) {
      // the caret at one end of the selection
      if (c.caret == c.selStart) edit->setSelection(c.selStart + c.selLength, -c.selLength);
      else edit->setSelection(c.selStart, c.selLength);
    } else {
      edit->setCursorPosition(c.caret);
    }
    edit->TypeKey(QLatin1Char(c.key));
    EXPECT_EQ(edit->Text(), QLatin1String(c.after))
        << c.field << " \"" << c.text << "\" caret " << c.caret << " selection " << c.selStart << "+" << c.selLength
        << " key " << c.key;
  }
  EXPECT_EQ(svc->beeps, 0) << "refused keys are dropped silently";
}

TEST_F(Converter, TypingLimitsStopTheKeyboardOnly)
{
  // The minus sign counts towards the ten characters, so the final 8 is dropped and the field
  // keeps a different, shorter number.
  TypeInto(foUConvert->edUDecimal, QStringLiteral("-2147483648"));
  EXPECT_EQ(foUConvert->edUDecimal->Text(), "-214748364") << "eleven characters cannot be typed";
  foUConvert->buUClear->Click();
  TypeInto(foUConvert->edUHex, QStringLiteral("80000000"));
  EXPECT_EQ(foUConvert->edUOctal->Text(), "-20000000000") << "twelve characters written into an 11-key field";
  EXPECT_EQ(foUConvert->edUDecimal->Text(), "-2147483648");
  foUConvert->buUClear->Click();
  TypeInto(foUConvert->edUBinary, Ones32 + QStringLiteral("1"));
  EXPECT_EQ(foUConvert->edUBinary->Text(), Ones32);
  foUConvert->buUClear->Click();
  // Twelve digits are sent and the last is dropped. The eleven that remain have all 32 bits set,
  // hence -1 in decimal.
  TypeInto(foUConvert->edUOctal, QStringLiteral("377777777770"));
  EXPECT_EQ(foUConvert->edUOctal->Text(), "37777777777");
  EXPECT_EQ(foUConvert->edUDecimal->Text(), "-1");
}

TEST_F(Converter, EnterChangesNothingAndKeepsTheFocus)
{
  // The text 1 is valid and means the same in all four bases, so one input serves every field.
  // Key_Return is the main key and Key_Enter the one on the numeric keypad; Qt reports them as
  // different keys, so both are tried.
  for (Edit *edit : {foUConvert->edUDecimal, foUConvert->edUHex, foUConvert->edUOctal, foUConvert->edUBinary}) {
    foUConvert->buUClear->Click();
    TypeInto(edit, QStringLiteral("1"));
    const Fields before = Now();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      QTest::keyClick(edit, key);
      ProcessEvents();
      EXPECT_EQ(QApplication::focusWidget(), edit) << edit->objectName().toStdString();
      ExpectFields(before, "Enter in " + edit->objectName().toStdString());
    }
    EXPECT_TRUE(foUConvert->Visible());
  }
  EXPECT_EQ(svc->beeps, 0);
}

TEST_F(Converter, ActivationFromAnotherWindowClearsButComingBackFromAnotherProgramDoesNot)
{
  TypeInto(foUConvert->edUDecimal, QStringLiteral("255"));
  const Fields typed = Now();
  ASSERT_EQ(typed.hex, "FF");

  // the program loses the focus to another program and gets it back on this window
  QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
  // sendEvent calls the window's handler at once and does not take ownership, so the events can
  // live on the stack and activate can be sent a second time below. No other window of the program
  // becomes active in between, which is what makes this a return from another program.
  QApplication::sendEvent(foUConvert, &deactivate);
  QApplication::sendEvent(foUConvert, &activate);
  ExpectFields(typed, "back from another program");

  // another of our windows becomes active, then the converter again
  fo1Start->Show();
  ProcessEvents();
  // The same event as before; the difference is that the start window was shown in between. This
  // time the fields are emptied.
  QApplication::sendEvent(foUConvert, &activate);
  ExpectFields({}, "activated from the start window");
  // Asks the converter for its own focus child, which Qt remembers even while another window is
  // active. Focused() is used further down, after the window has really been activated.
  EXPECT_EQ(foUConvert->focusWidget(), foUConvert->edUDecimal);

  // and through the start window's button
  foUConvert->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(foUConvert));
  ProcessEvents();
  // Fills the fields again, so that finding them empty afterwards proves they were cleared anew.
  TypeInto(foUConvert->edUHex, QStringLiteral("10"));
  fo1Start->Show();
  fo1Start->bu1ConvertValue->click();
  ASSERT_TRUE(QTest::qWaitForWindowActive(foUConvert));
  ProcessEvents();
  ExpectFields({}, "shown by the Convert button");
  EXPECT_TRUE(foUConvert->edUDecimal->Focused());
}

TEST_F(Converter, ClearAllExitAndTheCloseBox)
{
  TypeInto(foUConvert->edUDecimal, QStringLiteral("-1"));
  QTest::mouseClick(foUConvert->buUClear, Qt::LeftButton);
  ExpectFields({}, "Clear all");
  EXPECT_TRUE(foUConvert->Visible());

  TypeInto(foUConvert->edUOctal, QStringLiteral("17"));
  QTest::mouseClick(foUConvert->buUOK, Qt::LeftButton);
  EXPECT_FALSE(foUConvert->Visible());
  // The fields can still be read because Exit hides the window without destroying it, and they are
  // emptied at closing, not merely at the next showing.
  ExpectFields({}, "Exit");

  // The window is hidden now, so it is opened again the way the fixture does it before the second
  // way of closing is tried.
  fo1Start->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fo1Start));
  fo1Start->bu1ConvertValue->click();
  ASSERT_TRUE(QTest::qWaitForWindowActive(foUConvert));
  ProcessEvents();
  TypeInto(foUConvert->edUBinary, QStringLiteral("1"));
  foUConvert->Close();
  EXPECT_FALSE(foUConvert->Visible());
  ExpectFields({}, "close box");
}

TEST_F(Converter, CalculatorButtonIsHiddenWithoutACalculator)
{
  EXPECT_TRUE(foUConvert->buUCalculator->isHidden());
  EXPECT_TRUE(foUConvert->CalculatorPath.isEmpty());
  // Showing the window must not start anything by itself.
  EXPECT_TRUE(svc->started.empty());
}

TEST_F(Converter, CalculatorButtonStartsTheCalculatorFoundAtCreation)
{
  svc->calculator = QStringLiteral("/usr/bin/galculator");
  // A second converter is built because the fixture's own was created before the path was set. The
  // path is changed again straight after construction, so the expected galculator shows that the
  // constructor's finding is kept and not looked up at the click. The unique_ptr destroys the
  // window even when the ASSERT below leaves early.
  auto converter = std::make_unique<TfoUConvert>();
  svc->calculator = QStringLiteral("/usr/bin/other");
  converter->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(converter.get()));
  EXPECT_FALSE(converter->buUCalculator->isHidden());
  EXPECT_TRUE(converter->buUCalculator->isVisible());
  QTest::mouseClick(converter->buUCalculator, Qt::LeftButton);
  // Comparing the whole list also checks that one click starts exactly one program.
  EXPECT_EQ(svc->started, (std::vector<QString>{"/usr/bin/galculator"}));
  EXPECT_TRUE(converter->Visible());
}

} // namespace
