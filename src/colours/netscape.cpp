/*
 * Builds a colour window with two fixed palettes, turns mouse releases on them into foreground or
 * background picks, and previews those picks. A pick travels from the release point through the
 * hit test in palettes.cpp to a hex value, which goes both into this window's own fields and into
 * the shared colours. Painting works the other way: FormPaint restores the palettes, edits,
 * preview and swatches from those stored values, so a pick survives a repaint. The shown flags are
 * reset at activation and the window's own values at closing, so the two have different lifetimes.
 */
#include "colours/netscape.h"

#include "colours/palettes.h"
#include "platform/services.h"
#include "platform/startup.h"
#include "shared/colourstate.h"

#include <algorithm>

Tfo5Netscape *fo5Netscape = nullptr;

namespace {

const QString Text1 = QStringLiteral(
    "Browsers use the Netscape Navigator standard and display the 216 colours in the left panel without "
    "dithering on both PCs and Macs when configured for 256 colours.");
const QString Text2 = QStringLiteral(
    "However, colours in the right panel will only display undithered on Macs and X-windows displays, as the "
    "256 colour SVGA colour map on a PC reserves some colours for the system itself.");

// Where the preview of the picks sits: the background's outlined rectangle and the foreground's
// fill inside it.
constexpr TRect BackSample{50, 120, 240, 230};
// This lies wholly inside BackSample, leaving 30 pixels of background at the left and 40 at the
// right, so both picks can be judged together.
constexpr TRect ForeSample{80, 150, 200, 210};

// Copies the whole text of an edit; an empty edit, nothing picked yet, empties the clipboard's
// text rather than leaving what was there.
void CopyWholeText(Edit *edit)
{
  edit->SelectAll();
  if (edit->Text().isEmpty()) services().SetClipboardText(QString());
  else edit->CopyToClipboard();
}

// One side's pick panel: its title, then the value's label above the edit with its copy button.
void MakePickPanel(QWidget *form, const QString &side, const QString &title, const QString &sideWord, int left,
                   int width, Panel *&panel, Label *&titleLabel, Label *&hexLabel, Edit *&edit, BitBtn *&copy)
{
  // The side string completes the object names, so "Fore" gives pa5Fore, la5ForeHex and
  // bb5ForeCopy. The new controls come back through the reference parameters, and the copy button
  // still has no click handler.
  panel = new Panel(form, QStringLiteral("pa5") + side);
  Place(panel, left, 20, width, 81);
  // The title is centred: the background's nearly fills its narrower panel.
  titleLabel = new Label(panel, QStringLiteral("la5") + side, title);
  // The label must exist before this line because its own width decides its position. A title 100
  // wide in a panel of 130 starts at 15; one wider than the panel would give a negative offset,
  // which is held at 1.
  PlaceAt(titleLabel, std::max(1, (width - titleLabel->width()) / 2), 6);
  hexLabel = new Label(panel, QStringLiteral("la5") + side + QStringLiteral("Hex"), QStringLiteral("Hex. value"));
  PlaceAt(hexLabel, 6, 29);
  edit = new Edit(panel, QStringLiteral("ed5") + side);
  edit->SetReadOnlyField(true);
  Place(edit, 6, 46, 60, 21);
  copy = new BitBtn(panel, QStringLiteral("bb5") + side + QStringLiteral("Copy"), CopyGlyph,
                    QStringLiteral("Copy %1 value to clipboard").arg(sideWord));
  Place(copy, 72, 44, 25, 25);
}

// One half of the current-colour panel: the swatch with its label and value beside it.
void MakeCurrent(Panel *parent, const QString &side, const QString &caption, int left, Panel *&swatch, Label *&label,
                 Edit *&edit)
{
  // Everything is placed relative to left and takes 115 pixels: with left 6 the group spans 6 to
  // 121, with left 136 it spans 136 to 251, which fits the 264 of the parent.
  swatch = new Panel(parent, QStringLiteral("pa5") + side + QStringLiteral("Colour"));
  swatch->SetBevels(Bevel::Lowered);
  Place(swatch, left, 8, 50, 41);
  label = new Label(parent, QStringLiteral("la5") + side + QStringLiteral("Colour"), caption);
  label->SetWordWrapBox(70, 28);
  PlaceAt(label, left + 55, 4);
  edit = new Edit(parent, QStringLiteral("ed5") + side + QStringLiteral("Colour"));
  edit->SetReadOnlyField(true);
  Place(edit, left + 55, 31, 60, 21);
}

} // namespace

Tfo5Netscape::Tfo5Netscape() : ColourWindow(QStringLiteral("fo5Netscape"))
{
  SetCaption(QStringLiteral("Browsers colour palettes"));
  SetBorder(BorderStyle::Sizeable);
  SetStayOnTop(true);
  SetBounds(5, 0, 624, 452);

  la5PCandMac = new Label(this, QStringLiteral("la5PCandMac"), QStringLiteral("PC and Macintosh"));
  PlaceAt(la5PCandMac, 364, 5);
  la5Mac = new Label(this, QStringLiteral("la5Mac"), QStringLiteral("Macintosh"));
  PlaceAt(la5Mac, 555, 5);

  // The two pick panels cover x 10 to 145 and 155 to 285, and so end before the left palette at
  // 300. The palettes are painted on the form itself, so a control moved over them would hide
  // cells.
  MakePickPanel(this, QStringLiteral("Fore"), QStringLiteral("Foreground - left click"), QStringLiteral("foreground"), 10,
                135, pa5Fore, la5Fore, la5ForeHex, ed5Fore, bb5ForeCopy);
  MakePickPanel(this, QStringLiteral("Back"), QStringLiteral("Background - right click"), QStringLiteral("background"),
                155, 130, pa5Back, la5Back, la5BackHex, ed5Back, bb5BackCopy);

  pa5Colours = new Panel(this, QStringLiteral("pa5Colours"));
  Place(pa5Colours, 16, 252, 264, 57);
  MakeCurrent(pa5Colours, QStringLiteral("Fore"), QStringLiteral("Current foreground"), 6, pa5ForeColour, la5ForeColour,
              ed5ForeColour);
  MakeCurrent(pa5Colours, QStringLiteral("Back"), QStringLiteral("Current background"), 136, pa5BackColour,
              la5BackColour, ed5BackColour);

  // The notes run as wide as the space left of the palettes.
  la5Text1 = new Label(this, QStringLiteral("la5Text1"), Text1);
  la5Text1->SetWordWrapBox(278, 42);
  PlaceAt(la5Text1, 16, 314);
  la5Text2 = new Label(this, QStringLiteral("la5Text2"), Text2);
  la5Text2->SetWordWrapBox(279, 56);
  PlaceAt(la5Text2, 15, 357);

  bu5OK = new Button(this, QStringLiteral("bu5OK"), QStringLiteral("OK"), QStringLiteral("Accept colours"));
  Place(bu5OK, 340, 392, 75, 25);
  bu5Cancel = new Button(this, QStringLiteral("bu5Cancel"), QStringLiteral("Cancel"), QStringLiteral("Ignore selections"));
  Place(bu5Cancel, 441, 392, 75, 25);

  // The handlers are attached only now because the button pointers have no value until the
  // controls above are created.
  bb5ForeCopy->OnClick = [this] { bb5ForeCopyClick(); };
  bb5BackCopy->OnClick = [this] { bb5BackCopyClick(); };
  bu5OK->OnClick = [this] { bu5OKClick(); };
  bu5Cancel->OnClick = [this] { bu5CancelClick(); };

  FormCreate();
}

void Tfo5Netscape::FormCreate()
{
  // Built here so that the first repaint does not pay for it.
  BrowserSafeColours();
  SetColor(WindowColour);
}

void Tfo5Netscape::ActivateColours()
{
  // Only the flags are dropped. The hex values stay, so the edits can still show an earlier pick
  // while the preview starts without it.
  ForeShown = false;
  BackShown = false;
}

void Tfo5Netscape::CloseColours()
{
  // The edits are not touched here; they become empty at the next FormPaint, which copies these
  // strings into them.
  PaletteForeHex.clear();
  PaletteBackHex.clear();
}

void Tfo5Netscape::CurrentColours()
{
  // The swatch takes the shared bytes and the edit the shared hex string, so both forms must agree
  // before this runs. That is why FormMouseUp converts the string straight after storing it.
  pa5ForeColour->SetColor(RGBColor(ForeRed, ForeGreen, ForeBlue));
  ed5ForeColour->SetText(ForeColourHex);
  pa5BackColour->SetColor(RGBColor(BackRed, BackGreen, BackBlue));
  ed5BackColour->SetText(BackColourHex);
}

void Tfo5Netscape::HexToBytes(const QString &hex, std::uint8_t &red, std::uint8_t &green, std::uint8_t &blue)
{
  // HexToRGB fills ints, hence the locals. A pair of hex digits is at most 255, so narrowing to a
  // byte loses nothing: "336699" becomes 51, 102, 153.
  int r = 0, g = 0, b = 0;
  HexToRGB(hex, r, g, b);
  red = std::uint8_t(r);
  green = std::uint8_t(g);
  blue = std::uint8_t(b);
}

// The leading :: selects the free function from palettes.h, which this member's name would
// otherwise hide.
void Tfo5Netscape::PaletteColourAt(int x, int y, QString &hex) const { hex = ::PaletteColourAt(x, y); }

void Tfo5Netscape::DrawPalettes()
{
  Canvas &c = GetCanvas();
  // DrawBrowserSample sets a white pen two pixels wide on the window's canvas, so the pen is reset
  // here to keep the cell outlines from depending on what was drawn before.
  c.pen = Pen{};
  for (int r = 0; r < BrowserSafeRows; ++r)
    for (int col = 0; col < BrowserSafeColumns; ++col) {
      c.brush = Brush{ColourOfHex(BrowserSafeCellColour(col, r)), BrushStyle::Solid};
      c.Rectangle(BrowserSafeCellRect(col, r));
    }
  for (int r = 0; r < MacOnlyRows; ++r)
    for (int col = 0; col < MacOnlyColumns; ++col) {
      c.brush = Brush{ColourOfHex(MacOnlyCellColour(col, r)), BrushStyle::Solid};
      c.Rectangle(MacOnlyCellRect(col, r));
    }
}

void Tfo5Netscape::DrawBrowserSample()
{
  Canvas &c = GetCanvas();
  // The background goes first because its rectangle covers the foreground's area; in the other
  // order it would paint over the foreground. With only a foreground picked, just the inner
  // rectangle appears.
  if (BackShown) {
    c.pen = Pen{colours::White, 2, PenStyle::Solid, PenMode::Copy};
    c.brush = Brush{RGBColor(PaletteBackRed, PaletteBackGreen, PaletteBackBlue), BrushStyle::Solid};
    c.Rectangle(BackSample);
  }
  if (ForeShown) {
    c.brush = Brush{RGBColor(PaletteForeRed, PaletteForeGreen, PaletteForeBlue), BrushStyle::Solid};
    c.FillRect(ForeSample);
  }
}

void Tfo5Netscape::FormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
  // A button that may not choose leaves everything as it was, even the remembered release point.
  if (!ButtonMayChoose(button)) return;
  MouseX = x;
  MouseY = y;
  QString hex;
  PaletteColourAt(MouseX, MouseY, hex);
  if (!hex.isEmpty()) {
    // Each branch updates the window's own value, bytes and edit, then the shared string and, from
    // it, the shared bytes. The flag must be set before DrawBrowserSample, which skips a side
    // whose flag is false.
    if (ChoosesForeground(button)) {
      PaletteForeHex = hex;
      HexToBytes(hex, PaletteForeRed, PaletteForeGreen, PaletteForeBlue);
      ed5Fore->SetText(hex);
      ForeShown = true;
      ForeColourHex = hex;
      ForeHexToRGB();
    } else {
      PaletteBackHex = hex;
      HexToBytes(hex, PaletteBackRed, PaletteBackGreen, PaletteBackBlue);
      ed5Back->SetText(hex);
      BackShown = true;
      BackColourHex = hex;
      BackHexToRGB();
    }
    DrawBrowserSample();
    update();
  }
  CurrentColours();
}

void Tfo5Netscape::FormPaint()
{
  const bool fore = ForegroundEnabled();
  const bool back = BackgroundEnabled();
  // The casts give the braced list a single element type; a mix of Panel, Label, Edit and BitBtn
  // pointers would not compile in this loop. Which sides are enabled is worked out afresh at each
  // paint.
  for (QWidget *w : {static_cast<QWidget *>(pa5Fore), static_cast<QWidget *>(la5Fore),
                     static_cast<QWidget *>(la5ForeHex), static_cast<QWidget *>(ed5Fore),
                     static_cast<QWidget *>(bb5ForeCopy)})
    w->setEnabled(fore);
  for (QWidget *w : {static_cast<QWidget *>(pa5Back), static_cast<QWidget *>(la5Back),
                     static_cast<QWidget *>(la5BackHex), static_cast<QWidget *>(ed5Back),
                     static_cast<QWidget *>(bb5BackCopy)})
    w->setEnabled(back);
  DrawPalettes();
  ed5Fore->SetText(PaletteForeHex);
  ed5Back->SetText(PaletteBackHex);
  DrawBrowserSample();
  CurrentColours();
}

void Tfo5Netscape::bb5ForeCopyClick() { CopyWholeText(ed5Fore); }
void Tfo5Netscape::bb5BackCopyClick() { CopyWholeText(ed5Back); }

// A pick is already in the shared colours when OK is pressed, so there is nothing to copy over
// first.
void Tfo5Netscape::bu5OKClick() { AcceptAndHide(); }
void Tfo5Netscape::bu5CancelClick() { CancelColours(); }
