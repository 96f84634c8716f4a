/*
 * Draws a grid of special characters and shows the value and name of the selected one in two
 * read-only fields, each with a copy button. Painting draws the grid and selects cell 1; a mouse
 * click moves the selection. SelectedCell and the canvas pen are shared state: CellFrame outlines
 * whatever cell is selected in whatever colour the pen has, so callers set both first.
 */
#include "text/special.h"

#include "platform/startup.h"
#include "shared/colourstate.h"
#include "text/specialchars.h"

#include <vector>

Tfo7Special *fo7Special = nullptr;

namespace {

constexpr int EditHeight = 21;
constexpr int CopyButtonSize = 25;

// The characters are drawn larger than the window's own font, which the labels and edits keep.
FontSpec GridFont()
{
  FontSpec f;
  f.Name = QStringLiteral("Times New Roman");
  f.Height = 0;
  f.Size = 12;
  f.Bold = true;
  return f;
}

std::vector<TPoint> ToPoints(const std::array<QPoint, 5> &line)
{
  std::vector<TPoint> points;
  points.reserve(line.size());
  for (const QPoint &p : line) points.push_back({p.x(), p.y()});
  return points;
}

} // namespace

Tfo7Special::Tfo7Special() : Form(QStringLiteral("fo7Special"), WindowColour)
{
  SetCaption(QStringLiteral("Special characters map"));
  SetStayOnTop(true);
  SetBounds(193, 75, 300, 370);

  la7Value = new Label(this, QStringLiteral("la7Value"), QStringLiteral("Character value"));
  PlaceAt(la7Value, 7, 28);
  ed7Decimal = new Edit(this, QStringLiteral("ed7Decimal"));
  ed7Decimal->SetReadOnlyField(true);
  Place(ed7Decimal, 17, 50, 41, EditHeight);
  BitBtn1 = new BitBtn(this, QStringLiteral("BitBtn1"), CopyGlyph, QStringLiteral("Copy character value to clipboard"));
  Place(BitBtn1, 80, 50, CopyButtonSize, CopyButtonSize);

  la7Name = new Label(this, QStringLiteral("la7Name"), QStringLiteral("Character name"));
  PlaceAt(la7Name, 7, 90);
  ed7Name = new Edit(this, QStringLiteral("ed7Name"));
  ed7Name->SetReadOnlyField(true);
  Place(ed7Name, 17, 110, 55, EditHeight);
  BitBtn2 = new BitBtn(this, QStringLiteral("BitBtn2"), CopyGlyph, QStringLiteral("Copy character name to clipboard"));
  Place(BitBtn2, 80, 110, CopyButtonSize, CopyButtonSize);

  la7Info = new Label(this, QStringLiteral("la7Info"),
                      QStringLiteral("Click on required character to display decimal value and HTML name"));
  la7Info->SetWordWrapBox(82, 65);
  PlaceAt(la7Info, 8, 160);

  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  FormCreate();
}

void Tfo7Special::FormCreate()
{
  SetColor(WindowColour);
}

// Each run ends with cell 1 selected, whichever cell was selected before. The black border is
// drawn before SelectCharacter, which turns the pen red and its width to 1.
void Tfo7Special::FormPaint()
{
  Canvas &c = GetCanvas();
  c.font = GridFont();
  c.brush = Brush{WindowColour, BrushStyle::Solid};
  for (int cell = 1; cell <= SpecialCellCount; ++cell) {
    const QPoint at = CellTextPosition(cell);
    c.TextOut(at.x(), at.y(), CellGlyph(cell));
  }
  c.pen.Color = colours::Black;
  c.pen.Width = 2;
  c.Polyline(ToPoints(GridBorder()));

  SelectedCell = 1;
  SelectCharacter();
  ShowSelection();
}

void Tfo7Special::FormMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
  // A click outside the cells leaves the selection alone. The button is not looked at, so any
  // mouse button selects.
  const auto cell = SpecialCellAt(x, y);
  if (!cell) return;
  // Wipes the old frame by drawing over it in the window's colour. This must happen while
  // SelectedCell still holds the old cell, or the red frame would stay behind.
  GetCanvas().pen.Color = WindowColour;
  CellFrame();
  SelectedCell = *cell;
  SelectCharacter();
  ShowSelection();
}

void Tfo7Special::FormClose(CloseAction &action)
{
  action = CloseAction::Hide;
}

void Tfo7Special::CellFrame()
{
  Canvas &c = GetCanvas();
  c.pen.Width = 1;
  // The :: picks the free function that gives the outline; without it the name would mean this
  // method.
  c.Polyline(ToPoints(::CellFrame(SelectedCell)));
  // Drawn outside a repaint: the screen shows it at the next blit.
  update();
}

// Loads the value and name of SelectedCell but does not touch the fields, so ShowSelection has to
// follow.
void Tfo7Special::SelectCharacter()
{
  GetCanvas().pen.Color = colours::Red;
  CellFrame();
  CharValue = ::CharValue(SelectedCell);
  CharName = ::CharName(SelectedCell);
}

void Tfo7Special::ShowSelection()
{
  ed7Decimal->SetText(CharValue);
  ed7Name->SetText(CharName);
}

void Tfo7Special::BitBtn1Click()
{
  // Copying takes the selected text, so the whole field is selected first and stays selected
  // afterwards.
  ed7Decimal->SelectAll();
  ed7Decimal->CopyToClipboard();
}

void Tfo7Special::BitBtn2Click()
{
  ed7Name->SelectAll();
  ed7Name->CopyToClipboard();
}
