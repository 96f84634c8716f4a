/*
 * Lets the user drag out a simple button, change its look, and copy or save it as a picture or as
 * details. Most handlers change a field or a control and ask for a repaint; FormPaint then takes
 * up the shared colours and, while ButtonShown holds, has PaintButton draw what Look gathers. A
 * new button is made in order: the draw button arms, a mouse press starts the drag, and the
 * release paints the button and enables the menu items that need one. Loading details fills the
 * same fields and ends in the same state.
 */
#include "buttons/makebuttons.h"

#include "buttons/buttondetails.h"
#include "buttons/buttonglyphs.h"
#include "colours/all.h"
#include "colours/colourwindow.h"
#include "colours/namespage.h"
#include "colours/netscape.h"
#include "platform/application.h"
#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/speedbutton.h"
#include "platform/updown.h"
#include "shared/colourstate.h"

#include <QMenuBar>
#include <QPainter>

TfoEButtons *foEButtons = nullptr;

namespace {

using buttonlayout::ButtonArea;

// The tool panel's two rows: the buttons on top, the bevel and text fields below.
constexpr int RowTop = 4, SecondRowTop = 32, ButtonSide = 25, FieldHeight = 23;

const QString DetailsFilter = QStringLiteral("Simple Button files (*.qbd)|*.qbd");
// The load dialog's filter reads so; it is the dialog's own text.
const QString LoadDetailsFilter = QStringLiteral("Simple butto files (*.qbd)|*.qbd");

// The detail files' dialogs: they ask for .qbd files in folders that exist.
FileDialogOptions DetailsDialog(const QString &title, const QString &filter)
{
  // Saving and loading share these options; the load adds the demand that the file itself exists.
  FileDialogOptions options;
  options.Title = title;
  options.DefaultExt = QStringLiteral("qbd");
  options.Filter = filter;
  options.PathMustExist = true;
  return options;
}

// The note on the surface, drawn as the window's image needs it: the same pixels on the screen,
// in a saved image and in quorlin-bench's.
class NoteLabel : public Label {
public:
  NoteLabel(Form *form) : Label(form, QStringLiteral("Convert"), buttonlayout::NoteText), form_(form)
  {
    SetWordWrapBox(buttonlayout::NoteRect.Width(), buttonlayout::NoteRect.Height());
    Place(this, buttonlayout::NoteRect.Left, buttonlayout::NoteRect.Top, buttonlayout::NoteRect.Width(),
          buttonlayout::NoteRect.Height());
  }

protected:
  void paintEvent(QPaintEvent *) override
  {
    QPainter p(this);
    // The form's colour is read at every paint, so the note follows a change of the window's
    // background.
    DrawNote(p, rect(), form_->Color());
  }

private:
  // The form is only borrowed: it is the label's parent and the source of its background colour.
  Form *form_;
};

// Both colours are put together from the shared channels, not from the hex strings. Code that
// changes a hex string must refresh the channels first, or these still answer the old colour.
TColor ForeColour() { return RGBColor(ForeRed, ForeGreen, ForeBlue); }
TColor BackColour() { return RGBColor(BackRed, BackGreen, BackBlue); }

} // namespace

// ---------------------------------------------------------------- construction

TfoEButtons::TfoEButtons() : Form(QStringLiteral("foEButtons"))
{
  SetCaption(QStringLiteral("Create buttons"));
  SetStayOnTop(true);
  // The controls are built before Initialize runs, because it sets the tool buttons, the bevel
  // field, the menu items and the status bar.
  BuildMenus();
  SetBounds(230, 160, 380, 334);
  BuildPanel();
  Convert = new NoteLabel(this);
  sbEStatus = new StatusBar(this, QStringLiteral("sbEStatus"), {100, 170, 50});
  // The popup is reached through a replaceable function, so OpenColourSources does not depend on
  // the menu itself.
  ShowColourSources = [this](int x, int y) { pmEButton->Popup(x, y); };

  // Created after the start window, so the shared colours hold their start values.
  SetColor(BackColour());
  Initialize();
  ButtonColour = ForeColour();
  paEColour->SetColor(ButtonColour);
  ButtonShown = false;
  ButtonRect = {};
}

void TfoEButtons::BuildMenus()
{
  mmEOptions = CreateMenuBar(QStringLiteral("mmEOptions"));
  mmEFile = SubMenu(mmEOptions, QStringLiteral("mmEFile"), QStringLiteral("File"));
  mmEClear = MenuItem(mmEFile, QStringLiteral("mmEClear"), QStringLiteral("Clea&r"), QStringLiteral("Clear button image"),
                      [this] { mmEClearClick(); });
  mmEFile->addSeparator();
  mmESave = MenuItem(mmEFile, QStringLiteral("mmESave"), QStringLiteral("&Save"), QStringLiteral("Save button image to file"),
                     [this] { mmESaveClick(); });
  mmECopy = MenuItem(mmEFile, QStringLiteral("mmECopy"), QStringLiteral("&Copy"), QStringLiteral("Copy button image to clipboard"),
                     [this] { mmECopyClick(); });
  mmEFile->addSeparator();
  mmESaveInfo = MenuItem(mmEFile, QStringLiteral("mmESaveInfo"), QStringLiteral("S&ave button details"),
                         QStringLiteral("Save button components to file"), [this] { mmESaveInfoClick(); });
  mmELoadInfo = MenuItem(mmEFile, QStringLiteral("mmELoadInfo"), QStringLiteral("&Load button details"),
                         QStringLiteral("Load button components from file"), [this] { mmELoadInfoClick(); });
  mmEFile->addSeparator();
  mmEExit = MenuItem(mmEFile, QStringLiteral("mmEExit"), QStringLiteral("E&xit"), QString(), [this] { mmEExitClick(); });

  mmEButtonShape = SubMenu(mmEOptions, QStringLiteral("mmEButtonShape"), QStringLiteral("&Button Shape"),
                           QStringLiteral("Select shape of button to draw"));
  QAction **items[] = {&mmEEllipse, &mmECircle, &mmERectangle, &mmESquare, &mmERounded};
  const char *names[] = {"mmEEllipse", "mmECircle", "mmERectangle", "mmESquare", "mmERounded"};
  const char *captions[] = {"&Ellipse", "&Circle", "&Rectangle", "S&quare", "R&ounded rectangle"};
  // The three tables are indexed by the shape code, so their order must follow the codes. The
  // lambda copies the shape, which gives each menu item its own number after the loop has ended.
  for (int shape = bsEllipse; shape <= bsRounded; ++shape)
    *items[shape] = MenuItem(mmEButtonShape, QString::fromLatin1(names[shape]), QString::fromLatin1(captions[shape]), QString(),
                             [this, shape] { ShapeClick(shape); });

  pmEButton = new PopupMenu(this, QStringLiteral("pmEButton"));
  pmEButtonQuick = MenuItem(pmEButton, QStringLiteral("pmEButtonQuick"), QStringLiteral("&Quick colour"),
                            QStringLiteral("Select colour from modal chart"), [this] { pmEButtonQuickClick(); });
  pmE24bit = MenuItem(pmEButton, QStringLiteral("pmE24bit"), QStringLiteral("&24 bit colours"),
                      QStringLiteral("Select colours from 24 bit colour option"), [this] { pmE24bitClick(); });
  pmEHTML = MenuItem(pmEButton, QStringLiteral("pmEHTML"), QStringLiteral("&HTML colours"), QStringLiteral("Select from named HTML colours"),
                     [this] { pmEHTMLClick(); });
  pmEBrowser = MenuItem(pmEButton, QStringLiteral("pmEBrowser"), QStringLiteral("&Browser colours"),
                        QStringLiteral("Select from non-dithered browser colours"), [this] { pmEBrowserClick(); });
  pmEScreen = MenuItem(pmEButton, QStringLiteral("pmEScreen"), QStringLiteral("&Pick from screen"),
                       QStringLiteral("Select colour from screen pixel"), [this] { pmEScreenClick(); });
}

void TfoEButtons::BuildPanel()
{
  paESelections = new Panel(this, QStringLiteral("paESelections"));
  paESelections->SetColor(colours::ButtonFace);
  Place(paESelections, 0, 0, buttonlayout::ClientWidth, buttonlayout::PanelHeight);

  auto speed = [this](const QString &name, const QString &hint, ButtonGlyph glyph, int group, int left) {
    auto *b = new SpeedButton(paESelections, name, hint);
    // Each speed button gets a group number of its own and may stand with nothing pressed in that
    // group. It therefore works as a separate toggle, whose state the handlers read from Down.
    b->GroupIndex = group;
    b->AllowAllUp = true;
    b->SetGlyph(MakeButtonGlyph(glyph));
    b->setGeometry(left, RowTop, ButtonSide, ButtonSide);
    return b;
  };
  auto bitmap = [this](const QString &name, const QString &hint, ButtonGlyph glyph, int left) {
    auto *b = new BitBtn(paESelections, name, QString(), hint);
    b->setIcon(QIcon(QPixmap::fromImage(MakeButtonGlyph(glyph))));
    b->setGeometry(left, RowTop, ButtonSide, ButtonSide);
    return b;
  };

  sbEDraw = speed(QStringLiteral("sbEDraw"),
                  QStringLiteral("Click to draw a button - move cursor to drawing surface below, click and drag mouse to form shape"),
                  ButtonGlyph::Draw, 1, 4);
  bbEPaintForm = bitmap(QStringLiteral("bbEPaintForm"), QStringLiteral("Paint background form"), ButtonGlyph::PaintForm, 33);
  bbEColour = bitmap(QStringLiteral("bbEColour"), QStringLiteral("Select button colour"), ButtonGlyph::Colour, 62);
  paEColour = new Panel(paESelections, QStringLiteral("paEColour"), QStringLiteral("Current button colour"));
  paEColour->SetBevels(Bevel::Lowered);
  paEColour->setGeometry(91, RowTop, 44, ButtonSide);
  bbEIn = bitmap(QStringLiteral("bbEIn"), QStringLiteral("Reduce button image width"), ButtonGlyph::Narrower, 143);
  bbEOut = bitmap(QStringLiteral("bbEOut"), QStringLiteral("Increase button image width"), ButtonGlyph::Wider, 170);
  bbEDown = bitmap(QStringLiteral("bbEDown"), QStringLiteral("Decrease button image height"), ButtonGlyph::Lower, 197);
  bbEUp = bitmap(QStringLiteral("bbEUp"), QStringLiteral("Increase button image height"), ButtonGlyph::Higher, 224);
  bbEFont = bitmap(QStringLiteral("bbEFont"), QStringLiteral("Select font"), ButtonGlyph::Font, 259);
  sbEUpDown = speed(QStringLiteral("sbEUpDown"), QStringLiteral("Show button as raised/pressed"), ButtonGlyph::UpDown, 2, 288);
  sbEShade = speed(QStringLiteral("sbEShade"), QStringLiteral("Select light/dark bevel"), ButtonGlyph::Shade, 3, 315);
  sbEBevelColour =
      speed(QStringLiteral("sbEBevelColour"), QStringLiteral("Use grey tones or colour for bevel"), ButtonGlyph::BevelColour, 4, 342);

  edEBevel = new Edit(paESelections, QStringLiteral("edEBevel"), QStringLiteral("Bevel width"));
  // The field is read only because its text is set by code alone, from the up-down control or from
  // a loaded file.
  edEBevel->SetReadOnlyField(true);
  edEBevel->setGeometry(4, SecondRowTop, 26, FieldHeight);
  udEBevel = new UpDown(paESelections, QStringLiteral("udEBevel"), QStringLiteral("Select bevel width"));
  // This range also bounds BevelWidth after a click, where it serves as the index into BevelTexts.
  udEBevel->Min = 0;
  udEBevel->Max = 5;
  udEBevel->Increment = -1;
  udEBevel->Wrap = true;
  udEBevel->setGeometry(30, SecondRowTop, 17, FieldHeight);
  edEText = new Edit(paESelections, QStringLiteral("edEText"), QStringLiteral("Text to display on button"));
  edEText->setGeometry(56, SecondRowTop, buttonlayout::ClientWidth - 60, FieldHeight);

  sbEDraw->OnClick = [this] { sbEDrawClick(); };
  bbEPaintForm->OnClick = [this] { bbEPaintFormClick(); };
  bbEColour->OnClick = [this] { bbEColourClick(); };
  bbEIn->OnClick = [this] { bbEInClick(); };
  bbEOut->OnClick = [this] { bbEOutClick(); };
  bbEDown->OnClick = [this] { bbEDownClick(); };
  bbEUp->OnClick = [this] { bbEUpClick(); };
  bbEFont->OnClick = [this] { bbEFontClick(); };
  udEBevel->OnClick = [this](UpDownButton) { udEBevelClick(); };
  edEText->OnChange = [this] { edETextChange(); };
  sbEUpDown->OnClick = [this] { sbEUpDownClick(); };
  sbEShade->OnClick = [this] { sbEShadeClick(); };
  sbEBevelColour->OnClick = [this] { sbEBevelColourClick(); };
}

// ---------------------------------------------------------------- routines

void TfoEButtons::Initialize()
{
  // This is cleared before ShowShape asks for a repaint further down, so the repaint draws no
  // button from the earlier visit.
  ButtonShown = false;
  Dragging = false;
  DrawArmed = false;
  // A draw button left down by an earlier visit would show an arming that is not there.
  sbEDraw->SetDown(false);
  setCursor(Qt::ArrowCursor);
  ButtonFont = FontSpec{};
  ButtonFont.Color = clWindowText;
  // The font dialog starts from this copy, so after a reset it offers the default font again.
  FontDialogFont = ButtonFont;
  // The look flags are the opposite of their buttons: a button that is up means raised, or a light
  // bevel. Each flag and its button must be set together, or the panel shows a look that is not
  // painted.
  RaisedLook = true;
  sbEUpDown->SetDown(false);
  LightBevel = true;
  sbEShade->SetDown(false);
  sbEBevelColour->SetDown(false);
  BevelWidth = 2;
  SetTextQuietly(edEBevel, QStringLiteral("2"));
  // The bevel is held in three places, BevelWidth, the field's text and the up-down position, and
  // all three must agree on 2 here. Otherwise the next click on the arrows would step from another
  // number.
  udEBevel->SetPosition(2);
  ButtonShape = bsEllipse;
  ShowShape();
  SetOptions(false);
}

void TfoEButtons::Finish()
{
  // The window is reset and hidden, not destroyed, so its next showing starts afresh. The shared
  // colours are left as they are, because the other tools use them too. The button text is emptied
  // here since Initialize does not touch it.
  Initialize();
  Hide();
  SetTextQuietly(edEText, QString());
  SetTextQuietly(edEBevel, QStringLiteral("2"));
}

void TfoEButtons::SetOptions(bool enabled)
{
  // These items work on a shown button and are off without one. Loading details stays available,
  // as it brings a button of its own.
  for (QAction *item : {mmESave, mmECopy, mmESaveInfo, mmEClear}) item->setEnabled(enabled);
}

void TfoEButtons::ShowShape()
{
  // Choosing a shape removes the shown button instead of redrawing it in the new shape. The flag
  // goes down before the repaint, since FormPaint would otherwise draw the old rectangle once
  // more.
  ButtonShown = false;
  Repaint();
  sbEStatus->SetPanelText(0, ButtonShapeNames[size_t(ButtonShape)]);
  ClearSize();
  SetOptions(false);
}

void TfoEButtons::ShowHint()
{
  sbEStatus->SetPanelText(1, Application::Instance().Hint());
}

void TfoEButtons::ClearSize()
{
  sbEStatus->SetPanelText(2, QString());
}

void TfoEButtons::ShowSize()
{
  ClearSize();
  sbEStatus->SetPanelText(2, ButtonSizeText(ButtonRect));
}

SimpleButtonLook TfoEButtons::Look() const
{
  SimpleButtonLook look;
  look.Rect = ButtonRect;
  look.Shape = ButtonShape;
  look.BevelWidth = BevelWidth;
  look.RaisedLook = RaisedLook;
  look.LightBevel = LightBevel;
  // The bevel colouring and the text are read from their controls and have no field of their own.
  // That is why their handlers only need to ask for a repaint.
  look.ColouredBevel = sbEBevelColour->Down();
  look.ButtonColour = ButtonColour;
  look.Font = ButtonFont;
  look.Text = edEText->Text();
  return look;
}

void TfoEButtons::PaintButton()
{
  SimpleButtonLook look = Look();
  // The half is rounded up: a bevel of 5 gives 3, a bevel of 2 gives 1, and a bevel of 0 stays 0.
  HalfBevel = (BevelWidth + 1) / 2;
  ::PaintButton(GetCanvas(), look);
  // Drawing works on a copy of the look. Its rectangle is taken back afterwards, so that the size
  // text, the size steps and the saved picture all use the rectangle as it was drawn.
  ButtonRect = look.Rect;
  if (ButtonShape == bsRounded) CornerSize = look.CornerSize;
  update();
}

QImage TfoEButtons::GetTheImage()
{
  // The window's own rendering, never the screen: no other window's pixels get in.
  return ButtonImage(Snapshot(), ButtonRect, Color());
}

// ---------------------------------------------------------------- window events

void TfoEButtons::FormActivate()
{
  // The handler is set again at each activation, so hints go to this window's status bar once it
  // becomes the active one.
  Application::Instance().SetHintHandler([this](const QString &) { ShowHint(); });
}

void TfoEButtons::FormClose(CloseAction &action)
{
  Finish();
  // Finish has already hidden and reset the window; this answer keeps the close at hiding, so the
  // same window can be shown again.
  action = CloseAction::Hide;
}

void TfoEButtons::FormPaint()
{
  // The current colours are taken up at every repaint, whoever chose them. A new window colour
  // shows fully at the repaint that the change asks for.
  if (BackColour() != Color()) {
    SetColor(BackColour());
    Invalidate();
  }
  // The button's colour is replaced at every paint, so a colour chosen in another tool reaches the
  // button without a call to this window. A value set elsewhere lasts only if the shared channels
  // agree with it.
  ButtonColour = ForeColour();
  paEColour->SetColor(ButtonColour);
  if (ButtonShown) PaintButton();
}

void TfoEButtons::DrawBand()
{
  Canvas &c = GetCanvas();
  // The pen inverts what lies under it, so drawing the same band twice restores the pixels.
  // ButtonRect and the shape must therefore not change between drawing a band and removing it.
  c.pen = Pen{colours::Black, 1, PenStyle::Solid, PenMode::Not};
  c.brush.Style = BrushStyle::Clear;
  DrawRubberBand(c, ButtonShape, ButtonRect);
  update();
}

void TfoEButtons::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
  // A second button pressed during a drag would leave the first band drawn.
  if (!DrawArmed || Dragging) return;
  // The drag stays on the drawing surface, so the image never takes pixels from elsewhere.
  const int px = std::clamp(x, ButtonArea.Left, ButtonArea.Right - 1), py = std::clamp(y, ButtonArea.Top, ButtonArea.Bottom - 1);
  // The press point becomes both corners. The first stays as the anchor while moves change only x2
  // and y2.
  ButtonRect = {px, py, px, py};
  Dragging = true;
  DrawBand();
}

void TfoEButtons::FormMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y)
{
  if (!Dragging) return;
  // The corner is derived from the shape and the drawing area, not taken straight from the mouse,
  // so several mouse positions can give the same corner.
  const TPoint corner = DragCorner(ButtonShape, ButtonRect, {x, y}, ButtonArea);
  // An unchanged corner needs no new band, which saves removing and redrawing the same outline.
  if (corner == TPoint{ButtonRect.x2, ButtonRect.y2}) return;
  DrawBand();  // the band drawn once more is gone
  ButtonRect.x2 = corner.X;
  ButtonRect.y2 = corner.Y;
  DrawBand();
  ShowSize();
}

void TfoEButtons::FormMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
  // A release that ends no drag, such as one after a press while the draw button was up, changes
  // nothing.
  if (!Dragging) return;
  Dragging = false;
  DrawArmed = false;
  sbEDraw->SetDown(false);
  setCursor(Qt::ArrowCursor);
  // This removes the last band. It must come before PaintButton, which can change ButtonRect and
  // would leave the old outline behind.
  DrawBand();
  // DrawBand left the pen inverting; without this, later drawing with that pen mode would invert
  // pixels instead of setting them.
  GetCanvas().pen.Mode = PenMode::Copy;
  // The release point is not used: the last move's corner stands.
  PaintButton();
  // From here on FormPaint redraws the button. The flag stays down during the drag, so a repaint
  // then draws no finished button.
  ButtonShown = true;
  ShowSize();
  SetOptions(true);
}

// ---------------------------------------------------------------- tool panel

void TfoEButtons::sbEDrawClick()
{
  if (sbEDraw->Down()) {
    setCursor(Qt::CrossCursor);
    DrawArmed = true;
    // Arming removes the present button at once, before a new one is drawn. Clicking the draw
    // button up again only disarms, and the removed button does not come back.
    ButtonShown = false;
    Repaint();
    ClearSize();
    SetOptions(false);
  } else {
    DrawArmed = false;
    setCursor(Qt::ArrowCursor);
  }
}

void TfoEButtons::SizeClick(SizeStep step)
{
  // The step gets the shape and the drawing area along with the rectangle, since both can limit
  // the new size. The size text is written last because painting can put a changed rectangle back
  // into ButtonRect.
  StepButtonSize(ButtonRect, ButtonShape, step, ButtonArea);
  Repaint();
  ShowSize();
}

void TfoEButtons::bbEInClick() { SizeClick(SizeStep::Narrower); }
void TfoEButtons::bbEOutClick() { SizeClick(SizeStep::Wider); }
void TfoEButtons::bbEDownClick() { SizeClick(SizeStep::Lower); }
void TfoEButtons::bbEUpClick() { SizeClick(SizeStep::Higher); }

void TfoEButtons::udEBevelClick()
{
  // The position doubles as the index of the text, so the up-down range and BevelTexts must be
  // changed together.
  BevelWidth = udEBevel->Position();
  edEBevel->SetText(BevelTexts[size_t(BevelWidth)]);
  Repaint();
}

// The text is not stored here; Look reads it from the field when the button is next painted.
void TfoEButtons::edETextChange() { Repaint(); }

void TfoEButtons::bbEFontClick()
{
  // The dialog works on a copy, so a cancelled choice leaves both the button's font and the
  // dialog's next starting font unchanged.
  FontSpec chosen = FontDialogFont;
  if (!services().ChooseFont(this, chosen)) return;
  FontDialogFont = chosen;
  ButtonFont = chosen;
  Repaint();
}

void TfoEButtons::sbEUpDownClick()
{
  // Down means pressed, so the flag takes the opposite of the button's state.
  RaisedLook = !sbEUpDown->Down();
  Repaint();
}

void TfoEButtons::sbEShadeClick()
{
  LightBevel = !sbEShade->Down();
  Repaint();
}

void TfoEButtons::sbEBevelColourClick() { Repaint(); }

// ---------------------------------------------------------------- colours

QPoint TfoEButtons::ColourSourcesPoint() const
{
  // The offsets count from the window's outer frame, title bar included: a frame at 230, 160 opens
  // the menu at 250, 235.
  const QPoint corner = frameGeometry().topLeft();
  return {corner.x() + 20, corner.y() + 75};
}

void TfoEButtons::OpenColourSources()
{
  const QPoint at = ColourSourcesPoint();
  // Calling an empty std::function would throw, so without one no menu opens.
  if (ShowColourSources) ShowColourSources(at.x(), at.y());
}

void TfoEButtons::bbEColourClick()
{
  // The side is selected before the menu opens, because the menu's items serve button and
  // background alike and learn from the shared flags which colour to set.
  SelectForegroundOnly();
  OpenColourSources();
}

void TfoEButtons::bbEPaintFormClick()
{
  SelectBackgroundOnly();
  OpenColourSources();
}

void TfoEButtons::pmEButtonQuickClick()
{
  // The side is read once, before the dialog opens, so the preset and the chosen colour belong to
  // the same side. A shared hex string that does not convert presets black.
  const bool foreground = SelectingForeground;
  TColor colour = HexToColour(foreground ? ForeColourHex : BackColourHex).value_or(colours::Black);
  // Whatever ends the dialog, its colour is taken: after Cancel it is the preset, unchanged.
  services().ChooseColour(this, colour, true);
  SetSideColour(foreground, colour);
  // The shared colour is already set, so the repaint is enough: FormPaint brings it to the button
  // or to the window.
  Repaint();
  // The choice is finished once the dialog closes, so neither side stays selected for a later
  // colour choice.
  SelectingForeground = false;
  SelectingBackground = false;
}

// These handlers only open a colour window and leave the selected side set, unlike the quick
// colour, which ends its selection itself.
void TfoEButtons::pmE24bitClick() { fo2all->MakeVisible(); }
void TfoEButtons::pmEHTMLClick() { fo3Names->MakeVisible(); }
void TfoEButtons::pmEBrowserClick() { fo5Netscape->MakeVisible(); }

void TfoEButtons::pmEScreenClick()
{
  OpenScreenPicker(this, PickerCallerCode::SimpleButtons, ColourWindowOpening::MakeVisible);
}

// ---------------------------------------------------------------- menus

void TfoEButtons::ShapeClick(int shape)
{
  // The shape is stored first because ShowShape reads it for the status text.
  ButtonShape = shape;
  ShowShape();
}

void TfoEButtons::mmEClearClick()
{
  // Only the showing ends: the shape, font, text and bevel settings stay for the next button.
  ButtonShown = false;
  Repaint();
  SetOptions(false);
}

void TfoEButtons::mmEExitClick() { Finish(); }

void TfoEButtons::mmESaveClick()
{
  FileDialogOptions options;
  options.DefaultExt = QStringLiteral("bmp");
  options.Filter = QStringLiteral("Bitmap image ( *.bmp)|*.bmp");
  const std::optional<QString> path = services().SaveFile(this, options);
  if (!path) return;
  // Where the dialog covered the window it repaints before its pixels are taken.
  services().ProcessMessages();
  // The name is checked before the picture is made, so a refused extension writes nothing and the
  // user has to start the save again.
  if (!ImageSaveNameAccepted(*path)) {
    services().MessageBox(this, *path, QStringLiteral("Invalid file extension"), MsgButtons::Ok);
    return;
  }
  // Written as BMP whatever the extension says.
  try {
    SaveBmpFile(*path, GetTheImage());
  } catch (const FileError &e) {
    // The error's own text already holds the system's reason.
    services().ReportError(e.Message());
  }
}

// The picture is cut out at ButtonRect, so this relies on the menu item being enabled only while a
// button is shown.
void TfoEButtons::mmECopyClick() { services().SetClipboardImage(GetTheImage()); }

void TfoEButtons::mmESaveInfoClick()
{
  const std::optional<QString> path =
      services().SaveFile(this, DetailsDialog(QStringLiteral("Save button components"), DetailsFilter));
  if (!path) return;
  SimpleButtonLook look = Look();
  // The bevel is the number the bevel field shows.
  look.BevelWidth = ReadInt(edEBevel->Text()).value_or(BevelWidth);
  try {
    // The colours come from the shared hex strings, the form in which the details store them, and
    // not from the look's ButtonColour.
    WriteSimpleButtonFile(*path, DetailsOf(look, ForeColourHex, BackColourHex));
  } catch (const FileError &e) {
    services().ShowMessage(WithCause(CreateSimpleButtonFileMessage, e));
  }
}

void TfoEButtons::mmELoadInfoClick()
{
  FileDialogOptions options = DetailsDialog(QStringLiteral("Load button components"), LoadDetailsFilter);
  options.FileMustExist = true;
  const std::optional<QStringList> paths = services().OpenFiles(this, options);
  if (!paths || paths->isEmpty()) return;
  const SimpleButtonRead read = ReadSimpleButtonFile(paths->first());
  // A refused file ends here, before any field or shared colour is touched, so the present button
  // stays as it was.
  if (!read.Details) {
    services().ShowMessage(read.Error);
    return;
  }
  const SimpleButtonDetails &d = *read.Details;
  const SimpleButtonLook look = LookOf(d);
  // In the order the design gives: the colours become everyone's current colours.
  ButtonShown = false;
  ForeColourHex = d.ButtonHex;
  // The channels are refreshed from the new hex string before ForeColour reads them; in the other
  // order the panel would show the previous colour.
  ForeHexToRGB();
  ButtonColour = ForeColour();
  paEColour->SetColor(ButtonColour);
  BackColourHex = d.BackgroundHex;
  BackHexToRGB();
  SetColor(BackColour());
  ButtonShape = look.Shape;
  // The field and the up-down control take the stored number, while painting uses the width that
  // LookOf gives. Should the two differ, saving the details again writes the number in the field.
  SetTextQuietly(edEBevel, QString::number(d.Bevel));
  BevelWidth = look.BevelWidth;
  udEBevel->SetPosition(d.Bevel);
  // The three buttons are set along with the look flags so the panel matches the loaded button.
  // For the bevel colouring the button is the only record, as Look reads its state directly.
  sbEUpDown->SetDown(d.Pressed);
  sbEShade->SetDown(d.Dark);
  sbEBevelColour->SetDown(d.Coloured);
  RaisedLook = look.RaisedLook;
  LightBevel = look.LightBevel;
  ButtonRect = look.Rect;
  FontDialogFont = look.Font;
  ButtonFont = FontDialogFont;
  SetTextQuietly(edEText, look.Text);
  // Painting comes after all the settings above, because PaintButton gathers them through Look and
  // puts the drawn rectangle back into ButtonRect.
  PaintButton();
  ButtonShown = true;
  Repaint();
  SetOptions(true);
}
