/*
 * Builds the value converter window and connects its fields to the conversion and key functions of
 * valueconvert.h. A key press goes through FilterFieldKey, which may drop it. A change of text
 * then runs the handler of that field, which converts the text and writes the results into the
 * other three fields. The value is held nowhere but in the fields, so emptying them resets the
 * converter. The calculator's path is looked up once, at creation, and used again when its button
 * is clicked.
 */
#include "text/convert.h"

#include "platform/services.h"
#include "shared/colourstate.h"
#include "text/valueconvert.h"

#include <iterator>

TfoUConvert *foUConvert = nullptr;

namespace {

// Four rows 30 pixels apart: a title at the left, its field beside it; the buttons stand in a
// column right of the shorter fields, under the long binary field.
constexpr int LabelLeft = 2;
// Tops of the titles. The fields start EditAbove higher, at 0, 30, 60 and 90.
constexpr int RowTop[4] = {4, 34, 64, 94};
constexpr int EditLeft = 46, EditHeight = 21;
// The title's text sits 4 pixels below the top of its field.
constexpr int EditAbove = 4;
// The binary field reaches x = 46 + 202 = 248, across the button column that starts at 172, so no
// button can stand in its row. The short fields end at 142 and leave that column free.
constexpr int BinaryWidth = 202, ShortWidth = 96;
constexpr int ButtonLeft = 172, ButtonWidth = 75, ButtonHeight = 25;

// The key as the field's filter lets it through, or #0.
template <typename Accept>
void FilterFieldKey(const Edit *edit, QChar &key, Accept accept)
{
  const int selLength = int(edit->selectionLength());
  // Without a selection Qt's selectionStart() gives -1, so the caret position stands in as the
  // start of an empty selection.
  const int selStart = selLength > 0 ? edit->selectionStart() : edit->cursorPosition();
  // The filter gets the text as it is before the key takes effect, with the caret and the
  // selection the key would replace. The key goes in by reference, so a filter can also change it;
  // a refused key becomes #0.
  if (!accept(edit->Text(), edit->cursorPosition(), selStart, selLength, key)) key = QChar(0);
}

} // namespace

TfoUConvert::TfoUConvert() : Form(QStringLiteral("foUConvert"), WindowColour)
{
  SetCaption(QStringLiteral("Convert values"));
  SetBorder(BorderStyle::Single, true, true, false);
  SetStayOnTop(true);
  move(379, 303);
  SetClientSize(252, 122);

  laUBinary = new Label(this, QStringLiteral("laUBinary"), QStringLiteral("Binary"));
  laUOctal = new Label(this, QStringLiteral("laUOctal"), QStringLiteral("Octal"));
  Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("Decimal"));
  Label2 = new Label(this, QStringLiteral("Label2"), QStringLiteral("Hex."));
  Label *titles[4] = {laUBinary, laUOctal, Label1, Label2};
  for (int row = 0; row < 4; ++row) PlaceAt(titles[row], LabelLeft, RowTop[row]);

  edUBinary = new Edit(this, QStringLiteral("edUBinary"));
  Place(edUBinary, EditLeft, RowTop[0] - EditAbove, BinaryWidth, EditHeight);
  edUOctal = new Edit(this, QStringLiteral("edUOctal"));
  Place(edUOctal, EditLeft, RowTop[1] - EditAbove, ShortWidth, EditHeight);
  edUDecimal = new Edit(this, QStringLiteral("edUDecimal"));
  Place(edUDecimal, EditLeft, RowTop[2] - EditAbove, ShortWidth, EditHeight);
  edUHex = new Edit(this, QStringLiteral("edUHex"));
  Place(edUHex, EditLeft, RowTop[3] - EditAbove, ShortWidth, EditHeight);
  // Typing limits only: the values the window writes itself (such as -20000000000 in the octal
  // field) are longer than what may be typed and must not be cut.
  edUBinary->MaxLength = BinaryMaxLength;
  edUOctal->MaxLength = OctalMaxLength;
  edUDecimal->MaxLength = DecimalMaxLength;
  edUHex->MaxLength = HexMaxLength;

  // Each button is centred on the line of a short field.
  const int buttonTop = (EditHeight - ButtonHeight) / 2 - EditAbove;
  // With the heights 21 and 25, buttonTop is -2 - 4 = -6. In the second row the button then covers
  // y 28 to 53 and the field 30 to 51, both centred on 40.5. The buttons use rows 1 to 3, beside
  // the short fields.
  buUClear = new Button(this, QStringLiteral("buUClear"), QStringLiteral("Clear all"), QStringLiteral("Clear all values"));
  Place(buUClear, ButtonLeft, RowTop[1] + buttonTop, ButtonWidth, ButtonHeight);
  buUOK = new Button(this, QStringLiteral("buUOK"), QStringLiteral("Exit"), QStringLiteral("Close window"));
  Place(buUOK, ButtonLeft, RowTop[2] + buttonTop, ButtonWidth, ButtonHeight);
  buUCalculator = new Button(this, QStringLiteral("buUCalculator"), QStringLiteral("Calculator"), QStringLiteral("Load calculator"));
  Place(buUCalculator, ButtonLeft, RowTop[3] + buttonTop, ButtonWidth, ButtonHeight);

  // Decimal comes first, matching the field FormActivate focuses. The loop links neighbouring
  // pairs, so the seven controls need six calls, and the bound i + 1 keeps it from reading past
  // the last one.
  QWidget *tabOrder[] = {edUDecimal, edUHex, edUBinary, edUOctal, buUClear, buUOK, buUCalculator};
  for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i) setTabOrder(tabOrder[i], tabOrder[i + 1]);

  edUDecimal->OnChange = [this] { edUDecimalChange(); };
  edUHex->OnChange = [this] { edUHexChange(); };
  edUOctal->OnChange = [this] { edUOctalChange(); };
  edUBinary->OnChange = [this] { edUBinaryChange(); };
  edUDecimal->OnKeyPress = [this](QChar &key) { edUDecimalKeyPress(key); };
  edUHex->OnKeyPress = [this](QChar &key) { edUHexKeyPress(key); };
  edUOctal->OnKeyPress = [this](QChar &key) { edUOctalKeyPress(key); };
  edUBinary->OnKeyPress = [this](QChar &key) { edUBinaryKeyPress(key); };
  buUClear->OnClick = [this] { buUClearClick(); };
  buUOK->OnClick = [this] { buUOKClick(); };
  buUCalculator->OnClick = [this] { buUCalculatorClick(); };
  // Must come after the controls are made, because FormCreate may hide buUCalculator.
  FormCreate();
}

void TfoUConvert::FormCreate()
{
  CalculatorPath = services().FindCalculator();
  // An empty path means no calculator was found. Hiding the button keeps the user from starting a
  // program with an empty path.
  if (CalculatorPath.isEmpty()) buUCalculator->hide();
  SetColor(WindowColour);
}

// Runs at every activation, so values left in the fields do not survive a switch to another window
// and back.
void TfoUConvert::FormActivate()
{
  ClearAll();
  edUDecimal->SetFocus();
}

// Finish empties the fields as well as hiding the window. The Hide action keeps the form object,
// so the same window can be shown again.
void TfoUConvert::FormClose(CloseAction &action)
{
  Finish();
  action = CloseAction::Hide;
}

void TfoUConvert::ClearAll()
{
  for (Edit *e : {edUBinary, edUOctal, edUDecimal, edUHex}) e->SetText(QString());
}

void TfoUConvert::Finish()
{
  ClearAll();
  Hide();
}

// The change handlers act only for the field being typed in: their own writes into the other
// fields then change nothing further.

void TfoUConvert::edUDecimalChange()
{
  if (!edUDecimal->Focused()) return;
  const ConverterFields f = ConvertFromDecimal(edUDecimal->Text());
  // The typed field is not written back, so the conversion leaves its text and caret as the user
  // has them. The same holds for the other three change handlers.
  edUBinary->SetText(f.binary);
  edUOctal->SetText(f.octal);
  edUHex->SetText(f.hex);
}

void TfoUConvert::edUHexChange()
{
  if (!edUHex->Focused()) return;
  const ConverterFields f = ConvertFromHex(edUHex->Text());
  edUDecimal->SetText(f.decimal);
  edUBinary->SetText(f.binary);
  edUOctal->SetText(f.octal);
}

void TfoUConvert::edUOctalChange()
{
  if (!edUOctal->Focused()) return;
  const ConverterFields f = ConvertFromOctal(edUOctal->Text());
  edUBinary->SetText(f.binary);
  edUDecimal->SetText(f.decimal);
  edUHex->SetText(f.hex);
}

void TfoUConvert::edUBinaryChange()
{
  if (!edUBinary->Focused()) return;
  const ConverterFields f = ConvertFromBinary(edUBinary->Text());
  edUDecimal->SetText(f.decimal);
  edUOctal->SetText(f.octal);
  edUHex->SetText(f.hex);
}

void TfoUConvert::edUDecimalKeyPress(QChar &key)
{
  FilterFieldKey(edUDecimal, key, [](const QString &t, int caret, int start, int length, QChar &k) {
    return AcceptDecimalKey(t, caret, start, length, k);
  });
}

void TfoUConvert::edUHexKeyPress(QChar &key)
{
  FilterFieldKey(edUHex, key, AcceptHexKey);
}

void TfoUConvert::edUOctalKeyPress(QChar &key)
{
  FilterFieldKey(edUOctal, key, [](const QString &t, int caret, int start, int length, QChar &k) {
    return AcceptOctalKey(t, caret, start, length, k);
  });
}

void TfoUConvert::edUBinaryKeyPress(QChar &key)
{
  FilterFieldKey(edUBinary, key, [](const QString &t, int caret, int start, int length, QChar &k) {
    return AcceptBinaryKey(t, caret, start, length, k);
  });
}

void TfoUConvert::buUClearClick()
{
  ClearAll();
}

// Calls Finish directly, as FormClose does, so both ways of leaving empty the fields.
void TfoUConvert::buUOKClick()
{
  Finish();
}

// Relies on FormCreate having stored a path; the path is not looked up again here.
void TfoUConvert::buUCalculatorClick()
{
  services().StartProgram(CalculatorPath);
}
