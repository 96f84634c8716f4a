/*
 * Runs the dialog in which a banner text gets its wording, font, size, style and colour. The label
 * laNSample holds the result as it grows: lists, boxes and fields write into it, and the banner
 * window fills it before ShowModal and copies it back after OK. The text colour travels through
 * the shared ForeColourHex and its red, green and blue parts. Apart from the quick colour, the
 * colour windows give no answer to the click that opens them, so SetSelectFlags marks the choice
 * as pending and keeps the old colours, and FormActivate and FormPaint take up the outcome.
 */
#include "banner/bannertext.h"

#include "banner/bannerstate.h"
#include "banner/banners.h"
#include "banner/coloursources.h"
#include "banner/fieldchecks.h"
#include "banner/groupframe.h"
#include "banner/textfields.h"
#include "colours/all.h"
#include "colours/namespage.h"
#include "colours/netscape.h"
#include "colours/picker.h"
#include "platform/application.h"
#include "platform/services.h"
#include "shared/colourstate.h"

#include <QFontDatabase>
#include <QTimer>

TfoNBannerText *foNBannerText = nullptr;
// True from the click on a colour source until its outcome has been taken up: by FormPaint for the
// colour windows, by buNQuickClick itself for the quick colour.
bool PendingTextColour = false;

namespace {

// Layout of the 419 x 268 client area: the font group on the left, the colour group on the
// right, the text, the two boxes, the sample and OK and Cancel below them.
constexpr int FieldHeight = 21;
constexpr int SourceLeft = 283, SourceTop = 72, SourceStep = 16;

// Turns a plain array into a string list. The count is not checked against the array, so it must
// not exceed the array's length.
QStringList Names(const char *const *names, int count)
{
  QStringList out;
  for (int i = 0; i < count; ++i) out << QString::fromLatin1(names[i]);
  return out;
}

} // namespace

TfoNBannerText::TfoNBannerText() : Form(QStringLiteral("foNBannerText"))
{
  SetCaption(QStringLiteral("Text properties"));
  SetBorder(BorderStyle::Dialog, false);
  SetHasCloseBox(false);
  SetClientSize(419, 268);
  // Within the colour windows' place, so that their going repaints the dialog.
  move(110, 100);

  FontSpec title;
  title.Underline = true;
  laNFontAndText = new Label(this, QStringLiteral("laNFontAndText"), QStringLiteral("Font and Text attributes"));
  laNFontAndText->SetFontSpec(title);
  PlaceAt(laNFontAndText, 32, 6);
  laNColourAttributes = new Label(this, QStringLiteral("laNColourAttributes"), QStringLiteral("Text colour attributes"));
  laNColourAttributes->SetFontSpec(title);
  PlaceAt(laNColourAttributes, 288, 6);

  laNName = new Label(this, QStringLiteral("laNName"), QStringLiteral("Font name"));
  PlaceAt(laNName, 15, 22);
  edNFontName = new Edit(this, QStringLiteral("edNFontName"));
  // The name and style fields only display; they change through the lists below them, so they
  // can't hold a name that was typed in.
  edNFontName->SetReadOnlyField(true);
  Place(edNFontName, 15, 38, 120, FieldHeight);
  lbNFontName = new ListBox(this, QStringLiteral("lbNFontName"));
  Place(lbNFontName, 15, 62, 120, 95);
  laNStyle = new Label(this, QStringLiteral("laNStyle"), QStringLiteral("Font style"));
  PlaceAt(laNStyle, 140, 22);
  edNFontStyle = new Edit(this, QStringLiteral("edNFontStyle"));
  edNFontStyle->SetReadOnlyField(true);
  Place(edNFontStyle, 140, 38, 70, FieldHeight);
  lbNFontStyle = new ListBox(this, QStringLiteral("lbNFontStyle"));
  lbNFontStyle->SetItems(Names(FontStyleNames, 4));
  Place(lbNFontStyle, 140, 62, 70, 95);
  laNSize = new Label(this, QStringLiteral("laNSize"), QStringLiteral("Size"));
  PlaceAt(laNSize, 215, 22);
  edNFontSize = new Edit(this, QStringLiteral("edNFontSize"));
  Place(edNFontSize, 215, 38, 37, FieldHeight);
  lbNSize = new ListBox(this, QStringLiteral("lbNSize"));
  lbNSize->SetItems(Names(FontSizeNames, 8));
  Place(lbNSize, 215, 62, 37, 95);

  laNValue = new Label(this, QStringLiteral("laNValue"), QStringLiteral("Value"));
  PlaceAt(laNValue, 290, 22);
  edNTextColour = new Edit(this, QStringLiteral("edNTextColour"));
  edNTextColour->SetUpperCase(true);
  edNTextColour->MaxLength = 6;
  Place(edNTextColour, 290, 38, 56, FieldHeight);
  laNColour = new Label(this, QStringLiteral("laNColour"), QStringLiteral("Colour"));
  PlaceAt(laNColour, 354, 22);
  paNTextColour = new Panel(this, QStringLiteral("paNTextColour"));
  paNTextColour->SetBevels(Bevel::Lowered);
  Place(paNTextColour, 354, 38, 40, 21);
  PlaceColourSources(this,
                     {{buNQuick, laNQuick, "buNQuick", "laNQuick", "Quick colour"},
                      {buN24bit, laN24bit, "buN24bit", "laN24bit", "24 bit colour"},
                      {buNHTML, laNHTML, "buNHTML", "laNHTML", "HTML named colour"},
                      {buNBrowser, laNBrowser, "buNBrowser", "laNBrowser", "Browser safe colour"},
                      {buNScreen, laNScreen, "buNScreen", "laNScreen", "Screen colour"}},
                     SourceLeft, SourceTop, SourceStep, SourceLeft + 17);

  laNText = new Label(this, QStringLiteral("laNText"), QStringLiteral("Text"));
  PlaceAt(laNText, 15, 168);
  edNText = new Edit(this, QStringLiteral("edNText"), QStringLiteral("Text to appear on  banner"));
  edNText->SetTextQuietly(QStringLiteral(" "));
  Place(edNText, 15, 184, 190, FieldHeight);
  cbNUnderline = new CheckBox(this, QStringLiteral("cbNUnderline"), QStringLiteral("Underline text"), QStringLiteral("Select to underline text"));
  Place(cbNUnderline, 15, 212, 100, 17);
  cbNStrikeout = new CheckBox(this, QStringLiteral("cbNStrikeout"), QStringLiteral("Strikeout text"));
  Place(cbNStrikeout, 118, 212, 100, 17);

  laNSampleTitle = new Label(this, QStringLiteral("laNSampleTitle"), QStringLiteral("Sample"));
  PlaceAt(laNSampleTitle, 222, 166);
  paNSample = new Panel(this, QStringLiteral("paNSample"));
  paNSample->SetBevels(Bevel::Lowered);
  Place(paNSample, 222, 182, 188, 60);
  imNSample = new ImageControl(paNSample, QStringLiteral("imNSample"));
  imNSample->SetStretch(true);
  // One pixel in from the panel on each side, 188 - 2 = 186 and 60 - 2 = 58, which leaves the
  // bevel uncovered.
  imNSample->setGeometry(1, 1, 186, 58);
  // Made after imNSample on the same panel, so it lies above the background picture.
  laNSample = new TextLabel(paNSample, QStringLiteral("laNSample"));

  buNOK = new PressButton(this, QStringLiteral("buNOK"), QStringLiteral("OK"));
  Place(buNOK, 15, 238, 75, 25);
  buNCancel = new Button(this, QStringLiteral("buNCancel"), QStringLiteral("Cancel"));
  buNCancel->ModalResult = mrCancel;
  Place(buNCancel, 110, 238, 75, 25);

  setTabOrder(edNText, edNTextColour);
  setTabOrder(edNTextColour, edNFontSize);
  setTabOrder(edNFontSize, lbNFontName);
  setTabOrder(lbNFontName, lbNFontStyle);
  setTabOrder(lbNFontStyle, lbNSize);
  setTabOrder(lbNSize, cbNUnderline);
  setTabOrder(cbNUnderline, cbNStrikeout);
  setTabOrder(cbNStrikeout, buNOK);
  setTabOrder(buNOK, buNCancel);
  edNFontName->SetTabStop(false);
  edNFontStyle->SetTabStop(false);

  edNText->OnChange = [this] { edNTextChange(); };
  // Enter is swallowed here by clearing the key and is only remembered; the focus moves when the
  // key is released, in EnterMovesTo. Any other key resets the flag.
  edNText->OnKeyPress = [](QChar &key) {
    EnterPressed = false;
    if (key == QChar(KeyEnter)) {
      key = QChar(0);
      EnterPressed = true;
    }
  };
  edNText->OnKeyUp = [this](int) { EnterMovesTo(edNTextColour); };
  edNTextColour->OnKeyPress = [](QChar &key) {
    foLBanner->sbLStatus->SetPanelText(2, QString());
    foLBanner->CheckKeyPress(key, QChar(0), true);
  };
  edNTextColour->OnKeyUp = [this](int) { EnterMovesTo(edNText); };
  edNTextColour->OnExit = [this] { edNTextColourExit(); };
  edNFontSize->OnKeyPress = [](QChar &key) {
    foLBanner->sbLStatus->SetPanelText(2, QString());
    foLBanner->CheckKeyPress(key, QChar(0), false);
  };
  edNFontSize->OnKeyUp = [this](int) { EnterMovesTo(edNText); };
  edNFontSize->OnExit = [this] { edNFontSizeExit(); };
  lbNFontName->OnClick = [this] { lbNFontNameClick(); };
  lbNFontStyle->OnClick = [this] { lbNFontStyleClick(); };
  lbNSize->OnClick = [this] { lbNSizeClick(); };
  cbNUnderline->OnClick = [this] {
    SetStyle();
    PositionText();
  };
  // One handler serves both boxes, because SetStyle reads the two of them each time.
  cbNStrikeout->OnClick = cbNUnderline->OnClick;
  // OK acts on the mouse press and gets its result from buNOKMouseDown, while Cancel has a fixed
  // ModalResult.
  buNOK->OnMouseDown = [this](Qt::MouseButton button) { buNOKMouseDown(button); };
  buNQuick->OnClick = [this] { buNQuickClick(); };
  buN24bit->OnClick = [this] { buN24bitClick(); };
  buNHTML->OnClick = [this] { buNHTMLClick(); };
  buNBrowser->OnClick = [this] { buNBrowserClick(); };
  buNScreen->OnClick = [this] { buNScreenClick(); };

  // Comes last, as it fills the lists and fields and places the sample, which must all exist by
  // then.
  FormCreate();
}

// Sets the first font, style and size, with list rows and fields in step. It runs once, from the
// constructor. NewText resets the wording and the colours but no font, so a later new text starts
// with the font the dialog held last.
void TfoNBannerText::FormCreate()
{
  lbNFontName->SetItems(QFontDatabase::families());
  edNFontName->SetTextQuietly(FormFont().Name);
  edNFontStyle->SetTextQuietly(QString::fromLatin1(FontStyleNames[0]));
  lbNFontStyle->SetItemIndex(0);
  lbNSize->SetItemIndex(0);
  edNFontSize->SetTextQuietly(QString::fromLatin1(FontSizeNames[0]));
  PendingTextColour = false;
  // The sample starts in the dialog's own font.
  laNSample->SetFont(FormFont());
  PositionText();
}

// ---------------------------------------------------------------- routines

void TfoNBannerText::SetFontStyle(const FontSpec &style)
{
  // Row 0 is the fallback, replaced below only if the bold and italic pair has a row of its own.
  // The sample is not touched: its font must already match, as it does after CopyLook, since
  // SetStyle later writes these controls into it.
  lbNFontStyle->SetItemIndex(0);
  edNFontStyle->SetTextQuietly(lbNFontStyle->item(0)->text());
  const int row = FontStyleRow(style.Bold, style.Italic);
  if (row > 0) {
    lbNFontStyle->SetItemIndex(row);
    edNFontStyle->SetTextQuietly(lbNFontStyle->item(row)->text());
  }
  cbNUnderline->SetChecked(style.Underline);
  cbNStrikeout->SetChecked(style.StrikeOut);
}

void TfoNBannerText::GetQuick(bool &cancelled, QWidget *owner)
{
  // Counts as cancelled until a colour has been chosen. The side is copied before the dialog
  // opens, so the result goes to the side whose colour was offered.
  cancelled = true;
  const bool fore = SelectingForeground;
  // A shared hex text that does not parse makes the dialog start at black.
  TColor colour = HexToColour(fore ? ForeColourHex : BackColourHex).value_or(colours::Black);
  if (!services().ChooseColour(owner, colour, true)) return;
  cancelled = false;
  SetSideColour(fore, colour);
}

void TfoNBannerText::SetFontName(const QString &name)
{
  // The mark is cleared first, so a font that is not in the list, such as one from a banner file
  // made with other fonts installed, leaves no row marked instead of a wrong one.
  lbNFontName->clearSelection();
  lbNFontName->SetItemIndex(-1);
  const QList<QListWidgetItem *> found = lbNFontName->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (!found.isEmpty()) lbNFontName->SetItemIndex(lbNFontName->row(found.first()));
}

// Marks the row equal to the size field. A typed size that the list lacks stays in the field with
// no row marked.
void TfoNBannerText::SetFontSize()
{
  lbNSize->clearSelection();
  lbNSize->SetItemIndex(-1);
  const QList<QListWidgetItem *> found = lbNSize->findItems(edNFontSize->Text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (!found.isEmpty()) lbNSize->SetItemIndex(lbNSize->row(found.first()));
}

// Spreads ForeColourHex to the swatch, the sample and the field. The hex text has to be set before
// the call, and its parts are derived first because the colour is built from them.
void TfoNBannerText::SetTextColour()
{
  ForeHexToRGB();
  const TColor colour = RGBColor(ForeRed, ForeGreen, ForeBlue);
  paNTextColour->SetColor(colour);
  FontSpec font = laNSample->Font();
  font.Color = colour;
  laNSample->SetFont(font);
  edNTextColour->SetTextQuietly(ForeColourHex);
}

// Centres the sample by its present size, so it has to be called again after each change of
// caption, font, size or style.
void TfoNBannerText::PositionText()
{
  const TPoint at = CentredSample(paNSample->width(), paNSample->height(), laNSample->width(), laNSample->height());
  laNSample->move(at.X, at.Y);
}

void TfoNBannerText::SetStyle()
{
  // Starts from the sample's own font, so that its name, size and colour survive a change of
  // style.
  FontSpec font = laNSample->Font();
  SetFontStyleRow(font, lbNFontStyle->ItemIndex());
  font.Underline = cbNUnderline->Checked();
  font.StrikeOut = cbNStrikeout->Checked();
  laNSample->SetFont(font);
}

// Must run before a colour source opens: Kept.Keep saves the colours that UndoCancelledColour puts
// back after a Cancel, and the text colour is made the side being chosen.
void TfoNBannerText::SetSelectFlags()
{
  PendingTextColour = true;
  SelectForegroundOnly();
  Kept.Keep();
}

// Leaves PendingTextColour set, so it may run twice for one choice, first in FormActivate and then
// in FormPaint, which still has to see the flag.
void TfoNBannerText::UndoCancelledColour()
{
  if (PendingTextColour && ColourCancelled) Kept.Restore();
}

// The parameters run clockwise from the right end of the title's gap round to its left end, and
// are put into DrawEtchedFrame's order here.
void TfoNBannerText::DrawFrame(int gapRight, int top, int right, int bottom, int left, int gapLeft)
{
  DrawEtchedFrame(GetCanvas(), left, top, right, bottom, gapLeft, gapRight);
}

void TfoNBannerText::EnterMovesTo(QWidget *next)
{
  // Does nothing unless Enter was noted at the key press. The flag is cleared after the move, so
  // one Enter moves the focus once.
  if (!EnterPressed) return;
  next->setFocus(Qt::OtherFocusReason);
  EnterPressed = false;
}

// ---------------------------------------------------------------- window events

void TfoNBannerText::FormActivate()
{
  imNSample->SetPicture(BannerBitmap);
  // Has to come before the colours are read below; after a Cancel they would otherwise show the
  // rejected choice.
  UndoCancelledColour();
  edNTextColour->SetTextQuietly(ForeColourHex);
  FontSpec font = laNSample->Font();
  font.Color = RGBColor(ForeRed, ForeGreen, ForeBlue);
  laNSample->SetFont(font);
  laNSample->SetColor(RGBColor(BackRed, BackGreen, BackBlue));
  laNSample->SetCaption(edNText->Text());
  PositionText();
  edNText->SetFocus();
  SetFontName(edNFontName->Text());
  paNTextColour->SetColor(RGBColor(ForeRed, ForeGreen, ForeBlue));
  SetFontSize();
}

void TfoNBannerText::FormPaint()
{
  const int outer = width() + FrameExtent(BorderStyle::Dialog).width();
  // Left plus width, not QRect::right(), which is one less: the size field at 215 with width 37
  // gives 252, not 251.
  auto right = [](const QWidget *w) { return w->geometry().left() + w->geometry().width(); };
  auto bottom = [](const QWidget *w) { return w->geometry().top() + w->geometry().height(); };
  // The font list ends at 62 + 95 = 157, so both frames end at 162.
  const int frameBottom = bottom(lbNFontName) + 5;
  DrawFrame(right(laNFontAndText) + 3, laNFontAndText->y() + 7, right(edNFontSize) + 5, frameBottom, lbNFontName->x() - 5,
            laNFontAndText->x() - 3);
  DrawFrame(right(laNColourAttributes) + 3, laNColourAttributes->y() + 7, outer - 15, frameBottom, buNQuick->x() - 5,
            laNColourAttributes->x() - 3);

  // A colour window that closes over the dialog makes it repaint, and that is how its outcome is
  // noticed. Ordinary paints end here.
  if (!PendingTextColour) return;
  UndoCancelledColour();
  // Cleared only after UndoCancelledColour, which tests it, and before the changes below, so that
  // the paints they cause end at the test above.
  PendingTextColour = false;
  if (!ColourCancelled) edNTextColour->SetTextQuietly(ForeColourHex);
  // After a Cancel the colours as they were are shown again.
  SetTextColour();
  laNSample->SetColor(RGBColor(BackRed, BackGreen, BackBlue));
  edNText->SetFocus();
}

// ---------------------------------------------------------------- lists, boxes and fields

void TfoNBannerText::lbNFontNameClick()
{
  const QListWidgetItem *item = lbNFontName->currentItem();
  if (!item) return;
  edNFontName->SetTextQuietly(item->text());
  FontSpec font = laNSample->Font();
  font.Name = item->text();
  laNSample->SetFont(font);
  PositionText();
  edNText->SetFocus();
}

void TfoNBannerText::lbNFontStyleClick()
{
  const QListWidgetItem *item = lbNFontStyle->currentItem();
  if (!item) return;
  edNFontStyle->SetTextQuietly(item->text());
  SetStyle();
  PositionText();
  edNText->SetFocus();
}

void TfoNBannerText::lbNSizeClick()
{
  const QListWidgetItem *item = lbNSize->currentItem();
  if (!item) return;
  edNFontSize->SetTextQuietly(item->text());
  FontSpec font = laNSample->Font();
  SetPointSize(font, FieldNumber(item->text()));
  laNSample->SetFont(font);
  PositionText();
  edNText->SetFocus();
}

void TfoNBannerText::edNTextChange()
{
  laNSample->SetCaption(edNText->Text());
  PositionText();
}

void TfoNBannerText::edNTextColourExit()
{
  const ColourEntry entry = CheckColourEntry(edNTextColour->Text());
  // The checked text goes back into the field even when it is not valid. The shared colour and the
  // sample then stay as they were, and the focus returns for another try.
  edNTextColour->SetTextQuietly(entry.Text);
  if (!entry.Valid) {
    foLBanner->EntryError(InvalidHexMessage);
    edNTextColour->SetFocus();
    return;
  }
  ForeColourHex = entry.Text;
  ForeHexToRGB();
  SetTextColour();
}

void TfoNBannerText::edNFontSizeExit()
{
  const NumberCheck check = CheckFontSize(edNFontSize->Text());
  if (edNFontSize->Text() != check.Text) edNFontSize->SetTextQuietly(check.Text);
  if (!check.Valid) {
    foLBanner->EntryError(InvalidFontSizeMessage);
    edNFontSize->SetFocus();
    return;
  }
  FontSpec font = laNSample->Font();
  SetPointSize(font, check.Value);
  laNSample->SetFont(font);
  PositionText();
  // Moves the list's mark to the size just typed, or takes it away if the list has no such size.
  SetFontSize();
  // Once the move that left the field is over: the click that left it (on OK, say) still counts,
  // and only then does the focus go back to the text.
  QTimer::singleShot(0, edNText, [this] {
    // The click that left the field may have closed the dialog by the time this runs.
    if (isVisible()) edNText->SetFocus();
  });
}

// ---------------------------------------------------------------- colour sources

void TfoNBannerText::buNQuickClick()
{
  SetSelectFlags();
  bool cancelled = true;
  GetQuick(cancelled, this);
  // GetQuick changes the shared colour only when one was chosen, so a Cancel here needs nothing
  // restored.
  if (!cancelled) {
    edNTextColour->SetTextQuietly(ForeColourHex);
    SetTextColour();
  }
  SelectingForeground = false;
  PendingTextColour = false;
  edNText->SetFocus();
}

void TfoNBannerText::buN24bitClick()
{
  // The flags and the kept colours must be in place before the window shows, as Show hands back no
  // result here.
  SetSelectFlags();
  fo2all->Show();
}

void TfoNBannerText::buNHTMLClick()
{
  SetSelectFlags();
  fo3Names->Show();
}

void TfoNBannerText::buNBrowserClick()
{
  SetSelectFlags();
  fo5Netscape->Show();
}

void TfoNBannerText::buNScreenClick()
{
  SetSelectFlags();
  PickScreenColourFor(this, PickerCallerCode::BannerText);
}

// ---------------------------------------------------------------- OK

void TfoNBannerText::buNOKMouseDown(Qt::MouseButton)
{
  // Reset first, so that a refused press leaves the dialog open. Only an entirely empty text is
  // refused; a single space passes.
  SetModalResult(mrNone);
  if (edNText->Text().isEmpty()) {
    edNText->SetFocus();
    foLBanner->EntryError(NoTextMessage);
    return;
  }
  SetModalResult(mrOk);
}
