/*
 * Runs the banner's size, colour list and background type as one modal dialog that renders each
 * change straight into the shared work canvas. Edits lead to PaintSwatch, which compares the
 * fields with the last rendered values and calls Render; the chosen fill returns an outcome, and
 * TakeFill carries it to the list, the swatch and the banner window's panel. Colour sources answer
 * later: they raise PendingBannerColour, and the next FormPaint merges ForeColourHex into the
 * list. OK does its checking when it takes the focus, so its modal result is settled before the
 * click. As the canvas, the foreground colour and the status panel are shared, ShowDetails takes a
 * snapshot first and puts it back on Cancel.
 */
#include "banner/bannerdetails.h"

#include "banner/banners.h"
#include "banner/bannersize.h"
#include "banner/bannerstate.h"
#include "banner/colourlist.h"
#include "banner/coloursources.h"
#include "banner/groupframe.h"
#include "colours/all.h"
#include "colours/colourwindow.h"
#include "colours/namespage.h"
#include "colours/netscape.h"
#include "platform/application.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "shared/colourstate.h"

#include <QPainter>

TfoMBannerDetails *foMBannerDetails = nullptr;

namespace {

// Layout of the 196 x 402 client area: the size group on top, then the colour group holding the
// swatch, the colour list, the colour sources and the background types, and OK and Cancel below.
constexpr int FieldLeft = 80, FieldWidth = 50, FieldHeight = 21;
constexpr int SourceTop = 190, SourceStep = 14;
// The radio group's items run from 0 to 5, so 500 matches no choice and PaintSwatch's comparison
// fails whatever the other fields hold.
constexpr int NoRender = 500;

// The order is binding: the item index is compared with the BackgroundType values and passed to
// Render, so a caption moved here would start another fill. The ampersand marks the shortcut
// letter, and the six letters z, V, M, u, C and d must stay distinct.
const QString SpectrumTypes[] = {QStringLiteral("Hori&zontal spectrum"), QStringLiteral("&Vertical spectrum"),
                                 QStringLiteral("&Multiblend horizontal"), QStringLiteral("M&ultiblend vertical"),
                                 QStringLiteral("&Circular colour"), QStringLiteral("Soli&d colour")};

} // namespace

// Creates the controls first and wires them afterwards, since the handlers and the tab order need
// the pointers to be set.
TfoMBannerDetails::TfoMBannerDetails() : Form(QStringLiteral("foMBannerDetails"))
{
  SetCaption(QStringLiteral("Banner details"));
  SetBorder(BorderStyle::Dialog, false);
  SetHasCloseBox(false);
  SetClientSize(196, 402);
  // Right of a new banner, so that it stays in sight, and under the colour windows' place, so
  // that their going repaints this dialog and its list takes the colour up.
  move(470, 12);

  laMSize = new Label(this, QStringLiteral("laMSize"), QStringLiteral("Banner dimensions"));
  PlaceAt(laMSize, 18, 4);
  laMWidth = new Label(this, QStringLiteral("laMWidth"), QStringLiteral("Width"));
  PlaceAt(laMWidth, 26, 26);
  edMBannerWidth = new Edit(this, QStringLiteral("edMBannerWidth"));
  Place(edMBannerWidth, FieldLeft, 22, FieldWidth, FieldHeight);
  // Four characters allow up to 9999; the real limits are applied when the field is left, by
  // CheckBannerWidth.
  edMBannerWidth->MaxLength = 4;
  laMHeight = new Label(this, QStringLiteral("laMHeight"), QStringLiteral("Height"));
  PlaceAt(laMHeight, 26, 50);
  edMBannerHeight = new Edit(this, QStringLiteral("edMBannerHeight"));
  Place(edMBannerHeight, FieldLeft, 46, FieldWidth, FieldHeight);
  edMBannerHeight->MaxLength = 4;

  laMColour = new Label(this, QStringLiteral("laMColour"), QStringLiteral("Banner colour"));
  PlaceAt(laMColour, 18, 82);
  paMBannerColour = new Panel(this, QStringLiteral("paMBannerColour"));
  paMBannerColour->SetBevels(Bevel::None);
  Place(paMBannerColour, 24, 100, 57, 21);
  imMDisplay = new ImageControl(paMBannerColour, QStringLiteral("imMDisplay"));
  // The picture has the banner's full size, so it is stretched to the 57 x 21 swatch.
  imMDisplay->SetStretch(true);
  imMDisplay->setGeometry(0, 0, 57, 21);
  laMHex = new Label(this, QStringLiteral("laMHex"), QStringLiteral("Colour(s)"));
  PlaceAt(laMHex, 24, 127);
  edMColours = new Edit(this, QStringLiteral("edMColours"), QStringLiteral("Hex value of colour(s) - space between multiple colours"));
  edMColours->SetUpperCase(true);
  Place(edMColours, 24, 142, 148, FieldHeight);

  laMSelect = new Label(this, QStringLiteral("laMSelect"), QStringLiteral("Colour selection"));
  PlaceAt(laMSelect, 28, 172);
  // Sets the five button and label members, which the OnClick wiring below and the frames in
  // FormPaint rely on.
  PlaceColourSources(this,
                     {{buMQuick, laMQuick, "buMQuick", "laMQuick", "Quick colour"},
                      {buM24bit, laM24bit, "buM24bit", "laM24bit", "24 bit colour"},
                      {buMHTML, laMHTML, "buMHTML", "laMHTML", "HTML colour"},
                      {buMBrowser, laMBrowser, "buMBrowser", "laMBrowser", "Browser safe colour"},
                      {buMScreen, laMScreen, "buMScreen", "laMScreen", "Screen colour"}},
                     32, SourceTop, SourceStep, 50);

  rgMDisplay = new RadioGroup(this, QStringLiteral("rgMDisplay"), QStringLiteral("Banner colour type"),
                              QStringList(std::begin(SpectrumTypes), std::end(SpectrumTypes)));
  SetHintOf(rgMDisplay, QStringLiteral("Colour display type for banner"));
  Place(rgMDisplay, 20, 268, 158, 100);

  buMOK = new FocusButton(this, QStringLiteral("buMOK"), QStringLiteral("OK"));
  // Tab must not land on OK, because taking the focus is what starts its check and a fresh render.
  buMOK->SetTabStop(false);
  Place(buMOK, 22, 376, 70, 23);
  buMCancel = new Button(this, QStringLiteral("buMCancel"), QStringLiteral("Cancel"));
  buMCancel->SetTabStop(false);
  // Cancel needs no handler: the fixed result closes the dialog, and ShowDetails does the
  // restoring.
  buMCancel->ModalResult = mrCancel;
  Place(buMCancel, 104, 376, 70, 23);

  setTabOrder(edMColours, edMBannerWidth);
  setTabOrder(edMBannerWidth, edMBannerHeight);
  setTabOrder(edMBannerHeight, rgMDisplay);

  // The list keeps its caret where it was when the focus comes to it, selecting nothing.
  edMColours->OnEnter = [this] {
    edMColours->deselect();
    KeepListPlace();
  };
  // Both signals are needed, as the caret can move while nothing is selected and no selection
  // changes.
  connect(edMColours, &QLineEdit::selectionChanged, this, [this] { KeepListPlace(); });
  connect(edMColours, &QLineEdit::cursorPositionChanged, this, [this] { KeepListPlace(); });
  edMBannerWidth->OnEnter = [this] { edMBannerWidthEnter(); };
  edMBannerHeight->OnEnter = [this] { edMBannerHeightEnter(); };
  edMBannerWidth->OnExit = [this] { edMBannerWidthExit(); };
  edMBannerHeight->OnExit = [this] { edMBannerHeightExit(); };
  edMBannerWidth->OnKeyPress = [this](QChar &key) { SizeKeyPress(key); };
  edMBannerHeight->OnKeyPress = [this](QChar &key) { SizeKeyPress(key); };
  edMColours->OnKeyPress = [this](QChar &key) { ColoursKeyPress(key); };
  // Enter walks width, height, colour list and back to width, whereas Tab goes from the list to
  // the size fields and then to the background types.
  edMBannerWidth->OnKeyUp = [this](int) { FieldKeyUp(edMBannerHeight); };
  edMBannerHeight->OnKeyUp = [this](int) { FieldKeyUp(edMColours); };
  edMColours->OnKeyUp = [this](int) { FieldKeyUp(edMBannerWidth); };
  rgMDisplay->OnClick = [this] { rgMDisplayClick(); };
  buMQuick->OnClick = [this] { buMQuickClick(); };
  buM24bit->OnClick = [this] { buM24bitClick(); };
  buMHTML->OnClick = [this] { buMHTMLClick(); };
  buMBrowser->OnClick = [this] { buMBrowserClick(); };
  buMScreen->OnClick = [this] { buMScreenClick(); };
  buMOK->OnEnter = [this] { buMOKEnter(); };

  FormCreate();
}

void TfoMBannerDetails::FormCreate()
{
  PendingBannerColour = false;
  DetailsFirstActivate = true;
  HoldFocus = false;
}

// ---------------------------------------------------------------- helpers

int TfoMBannerDetails::FieldNumber(const Edit *edit) const
{
  // Text that ReadInt cannot read counts as 0, so the fills may be handed a side of 0 while a
  // field is half typed.
  return ReadInt(edit->Text()).value_or(0);
}

// Moves the caret behind the last colour. Without the focus KeepListPlace records nothing, so the
// stored place is set here by hand; a start of -1 with length 0 means no selection.
void TfoMBannerDetails::CaretToEnd()
{
  edMColours->setCursorPosition(int(edMColours->Text().size()));
  if (!edMColours->hasFocus()) {
    ListSelectionStart = -1;
    ListSelectionLength = 0;
    ListCaret = edMColours->cursorPosition();
  }
}

// A line edit drops its selection when a button takes the focus; a colour taken up from the
// sources goes where the selection and the caret were while the list had the focus.
void TfoMBannerDetails::KeepListPlace()
{
  // Moving the caret from code raises the same signals while a button has the focus; leaving here
  // keeps the place the user last had in the list.
  if (!edMColours->hasFocus()) return;
  ListSelectionStart = edMColours->selectionStart();
  ListSelectionLength = int(edMColours->selectedText().size());
  ListCaret = edMColours->cursorPosition();
}

void TfoMBannerDetails::DisplaySize()
{
  foLBanner->sbLStatus->SetPanelText(0, edMBannerWidth->Text() + QStringLiteral(" x ") + edMBannerHeight->Text());
}

void TfoMBannerDetails::ResetSwatch()
{
  SwatchWidth = 0;
  SwatchHeight = 0;
  SwatchDisplay = NoRender;
  SwatchColours.clear();
}

// Reports a refused list and makes the next PaintSwatch try again. The mark is set after the focus
// has moved, because leaving a size field runs PaintSwatch, which would record the type over it.
void TfoMBannerDetails::ProcessError(const QString &msg)
{
  services().ShowMessage(msg);
  if (isVisible()) edMColours->SetFocus();
  SwatchDisplay = NoRender;
}

void TfoMBannerDetails::EditColours()
{
  // The leading :: selects the free function; the bare name would find this method. The same holds
  // for the four fills below.
  const EditedColours edited = ::EditColours(edMColours->Text());
  if (edited.Rewritten) {
    edMColours->SetTextQuietly(edited.Text);
    CaretToEnd();
  }
  ColourListError = edited.Error;
}

void TfoMBannerDetails::DrawFrame(int left, int top, int right, int bottom, int gapLeft, int gapRight)
{
  DrawEtchedFrame(GetCanvas(), left, top, right, bottom, gapLeft, gapRight);
}

// ---------------------------------------------------------------- fills

void TfoMBannerDetails::TakeFill(const FillOutcome &out, bool focus)
{
  // A list the fill has rewritten goes back into the edit before the result is looked at, so a
  // refused list is shown in its rewritten form too.
  if (out.Checked && out.Checked->Rewritten) {
    edMColours->SetTextQuietly(out.Checked->Text);
    CaretToEnd();
  }
  if (out.result == FillOutcome::Result::Refused) {
    // Any refused list keeps OK from accepting it, the blends' empty list as well.
    ColourListError = true;
    ProcessError(out.Message);
    return;
  }
  // An outcome that is neither refused nor rendered leaves the picture, the type and the error
  // flag as they were.
  if (out.result != FillOutcome::Result::Rendered) return;
  if (out.Checked) ColourListError = false;
  // The panel's Tag carries the type of the background that is really there, which may differ from
  // the item chosen in the group after a refusal.
  foLBanner->paLBanner->Tag = int(out.Type);
  imMDisplay->SetPicture(BannerBitmap);
  if (out.Type == BackgroundType::Solid) {
    // A solid background makes its colour the current foreground. ForeHexToRGB must follow the
    // assignment, since it works from ForeColourHex.
    ForeColourHex = out.SolidColour;
    ForeHexToRGB();
    SelectingForeground = false;
  }
  // Without HoldFocus a render started on entering a size field would throw the user out of that
  // field into the list.
  if (focus && isVisible() && !HoldFocus) edMColours->SetFocus();
}

// Passes no list text, unlike the other fills, because a spectrum brings its own colours.
void TfoMBannerDetails::MakeSpectrum(bool horizontal)
{
  const FillOutcome out = ::MakeSpectrum(BannerWork, BannerStops, FieldNumber(edMBannerWidth), FieldNumber(edMBannerHeight), horizontal);
  if (isVisible()) CaretToEnd();
  TakeFill(out, true);
}

void TfoMBannerDetails::MultiColour(bool horizontal)
{
  TakeFill(::MultiColour(BannerWork, BannerStops, FieldNumber(edMBannerWidth), FieldNumber(edMBannerHeight), edMColours->Text(), horizontal),
           true);
}

void TfoMBannerDetails::Circular()
{
  services().SetWaitCursor(true);
  const FillOutcome out = ::Circular(BannerWork, BannerStops, FieldNumber(edMBannerWidth), FieldNumber(edMBannerHeight), edMColours->Text());
  // The wait cursor goes before TakeFill, which may open a message dialog and wait there for the
  // user.
  services().SetWaitCursor(false);
  TakeFill(out, true);
}

void TfoMBannerDetails::FillColour()
{
  // The solid fill gets no size, just the canvas and the list, and does not ask for the focus, so
  // choosing it leaves the focus in the group.
  TakeFill(::FillColour(BannerWork, edMColours->Text()), false);
}

void TfoMBannerDetails::PaintSwatch()
{
  // A hidden dialog neither renders nor records anything, so the render is still due once the
  // dialog shows.
  if (!isVisible()) return;
  const int w = FieldNumber(edMBannerWidth), h = FieldNumber(edMBannerHeight);
  const int type = rgMDisplay->ItemIndex();
  // After a render for 400 x 60, leaving a field unchanged stops here; with the height at 80 the
  // comparison fails and the background is rendered again.
  if (w == SwatchWidth && h == SwatchHeight && type == SwatchDisplay && edMColours->Text() == SwatchColours) return;
  // The values are recorded before the render. A refusal sets SwatchDisplay to NoRender, and
  // recording afterwards would wipe out that mark; a PaintSwatch that comes in during the render
  // also finds them up to date.
  SwatchWidth = w;
  SwatchHeight = h;
  SwatchDisplay = type;
  SwatchColours = edMColours->Text();
  Render(type);
}

void TfoMBannerDetails::Render(int type)
{
  switch (type) {
  case int(BackgroundType::SpectrumHorizontal): MakeSpectrum(true); break;
  case int(BackgroundType::SpectrumVertical): MakeSpectrum(false); break;
  case int(BackgroundType::MultiblendHorizontal): MultiColour(true); break;
  case int(BackgroundType::MultiblendVertical): MultiColour(false); break;
  case int(BackgroundType::Circular):
    // The window repaints before the slow fill; the user's input waits for its end.
    services().ProcessMessages();
    Circular();
    break;
  // The solid fill checks its own list: "Error in single colour hex value", or "No colour
  // selected" for a list of separators only.
  case int(BackgroundType::Solid): FillColour(); break;
  default: break;
  }
}

// ---------------------------------------------------------------- window events

void TfoMBannerDetails::FormActivate()
{
  // An error or an mrOk left from an earlier showing is withdrawn, so OK accepts after buMOKEnter
  // has passed the list again.
  ColourListError = false;
  buMOK->ModalResult = mrNone;
  if (DetailsFirstActivate) {
    DetailsFirstActivate = false;
    edMColours->SetFocus();
  }
  // A one-time request, cleared as it is served. It is met here because PaintSwatch does nothing
  // before the dialog is visible.
  if (DetailsFromFile) {
    DetailsFromFile = false;
    PaintSwatch();
    CaretToEnd();
  }
}

// Draws the three group frames and, when a colour source was started here, takes up its colour.
void TfoMBannerDetails::FormPaint()
{
  // The right edges are measured from the outer width, borders included: if the frame adds 6 to
  // the 196 of the client area, 202 - 15 puts the outer frames' right edge at 187.
  const int outer = width() + FrameExtent(BorderStyle::Dialog).width();
  auto frame = [this](int left, int right, int bottom, const Label *caption) {
    const QRect r = caption->geometry();
    // The top line runs 7 pixels below the caption's top and leaves 3 pixels free on either side
    // of it. The size caption at 18, 4 gives a line at y = 11 with the gap starting at x = 15.
    DrawFrame(left, r.top() + 7, right, bottom, r.left() - 3, r.left() + r.width() + 3);
  };
  // QRect::bottom() is the last row inside, hence the + 1: a field at 46 with height 21 ends in
  // row 66, so the frame closes at 72.
  frame(10, outer - 15, edMBannerHeight->geometry().bottom() + 1 + 5, laMSize);
  frame(20, outer - 25, buMScreen->geometry().bottom() + 1 + 5, laMSelect);
  frame(10, outer - 15, buMOK->geometry().top() - 5, laMColour);

  if (PendingBannerColour) {
    // Cleared before any other work, as the steps below can cause another paint, which would merge
    // the same colour twice.
    PendingBannerColour = false;
    const bool merge = !ColourCancelled || QuickColourTaken;
    QuickColourTaken = false;
    if (merge) {
      // With the focus in the list its live selection counts; otherwise the place stored by
      // KeepListPlace or CaretToEnd does.
      const bool focused = edMColours->hasFocus();
      const int selectionStart = focused ? edMColours->selectionStart() : ListSelectionStart;
      const int selectionLength = focused ? int(edMColours->selectedText().size()) : ListSelectionLength;
      const int caret = focused ? edMColours->cursorPosition() : ListCaret;
      const MergedColours merged = MergeColour(edMColours->Text(), selectionStart, selectionLength, caret, ForeColourHex,
                                               rgMDisplay->ItemIndex() == int(BackgroundType::Solid));
      edMColours->SetTextQuietly(merged.Text);
      edMColours->setCursorPosition(merged.Caret);
      // The old selection is gone with the old text. Keeping the new caret lets a second colour,
      // picked without going back to the list, go in where the first one ended up.
      ListSelectionStart = -1;
      ListSelectionLength = 0;
      ListCaret = merged.Caret;
    }
    PaintSwatch();
  }
  edMColours->SetFocus();
}

// ---------------------------------------------------------------- size fields

void TfoMBannerDetails::SizeFieldEnter()
{
  // A list changed just before is rendered on entering the field, while the cursor stays in the
  // field.
  HoldFocus = true;
  PaintSwatch();
  HoldFocus = false;
}

void TfoMBannerDetails::edMBannerWidthEnter() { SizeFieldEnter(); }
void TfoMBannerDetails::edMBannerHeightEnter() { SizeFieldEnter(); }
void TfoMBannerDetails::edMBannerWidthExit() { SizeFieldExit(edMBannerWidth, true); }
void TfoMBannerDetails::edMBannerHeightExit() { SizeFieldExit(edMBannerHeight, false); }

// Commits a size field: the checked value goes back into the edit, the canvas takes the new side,
// and the background is rendered for it.
void TfoMBannerDetails::SizeFieldExit(Edit *edit, bool width)
{
  const SizeCheck check = width ? CheckBannerWidth(edit->Text()) : CheckBannerHeight(edit->Text());
  if (edit->Text() != check.Text) edit->SetTextQuietly(check.Text);
  // An entry out of range is reported and gets the focus back, but the work goes on with the value
  // the check returned, so canvas and field agree.
  if (!check.InRange) {
    foLBanner->EntryError(check.Message);
    edit->SetFocus();
  }
  // The background keeps its picture, cut or widened, until the render below paints it anew.
  const int w = width ? check.Value : (BannerBitmap.isNull() ? MinBannerSide : BannerBitmap.width());
  // The side not being edited comes from the present picture, or is MinBannerSide when there is
  // none yet.
  const int h = width ? (BannerBitmap.isNull() ? MinBannerSide : BannerBitmap.height()) : check.Value;
  QImage resized(w, h, QImage::Format_RGB32);
  // White shows where the canvas grows: widening a 400 pixel picture to 450 adds 50 white columns
  // on the right until the render.
  resized.fill(ToPixel(colours::White));
  if (!BannerBitmap.isNull()) {
    QPainter painter(&resized);
    painter.drawImage(0, 0, BannerBitmap);
  }
  BannerBitmap = resized;
  BannerBitmapMade = true;
  // Only the edited side of the rectangle follows; the other has not changed.
  if (width) BannerRect.Right = BannerBitmap.width();
  else BannerRect.Bottom = BannerBitmap.height();
  DisplaySize();
  HoldFocus = true;
  PaintSwatch();
  HoldFocus = false;
}

void TfoMBannerDetails::SizeKeyPress(QChar &key)
{
  // Cleared before the key is checked, so that a text the check may put there stays.
  foLBanner->sbLStatus->SetPanelText(2, QString());
  foLBanner->CheckKeyPress(key, QChar(0), false);
}

void TfoMBannerDetails::ColoursKeyPress(QChar &key)
{
  foLBanner->sbLStatus->SetPanelText(2, QString());
  // The space is passed along because it separates the colours of the list; the size fields pass
  // no such character.
  foLBanner->CheckKeyPress(key, QLatin1Char(' '), true);
}

void TfoMBannerDetails::FieldKeyUp(Edit *next)
{
  if (!EnterPressed) return;
  next->SetFocus();
  // Cleared once used, or the next key released would move the focus on again.
  EnterPressed = false;
}

// ---------------------------------------------------------------- background type

void TfoMBannerDetails::rgMDisplayClick()
{
  if (!isVisible()) return;
  const int type = rgMDisplay->ItemIndex();
  // A spectrum replaces the user's list by its own colours.
  if (type == int(BackgroundType::SpectrumHorizontal) || type == int(BackgroundType::SpectrumVertical))
    edMColours->SetTextQuietly(BannerSpectrum);
  // Goes past PaintSwatch's comparison, so a click renders even if size and list are the same as
  // before.
  Render(type);
}

// ---------------------------------------------------------------- colour sources

void TfoMBannerDetails::StartColourSource()
{
  SelectForegroundOnly();
  // Raised before the window opens, since Show returns no colour; the handlers below end there,
  // and FormPaint reads the result from ForeColourHex.
  PendingBannerColour = true;
}

void TfoMBannerDetails::buMQuickClick()
{
  StartColourSource();
  GetQuickColour();
}

void TfoMBannerDetails::GetQuickColour()
{
  // The chooser starts with the current foreground, or with black if its hex text cannot be read.
  TColor colour = HexToColour(ForeColourHex).value_or(colours::Black);
  if (!services().ChooseColour(this, colour, true)) {
    // Withdraws the request, so the next paint does not merge the old foreground into the list.
    PendingBannerColour = false;
    return;
  }
  ForeColourHex = ColourToHex(colour);
  ForeHexToRGB();
  // Must be set before Repaint, as FormPaint reads it to decide on merging.
  QuickColourTaken = true;
  Repaint();
}

void TfoMBannerDetails::buM24bitClick()
{
  StartColourSource();
  fo2all->Show();
}

void TfoMBannerDetails::buMHTMLClick()
{
  StartColourSource();
  fo3Names->Show();
}

void TfoMBannerDetails::buMBrowserClick()
{
  StartColourSource();
  fo5Netscape->Show();
}

void TfoMBannerDetails::buMScreenClick()
{
  StartColourSource();
  PickScreenColourFor(this, PickerCallerCode::BannerDetails);
}

// ---------------------------------------------------------------- OK and Cancel

void TfoMBannerDetails::buMOKEnter()
{
  // Refusal is the starting point: each early return below leaves mrNone, and the click then does
  // not close the dialog.
  buMOK->ModalResult = mrNone;
  if (edMColours->Text().isEmpty()) {
    ProcessError(QStringLiteral("No colour selected"));
    return;
  }
  HoldFocus = true;
  // The list is checked inside the fill, so a render is forced even when nothing has changed since
  // the last one.
  SwatchDisplay = NoRender;
  PaintSwatch();
  HoldFocus = false;
  if (ColourListError) {
    ColourListError = false;
    edMColours->SetFocus();
    return;
  }
  buMOK->ModalResult = mrOk;
}

// Takes the texts and the shared state exactly as they stand. Anything new that the dialog can
// change has to be added to Kept, here and in Restore, or Cancel will leave it changed.
TfoMBannerDetails::Kept TfoMBannerDetails::Keep() const
{
  Kept k;
  k.width = edMBannerWidth->Text();
  k.height = edMBannerHeight->Text();
  k.colours = edMColours->Text();
  k.display = rgMDisplay->ItemIndex();
  k.swatchWidth = SwatchWidth;
  k.swatchHeight = SwatchHeight;
  k.swatchDisplay = SwatchDisplay;
  k.swatchColours = SwatchColours;
  k.work = BannerWork;
  k.workMade = BannerBitmapMade;
  k.type = foLBanner->paLBanner->Tag;
  k.foreColour = ForeColourHex;
  k.sizePanel = foLBanner->sbLStatus->PanelText(0);
  k.swatchPanel = paMBannerColour->Color();
  return k;
}

void TfoMBannerDetails::Restore(const Kept &k)
{
  // Set quietly, so that putting the old texts back does not count as an edit.
  edMBannerWidth->SetTextQuietly(k.width);
  edMBannerHeight->SetTextQuietly(k.height);
  edMColours->SetTextQuietly(k.colours);
  // The group's click handler renders only while the dialog shows; it is hidden here.
  rgMDisplay->SetItemIndex(k.display);
  SwatchWidth = k.swatchWidth;
  SwatchHeight = k.swatchHeight;
  SwatchDisplay = k.swatchDisplay;
  SwatchColours = k.swatchColours;
  BannerWork = k.work;
  BannerBitmapMade = k.workMade;
  foLBanner->paLBanner->Tag = k.type;
  ForeColourHex = k.foreColour;
  ForeHexToRGB();
  foLBanner->sbLStatus->SetPanelText(0, k.sizePanel);
  paMBannerColour->SetColor(k.swatchPanel);
  // Comes after the work canvas is back, so the swatch shows the old background and not the
  // abandoned one.
  imMDisplay->SetPicture(BannerBitmap);
}

int TfoMBannerDetails::ShowDetails()
{
  // Must precede ShowModal, because the dialog draws into the shared canvas while it is open.
  // Restoring waits until it has closed; any result other than mrCancel keeps the changes.
  const Kept found = Keep();
  const int result = ShowModal();
  if (result == mrCancel) Restore(found);
  return result;
}
