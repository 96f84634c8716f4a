/*
 * Drives the coloured text window: it gathers a text, an option and colours from its controls,
 * packs them into one request and hands that to Builder, whose fragment is then viewed, copied or
 * saved. StartHex, EndHex and PageBackHex hold the colours in force, and the edits and swatches
 * only mirror them. Choosing a colour runs in two steps: a menu handler raises flags and opens the
 * colour sources, then the next FormPaint copies the shared colour into the field asked for and
 * lowers the flags. Each option decides which inputs are enabled, and changing it throws away the
 * colour stops of the last build.
 */
#include "text/colouredfont.h"

#include "colours/all.h"
#include "colours/colourwindow.h"
#include "colours/namespage.h"
#include "colours/netscape.h"
#include "platform/application.h"
#include "platform/fileerror.h"
#include "platform/savefile.h"
#include "platform/services.h"
#include "shared/colourstate.h"
#include "shared/temppage.h"

#include <QFile>
#include <QMenuBar>
#include <QPalette>

// Null until the code that creates the window sets it; the constructor does not.
TfoKColourFont *foKColourFont = nullptr;

namespace {

// Layout of the client area (316 x 264 inside the frame and below the menu bar, the status bar
// taking the bottom): the text on top, the three colour rows of label, edit and swatch, and the
// multi-colour list at the foot.
constexpr int Margin = 8;
// The client width less a margin on both sides: 316 - 2 * 8 = 300.
constexpr int FullWidth = 300;
constexpr int TextTop = 4;
constexpr int MemoTop = 20, MemoHeight = 74;
// The rows fall at 101, 130 and 159, so the last edit ends at 180, ten pixels above the
// multi-colour label.
constexpr int RowTop = 101, RowStep = 29;
constexpr int RowLabelWidth = 124, RowLabelHeight = 27;
constexpr int EditLeft = 136, EditWidth = 62, EditHeight = 21;
// The edit ends at 136 + 62 = 198 and the swatch at 206 + 102 = 308, which is also the right edge
// of the full-width fields (8 + 300).
constexpr int SwatchLeft = 206, SwatchWidth = 102;
constexpr int MultiLabelTop = 190, MultiEditTop = 206;

const QString SaveTitle = QStringLiteral("Save HTML file");
const QString SaveFilter = QStringLiteral("HTML  file (*.htm)|*.htm");

} // namespace

// ---------------------------------------------------------------- WorkMemo

void WorkMemo::SetFragment(const QString &text)
{
  fragment_ = text;
  SetText(text);
}

void WorkMemo::CopyAllToClipboard()
{
  // The selection is only for show; the clipboard text comes from fragment_, not from the selected
  // memo text.
  SelectAll();
  services().SetClipboardText(fragment_);
}

// ---------------------------------------------------------------- construction

TfoKColourFont::TfoKColourFont() : Form(QStringLiteral("foKColourFont"), WindowColour)
{
  SetCaption(QStringLiteral("Colour font"));
  mbKMainMenu = CreateMenuBar(QStringLiteral("mbKMainMenu"));

  mbKFile = SubMenu(mbKMainMenu, QStringLiteral("mbKFile"), QStringLiteral("&File"));
  mbKSave = MenuItem(mbKFile, QStringLiteral("mbKSave"), QStringLiteral("&Save"), QStringLiteral("Save generated HTML code to file"),
                     [this] { mbKSaveClick(); });
  mbKCopy = MenuItem(mbKFile, QStringLiteral("mbKCopy"), QStringLiteral("&Copy"), QStringLiteral("Copy generated code to clipboard"),
                     [this] { mbKCopyClick(); });
  mbKFile->addSeparator();
  mbKExit = MenuItem(mbKFile, QStringLiteral("mbKExit"), QStringLiteral("E&xit"), QStringLiteral("Exit option"), [this] { mbKExitClick(); });
  mbKFile->setDefaultAction(mbKExit);

  mbKOptions = SubMenu(mbKMainMenu, QStringLiteral("mbKOptions"), QStringLiteral("&Options"));
  mbKGraded = OptionItem(QStringLiteral("mbKGraded"), QStringLiteral("&Blend two colours"),
                         QStringLiteral("Colour text from start colour to end colour"), &TfoKColourFont::mbKGradedClick);
  mbKMultiBlend = OptionItem(QStringLiteral("mbKMultiBlend"), QStringLiteral("Blend &multiple colours"),
                             QStringLiteral("Colour text with multiple colours"), &TfoKColourFont::mbKMultiBlendClick);
  mbKRandom = OptionItem(QStringLiteral("mbKRandom"), QStringLiteral("&Random colours"), QStringLiteral("Colour text with random colours"),
                         &TfoKColourFont::mbKRandomClick);
  mbKSpectrum = OptionItem(QStringLiteral("mbKSpectrum"), QStringLiteral("S&pectrum colours"),
                           QStringLiteral("Colour text with colour spectrum"), &TfoKColourFont::mbKSpectrumClick);

  mbKView = MenuCommand(mbKMainMenu, QStringLiteral("mbKView"), QStringLiteral("&View"), QStringLiteral("View generated HTML code in browser"),
                        [this] { mbKViewClick(); });

  mbKColours = SubMenu(mbKMainMenu, QStringLiteral("mbKColours"), QStringLiteral("Co&lours"), QStringLiteral("Select colours"));
  mbKStart = MenuItem(mbKColours, QStringLiteral("mbKStart"), QStringLiteral("S&tart colour"),
                      QStringLiteral("Select blended start colour for text"), [this] { mbKStartClick(); });
  mbKEnd = MenuItem(mbKColours, QStringLiteral("mbKEnd"), QStringLiteral("E&nd Colour"), QStringLiteral("Select blended end colour for text"),
                    [this] { mbKEndClick(); });
  mbKBack = MenuItem(mbKColours, QStringLiteral("mbKBack"), QStringLiteral("Bac&kground colour"),
                     QStringLiteral("Select colour of HTML background"), [this] { mbKBackClick(); });
  mbKMulti = MenuItem(mbKColours, QStringLiteral("mbKMulti"), QStringLiteral("&Multi blend colour"),
                      QStringLiteral("Select colour for multi colour blend"), [this] { mbKMultiClick(); });

  mbKFontSize = SubMenu(mbKMainMenu, QStringLiteral("mbKFontSize"), QStringLiteral("Font Si&ze"), QStringLiteral("Select font size for HTML"));
  // The index in mbKSizes is the font size itself, which lets SizeClick tick an item by its size.
  // Size 0 makes the builder leave out the outer FONT SIZE tag. The lambda copies the size because
  // the loop variable is gone by the time of a click.
  for (int size = 0; size <= 7; ++size) {
    const bool byDefault = size == 0;
    QAction *item = MenuItem(mbKFontSize, byDefault ? QStringLiteral("mbKDefaultSize") : QStringLiteral("mbKSize%1").arg(size),
                             byDefault ? QStringLiteral("&Default size") : QStringLiteral("Font size &%1").arg(size),
                             byDefault ? QStringLiteral("Browser default font size") : QString(), [this, size] { SizeClick(size); });
    item->setCheckable(true);
    mbKSizes[size_t(size)] = item;
  }
  mbKDefaultSize = mbKSizes[0];

  pmKColours = new PopupMenu(this, QStringLiteral("pmKColours"));
  pmKQuick = MenuItem(pmKColours, QStringLiteral("pmKQuick"), QStringLiteral("&Quick colour"), QStringLiteral("Select quick pickcolour"),
                      [this] { pmKQuickClick(); });
  pmK24bit = MenuItem(pmKColours, QStringLiteral("pmK24bit"), QStringLiteral("&24 bit colours"),
                      QStringLiteral("Select colour from 24 bit colours"), [this] { pmK24bitClick(); });
  pmKHTML = MenuItem(pmKColours, QStringLiteral("pmKHTML"), QStringLiteral("&HTML colours"), QStringLiteral("Selcet HTML named colour"),
                     [this] { pmKHTMLClick(); });
  pmKBrowser = MenuItem(pmKColours, QStringLiteral("pmKBrowser"), QStringLiteral("&Browser colours"),
                        QStringLiteral("Select browser safe colour"), [this] { pmKBrowserClick(); });
  pmKScreen = MenuItem(pmKColours, QStringLiteral("pmKScreen"), QStringLiteral("&Pick from screen"),
                       QStringLiteral("Select colour from screen"), [this] { pmKScreenClick(); });
  ShowColourSources = [this](int x, int y) { pmKColours->Popup(x, y); };

  SetBounds(200, 108, 324, 310);

  laKText = new Label(this, QStringLiteral("laKText"), QStringLiteral("Text to be coloured"));
  PlaceAt(laKText, Margin, TextTop);
  meKText = new Memo(this, QStringLiteral("meKText"), QStringLiteral("Text to be coloured"));
  Place(meKText, Margin, MemoTop, FullWidth, MemoHeight);

  // The first three members are references to the window's own pointers, so assigning through a
  // row fills laKStart, edKStart and the rest. The pointers have no value yet when the table is
  // built; they are bound there, not read.
  struct Row {
    Label *&label;
    Edit *&edit;
    Panel *&swatch;
    const char *names[3];
    const char *caption;
    const char *editHint;
    const char *swatchHint;
  };
  const Row rows[] = {
      {laKStart, edKStart, paKStart, {"laKStart", "edKStart", "paKStart"}, "2 colour blend Start Colour", "Colour for start of text",
       "Colour at start of text"},
      {laKEnd, edKEnd, paKEnd, {"laKEnd", "edKEnd", "paKEnd"}, "2 colour blend End Colour", "Colour for end of text", "Colour at end of text"},
      {laKBack, edKBack, paKBack, {"laKBack", "edKBack", "paKBack"}, "Background Colour", "Background colour", "Background colour"},
  };
  int top = RowTop;
  for (const Row &row : rows) {
    row.label = new Label(this, QString::fromLatin1(row.names[0]), QString::fromLatin1(row.caption));
    row.label->SetWordWrapBox(RowLabelWidth, RowLabelHeight);
    row.label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row.label->setWordWrap(true);
    // The label is 27 high and the edit 21, so starting it (27 - 21) / 2 = 3 pixels higher centres
    // both on the same line.
    Place(row.label, Margin, top - 3, RowLabelWidth, RowLabelHeight);
    row.edit = new Edit(this, QString::fromLatin1(row.names[1]), QString::fromLatin1(row.editHint));
    row.edit->SetUpperCase(true);
    // Six hex digits make a colour; a shorter entry is filled up by ColourEditExit when the field
    // is left.
    row.edit->MaxLength = 6;
    Place(row.edit, EditLeft, top, EditWidth, EditHeight);
    row.swatch = new Panel(this, QString::fromLatin1(row.names[2]), QString::fromLatin1(row.swatchHint));
    row.swatch->SetBevels(Bevel::Lowered);
    Place(row.swatch, SwatchLeft, top, SwatchWidth, EditHeight);
    top += RowStep;
  }

  laKMulti = new Label(this, QStringLiteral("laKMulti"), QStringLiteral("MultiColour blend colours"));
  PlaceAt(laKMulti, Margin, MultiLabelTop);
  edKBlendList = new Edit(this, QStringLiteral("edKBlendList"), QStringLiteral("List of colours for multiple blend"));
  edKBlendList->SetUpperCase(true);
  Place(edKBlendList, Margin, MultiEditTop, FullWidth, EditHeight);

  meKWork = new WorkMemo(this, QStringLiteral("meKWork"));
  meKWork->hide();

  // Panel 0 names the chosen option; panel 1 carries menu hints and input errors, each replacing
  // the last.
  sbKStatus = new StatusBar(this, QStringLiteral("sbKStatus"), {95, 0});

  // Handlers.
  meKText->OnChange = [this] {
    // New text means new random colours at the next output.
    if (Option == BlendOption::Random) Builder.ForgetRandomColours();
  };
  edKStart->OnKeyPress = [this](QChar &key) { ColourEditKeyPress(key); };
  edKEnd->OnKeyPress = [this](QChar &key) { ColourEditKeyPress(key); };
  edKBack->OnKeyPress = [this](QChar &key) { ColourEditKeyPress(key); };
  // Enter walks the colour edits in a ring: start, end, background and back to start.
  edKStart->OnKeyUp = [this](int) { ColourEditKeyUp(edKEnd); };
  edKEnd->OnKeyUp = [this](int) { ColourEditKeyUp(edKBack); };
  edKBack->OnKeyUp = [this](int) { ColourEditKeyUp(edKStart); };
  // The stored string is passed by reference, so each edit must be paired with its own colour
  // here.
  edKStart->OnExit = [this] { ColourEditExit(edKStart, StartHex); };
  edKEnd->OnExit = [this] { ColourEditExit(edKEnd, EndHex); };
  edKBack->OnExit = [this] { ColourEditExit(edKBack, PageBackHex); };
  edKBlendList->OnKeyPress = [this](QChar &key) { BlendListKeyPress(key); };
  edKBlendList->OnKeyUp = [this](int) { BlendListKeyUp(); };
  edKBlendList->OnExit = [this] { BlendListExit(); };

  // The builder has no widgets and reports every refusal through this hook; without it the
  // messages would be dropped silently.
  Builder.Message = [](const QString &text) { services().ShowMessage(text); };

  // Must stay last, since it uses the controls, menu items and status bar made above.
  FormCreate();
}

// Needs mbKOptions to exist already. The ticks are not an exclusive group; ChooseOption keeps them
// to one.
QAction *TfoKColourFont::OptionItem(const QString &name, const QString &caption, const QString &hint, void (TfoKColourFont::*handler)())
{
  QAction *item = MenuItem(mbKOptions, name, caption, hint, [this, handler] { (this->*handler)(); });
  item->setCheckable(true);
  return item;
}

// Puts the window in its starting state: black to black on a white page, default size and no
// option. Until an option is chosen the start, end and blend list inputs are disabled, and only
// the background row can be edited.
void TfoKColourFont::FormCreate()
{
  SetColor(WindowColour);
  // Disabled fields sit on the window's own colour rather than white.
  QPalette disabled = palette();
  disabled.setColor(QPalette::Disabled, QPalette::Base, ToQColor(WindowColour));
  setPalette(disabled);
  StartHex = QStringLiteral("000000");
  EndHex = QStringLiteral("000000");
  PageBackHex = QStringLiteral("FFFFFF");
  edKStart->SetText(StartHex);
  edKEnd->SetText(EndHex);
  edKBack->SetText(PageBackHex);
  PaintColours();
  PickingStart = PickingEnd = PickingBack = false;
  ClearOptions();
  ClearMultiBlend();
  DisableRange();
  sbKStatus->SetPanelText(0, QStringLiteral("**Select option**"));
  EnterPressed = false;
  TempHTMLName = QStringLiteral("QRLGradText.htm");
  Builder.ForgetRandomColours();
  FontSize = 0;
  ClearSizeTicks();
  mbKDefaultSize->setChecked(true);
  Builder.FreeColourList();
  ColourSourceOpened = false;
  BlendListRequested = false;
}

// ---------------------------------------------------------------- window events

void TfoKColourFont::FormActivate()
{
  Application::Instance().SetHintHandler([this](const QString &) { FontShowHint(); });
}

void TfoKColourFont::FontShowHint()
{
  sbKStatus->SetPanelText(1, Application::Instance().Hint());
}

// The window is hidden and not destroyed, so its text, colours and option are still there when it
// is shown again. The temporary page and the random colours go, so the next random output draws
// new ones.
void TfoKColourFont::FormClose(CloseAction &action)
{
  DeleteHTML();
  Builder.ForgetRandomColours();
  Builder.FreeColourList();
  action = CloseAction::Hide;
}

void TfoKColourFont::mbKExitClick()
{
  DeleteHTML();
  Builder.ForgetRandomColours();
  Builder.FreeColourList();
  Hide();
  // The start window is looked up by name and may not exist, in which case this window just hides.
  if (Form *start = Application::Instance().FindForm(QStringLiteral("fo1Start"))) start->Show();
}

void TfoKColourFont::FormPaint()
{
  // A colour asked for is taken up at the first repaint after the request, whatever ended it:
  // a dismissed popup or dialog leaves the current shared colour in the field.
  if (PickingStart) {
    StartHex = ForeColourHex;
    edKStart->SetText(StartHex);
    PickingStart = false;
  }
  if (PickingEnd) {
    EndHex = ForeColourHex;
    edKEnd->SetText(EndHex);
    PickingEnd = false;
  }
  // The background has its own shared colour; the start and end colours both come from the
  // foreground one.
  if (PickingBack) {
    PageBackHex = BackColourHex;
    edKBack->SetText(PageBackHex);
    PickingBack = false;
  }
  // Only a request from the blend list's own item adds to it: a start, end or background colour
  // chosen while the multi-colour option is on leaves the list alone.
  if (Option == BlendOption::MultiColour && ColourSourceOpened && BlendListRequested && !ColourCancelled) AppendToBlendList();
  // The swatches follow only after the pickups above, because they are painted from the stored
  // strings.
  PaintColours();
  SelectingForeground = false;
  SelectingBackground = false;
  // Lowering these makes a choice count once. Left raised, they would let each later repaint in
  // the multi-colour option append the same colour again.
  ColourSourceOpened = false;
  BlendListRequested = false;
}

// ---------------------------------------------------------------- helpers

void TfoKColourFont::PaintColours()
{
  // Painted from the stored colours and not from the edits, so a half-typed value does not show.
  paKStart->SetColor(ColourOfHex(StartHex));
  paKEnd->SetColor(ColourOfHex(EndHex));
  paKBack->SetColor(ColourOfHex(PageBackHex));
}

// Leaves Option at None, the state in which every output is refused with "No option selected"; a
// caller that picks an option must set it afterwards.
void TfoKColourFont::ClearOptions()
{
  Option = BlendOption::None;
  for (QAction *item : {mbKGraded, mbKMultiBlend, mbKRandom, mbKSpectrum}) item->setChecked(false);
}

// Covers the menu items as well as the fields, so a colour the option does not use cannot be
// picked either. The background row is left out because every option writes the background colour
// into its output.
void TfoKColourFont::EnableRange()
{
  for (QAction *item : {mbKStart, mbKEnd}) item->setEnabled(true);
  // The list type is spelled out because labels, edits and panels are different pointer types,
  // from which a bare braced list could not deduce one.
  for (QWidget *w : std::initializer_list<QWidget *>{laKStart, edKStart, paKStart, laKEnd, edKEnd, paKEnd}) w->setEnabled(true);
}

void TfoKColourFont::DisableRange()
{
  for (QAction *item : {mbKStart, mbKEnd}) item->setEnabled(false);
  for (QWidget *w : std::initializer_list<QWidget *>{laKStart, edKStart, paKStart, laKEnd, edKEnd, paKEnd}) w->setEnabled(false);
}

// Only disables the list; its text stays until mbKMultiBlendClick empties it.
void TfoKColourFont::ClearMultiBlend()
{
  mbKMulti->setEnabled(false);
  if (mbKColours->defaultAction() == mbKMulti) mbKColours->setDefaultAction(nullptr);
  edKBlendList->setEnabled(false);
  laKMulti->setEnabled(false);
}

void TfoKColourFont::ClearSizeTicks()
{
  for (QAction *item : mbKSizes) item->setChecked(false);
}

// The flag, not the path, tells whether there is a file to remove, as the path is set even when
// writing fails. Every view uses the same file name, so one removal is enough, and a second call
// does nothing.
void TfoKColourFont::DeleteHTML()
{
  if (!TempHTMLMade) return;
  QFile::remove(TempHTMLPath);
  TempHTMLMade = false;
}

void TfoKColourFont::HexError()
{
  services().Beep();
  sbKStatus->SetPanelText(1, QStringLiteral("Invalid hex value entered"));
}

void TfoKColourFont::ShowHexError(QChar &key)
{
  services().Beep();
  sbKStatus->SetPanelText(1, QStringLiteral("Invalid character \" ") + key + QStringLiteral(" \""));
  // Cleared last, because the message above still needs the character.
  key = QChar(0);
}

// The three colours come from the stored strings, which typing changes only once the entry has
// passed its check. The blend list has no stored copy and is read from its edit as it stands.
ColouredTextRequest TfoKColourFont::Request() const
{
  ColouredTextRequest r;
  r.Option = Option;
  r.Text = meKText->Text();
  r.StartHex = StartHex;
  r.EndHex = EndHex;
  r.PageBackHex = PageBackHex;
  r.BlendList = edKBlendList->Text();
  r.FontSize = FontSize;
  return r;
}

// Call only after a successful build: a refused one leaves the previous fragment in
// Builder.HTMLCode.
void TfoKColourFont::KeepFragment()
{
  meKWork->SetFragment(Builder.HTMLCode);
}

// Keeps the form BlendListAccepted expects, six digits a group with single commas between: FF0000
// followed by 00FF00 gives FF0000,00FF00.
void TfoKColourFont::AppendToBlendList()
{
  const QString list = edKBlendList->Text();
  SetTextQuietly(edKBlendList, list.isEmpty() ? ForeColourHex : list + QLatin1Char(',') + ForeColourHex);
}

// ---------------------------------------------------------------- options and sizes

void TfoKColourFont::ChooseOption(BlendOption option, QAction *item, const QString &panelText)
{
  // Has to precede the assignment of Option, which it resets to None.
  ClearOptions();
  // Together with forgetting the random colours below, this makes choosing Random again, even when
  // it is already ticked, draw a fresh set.
  Builder.FreeColourList();
  Option = option;
  sbKStatus->SetPanelText(0, panelText);
  Builder.ForgetRandomColours();
  // Qt toggles a checkable item when it is clicked, so a click on the ticked option would untick
  // it; setting the tick here restores it.
  item->setChecked(true);
}

void TfoKColourFont::mbKGradedClick()
{
  // Goes first so that Option has already left MultiColour when ClearMultiBlend disables the list.
  // Otherwise a list that loses the focus with a bad value in it would be checked by
  // BlendListExit, which beeps and asks for the focus back.
  ChooseOption(BlendOption::TwoColour, mbKGraded, QStringLiteral("Blend two colours"));
  EnableRange();
  ClearMultiBlend();
}

void TfoKColourFont::mbKMultiBlendClick()
{
  ChooseOption(BlendOption::MultiColour, mbKMultiBlend, QStringLiteral("Blend multi colours"));
  DisableRange();
  edKBlendList->setEnabled(true);
  // Choosing the option always starts a new list, also when it was already on.
  edKBlendList->SetText(QString());
  laKMulti->setEnabled(true);
  mbKMulti->setEnabled(true);
  mbKColours->setDefaultAction(mbKMulti);
}

void TfoKColourFont::mbKRandomClick()
{
  ChooseOption(BlendOption::Random, mbKRandom, QStringLiteral("Random colours"));
  DisableRange();
  ClearMultiBlend();
}

void TfoKColourFont::mbKSpectrumClick()
{
  // The builder brings its own six stops, so only the background colour is the user's. It refuses
  // a text of fewer than 14 characters other than blanks.
  ChooseOption(BlendOption::Spectrum, mbKSpectrum, QStringLiteral("Spectrum colours"));
  DisableRange();
  ClearMultiBlend();
}

// Takes effect at the next output. The random colours are kept, so the same colouring can be
// viewed in another size.
void TfoKColourFont::SizeClick(int size)
{
  FontSize = size;
  ClearSizeTicks();
  mbKSizes[size_t(size)]->setChecked(true);
}

// ---------------------------------------------------------------- outputs

void TfoKColourFont::mbKViewClick()
{
  const ViewOutcome outcome = Builder.View(Request());
  // Set when a multi-colour build was refused, which puts the user back in the list to correct it.
  if (outcome.FocusBlendList) edKBlendList->SetFocus();
  // The builder has already told the user why there is no page.
  if (!outcome.Page) return;
  // Done before the page is written, so the fragment is kept even if that fails.
  KeepFragment();
  if (!WriteTemporaryPage(this, TempHTMLName, *outcome.Page, QStringLiteral("No text displayed"), TempHTMLPath)) return;
  TempHTMLMade = true;
  services().OpenDocument(TempHTMLPath);
}

void TfoKColourFont::mbKCopyClick()
{
  if (!Builder.Copy(Request())) return;
  KeepFragment();
  meKWork->CopyAllToClipboard();
}

void TfoKColourFont::mbKSaveClick()
{
  // One request serves both the check and the build, so the file holds what the controls held
  // before the dialog opened.
  const ColouredTextRequest request = Request();
  // Catches a missing option or text before the user is asked for a file name. The build can still
  // refuse later, for instance when the text is too short for the spectrum.
  if (!Builder.SaveAllowed(request)) return;
  FileDialogOptions options;
  options.Title = SaveTitle;
  options.Filter = SaveFilter;
  options.DefaultExt = QStringLiteral("htm");
  options.OverwritePrompt = true;
  options.PathMustExist = true;
  const std::optional<QString> path = services().SaveFile(this, options);
  if (!path) return;
  // The first dot must not come before the fourth character from the end. In page.htm it is
  // character 5 of 8, and 5 < 8 - 3 is false, so the name passes; in page.html 5 < 9 - 3 holds and
  // the name is refused, as is my.page.htm with its dot at 3.
  if (const std::optional<QString> refused = RefusedSaveName(*path)) {
    services().MessageBox(this, *refused, QStringLiteral("Invalid file extension"), MsgButtons::Ok);
    return;
  }
  // The fragment is built before the file is touched, and written whole or not at all: a
  // refused build or a failed write leaves an existing file as it was.
  const std::optional<QByteArray> bytes = Builder.SaveContent(request);
  if (!bytes) return;
  KeepFragment();
  try {
    SaveFileAtomically(*path, *bytes);
  } catch (const FileError &e) {
    services().MessageBox(this, WithCause(QStringLiteral("Cannot create HTML file ") + *path, e), QStringLiteral("No text saved"),
                          MsgButtons::Ok);
  }
}

// ---------------------------------------------------------------- colours

QPoint TfoKColourFont::ColourSourcesPoint() const
{
  // Measured from the outer frame, title bar included: a frame at 200, 108 gives 380, 148.
  const QPoint corner = frameGeometry().topLeft();
  return {corner.x() + 180, corner.y() + 40};
}

void TfoKColourFont::OpenColourSources()
{
  const QPoint at = ColourSourcesPoint();
  if (ShowColourSources) ShowColourSources(at.x(), at.y());
}

// This window asks for one side without clearing the other side's flag; its own repaint clears
// both once the colour is taken up.
void TfoKColourFont::mbKStartClick()
{
  // The flags go up before the sources open, because that call returns only when the popup has
  // closed and the handlers of its items read them.
  PickingStart = true;
  SelectingForeground = true;
  // A request left over from the blend list must not send this colour there.
  BlendListRequested = false;
  OpenColourSources();
}

void TfoKColourFont::mbKEndClick()
{
  PickingEnd = true;
  SelectingForeground = true;
  BlendListRequested = false;
  OpenColourSources();
}

void TfoKColourFont::mbKBackClick()
{
  PickingBack = true;
  SelectingBackground = true;
  BlendListRequested = false;
  OpenColourSources();
}

void TfoKColourFont::mbKMultiClick()
{
  // No Picking flag is raised, so the choice goes into the list and leaves the start, end and
  // background colours alone.
  SelectingForeground = true;
  BlendListRequested = true;
  OpenColourSources();
}

void TfoKColourFont::pmKQuickClick()
{
  // The dialog opens on the colour being replaced. A request from the blend list raises no Picking
  // flag and so starts from StartHex.
  const QString preset = PickingBack ? PageBackHex : PickingEnd ? EndHex : StartHex;
  // Black stands in when the stored text cannot be read as a colour.
  TColor colour = HexToColour(preset).value_or(colours::Black);
  if (!services().ChooseColour(this, colour, true)) return;
  // The components are brought into step with the text, as every writer of the shared colours
  // does, so the next tool that builds a colour from them sees this choice.
  SetSideColour(!PickingBack, colour);
  // Appended here because this item leaves ColourSourceOpened down, so FormPaint will not add the
  // colour a second time.
  if (Option == BlendOption::MultiColour && BlendListRequested) AppendToBlendList();
  // The repaint is what carries the new colour into the start, end or background field.
  Repaint();
}

void TfoKColourFont::pmK24bitClick()
{
  // The choice is made later in the other window; this flag lets FormPaint append it to the blend
  // list if that was asked for and not cancelled.
  ColourSourceOpened = true;
  fo2all->Show();
}

void TfoKColourFont::pmKHTMLClick()
{
  ColourSourceOpened = true;
  fo3Names->Show();
}

void TfoKColourFont::pmKBrowserClick()
{
  ColourSourceOpened = true;
  fo5Netscape->Show();
}

void TfoKColourFont::pmKScreenClick()
{
  ColourSourceOpened = true;
  OpenScreenPicker(this, PickerCallerCode::ColouredText, ColourWindowOpening::Show);
}

// ---------------------------------------------------------------- edits

void TfoKColourFont::ColourEditKeyPress(QChar &key)
{
  QString message;
  CheckKeyLetter(key, true, message);
  // Written for every key, so an accepted one wipes the message of the one before.
  sbKStatus->SetPanelText(1, message);
  if (!message.isEmpty()) services().Beep();
}

void TfoKColourFont::ColourEditKeyUp(Edit *next)
{
  if (!EnterPressed) return;
  // Moving the focus makes the edit being left run ColourEditExit, which takes the focus back if
  // its value is bad.
  next->SetFocus();
  // Lowered so that the release of the next ordinary key does not move the focus again.
  EnterPressed = false;
}

void TfoKColourFont::ColourEditExit(Edit *edit, QString &hex)
{
  // Short entries are filled with zeros on the left: FF becomes 0000FF, and an emptied field
  // becomes 000000, which is black.
  const QString padded = PadHex(edit->Text());
  edit->SetText(padded);
  if (IsHexColour(padded)) {
    hex = padded;
    PaintColours();
  } else {
    // The stored colour and its swatch keep the last good value, so an output made now does not
    // use the bad entry.
    HexError();
    edit->SetFocus();
  }
}

void TfoKColourFont::BlendListKeyPress(QChar &key)
{
  // Reset at each key, so only a release that follows Enter moves the focus on.
  EnterPressed = false;
  if (key == QChar(KeyEnter)) {
    key = QChar(0);
    EnterPressed = true;
    return;
  }
  // Let through before the character test, which would refuse it as neither a hex digit nor a
  // comma.
  if (key == QChar(KeyBackspace)) return;
  // The blank is refused too: colours are separated by commas here.
  if (!IsHexDigitChar(key) && key != QLatin1Char(',')) {
    ShowHexError(key);
    return;
  }
  sbKStatus->SetPanelText(1, QString());
}

void TfoKColourFont::BlendListKeyUp()
{
  if (!EnterPressed) return;
  // Enter in the list leads to the text, not into the ring of colour edits, two of which are
  // disabled in this option.
  meKText->setFocus(Qt::OtherFocusReason);
  EnterPressed = false;
}

void TfoKColourFont::BlendListExit()
{
  // The other options do not read the list, so a bad one left in it must not hold the focus.
  if (Option != BlendOption::MultiColour) return;
  // An empty list passes and is turned down only when viewed. FF0000,00FF00 has 13 characters and
  // 13 + 1 divides by 7, so it passes; FF0000 with a trailing comma has 7 and fails, and so does a
  // short group such as FF00.
  if (BlendListAccepted(edKBlendList->Text())) return;
  services().Beep();
  sbKStatus->SetPanelText(1, QStringLiteral("Error in entered hex values"));
  edKBlendList->SetFocus();
}
