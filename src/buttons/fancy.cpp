/*
 * Builds a button picture by tinting a greyscale template, cleaning its edges and drawing a text
 * over it, and lets menus, fields and colour sources change each part. A style click runs
 * NewButton, NewImage and CreateMask, which loads MaskBitmap; PaintImage then makes the picture
 * afresh from that template, the shared colours and AdjustFactor. Text is drawn on a copy of
 * TextlessCopy, so it can change without another tint. Colours picked elsewhere arrive through
 * shared variables that FormPaint reads at the next repaint. Finish drops the images and puts the
 * controls back for the next opening.
 */
#include "buttons/fancy.h"

#include "buttons/fancyimage.h"
#include "buttons/resizelimits.h"
#include "colours/all.h"
#include "colours/colourwindow.h"
#include "colours/namespage.h"
#include "colours/netscape.h"
#include "platform/application.h"
#include "platform/runtime.h"
#include "platform/speedbutton.h"
#include "shared/colourstate.h"

#include <QMenuBar>
#include <QPalette>

TfoSFancy *foSFancy = nullptr;
int MaxWidth = 0;
int MaxHeight = 0;

namespace {

// The tool panel across the top of the client area, and the image's first place below it.
constexpr int ToolsHeight = 34;
// ImageLeft holds only until NewImage centres the picture; the top stays, since NewImage keeps y.
constexpr int ImageLeft = 72, ImageTop = 40;
constexpr int DefaultAdjust = 128;

const QString BackgroundGlyph = QStringLiteral(":/fancyback.png");
const QString ButtonColourGlyph = QStringLiteral(":/fancycolour.png");
const QString FontGlyph = QStringLiteral(":/fancyfont.png");

} // namespace

// ---------------------------------------------------------------- construction

TfoSFancy::TfoSFancy() : Form(QStringLiteral("foSFancy"), WindowColour)
{
  SetCaption(QStringLiteral("Create fancy buttons"));
  SetBorder(BorderStyle::Single, true, true, false);
  mmSFancy = CreateMenuBar(QStringLiteral("mmSFancy"));

  mmSFile = SubMenu(mmSFancy, QStringLiteral("mmSFile"), QStringLiteral("File"), QStringLiteral("Click Button Style for new button"));
  mmSClear = MenuItem(mmSFile, QStringLiteral("mmSClear"), QStringLiteral("Clea&r"), QStringLiteral("Clear button image"),
                      [this] { mmSClearClick(); });
  mmSFile->addSeparator();
  mmSCopy = MenuItem(mmSFile, QStringLiteral("mmSCopy"), QStringLiteral("&Copy"), QStringLiteral("Copy image to clipboard"),
                     [this] { mmSCopyClick(); });
  mmSSave = MenuItem(mmSFile, QStringLiteral("mmSSave"), QStringLiteral("&Save"), QStringLiteral("Save image to file"),
                     [this] { mmSSaveClick(); });
  mmSFile->addSeparator();
  mmSSaveInfo = MenuItem(mmSFile, QStringLiteral("mmSSaveInfo"), QStringLiteral("S&ave button details"),
                         QStringLiteral("Saves button components to file"), [this] { mmSSaveInfoClick(); });
  Loadbuttoninfo1 = MenuItem(mmSFile, QStringLiteral("Loadbuttoninfo1"), QStringLiteral("&Load button details"),
                             QStringLiteral("Load button details from file"), [this] { Loadbuttoninfo1Click(); });
  mmSFile->addSeparator();
  mmSExit = MenuItem(mmSFile, QStringLiteral("mmSExit"), QStringLiteral("&Exit"), QString(), [this] { mmSExitClick(); });

  mmSImage = SubMenu(mmSFancy, QStringLiteral("mmSImage"), QStringLiteral("&Image"));
  mmSResize = MenuItem(mmSImage, QStringLiteral("mmSResize"), QStringLiteral("&Resize"), QStringLiteral("Resize button image"),
                       [this] { mmSResizeClick(); });

  mmSButtonStyle = SubMenu(mmSFancy, QStringLiteral("mmSButtonStyle"), QStringLiteral("&Button style"), QStringLiteral("Select button style"));
  mmSCylinder = StyleItem(fsCylinder, QStringLiteral("mmSCylinder"), QStringLiteral("C&ylinder"), QStringLiteral("Create cylinder style button"));
  mmSDimple = StyleItem(fsDimple, QStringLiteral("mmSDimple"), QStringLiteral("&Dimple"), QStringLiteral("Create dimple style button"));
  mmSRound = StyleItem(fsRound, QStringLiteral("mmSRound"), QStringLiteral("&Round"), QStringLiteral("Create round button"));
  mmSPill = StyleItem(fsPill, QStringLiteral("mmSPill"), QStringLiteral("&Pill"), QString());
  mmSRectangle = StyleItem(fsRectangle, QStringLiteral("mmSRectangle"), QStringLiteral("R&ectangle"), QString());
  mmSPanel = StyleItem(fsPanel, QStringLiteral("mmSPanel"), QStringLiteral("P&anel"), QString());
  mmSGouged = StyleItem(fsGouged, QStringLiteral("mmSGouged"), QStringLiteral("&Gouged"), QString());

  pmSGetColours = new PopupMenu(this, QStringLiteral("pmSGetColours"));
  pmSQuick = MenuItem(pmSGetColours, QStringLiteral("pmSQuick"), QStringLiteral("&Quick colour"), QStringLiteral("Select colour from modal chart"),
                      [this] { pmSQuickClick(); });
  pmS24bit = MenuItem(pmSGetColours, QStringLiteral("pmS24bit"), QStringLiteral("&24 bit colour"), QStringLiteral("Select 24 bit colour"),
                      [this] { pmS24bitClick(); });
  pmSHTML = MenuItem(pmSGetColours, QStringLiteral("pmSHTML"), QStringLiteral("&HTML colour"), QStringLiteral("Select from HTML named colours"),
                     [this] { pmSHTMLClick(); });
  pmSBrowser = MenuItem(pmSGetColours, QStringLiteral("pmSBrowser"), QStringLiteral("&Browser colour"),
                        QStringLiteral("Select from browser safe colours"), [this] { pmSBrowserClick(); });
  pmSScreen = MenuItem(pmSGetColours, QStringLiteral("pmSScreen"), QStringLiteral("&Pick from screen"), QString(), [this] { pmSScreenClick(); });
  ShowColourSources = [this](int x, int y) { pmSGetColours->Popup(x, y); };

  // The bar keeps the desktop's face colour, set apart from the window's own.
  QPalette barPalette = mmSFancy->palette();
  barPalette.setColor(QPalette::Window, ToQColor(colours::ButtonFace));
  barPalette.setColor(QPalette::Button, ToQColor(colours::ButtonFace));
  mmSFancy->setPalette(barPalette);
  mmSFancy->setAutoFillBackground(true);
  SetBounds(250, 150, 271, 232);

  paSTools = new Panel(this, QStringLiteral("paSTools"));
  Place(paSTools, 0, 0, width(), ToolsHeight);
  paSBackground = new Panel(paSTools, QStringLiteral("paSBackground"), QStringLiteral("Button background colour"));
  paSBackground->SetBevels(Bevel::Lowered);
  Place(paSBackground, 2, 6, 14, 22);
  sbSBackground = new SpeedButton(paSTools, QStringLiteral("sbSBackground"), QStringLiteral("Change button background colour"));
  sbSBackground->SetGlyph(QImage(BackgroundGlyph));
  Place(sbSBackground, 18, 5, 23, 23);
  sbSButtonColour = new SpeedButton(paSTools, QStringLiteral("sbSButtonColour"), QStringLiteral("Change button colour"));
  sbSButtonColour->SetGlyph(QImage(ButtonColourGlyph));
  Place(sbSButtonColour, 43, 5, 23, 23);
  paSButton = new Panel(paSTools, QStringLiteral("paSButton"), QStringLiteral("Button colour"));
  paSButton->SetBevels(Bevel::Lowered);
  Place(paSButton, 68, 6, 14, 22);
  edSAdjust = new Edit(paSTools, QStringLiteral("edSAdjust"), QStringLiteral("Colour adjustment factor"));
  // Three characters still let 256 to 999 through; edSAdjustExit refuses those.
  edSAdjust->MaxLength = 3;
  Place(edSAdjust, 85, 6, 27, 21);
  scbSAdjust = new ScrollBar(paSTools, QStringLiteral("scbSAdjust"));
  SetHintOf(scbSAdjust, QStringLiteral("Alter colour adjustment factor"));
  scbSAdjust->SetRange(0, 255);
  scbSAdjust->SetSteps(1, 16);
  scbSAdjust->SetTabStop(false);
  Place(scbSAdjust, 114, 8, 68, 17);
  edSText = new Edit(paSTools, QStringLiteral("edSText"), QStringLiteral("Text to appear on button"));
  Place(edSText, 185, 6, 53, 21);
  sbSGetFont = new SpeedButton(paSTools, QStringLiteral("sbSGetFont"), QStringLiteral("Select font details"));
  sbSGetFont->SetGlyph(QImage(FontGlyph));
  Place(sbSGetFont, 240, 5, 23, 23);

  imSButton = new ImageBox(this, QStringLiteral("imSButton"));
  Place(imSButton, ImageLeft, ImageTop, 0, 0);
  sbSStatus = new StatusBar(this, QStringLiteral("sbSStatus"), {70, 50});

  spdSSave.Title = QStringLiteral("Save button image");
  spdSSave.DefaultExt = QStringLiteral("bmp");
  spdSSave.Filter = QStringLiteral("Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg");
  spdSSave.PathMustExist = true;
  sdSSaveInfo.Title = QStringLiteral("Save button details");
  sdSSaveInfo.DefaultExt = QStringLiteral("btn");
  sdSSaveInfo.Filter = QStringLiteral("Fancy button components (*.btn)|*.btn");
  sdSSaveInfo.PathMustExist = true;
  // Copied once the save options are complete, so both dialogs share filter, extension and path
  // rule and differ only in the title and in the file having to exist.
  odSLoadInfo = sdSSaveInfo;
  odSLoadInfo.Title = QStringLiteral("Load button details");
  odSLoadInfo.FileMustExist = true;

  scbSAdjust->OnChange = [this] { scbSAdjustChange(); };
  // The adjustment field works in three steps: key presses are filtered, Enter is acted on at key
  // up, and the value is checked and applied on leaving.
  edSAdjust->OnKeyPress = [this](QChar &key) { CheckKeyPress(key); };
  edSAdjust->OnKeyUp = [this](int) { edSAdjustKeyUp(); };
  edSAdjust->OnExit = [this] { edSAdjustExit(); };
  edSText->OnChange = [this] { edSTextChange(); };
  sbSBackground->OnClick = [this] { sbSBackgroundClick(); };
  sbSButtonColour->OnClick = [this] { sbSButtonColourClick(); };
  sbSGetFont->OnClick = [this] { sbSGetFontClick(); };

  // FormCreate uses the menu items, the image box and the fields, so it comes after all of them.
  FormCreate();
}

// Creates a checkable style item and files it under its style number, which must lie within the
// eight slots of StyleItems, as it is not checked here. The number is captured by value, because
// the click comes after this call has returned.
QAction *TfoSFancy::StyleItem(int style, const QString &name, const QString &caption, const QString &hint)
{
  QAction *item = MenuItem(mmSButtonStyle, name, caption, hint, [this, style] { StyleClick(style); });
  item->setCheckable(true);
  StyleItems[size_t(style)] = item;
  return item;
}

void TfoSFancy::FormCreate()
{
  SetColor(WindowColour);
  imSButton->hide();
  MaskBitmap = QImage();
  ButtonShot = QImage();
  TextlessCopy = QImage();
  mmSResize->setEnabled(false);
  // The window's own font, whose colour stays the desktop's window-text colour: the component
  // file stores that code for a font never given a colour.
  FancyFont = FormFont();
  FancyFont.Color = clWindowText;
  SetMenu(false);
  scbSAdjust->SetPosition(DefaultAdjust);
  AdjustFactor = DefaultAdjust;
  edSAdjust->SetText(IntToStr(DefaultAdjust));
  ButtonColourChosen = false;
  FirstActivation = true;
}

// ---------------------------------------------------------------- window events

void TfoSFancy::FormActivate()
{
  Application::Instance().SetHintHandler([this](const QString &) { FancyShowHint(); });
  // There is no button to write on at the first activation. Later ones, such as coming back from a
  // colour window, leave the fields as they are; Finish sets the flag again for the next opening.
  if (FirstActivation) {
    sbSGetFont->setEnabled(false);
    edSText->setEnabled(false);
    FirstActivation = false;
  }
}

void TfoSFancy::FancyShowHint()
{
  // Panel 1 also carries the error messages, so the next hint replaces them.
  sbSStatus->SetPanelText(1, Application::Instance().Hint());
}

void TfoSFancy::FormClose(CloseAction &action)
{
  Finish();
  action = CloseAction::Hide;
}

void TfoSFancy::mmSExitClick()
{
  Finish();
}

// Shared by the Exit item and FormClose. The window is only hidden, so its state is reset here
// rather than by a new construction. The template goes first: should the scroll bar report its
// reset position, PaintImage finds no template and returns.
void TfoSFancy::Finish()
{
  MaskBitmap = QImage();
  ButtonShot = QImage();
  TextlessCopy = QImage();
  imSButton->hide();
  // Were edSText's change handler to run here, ShowText would fill TextlessCopy again just after
  // it was dropped.
  SetTextQuietly(edSText, QString());
  Hide();
  SetMenu(false);
  mmSResize->setEnabled(false);
  scbSAdjust->SetPosition(DefaultAdjust);
  ClearChecks();
  FirstActivation = true;
}

// The take-up of the colour protocol: the image follows the shared colours at every repaint,
// except after a colour window's Cancel, when image and swatches keep what they show.
void TfoSFancy::FormPaint()
{
  if (ColourCancelled) return;
  if (!MaskBitmap.isNull()) PaintImage();
  paSBackground->SetColor(BackgroundColour());
  paSButton->SetColor(ButtonColour());
  // A new button colour starts from 128 again: with the bar at 200, it goes back to 128 and the
  // field shows the same.
  if (ButtonColourChosen) {
    scbSAdjust->SetPosition(DefaultAdjust);
    edSAdjust->SetText(IntToStr(DefaultAdjust));
  }
  ButtonColourChosen = false;
}

// ---------------------------------------------------------------- menus

void TfoSFancy::SetMenu(bool enabled)
{
  for (QAction *item : {mmSCopy, mmSSave, mmSSaveInfo, mmSClear}) item->setEnabled(enabled);
}

void TfoSFancy::EnableMenu()
{
  mmSResize->setEnabled(true);
  SetMenu(true);
  sbSGetFont->setEnabled(true);
  edSText->setEnabled(true);
}

void TfoSFancy::ClearButtonMenu()
{
  // Relies on the style numbers running without gaps and on an item in every slot between them.
  for (int style = fsCylinder; style <= fsGouged; ++style) StyleItems[size_t(style)]->setChecked(false);
}

void TfoSFancy::SetButtonMenu()
{
  ClearButtonMenu();
  // FancyStyle is 0 until a style is picked, and slot 0 holds no item.
  if (IsFancyStyle(FancyStyle)) StyleItems[size_t(FancyStyle)]->setChecked(true);
}

void TfoSFancy::ClearChecks()
{
  ClearButtonMenu();
  sbSGetFont->setEnabled(false);
  edSText->setEnabled(false);
}

// ClearChecks also disables the font button and the text field; EnableMenu, reached through
// NewButton, switches them on again. FancyStyle must be set before NewButton, as CreateMask picks
// the template by it.
void TfoSFancy::StyleClick(int style)
{
  ClearChecks();
  FancyStyle = style;
  StyleItems[size_t(style)]->setChecked(true);
  NewButton();
}

void TfoSFancy::mmSClearClick()
{
  SetTextQuietly(edSText, QString());
  ClearChecks();
  imSButton->resize(0, 0);
  SetMenu(false);
  mmSResize->setEnabled(false);
}

// ---------------------------------------------------------------- the image

TColor TfoSFancy::ButtonColour() const
{
  return RGBColor(ForeRed, ForeGreen, ForeBlue);
}

TColor TfoSFancy::BackgroundColour() const
{
  return RGBColor(BackRed, BackGreen, BackBlue);
}

QSize TfoSFancy::ImageSize() const
{
  return imSButton->size();
}

// Loads the natural template, so a stretched one is replaced and the resize limits are set to this
// style's own size.
void TfoSFancy::CreateMask()
{
  MaskBitmap = QImage();
  ButtonShot = QImage();
  MaskBitmap = StyleTemplate(FancyStyle);
  MaxWidth = MaskBitmap.width();
  MaxHeight = MaskBitmap.height();
}

void TfoSFancy::NewImage()
{
  CreateMask();
  imSButton->resize(MaskBitmap.size());
  imSButton->SetPicture(MaskBitmap);
  PaintImage();
  // Centred in the window's outer width, frame included.
  const int outerWidth = width() + FrameExtent(Border()).width();
  // With an outer width of 277 and a template 120 wide, x is 157 / 2 = 78.
  imSButton->move((outerWidth - MaskBitmap.width()) / 2, imSButton->y());
  imSButton->show();
  sbSStatus->SetPanelText(0, IntToStr(MaskBitmap.width()) + QStringLiteral(" x ") + IntToStr(MaskBitmap.height()));
}

void TfoSFancy::NewButton()
{
  NewImage();
  EnableMenu();
}

// Each run starts from MaskBitmap and not from the shown picture, so tints and edge cleaning do
// not pile up.
void TfoSFancy::PaintImage()
{
  if (MaskBitmap.isNull()) return;
  imSButton->SetPicture(TintTemplate(MaskBitmap, ButtonColour(), BackgroundColour(), AdjustFactor));
  AntiAlias();
  // The picture has no text at this point. An existing copy must be renewed before ShowText, or
  // the text would be drawn on the old colours; a null one is made by ShowText.
  if (!TextlessCopy.isNull()) TextlessCopy = imSButton->Picture();
  if (!edSText->Text().isEmpty()) ShowText();
}

void TfoSFancy::AntiAlias()
{
  // The cylinder's ends belong to the shape: cleaning them would eat into its caps.
  if (FancyStyle == fsCylinder) return;
  // The leading :: below picks the free function; the plain name would find this method, which
  // takes no arguments.
  QImage picture = imSButton->Picture();
  ::AntiAlias(picture, MaskBitmap, BackgroundColour());
  imSButton->SetPicture(picture);
}

// Call this only while the shown picture has no text, or that text would stay under every later
// one.
void TfoSFancy::CreateCopy()
{
  TextlessCopy = imSButton->Picture();
}

void TfoSFancy::ShowText()
{
  if (TextlessCopy.isNull()) CreateCopy();
  // Drawing on the copy leaves TextlessCopy untouched, so a shorter or empty text replaces the
  // longer one instead of overlaying it.
  QImage work = TextlessCopy;
  DrawCentredText(work, edSText->Text(), FancyFont);
  imSButton->SetPicture(work);
}

void TfoSFancy::edSTextChange()
{
  ShowText();
}

void TfoSFancy::sbSGetFontClick()
{
  FontSpec font = FancyFont;
  if (!services().ChooseFont(this, font)) return;
  FancyFont = font;
  ShowText();
}

// ---------------------------------------------------------------- adjustment

void TfoSFancy::scbSAdjustChange()
{
  AdjustFactor = scbSAdjust->Position();
  PaintImage();
  // The field has no change handler, so writing to it does not come back to the bar.
  edSAdjust->SetText(IntToStr(scbSAdjust->Position()));
}

void TfoSFancy::CheckKeyPress(QChar &key)
{
  switch (FilterSizeKey(key, EnterPressed)) {
  case SizeKey::Untouched: return;
  case SizeKey::Accepted: sbSStatus->SetPanelText(1, QString()); return;
  case SizeKey::Refused:
    // The message names the character, so it is shown before the key is blanked.
    ShowHexError(key);
    key = QChar(0);
    return;
  }
}

void TfoSFancy::ShowHexError(QChar key)
{
  services().Beep();
  sbSStatus->SetPanelText(1, InvalidCharacterText(key));
}

void TfoSFancy::edSAdjustKeyUp()
{
  if (!EnterPressed) return;
  // Moving the focus makes edSAdjust run its exit handler, and that is where the value is checked
  // and applied.
  edSText->SetFocus();
  EnterPressed = false;
}

void TfoSFancy::edSAdjustExit()
{
  if (edSAdjust->Text().isEmpty()) edSAdjust->SetText(QStringLiteral("0"));
  const std::optional<int> value = ReadInt(edSAdjust->Text());
  // An empty field counts as 0, 255 is the last value taken, and 256 or a text that gives no
  // number is refused.
  if (value && *value >= 0 && *value <= 255) {
    scbSAdjust->SetPosition(*value);
    PaintImage();
    // The text field is disabled until there is a button; the focus then goes where it went.
    if (edSText->isEnabled()) edSText->SetFocus();
    return;
  }
  services().Beep();
  sbSStatus->SetPanelText(1, QStringLiteral("Invalid adjustment value (0-255)"));
  edSAdjust->SetFocus();
}

// ---------------------------------------------------------------- colours

QPoint TfoSFancy::ColourSourcesPoint() const
{
  // Measured from the outer frame: a window at (250, 150) opens the menu at (270, 225).
  const QPoint corner = frameGeometry().topLeft();
  return {corner.x() + 20, corner.y() + 75};
}

void TfoSFancy::OpenColourSources()
{
  const QPoint at = ColourSourcesPoint();
  if (ShowColourSources) ShowColourSources(at.x(), at.y());
}

void TfoSFancy::sbSBackgroundClick()
{
  // The side is chosen first, because a menu item such as pmSQuickClick reads it.
  SelectBackgroundOnly();
  OpenColourSources();
}

void TfoSFancy::sbSButtonColourClick()
{
  SelectForegroundOnly();
  OpenColourSources();
  // Set after the menu has closed: FormPaint clears the flag, and a repaint while the menu was
  // open would have used it up.
  ButtonColourChosen = true;
}

void TfoSFancy::pmSQuickClick()
{
  // Read before the dialog opens, so the colour goes to the side it was asked for even if the
  // shared flag changes meanwhile. With neither side selected this is the background.
  const bool foreground = SelectingForeground;
  TColor colour = ColourOfHex(foreground ? ForeColourHex : BackColourHex);
  // Whatever ends the dialog is taken: after Cancel it still holds the preset, so the side keeps
  // its colour.
  services().ChooseColour(this, colour, true);
  SetSideColour(foreground, colour);
  PaintImage();
  SelectingForeground = false;
  SelectingBackground = false;
}

// These windows are only opened here; a colour chosen in them reaches the image through the shared
// colours at a repaint.
void TfoSFancy::pmS24bitClick() { fo2all->MakeVisible(); }
void TfoSFancy::pmSHTMLClick() { fo3Names->MakeVisible(); }
void TfoSFancy::pmSBrowserClick() { fo5Netscape->MakeVisible(); }

void TfoSFancy::pmSScreenClick()
{
  OpenScreenPicker(this, PickerCallerCode::FancyButtons, ColourWindowOpening::MakeVisible);
}
