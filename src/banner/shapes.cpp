/*
 * Builds the shape dialog and keeps its fields, swatches and sample in step with the shared
 * foreground and background colours. A colour button marks the request as pending, keeps the
 * present colours and opens a colour source; the next FormPaint takes the result up, except for a
 * quick colour, which its click handler finishes itself. Leaving a field checks it, reports
 * through the banner window and takes the focus back on a refusal. OK repeats the checks on the
 * fields and sets mrOk only when they pass. The handlers reach the banner and colour windows
 * through global pointers, so those windows must exist before the dialog is used.
 */
#include "banner/shapes.h"

#include "banner/bannerstate.h"
#include "banner/bannertext.h"
#include "banner/banners.h"
#include "banner/groupframe.h"
#include "banner/shapefields.h"
#include "colours/all.h"
#include "colours/namespage.h"
#include "colours/netscape.h"
#include "colours/picker.h"
#include "platform/application.h"
#include "shared/colourstate.h"

TfoQShape *foQShape = nullptr;

namespace {

// Layout of the 302 x 360 client area: the shape's type and size on top, the border and fill
// details side by side, their colour sources below them, the sample and OK and Cancel at the foot.
constexpr int FieldHeight = 21;
// Both colour source columns are placed with the same SourceTop and SourceStep, so border and fill
// sources line up row by row.
constexpr int PenLeft = 22, BrushLeft = 174, SourceTop = 162, SourceStep = 14;

} // namespace

// The controls come first, then the tab order and the handlers, which dereference them, and
// FormCreate last because it selects a row in the pen width combo.
TfoQShape::TfoQShape() : Form(QStringLiteral("foQShape"))
{
  SetCaption(QStringLiteral("Shapes attributes"));
  SetBorder(BorderStyle::Dialog, false);
  SetHasCloseBox(false);
  SetClientSize(302, 360);
  // Within the colour windows' place, so that their going repaints the dialog and it takes the
  // colour up.
  move(170, 60);

  laQShape = new Label(this, QStringLiteral("laQShape"), QStringLiteral("Shape Details"));
  PlaceAt(laQShape, 18, 4);
  laQType = new Label(this, QStringLiteral("laQType"), QStringLiteral("Type"));
  PlaceAt(laQType, 20, 22);
  edQType = new Edit(this, QStringLiteral("edQType"));
  edQType->SetReadOnlyField(true);
  edQType->SetTabStop(false);
  Place(edQType, 20, 38, 120, FieldHeight);
  laQShapeWidth = new Label(this, QStringLiteral("laQShapeWidth"), QStringLiteral("Width"));
  PlaceAt(laQShapeWidth, 156, 22);
  edQShapeWidth = new Edit(this, QStringLiteral("edQShapeWidth"));
  Place(edQShapeWidth, 156, 38, 50, FieldHeight);
  laQHeight = new Label(this, QStringLiteral("laQHeight"), QStringLiteral("Height"));
  PlaceAt(laQHeight, 220, 22);
  edQShapeHeight = new Edit(this, QStringLiteral("edQShapeHeight"));
  Place(edQShapeHeight, 220, 38, 50, FieldHeight);

  laQBorder = new Label(this, QStringLiteral("laQBorder"), QStringLiteral("Border details"));
  PlaceAt(laQBorder, 18, 74);
  laQPenWidth = new Label(this, QStringLiteral("laQPenWidth"), QStringLiteral("Width"));
  PlaceAt(laQPenWidth, 16, 90);
  cbQPenWidth = new ComboBox(this, QStringLiteral("cbQPenWidth"));
  cbQPenWidth->SetItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                         QStringLiteral("6")});
  // The accepted widths 1 to 6 need one character; 0, 7, 8 and 9 still fit and are refused when
  // the field is left.
  cbQPenWidth->Field()->MaxLength = 1;
  Place(cbQPenWidth, 16, 106, 36, FieldHeight);
  laQPenColour = new Label(this, QStringLiteral("laQPenColour"), QStringLiteral("Colour"));
  PlaceAt(laQPenColour, 58, 90);
  edQPenColour = new Edit(this, QStringLiteral("edQPenColour"));
  edQPenColour->SetUpperCase(true);
  edQPenColour->MaxLength = 6;
  Place(edQPenColour, 58, 106, 50, FieldHeight);
  paQPenColour = new Panel(this, QStringLiteral("paQPenColour"));
  paQPenColour->SetBevels(Bevel::Lowered);
  Place(paQPenColour, 112, 108, 40, 17);

  laQFill = new Label(this, QStringLiteral("laQFill"), QStringLiteral("Fill details"));
  PlaceAt(laQFill, 178, 74);
  laQBrushColour = new Label(this, QStringLiteral("laQBrushColour"), QStringLiteral("Colour"));
  PlaceAt(laQBrushColour, 170, 90);
  cbQShapeTransparent = new CheckBox(this, QStringLiteral("cbQShapeTransparent"), QStringLiteral("&Transparent"));
  Place(cbQShapeTransparent, 208, 88, 86, 17);
  edQBrushColour = new Edit(this, QStringLiteral("edQBrushColour"));
  edQBrushColour->SetUpperCase(true);
  edQBrushColour->MaxLength = 6;
  Place(edQBrushColour, 170, 106, 54, FieldHeight);
  paQBrushColour = new Panel(this, QStringLiteral("paQBrushColour"));
  paQBrushColour->SetBevels(Bevel::Lowered);
  Place(paQBrushColour, 232, 108, 40, 17);

  laQPen = new Label(this, QStringLiteral("laQPen"), QStringLiteral("Border colour"));
  PlaceAt(laQPen, 18, 142);
  laQBrush = new Label(this, QStringLiteral("laQBrush"), QStringLiteral("Fill colour"));
  PlaceAt(laQBrush, 178, 142);
  // This call and the next one fill in the button pointers that the OnClick assignments below
  // dereference, so they have to stay ahead of them.
  PlaceColourSources(this,
                     {{buQPenQuick, Label1, "buQPenQuick", "Label1", "Quick colour"},
                      {buQ24bit, laQPen24, "buQ24bit", "laQPen24", "24 bit colour"},
                      {buQHTML, laQPenHTML, "buQHTML", "laQPenHTML", "HTML named colour"},
                      {buQPenBrowser, laQPenBrowser, "buQPenBrowser", "laQPenBrowser", "Browser safe colour"},
                      {buQPenScreen, laQPenScreen, "buQPenScreen", "laQPenScreen", "Screen colour"}},
                     PenLeft, SourceTop, SourceStep, PenLeft + 18);
  PlaceColourSources(this,
                     {{buQBrushQuick, laQBrushQuick, "buQBrushQuick", "laQBrushQuick", "Quickcolour"},
                      {buQBrush24, laQBrush24, "buQBrush24", "laQBrush24", "24 bit colour"},
                      {buQBrushHTML, laQBrushHTML, "buQBrushHTML", "laQBrushHTML", "HTML named colour"},
                      {buQBrushBrowser, laQBrushBrowser, "buQBrushBrowser", "laQBrushBrowser", "Browser safe colour"},
                      {buQBrushScreen, laQBrushScreen, "buQBrushScreen", "laQBrushScreen", "Screen colour"}},
                     BrushLeft, SourceTop, SourceStep, BrushLeft + 18);

  paQSample = new Panel(this, QStringLiteral("paQSample"));
  paQSample->SetBevels(Bevel::None);
  Place(paQSample, 67, 246, 168, 57);
  // The picture is created before the shape because a later sibling lies on top of an earlier one.
  // The shape sits in the middle of the 168 x 57 panel: (168 - 57) / 2 = 55.5, placed at 56, and
  // (57 - 41) / 2 = 8.
  imQSample = new ImageControl(paQSample, QStringLiteral("imQSample"));
  imQSample->SetStretch(true);
  imQSample->setGeometry(0, 0, 168, 57);
  shQSample = new ShapeControl(paQSample, QStringLiteral("shQSample"));
  shQSample->setGeometry(56, 8, 57, 41);

  buQOK = new PressButton(this, QStringLiteral("buQOK"), QStringLiteral("OK"));
  Place(buQOK, 60, 320, 75, 25);
  buQCancel = new Button(this, QStringLiteral("buQCancel"), QStringLiteral("Cancel"));
  // Cancel carries its modal result with it and needs no handler; OK gets its result in
  // buQOKMouseDown, after the checks.
  buQCancel->ModalResult = mrCancel;
  Place(buQCancel, 167, 320, 75, 25);

  // Each call puts its second widget straight after its first, so the pairs must be given in chain
  // order. The fill colour comes before the Transparent box although the box was created earlier.
  setTabOrder(edQShapeWidth, edQShapeHeight);
  setTabOrder(edQShapeHeight, cbQPenWidth);
  setTabOrder(cbQPenWidth, edQPenColour);
  setTabOrder(edQPenColour, edQBrushColour);
  setTabOrder(edQBrushColour, cbQShapeTransparent);
  setTabOrder(cbQShapeTransparent, buQOK);
  setTabOrder(buQOK, buQCancel);

  edQShapeWidth->OnKeyPress = [this](QChar &key) { NumberKeyPress(key); };
  edQShapeHeight->OnKeyPress = [this](QChar &key) { NumberKeyPress(key); };
  // The combo's keys are handled on its inner edit field, while leaving it is handled on the combo
  // itself.
  cbQPenWidth->Field()->OnKeyPress = [this](QChar &key) { NumberKeyPress(key); };
  edQPenColour->OnKeyPress = [this](QChar &key) { HexKeyPress(key); };
  edQBrushColour->OnKeyPress = [this](QChar &key) { HexKeyPress(key); };
  edQShapeWidth->OnKeyUp = [this](int) { edQShapeWidthKeyUp(); };
  edQShapeHeight->OnKeyUp = [this](int) { edQShapeHeightKeyUp(); };
  cbQPenWidth->Field()->OnKeyUp = [this](int) { EnterMovesTo(edQPenColour); };
  edQPenColour->OnKeyUp = [this](int) { EnterMovesTo(edQBrushColour); };
  edQBrushColour->OnKeyUp = [this](int) { EnterMovesTo(cbQShapeTransparent); };
  edQShapeWidth->OnExit = [this] { edQShapeWidthExit(); };
  edQShapeHeight->OnExit = [this] { edQShapeHeightExit(); };
  cbQPenWidth->OnExit = [this] { cbQPenWidthExit(); };
  edQPenColour->OnExit = [this] { edQPenColourExit(); };
  edQBrushColour->OnExit = [this] { edQBrushColourExit(); };
  cbQShapeTransparent->OnClick = [this] { cbQShapeTransparentClick(); };
  buQOK->OnMouseDown = [this](Qt::MouseButton button) { buQOKMouseDown(button); };
  buQPenQuick->OnClick = [this] { buQPenQuickClick(); };
  buQ24bit->OnClick = [this] { buQ24bitClick(); };
  buQHTML->OnClick = [this] { buQHTMLClick(); };
  buQPenBrowser->OnClick = [this] { buQPenBrowserClick(); };
  buQPenScreen->OnClick = [this] { buQPenScreenClick(); };
  buQBrushQuick->OnClick = [this] { buQBrushQuickClick(); };
  buQBrush24->OnClick = [this] { buQBrush24Click(); };
  buQBrushHTML->OnClick = [this] { buQBrushHTMLClick(); };
  buQBrushBrowser->OnClick = [this] { buQBrushBrowserClick(); };
  buQBrushScreen->OnClick = [this] { buQBrushScreenClick(); };

  FormCreate();
}

void TfoQShape::FormCreate()
{
  // Row 0 is a pen 1 pixel wide. With no request pending, the first paint draws the frames and
  // leaves colours and focus alone.
  cbQPenWidth->SetItemIndex(0);
  PendingShapeColour = false;
}

// ---------------------------------------------------------------- the sample and the colours

void TfoQShape::DrawSample()
{
  // The colours are read as red, green and blue parts, not from the hex strings, so a changed hex
  // string has to go through SetPen or SetBrush to reach the sample.
  Pen pen;
  pen.Width = FieldNumber(cbQPenWidth->Text());
  pen.Color = RGBColor(ForeRed, ForeGreen, ForeBlue);
  shQSample->SetPen(pen);
  shQSample->SetBrush({RGBColor(BackRed, BackGreen, BackBlue), cbQShapeTransparent->Checked() ? BrushStyle::Clear : BrushStyle::Solid});
}

void TfoQShape::SetPen()
{
  // ForeColourHex is the value to change before calling this. The conversion goes first because
  // the swatch and the sample read the parts it sets; without it they would show the previous
  // colour.
  ForeHexToRGB();
  paQPenColour->SetColor(RGBColor(ForeRed, ForeGreen, ForeBlue));
  edQPenColour->SetTextQuietly(ForeColourHex);
  DrawSample();
}

void TfoQShape::SetBrush()
{
  // The same order as in SetPen: set BackColourHex first, and convert it before the swatch and the
  // sample are drawn from the parts.
  BackHexToRGB();
  paQBrushColour->SetColor(RGBColor(BackRed, BackGreen, BackBlue));
  edQBrushColour->SetTextQuietly(BackColourHex);
  DrawSample();
}

void TfoQShape::SetPenFlags()
{
  // This must run before a colour source opens: Keep has to catch the colours while they are still
  // the old ones, or a cancel would have nothing right to go back to. PendingIsPen tells FormPaint
  // which side to refresh.
  PendingShapeColour = true;
  PendingIsPen = true;
  SelectForegroundOnly();
  Kept.Keep();
}

void TfoQShape::SetBrushFlags()
{
  PendingShapeColour = true;
  PendingIsPen = false;
  SelectBackgroundOnly();
  Kept.Keep();
}

void TfoQShape::UndoCancelledColour()
{
  // The pending test keeps a ColourCancelled left over from some other request from undoing
  // anything here. The pending flag stays set, so FormActivate can call this and still leave the
  // request for FormPaint to finish.
  if (PendingShapeColour && ColourCancelled) Kept.Restore();
}

void TfoQShape::DrawPanel(int gapRight, int top, int right, int bottom, int left, int gapLeft)
{
  // The parameters arrive in another order than DrawEtchedFrame takes them. All of them are plain
  // ints, so the compiler would not notice a swapped pair.
  DrawEtchedFrame(GetCanvas(), left, top, right, bottom, gapLeft, gapRight);
}

// ---------------------------------------------------------------- window events

void TfoQShape::FormActivate()
{
  // The banner's picture is fetched again at each activation, so the sample lies over the present
  // background. A cancelled colour is undone before SetPen and SetBrush, which would otherwise
  // copy it into the fields.
  imQSample->SetPicture(BannerBitmap);
  UndoCancelledColour();
  SetPen();
  SetBrush();
}

void TfoQShape::FormPaint()
{
  // The right-hand frames are measured from the window's outer width, which is the client width
  // plus the dialog border.
  const int outer = width() + FrameExtent(BorderStyle::Dialog).width();
  auto frame = [this](int left, int right, int bottom, const Label *caption) {
    // The frame's top line runs 7 pixels below the caption's top and is left open from 3 pixels
    // before the caption to 3 after it. For laQShape at (18, 4) the line is at y = 11 and the gap
    // starts at x = 15.
    const QRect r = caption->geometry();
    DrawPanel(r.left() + r.width() + 3, r.top() + 7, right, bottom, left, r.left() - 3);
  };
  // Top plus height gives the edge just past the widget; QRect::bottom() would be one pixel less.
  auto bottomOf = [](const QWidget *w) { return w->geometry().top() + w->geometry().height(); };
  // With the constructor's places penRight is 112 + 40 + 7 = 159 and fillLeft is 170 - 7 = 163,
  // which leaves 4 pixels between the two columns of frames.
  const int penRight = paQPenColour->geometry().left() + paQPenColour->width() + 7;
  const int fillLeft = edQBrushColour->geometry().left() - 7;
  frame(10, outer - 15, bottomOf(edQType) + 5, laQShape);
  frame(10, penRight, bottomOf(paQPenColour) + 5, laQBorder);
  frame(fillLeft, outer - 15, bottomOf(paQBrushColour) + 5, laQFill);
  frame(10, penRight, bottomOf(laQPenScreen) + 5, laQPen);
  frame(fillLeft, outer - 15, bottomOf(laQBrushScreen) + 5, laQBrush);

  // From here on a pending colour request is finished, once for each request.
  if (!PendingShapeColour) return;
  UndoCancelledColour();
  // Cleared only after UndoCancelledColour, which tests it, and before the controls change, so
  // that a repaint they cause returns above instead of taking the colour again.
  PendingShapeColour = false;
  if (PendingIsPen) {
    // The field gets the new colour before the focus moves. Leaving a colour field copies its text
    // into the shared colour, so an old text would overwrite the colour just chosen.
    edQPenColour->SetTextQuietly(ForeColourHex);
    SetPen();
    edQBrushColour->SetFocus();
  } else {
    edQBrushColour->SetTextQuietly(BackColourHex);
    SetBrush();
    edQPenColour->SetFocus();
  }
}

// ---------------------------------------------------------------- keys and fields

void TfoQShape::NumberKeyPress(QChar &key)
{
  // A key press wipes the message left in the status panel. The key is passed on by reference, so
  // the banner window's filter can change it.
  foLBanner->sbLStatus->SetPanelText(2, QString());
  foLBanner->CheckKeyPress(key, QChar(0), false);
}

void TfoQShape::HexKeyPress(QChar &key)
{
  // As NumberKeyPress, but with the filter's last argument true for the hex digit fields.
  foLBanner->sbLStatus->SetPanelText(2, QString());
  foLBanner->CheckKeyPress(key, QChar(0), true);
}

void TfoQShape::EnterMovesTo(QWidget *next)
{
  // Moving the focus runs the exit check of the field being left, and a refusal there can bring
  // the focus straight back. Clearing the flag lets one Enter move the focus only once.
  if (!EnterPressed) return;
  next->setFocus(Qt::OtherFocusReason);
  EnterPressed = false;
}

void TfoQShape::edQShapeWidthKeyUp()
{
  // The move comes first, so the text read below is what the exit check has left in the field.
  EnterMovesTo(edQShapeHeight);
  const TypedShapeSide typed =
      TypedShapeWidth(edQShapeWidth->Text(), foLBanner->paLBanner->width(), foLBanner->paLBanner->height(), EqualSides);
  // The other side is written before the message is shown, since an equal-sided shape can have
  // both: the copied text stays visible while it is reported as too large.
  if (typed.OtherText) edQShapeHeight->SetTextQuietly(*typed.OtherText);
  if (!typed.Message.isEmpty()) foLBanner->EntryError(typed.Message);
}

void TfoQShape::edQShapeHeightKeyUp()
{
  // The mirror of the width's handler: Enter goes on to the pen width, and for equal-sided kinds
  // the width follows the height.
  EnterMovesTo(cbQPenWidth);
  const TypedShapeSide typed =
      TypedShapeHeight(edQShapeHeight->Text(), foLBanner->paLBanner->width(), foLBanner->paLBanner->height(), EqualSides);
  if (typed.OtherText) edQShapeWidth->SetTextQuietly(*typed.OtherText);
  if (!typed.Message.isEmpty()) foLBanner->EntryError(typed.Message);
}

void TfoQShape::SizeExit(Edit *edit, bool width)
{
  const SizeCheck check =
      width ? CheckShapeWidth(edit->Text(), foLBanner->paLBanner->width()) : CheckShapeHeight(edit->Text(), foLBanner->paLBanner->height());
  // The corrected text is written even though the entry is refused. A width of "2" becomes "3", is
  // reported and gets the focus back; leaving the field again then passes, provided the banner is
  // at least 3 wide.
  if (edit->Text() != check.Text) edit->SetTextQuietly(check.Text);
  if (check.InRange) return;
  foLBanner->EntryError(check.Message);
  edit->SetFocus();
}

void TfoQShape::edQShapeWidthExit() { SizeExit(edQShapeWidth, true); }
void TfoQShape::edQShapeHeightExit() { SizeExit(edQShapeHeight, false); }

void TfoQShape::cbQPenWidthExit()
{
  const NumberCheck check = CheckPenWidth(cbQPenWidth->Text());
  if (cbQPenWidth->Text() != check.Text) cbQPenWidth->Field()->SetTextQuietly(check.Text);
  // Only an accepted width redraws the sample, which otherwise keeps the last pen drawn. Unlike a
  // size, a refused width is not replaced by the nearest allowed one, so the user has to correct
  // it.
  if (check.Valid) {
    DrawSample();
    foLBanner->sbLStatus->SetPanelText(2, QString());
    return;
  }
  foLBanner->EntryError(InvalidPenWidthMessage);
  cbQPenWidth->SetFocus();
}

void TfoQShape::ColourExit(Edit *edit, bool pen)
{
  const ColourEntry entry = CheckColourEntry(edit->Text());
  edit->SetTextQuietly(entry.Text);
  // A refused entry returns before the shared colour is touched, so the swatch and the sample keep
  // the last accepted colour.
  if (!entry.Valid) {
    foLBanner->EntryError(InvalidHexMessage);
    edit->SetFocus();
    return;
  }
  if (pen) {
    ForeColourHex = entry.Text;
    SetPen();
  } else {
    BackColourHex = entry.Text;
    SetBrush();
  }
}

void TfoQShape::edQPenColourExit() { ColourExit(edQPenColour, true); }
void TfoQShape::edQBrushColourExit() { ColourExit(edQBrushColour, false); }

void TfoQShape::cbQShapeTransparentClick()
{
  // Transparent changes just the brush style; BackColourHex is kept, so clearing the box brings
  // the same fill colour back.
  DrawSample();
}

// ---------------------------------------------------------------- colour sources

void TfoQShape::QuickColour(bool pen)
{
  // The result is read straight after the call, so this path does not wait for a repaint.
  foNBannerText->GetQuick(ColourCancelled, this);
  if (pen) {
    if (!ColourCancelled) edQPenColour->SetTextQuietly(ForeColourHex);
    SelectingForeground = false;
  } else {
    if (!ColourCancelled) edQBrushColour->SetTextQuietly(BackColourHex);
    SelectingBackground = false;
  }
  // The request is finished here; left pending, it would make the next FormPaint take the colour
  // again and move the focus to the other side's field.
  PendingShapeColour = false;
  if (pen) SetPen();
  else SetBrush();
}

void TfoQShape::buQPenQuickClick()
{
  // The flags must be set first, because QuickColour ends the request they start.
  SetPenFlags();
  QuickColour(true);
}

void TfoQShape::buQ24bitClick()
{
  // Nothing is read back here: the chosen colour arrives through the shared state and FormPaint
  // takes it up. The other handlers that show a colour window or start the screen picker work the
  // same way.
  SetPenFlags();
  fo2all->Show();
}

void TfoQShape::buQHTMLClick()
{
  SetPenFlags();
  fo3Names->Show();
}

void TfoQShape::buQPenBrowserClick()
{
  SetPenFlags();
  fo5Netscape->Show();
}

void TfoQShape::buQPenScreenClick()
{
  SetPenFlags();
  PickScreenColourFor(this, PickerCallerCode::ShapeDialog);
}

void TfoQShape::buQBrushQuickClick()
{
  SetBrushFlags();
  QuickColour(false);
}

void TfoQShape::buQBrush24Click()
{
  SetBrushFlags();
  fo2all->Show();
}

void TfoQShape::buQBrushHTMLClick()
{
  SetBrushFlags();
  fo3Names->Show();
}

void TfoQShape::buQBrushBrowserClick()
{
  SetBrushFlags();
  fo5Netscape->Show();
}

void TfoQShape::buQBrushScreenClick()
{
  SetBrushFlags();
  PickScreenColourFor(this, PickerCallerCode::ShapeDialog);
}

// ---------------------------------------------------------------- OK

void TfoQShape::buQOKMouseDown(Qt::MouseButton)
{
  // The result is cleared first, so each refusal below returns with no result set and the dialog
  // stays open.
  SetModalResult(mrNone);
  const ShapeOkCheck check = CheckShapeOk(edQShapeWidth->Text(), edQShapeHeight->Text(), cbQPenWidth->Text(), edQPenColour->Text(),
                                          edQBrushColour->Text(), foLBanner->paLBanner->width(), foLBanner->paLBanner->height());
  // The focus goes first: leaving the field that had it may write its own word in the panel.
  auto refuse = [&](QWidget *field, auto write) {
    // Each case passes its own write step because the combo is written through its inner field and
    // the edits directly.
    write();
    field->setFocus(Qt::OtherFocusReason);
    foLBanner->EntryError(check.Message);
  };
  switch (check.Field) {
  // Each refusal returns at once, so one press of OK reports a single field even when several are
  // wrong.
  case ShapeField::Width: refuse(edQShapeWidth, [&] { edQShapeWidth->SetTextQuietly(check.Text); }); return;
  case ShapeField::Height: refuse(edQShapeHeight, [&] { edQShapeHeight->SetTextQuietly(check.Text); }); return;
  case ShapeField::PenWidth: refuse(cbQPenWidth, [&] { cbQPenWidth->Field()->SetTextQuietly(check.Text); }); return;
  case ShapeField::PenColour: refuse(edQPenColour, [&] { edQPenColour->SetTextQuietly(check.Text); }); return;
  case ShapeField::BrushColour: refuse(edQBrushColour, [&] { edQBrushColour->SetTextQuietly(check.Text); }); return;
  case ShapeField::None: break;
  }
  // The colours the window reads are the fields' as leaving them would take them.
  ForeColourHex = CheckColourEntry(edQPenColour->Text()).Text;
  BackColourHex = CheckColourEntry(edQBrushColour->Text()).Text;
  // The shared colour parts are brought up to date before mrOk is set, so they match the fields
  // when the banner window reads the dialog.
  SetPen();
  SetBrush();
  SetModalResult(mrOk);
}
