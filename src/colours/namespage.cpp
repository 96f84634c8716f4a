/*
 * Runs the colour names window, where a foreground and a background are picked from two lists or
 * by clicking a chart painted on the form. Both routes end in the same steps: the pick is stored
 * for its side, its chart cell is noted for the frame, the shared current colour is written and
 * the swatches are refreshed. EditingFore tells which side is being changed, and the Patch members
 * are scratch space for the colour last split into components. Old pick frames must be painted out
 * before a grid position changes, because only the stored position tells where they are.
 */
#include "colours/namespage.h"

#include "colours/htmlnames.h"
#include "platform/services.h"
#include "platform/startup.h"
#include "shared/colourstate.h"

Tfo3Names *fo3Names = nullptr;

namespace {

const QString InformationText = QStringLiteral(
    "These 140 colour names are recognized by Netscape Navigator and  MS Internet Explorer versions 3.0 and "
    "higher. They may be used instead of the RGB values for HTML colours. Only those enclosed in red are  named "
    "in the HTML specifications.");

// Where the preview of the picks sits: the background's outlined rectangle and the foreground's
// fill inside it.
constexpr TRect BackSample{50, 197, 210, 297};
// Inset by 20 pixels on each side of BackSample, so the background colour stays visible as a
// border round the foreground.
constexpr TRect ForeSample{70, 217, 190, 277};

// Copies the whole text of an edit; an empty edit empties the clipboard's text.
void CopyWholeText(Edit *edit)
{
  edit->SelectAll();
  if (edit->Text().isEmpty()) services().SetClipboardText(QString());
  else edit->CopyToClipboard();
}

// One side's pick panel: its title, then the value row and the name below its label, each edit
// with its copy button on the right.
struct PickPanel {
  // Only carries the pointers from MakePickPanel to the constructor, which copies them into the
  // window's members. The widgets are built with the form or the panel as their parent.
  Panel *panel;
  Label *title, *hexLabel, *nameLabel;
  Edit *hex, *name;
  BitBtn *nameCopy, *hexCopy;
};

// The side is built into the widget names, so "Fore" gives pa3Fore, ed3ForeHex and
// bb3ForeNameCopy, while sideWord appears only in the button hints. Positions of the inner
// controls count from the panel, so top alone moves the whole group; the tops 7 and 93 leave 6
// pixels between two panels 80 high.
PickPanel MakePickPanel(QWidget *form, const QString &side, const QString &title, const QString &sideWord, int top)
{
  PickPanel p;
  p.panel = new Panel(form, QStringLiteral("pa3") + side);
  Place(p.panel, 155, top, 145, 80);
  p.title = new Label(p.panel, QStringLiteral("la3") + side, title);
  PlaceAt(p.title, 6, 3);
  p.hexLabel = new Label(p.panel, QStringLiteral("la3") + side + QStringLiteral("Hex"), QStringLiteral("Hex. value"));
  PlaceAt(p.hexLabel, 6, 22);
  p.hex = new Edit(p.panel, QStringLiteral("ed3") + side + QStringLiteral("Hex"));
  // The value is read-only on both sides; the name edit is left writable here and the caller
  // decides.
  p.hex->SetReadOnlyField(true);
  p.hex->SetTabStop(false);
  Place(p.hex, 64, 18, 52, 21);
  p.hexCopy = new BitBtn(p.panel, QStringLiteral("bb3") + side + QStringLiteral("HexCopy"), CopyGlyph,
                         QStringLiteral("Copy %1 hex. value to clipboard").arg(sideWord));
  Place(p.hexCopy, 118, 17, 23, 23);
  p.nameLabel = new Label(p.panel, QStringLiteral("la3") + side + QStringLiteral("Name"), QStringLiteral("Colour name"));
  PlaceAt(p.nameLabel, 6, 41);
  p.name = new Edit(p.panel, QStringLiteral("ed3") + side + QStringLiteral("Name"));
  p.name->SetTabStop(false);
  Place(p.name, 4, 55, 112, 21);
  p.nameCopy = new BitBtn(p.panel, QStringLiteral("bb3") + side + QStringLiteral("NameCopy"), CopyGlyph,
                          QStringLiteral("Copy %1 name to clipboard").arg(sideWord));
  Place(p.nameCopy, 118, 54, 23, 23);
  return p;
}

} // namespace

Tfo3Names::Tfo3Names() : ColourWindow(QStringLiteral("fo3Names"))
{
  SetCaption(QStringLiteral("HTML colour names"));
  SetBorder(BorderStyle::Sizeable);
  SetStayOnTop(true);
  SetBounds(5, 0, 624, 452);

  li3names = new ListBox(this, QStringLiteral("li3names"));
  Place(li3names, 20, 7, 121, 70);
  la3colour = new Label(this, QStringLiteral("la3colour"), QStringLiteral("HTML colour name"));
  PlaceAt(la3colour, 36, 84);
  li3Back = new ListBox(this, QStringLiteral("li3Back"));
  Place(li3Back, 20, 102, 121, 70);

  const PickPanel fore = MakePickPanel(this, QStringLiteral("Fore"), QStringLiteral("Foreground"), QStringLiteral("foreground"), 7);
  pa3Fore = fore.panel;
  la3Fore = fore.title;
  la3ForeHex = fore.hexLabel;
  la3ForeName = fore.nameLabel;
  ed3ForeHex = fore.hex;
  ed3ForeName = fore.name;
  bb3ForeNameCopy = fore.nameCopy;
  bb3ForeHexCopy = fore.hexCopy;
  // Only the foreground's name is read-only: the background's may be typed over.
  ed3ForeName->SetReadOnlyField(true);

  const PickPanel back = MakePickPanel(this, QStringLiteral("Back"), QStringLiteral("Background"), QStringLiteral("background"), 93);
  pa3Back = back.panel;
  la3Back = back.title;
  la3BackHex = back.hexLabel;
  la3BackName = back.nameLabel;
  ed3BackHex = back.hex;
  ed3BackName = back.name;
  bb3BackNameCopy = back.nameCopy;
  bb3BackHexCopy = back.hexCopy;

  la3Clicks = new Label(this, QStringLiteral("la3Clicks"),
                        QStringLiteral("Left click colour patch for foreground, right click background"));
  PlaceAt(la3Clicks, 4, 180);

  bu3OK = new Button(this, QStringLiteral("bu3OK"), QStringLiteral("OK"), QStringLiteral("Accept colours"));
  Place(bu3OK, 230, 216, 75, 25);
  bu3Cancel = new Button(this, QStringLiteral("bu3Cancel"), QStringLiteral("Cancel"), QStringLiteral("Ignore selections"));
  Place(bu3Cancel, 230, 260, 75, 25);

  // The current colours: each half a swatch with its label and value beside it.
  pa3Current = new Panel(this, QStringLiteral("pa3Current"));
  Place(pa3Current, 11, 303, 280, 61);
  pa3ForeColour = new Panel(pa3Current, QStringLiteral("pa3ForeColour"));
  pa3ForeColour->SetBevels(Bevel::Lowered);
  Place(pa3ForeColour, 6, 6, 60, 49);
  la3ForeColour = new Label(pa3Current, QStringLiteral("la3ForeColour"), QStringLiteral("Current foreground"));
  la3ForeColour->SetWordWrapBox(70, 28);
  PlaceAt(la3ForeColour, 70, 5);
  ed3ForeColour = new Edit(pa3Current, QStringLiteral("ed3ForeColour"));
  ed3ForeColour->SetReadOnlyField(true);
  Place(ed3ForeColour, 70, 34, 60, 21);
  pa3BackColour = new Panel(pa3Current, QStringLiteral("pa3BackColour"));
  pa3BackColour->SetBevels(Bevel::Lowered);
  Place(pa3BackColour, 142, 6, 60, 49);
  la3BackColour = new Label(pa3Current, QStringLiteral("la3BackColour"), QStringLiteral("Current background"));
  la3BackColour->SetWordWrapBox(70, 28);
  PlaceAt(la3BackColour, 206, 5);
  ed3BackColour = new Edit(pa3Current, QStringLiteral("ed3BackColour"));
  ed3BackColour->SetReadOnlyField(true);
  Place(ed3BackColour, 206, 34, 60, 21);

  la3information = new Label(this, QStringLiteral("la3information"), InformationText);
  la3information->SetWordWrapBox(302, 52);
  PlaceAt(la3information, 2, 368);

  // The button and key arguments are dropped because the handlers ask the list for its current
  // row, so mouse and keyboard picks take the same path.
  li3names->OnMouseUp = [this](Qt::MouseButton) { li3namesMouseUp(); };
  li3names->OnKeyUp = [this](int) { li3namesKeyUp(); };
  li3Back->OnMouseUp = [this](Qt::MouseButton) { li3BackMouseUp(); };
  li3Back->OnKeyUp = [this](int) { li3BackKeyUp(); };
  bb3ForeNameCopy->OnClick = [this] { bb3ForeNameCopyClick(); };
  bb3BackNameCopy->OnClick = [this] { bb3BackNameCopyClick(); };
  bb3ForeHexCopy->OnClick = [this] { bb3ForeHexCopyClick(); };
  bb3BackHexCopy->OnClick = [this] { bb3BackHexCopyClick(); };
  bu3OK->OnClick = [this] { bu3OKClick(); };
  bu3Cancel->OnClick = [this] { bu3CancelClick(); };

  // Comes last because it fills the two list boxes, which must exist by then.
  FormCreate();
}

void Tfo3Names::FormCreate()
{
  // Both lists get the names in table order, so a row number serves directly as an index into
  // HtmlColourHex. Sorting or filtering a list would break that link.
  QStringList names;
  for (const char *name : HtmlColourNames) names << QString::fromLatin1(name);
  for (ListBox *list : {li3names, li3Back}) {
    list->SetItems(names);
    list->SetItemHeight(13);
  }
  SetColor(WindowColour);
}

// Only the preview is reset. The stored names, values and grid positions stay, so the edits, list
// rows and frames still show the earlier picks.
void Tfo3Names::ActivateColours()
{
  ForeShown = false;
  BackShown = false;
}

// Shows the shared colours, not this window's picks. The swatches use the components and the edits
// the hex text, so both must have been brought into line before the call.
void Tfo3Names::UpdateCurrent()
{
  pa3ForeColour->SetColor(RGBColor(ForeRed, ForeGreen, ForeBlue));
  ed3ForeColour->SetText(ForeColourHex);
  pa3BackColour->SetColor(RGBColor(BackRed, BackGreen, BackBlue));
  ed3BackColour->SetText(BackColourHex);
}

// Each call overwrites the previous result, so callers use the components before splitting another
// colour.
void Tfo3Names::SplitNameHex(const QString &hex)
{
  PatchHex = hex;
  HexToRGB(hex, PatchRed, PatchGreen, PatchBlue);
}

// The background goes first because its filled rectangle would cover the foreground sample inside
// it. A side that is not marked shown is left out.
void Tfo3Names::DrawNameSample()
{
  Canvas &c = GetCanvas();
  if (BackShown) {
    SplitNameHex(BackNameHex);
    c.pen = Pen{colours::White, 2, PenStyle::Solid, PenMode::Copy};
    c.brush = Brush{RGBColor(PatchRed, PatchGreen, PatchBlue), BrushStyle::Solid};
    c.Rectangle(BackSample);
  }
  if (ForeShown) {
    SplitNameHex(ForeNameHex);
    c.brush = Brush{RGBColor(PatchRed, PatchGreen, PatchBlue), BrushStyle::Solid};
    c.FillRect(ForeSample);
  }
}

void Tfo3Names::DrawChart()
{
  Canvas &c = GetCanvas();
  for (int cell = 1; cell <= HtmlColourCount; ++cell) {
    SplitNameHex(GridCellHex(cell));
    // Resets the pen on every pass; otherwise the red pen of a framed cell would outline the next
    // patch.
    c.pen = Pen{};
    c.brush = Brush{RGBColor(PatchRed, PatchGreen, PatchBlue), BrushStyle::Solid};
    c.Rectangle(NamePatchRect(cell));
    if (IsSpecNamePosition(cell)) {
      c.pen = Pen{colours::Red, 1, PenStyle::Solid, PenMode::Copy};
      // The clear brush leaves the inside alone, so the red square does not paint over the patch
      // just drawn.
      c.brush = Brush{colours::White, BrushStyle::Clear};
      c.Rectangle(RedFrameRect(cell));
    }
  }
}

// Works on MouseX and MouseY, which must be set first. On a miss index keeps its old value, so
// callers must test hit before using it.
void Tfo3Names::NameColourAt(int &index, bool &hit)
{
  // The leading colons pick the free function from htmlnames; without them the name would mean
  // this member.
  const std::optional<int> found = ::NameColourAt(MouseX, MouseY);
  hit = found.has_value();
  if (!hit) return;
  index = *found;
  SplitNameHex(QString::fromLatin1(HtmlColourHex[std::size_t(index)]));
}

// EditingFore chooses the side, so it has to be set before the call. The number counts from 1, one
// more than the list row.
void Tfo3Names::StoreGridPosition(int nameNumber)
{
  (EditingFore ? ForeGridPos : BackGridPos) = GridPositionOf(nameNumber);
}

// Erasing means drawing the same outline in the window colour, at the position stored now. Called
// after the position has changed, it would leave the old frame standing.
void Tfo3Names::DrawSelectionFrame(bool draw, bool isFore)
{
  Canvas &c = GetCanvas();
  const TColor colour = !draw ? WindowColour : isFore ? colours::White : colours::Black;
  c.pen = Pen{colour, 2, PenStyle::Solid, PenMode::Copy};
  c.brush = Brush{WindowColour, BrushStyle::Clear};
  c.Rectangle(PickFrameRect(isFore ? ForeGridPos : BackGridPos));
}

// When both picks share a cell, the black frame is drawn last and covers the white one. Both
// frames are erased and redrawn together, since erasing one side alone would also remove the
// other's frame from a shared cell.
void Tfo3Names::DrawSelectionFrames(bool draw)
{
  DrawSelectionFrame(draw, true);
  DrawSelectionFrame(draw, false);
}

// Updates this window's record and edits only; WriteSharedColour passes the value on. The index
// must be in 0..139, which PickFromList checks and the hit test guarantees.
void Tfo3Names::SetSidePick(bool isFore, int index)
{
  const QString hex = QString::fromLatin1(HtmlColourHex[std::size_t(index)]);
  const QString name = (isFore ? li3names : li3Back)->item(index)->text();
  if (isFore) {
    ForeNameHex = hex;
    ForeName = name;
    ForeNameIndex = index;
    ed3ForeHex->SetText(hex);
    ed3ForeName->SetText(name);
  } else {
    BackNameHex = hex;
    BackName = name;
    BackNameIndex = index;
    ed3BackHex->SetText(hex);
    ed3BackName->SetText(name);
  }
}

// Copies the side's stored value, so SetSidePick has to run first. The hex is assigned before the
// conversion that derives the components from it.
void Tfo3Names::WriteSharedColour(bool isFore)
{
  if (isFore) {
    ForeColourHex = ForeNameHex;
    ForeHexToRGB();
  } else {
    BackColourHex = BackNameHex;
    BackHexToRGB();
  }
}

// There is no button check here; FormPaint disables the list of a side that may not be chosen.
// Picking row 2, "aqua", stores 00FFFF, passes 3 to StoreGridPosition and so moves the frame to
// cell 20.
void Tfo3Names::PickFromList(bool isFore)
{
  DrawSelectionFrames(false);
  EditingFore = isFore;
  const int index = (isFore ? li3names : li3Back)->ItemIndex();
  // Without a valid row the stored pick and the shared colours stay as they were, and the frames
  // are redrawn where they stood.
  if (index >= 0 && index < HtmlColourCount) {
    SetSidePick(isFore, index);
    StoreGridPosition(index + 1);
    (isFore ? ForeShown : BackShown) = true;
    DrawNameSample();
  }
  DrawSelectionFrames(true);
  if (index >= 0 && index < HtmlColourCount) {
    WriteSharedColour(isFore);
    UpdateCurrent();
  }
  update();
}

void Tfo3Names::li3namesMouseUp() { PickFromList(true); }
void Tfo3Names::li3namesKeyUp() { PickFromList(true); }
void Tfo3Names::li3BackMouseUp() { PickFromList(false); }
void Tfo3Names::li3BackKeyUp() { PickFromList(false); }

void Tfo3Names::FormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
  // Leaves before anything is erased, so a refused button changes neither the frames nor the
  // picks.
  if (!ButtonMayChoose(button)) return;
  DrawSelectionFrames(false);
  // Kept so that a miss can put the side back; EditingFore has to change before it is known
  // whether a patch was hit.
  const bool notedEditingFore = EditingFore;
  const bool isFore = ChoosesForeground(button);
  EditingFore = isFore;
  MouseX = x;
  MouseY = y;
  int index = 0;
  bool hit = false;
  NameColourAt(index, hit);
  if (!hit) {
    // A release between patches is no pick: the side is not marked shown either, so the preview
    // never shows a side that was not picked since the activation.
    EditingFore = notedEditingFore;
    DrawSelectionFrames(true);
    update();
    return;
  }
  (isFore ? ForeShown : BackShown) = true;
  // A left release at (590, 50) falls in column 9, row 1 and gives index 2, "aqua"; the 3 passed
  // here leads back to cell 20.
  StoreGridPosition(index + 1);
  (isFore ? li3names : li3Back)->SetItemIndex(index);
  // Must precede WriteSharedColour and DrawNameSample, which both read the value it stores.
  SetSidePick(isFore, index);
  WriteSharedColour(isFore);
  UpdateCurrent();
  DrawNameSample();
  DrawSelectionFrames(true);
  update();
}

// Rebuilds the whole display from the stored picks and the shared state, so changes made elsewhere
// to the selection flags or the current colours appear at the next repaint.
void Tfo3Names::FormPaint()
{
  const bool fore = ForegroundEnabled();
  const bool back = BackgroundEnabled();
  la3information->setEnabled(fore);
  li3names->setEnabled(fore);
  pa3Fore->setEnabled(fore);
  pa3Back->setEnabled(back);
  li3Back->setEnabled(back);

  // The edits are refilled on every paint, so a background name typed by hand lasts only until the
  // next one.
  ed3ForeHex->SetText(ForeNameHex);
  ed3ForeName->SetText(ForeName);
  ed3BackHex->SetText(BackNameHex);
  ed3BackName->SetText(BackName);

  DrawNameSample();
  DrawChart();

  // The focus goes to the list of the wanted side, the foreground's unless only a background is
  // being selected. The enabling above has to come first, as a disabled widget does not take the
  // focus.
  li3names->SetItemIndex(ForeNameIndex);
  (SelectingBackground ? li3Back : li3names)->setFocus();
  li3Back->SetItemIndex(BackNameIndex);

  DrawSelectionFrames(true);
  UpdateCurrent();
}

void Tfo3Names::bb3ForeNameCopyClick() { CopyWholeText(ed3ForeName); }
void Tfo3Names::bb3BackNameCopyClick() { CopyWholeText(ed3BackName); }
void Tfo3Names::bb3ForeHexCopyClick() { CopyWholeText(ed3ForeHex); }
void Tfo3Names::bb3BackHexCopyClick() { CopyWholeText(ed3BackHex); }

// The picks are already in the shared colours by now, so OK only has to accept them, while Cancel
// has to bring the saved copies back.
void Tfo3Names::bu3OKClick() { AcceptAndHide(); }
void Tfo3Names::bu3CancelClick() { CancelColours(); }
